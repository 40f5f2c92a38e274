/*
 * Puts the gameplay screen, its notice and the get-more panel on show together, switches the
 * language and compares the same four texts before and after, so a text that is set once and not
 * refreshed is caught.
 */
#include "UiFixture.h"
#include "localisation/LocalizeManager.h"

namespace tt::ui::test {
namespace {

using LanguageSwitch = UiFixture;

// Through the real tables: picking a language changes every text on screen at once.
TEST_F(LanguageSwitch, EveryShownTextFollowsThePlayersPick) {
    // With no undo left, the press below opens the get-more panel, which supplies the last two
    // texts.
    data->numberUndo(0);
    startLevel("1122;2211;----;----", 12);
    gameplay().ShowNoti("tube_limit");
    gameplay().PressPowerUp(play::TypeBuff::Undo);
    frames(2);

    auto texts = [&] {
        return std::vector<std::string>{textOf(gameplay().textLevel), textOf(gameplay().textNoti),
                                        textOf(getItem().textNameBoard),
                                        textOf(getItem().textDescription)};
    };
    const auto english = texts();
    EXPECT_EQ(english[0], text("level_x", 12));
    localize->setCurrentLanguge(localisation::Language::Japanese);
    // Read without stepping a frame, so the switch itself has to refresh the texts.
    const auto japanese = texts();
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_NE(english[i], japanese[i]) << i;
        EXPECT_EQ(japanese[i].find('_'), std::string::npos) << japanese[i];  // no missing key
    }
    EXPECT_EQ(japanese[2], text("more_undo"));
    EXPECT_EQ(gameplay().textLevel->face, platform::FontFace::Japanese);
}

}  // namespace
}  // namespace tt::ui::test
