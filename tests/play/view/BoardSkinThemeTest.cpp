#include "ViewFixture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"
#include "sdk/game/GameSignals.h"

namespace tt::play::test {
namespace {

class BoardSkinTheme : public ViewFixture {};

// The skin in use is read when a level is built: a change while a level runs shows from the
// next level (a restart builds one too); an id without pictures keeps the glass tubes.
TEST_F(BoardSkinTheme, ANewSkinShowsFromTheNextLevelBuilt) {
    int inUse = 1;
    session->board().SetSkinSource([&] { return inUse; });
    ASSERT_TRUE(start("1122;2211;;"));
    EXPECT_EQ(session->board().skin().id, 1);
    const BeakerSkin* glass = &view(0).skin();
    inUse = 3;
    step();
    EXPECT_EQ(&view(0).skin(), glass) << "the board in play keeps its skin";
    manager().Restart();
    step(2);
    EXPECT_EQ(session->board().skin().id, 3);
    for (std::size_t i = 0; i < manager().views().size(); ++i)
        EXPECT_EQ(view(static_cast<int>(i)).skin().id, 3) << i;
    inUse = 77;
    ASSERT_TRUE(start("12;21;;"));
    EXPECT_EQ(session->board().skin().id, 1) << "a skin without pictures falls back to glass";
}

// The theme in use shows at once, follows ThemeChanged at once, and a theme without pictures
// shows none.
TEST_F(BoardSkinTheme, TheThemeFollowsAtOnceAndAMissingOneShowsNone) {
    std::vector<int> asked;
    session->board().SetThemeSource(2, [&](int id) -> std::optional<std::filesystem::path> {
        asked.push_back(id);
        if (id == 9) return std::nullopt;
        return resources.picture(platform::ResourcePath("ThemeGamePlay/bg") + id);
    });
    ASSERT_TRUE(start("1122;2211;;"));
    SpriteAutoScale& background = session->board().background();
    auto* sprite = background.node().getComponent<platform::Sprite>();
    EXPECT_EQ(background.theme(), 2);
    sdk::GameSignals::ThemeChanged().Invoke(3);
    EXPECT_EQ(background.theme(), 3);
    EXPECT_TRUE(sprite->visible);
    sdk::GameSignals::ThemeChanged().Invoke(3);  // the same id loads nothing again
    sdk::GameSignals::ThemeChanged().Invoke(9);
    EXPECT_EQ(background.theme(), 9);
    EXPECT_FALSE(sprite->visible);
    EXPECT_EQ(asked, (std::vector<int>{2, 3, 9}));
}

}  // namespace
}  // namespace tt::play::test
