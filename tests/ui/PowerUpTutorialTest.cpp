// The power-up tutorial of levels LEVEL_TUT_HINT (5) and LEVEL_TUT_ADD_TUBE (8) in every
// shipped language: its line fits its bar, and the hand points at the button without covering
// the line, the button's count badge or its name.

#include "UiFixture.h"
#include "localisation/Language.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::ui::test {
namespace {

using play::TypeBuff;

struct Box {
    float x0, y0, x1, y1;
};

Box worldBox(platform::Node& n) {
    platform::Vec2 c[4];
    n.getComponent<platform::RectTransform>()->worldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const platform::Vec2& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

bool overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

class PowerUpTutorial : public UiFixture,
                        public ::testing::WithParamInterface<localisation::Language> {
protected:
    PowerUpTutorial() {
        width = 720;
        height = 1280;
    }
};

TEST_P(PowerUpTutorial, TheLineFitsAndTheHandHidesNothing) {
    localize->setCurrentLanguge(GetParam());
    struct Case {
        int level;
        TypeBuff buff;
    };
    for (Case c : {Case{5, TypeBuff::Hint}, Case{8, TypeBuff::AddTube}}) {
        SCOPED_TRACE(c.level);
        data->countUseHint(c.buff == TypeBuff::Hint ? 0 : 1);
        ui->ActiveGameplayPanel(false);  // shown afresh for each level, as after a victory
        startLevel("1122;2211;----;----", c.level);
        seconds(1.6f);  // the bar slides in, then the tutorial and its fade
        GameplayPanel& g = gameplay();
        ASSERT_TRUE(g.tutorialShown());
        ASSERT_EQ(c.buff, g.tutorialFor());

        platform::Text& line = *g.tutText.get();
        const platform::Vec2 drawn = line.renderedSize();
        const platform::Vec2 room =
            line.node().getComponent<platform::RectTransform>()->rect().size();
        EXPECT_GT(drawn.x, 0.0f);
        EXPECT_LE(drawn.x, room.x + 0.5f) << line.text();
        EXPECT_LE(drawn.y, room.y + 0.5f) << line.text();

        PowerUpButton& button = *g.powerUp(c.buff);
        const Box hand = worldBox(*g.handTut.get());
        EXPECT_FALSE(overlap(hand, worldBox(*line.node().parent()))) << "the hand covers the line";
        EXPECT_FALSE(overlap(hand, worldBox(*button.badge.get()))) << "the hand covers the count";
        EXPECT_FALSE(overlap(hand, worldBox(*button.node().find("Name"))))
            << "the hand covers the name";
        EXPECT_TRUE(overlap(hand, worldBox(button.node()))) << "the hand reaches the button";
        g.CloseTutorialPowerUp();
    }
}

// The dead-end and "tube limit" messages show in the band along the top that the board is
// kept out of, and fit their line.
TEST_P(PowerUpTutorial, MessagesShowWhereNoTubeIsAndFitTheirLine) {
    localize->setCurrentLanguge(GetParam());
    data->countUseHint(1);
    startLevel("1122;2211;----;----", 12);
    seconds(0.6f);
    GameplayPanel& g = gameplay();
    const play::ScreenInsets covered = g.CoveredInsets();
    ASSERT_GT(covered.top, 0.0f);
    const float boardTop = static_cast<float>(height) - covered.top;
    for (const char* key : {"hint_fail", "tube_limit", "no_step_back"}) {
        SCOPED_TRACE(key);
        g.ShowNoti(key);
        seconds(0.3f);
        const Box line = worldBox(*g.notiBar.get());
        EXPECT_GE(line.y0, boardTop) << "the message reaches into the board's part";
        platform::Text& text = *g.textNoti.get();
        const platform::Vec2 room =
            text.node().getComponent<platform::RectTransform>()->rect().size();
        EXPECT_LE(text.renderedSize().x, room.x + 0.5f) << text.text();
        EXPECT_LE(text.renderedSize().y, room.y + 0.5f) << text.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PowerUpTutorial,
                         ::testing::ValuesIn(localisation::supportedLanguages().begin(),
                                             localisation::supportedLanguages().end()),
                         [](const auto& info) {
                             return std::string(localisation::languageName(info.param));
                         });

}  // namespace
}  // namespace tt::ui::test
