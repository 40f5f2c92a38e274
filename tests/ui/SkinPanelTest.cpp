/*
 * Drives the skin and theme picker on a headless app and checks tile states, rewarded videos, card
 * mode, scrolling and the home background that follows the theme in use. A test writes its store
 * values first, then calls open, which builds the catalogue, hands it to the UI services and shows
 * the panel. After that it acts through button clicks or raw touch and wheel input, steps frames,
 * and reads the result back from the tiles, the catalogue or the rendered picture. The derived
 * fixtures change the frame size or the resource folder in their constructors, because the app is
 * created in SetUp and the catalogue in open.
 */
#include <algorithm>

#include "UiFixture.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/foundation/resources/Resources.h"
#include "support/Golden.h"
#include "support/ManySkins.h"
#include "support/TempDir.h"
#include "sdk/game/GameSignals.h"
#include "ui/AutoLoadThemeBg.h"
#include "ui/SkinPanel.h"
#include "ui/SkinUI.h"
#include "ui/ThemeUI.h"

namespace tt::ui::test {
namespace {

using core::TypeOfState;
using platform::Node;

// The shipped tables: skins 1, 2, 3 unlock at levels 1, 15, 50; themes 1, 2, 3 at 1, 25, 75.
class SkinPanelFixture : public UiFixture {
protected:
    // Progress goes into the store and the resources into the data manager before the catalogue is
    // built on both. The services must have the catalogue before the panel is shown, since the
    // tiles are filled from it. The closing half second is 30 frames, enough for the panel to have
    // opened.
    void open(int progress) {
        store.setInt("LEVEL_UNLOCK", progress);
        economy::ProgressionHooks hooks;
        hooks.resources = &resources;
        data->SetProgressionHooks(hooks);
        catalogue = std::make_unique<economy::Skin_Theme_Data>(store, *data, resources);
        // The services get a plain pointer; the fixture stays the owner, which is why TearDown has
        // an order to keep.
        ui->services().Provide<economy::Skin_Theme_Data>(catalogue.get());
        ui->ActiveSkinPanel();
        seconds(0.5f);
    }
    // The base class takes the screens down first, while the catalogue they were given still
    // exists. Resetting the catalogue earlier would leave the services with a dangling pointer
    // during that teardown.
    void TearDown() override {
        UiFixture::TearDown();
        catalogue.reset();
    }
    SkinPanel& panel() { return *ui->SkinPanelUI(); }
    // Finds a tile by its catalogue id, not by its place in the list. Empty handles are skipped
    // before they are read, and an unknown id throws, so the test fails there instead of going on
    // with a bad reference.
    SkinUI& skin(int id) {
        for (auto& tile : panel().listSkinUI)
            if (tile && tile->idCurrent == id) return *tile.get();
        throw std::runtime_error("no skin tile");
    }
    ThemeUI& theme(int id) {
        for (auto& tile : panel().listThemeUI)
            if (tile && tile->idCurrent == id) return *tile.get();
        throw std::runtime_error("no theme tile");
    }
    // Returns false for an empty handle, a node without a Button, or a click the button refuses. A
    // true result says only that the button took the click; it ignores where the node is on
    // screen, so clipping has to be tested with reaches or real touches.
    static bool clickNode(const platform::NodeHandle& n) {
        auto* b = n ? n->getComponent<platform::Button>() : nullptr;
        return b && b->click();
    }
    // A hidden label counts as no text, whatever string it still holds, so rows without a level
    // can be compared with an empty string.
    std::string levelText(CatalogueTile& tile) {
        return tile.levelUnlock && tile.levelUnlock->node().activeInHierarchy()
                   ? tile.levelUnlock->text()
                   : "";
    }

    // The catalogue is built with this object, so it is declared first and therefore destroyed
    // after it. SkinGridScroll assigns another folder to it before open runs.
    platform::Resources resources{std::filesystem::path(TT_SOURCE_DIR) / "resources"};
    std::unique_ptr<economy::Skin_Theme_Data> catalogue;
};

// At progress 30, skin 2 is unlocked (30 is at least 15) and skin 3 is still locked (30 is below
// 50), so one opening shows three different states.
TEST_F(SkinPanelFixture, TilesFollowTheUnlockTableAndTheStates) {
    open(30);
    ASSERT_EQ(panel().listSkinUI.size(), 3u);
    ASSERT_EQ(panel().listThemeUI.size(), 3u);
    struct Row {
        int id;
        TypeOfState state;
        bool lock, selected, video;
        std::string level;
    };
    // Skin 2 is unlocked but not yet owned, which is the one state here that offers a video. Only
    // the locked skin shows a level, the 50 it waits for.
    for (Row r : {Row{1, TypeOfState::Selected, false, true, false, ""},
                  Row{2, TypeOfState::Unlock, false, false, true, ""},
                  Row{3, TypeOfState::Lock, true, false, false, text("level_x", 50)}}) {
        // Adds the skin id to a failure message, since all rows share the same expectations.
        SCOPED_TRACE(r.id);
        SkinUI& tile = skin(r.id);
        EXPECT_EQ(tile.state(), r.state);
        EXPECT_EQ(shown(tile.lockIcon), r.lock);
        EXPECT_EQ(shown(tile.bgLock), r.lock);
        EXPECT_EQ(shown(tile.selected), r.selected);
        EXPECT_EQ(shown(tile.buttonGetAds), r.video);
        EXPECT_EQ(levelText(tile), r.level);
    }
    // The lock is drawn on top of the tile.
    EXPECT_EQ(skin(3).lockIcon->siblingIndex(), skin(3).node().childCount() - 1);
    EXPECT_TRUE(panel().skinsTabShown());
    EXPECT_FALSE(shown(panel().unlockMoreCard));
}

TEST_F(SkinPanelFixture, AVideoClaimsAndPutsInUseAndOnlyAWatchedOnePays) {
    open(30);
    SkinUI& tile = skin(2);
    // The click itself succeeds, but skin 1 stays equipped: unlocking by level does not make the
    // skin usable.
    EXPECT_TRUE(clickNode(tile.button));
    EXPECT_EQ(catalogue->GetCurrentSkinEquip(), 1) << "an unlocked paid skin needs its video";

    EXPECT_TRUE(clickNode(tile.buttonGetAds));
    EXPECT_TRUE(video().showing());
    // The button still accepts this click, so the proof that it did nothing is the count of shown
    // videos staying at 1.
    EXPECT_TRUE(clickNode(tile.buttonGetAds));  // inert until the video ends
    EXPECT_EQ(video().shownCount(), 1);
    video().CloseEarly();
    frames(2);
    EXPECT_EQ(tile.state(), TypeOfState::Unlock);
    EXPECT_FALSE(catalogue->CheckOwnSkinKeyTube(2));
    EXPECT_TRUE(shown(tile.buttonGetAds)) << "a closed video leaves the offer";

    // The same offer is taken again after the early close, so a cancelled video must not use it
    // up.
    EXPECT_TRUE(clickNode(tile.buttonGetAds));
    video().Finish();
    frames(2);
    EXPECT_EQ(tile.state(), TypeOfState::Selected);
    EXPECT_EQ(catalogue->GetCurrentSkinEquip(), 2);
    EXPECT_TRUE(catalogue->CheckOwnSkinKeyTube(2));
    EXPECT_FALSE(shown(tile.buttonGetAds));
    // Equipping skin 2 moves skin 1 from Selected back to Own: it stays in the player's possession
    // but is no longer in use.
    EXPECT_EQ(skin(1).state(), TypeOfState::Own);
    EXPECT_EQ(video().purpose(), "GetSkin");
}

TEST_F(SkinPanelFixture, FreeItemsAreOwnedAndLockedOnesDoNothing) {
    // Written before open so that the catalogue and the tiles are built with it in place. With the
    // value 0, the unlocked skin 2 comes up as Own without a video, where other tests see Unlock.
    store.setInt("VIDEO_GET_SKIN", 0);
    open(30);
    EXPECT_EQ(skin(2).state(), TypeOfState::Own);
    EXPECT_FALSE(shown(skin(2).buttonGetAds));
    // A locked tile takes the click too; what must not change is the equipped skin.
    EXPECT_TRUE(clickNode(skin(3).button));
    EXPECT_EQ(catalogue->GetCurrentSkinEquip(), 1);
    EXPECT_TRUE(clickNode(skin(2).button));
    EXPECT_EQ(catalogue->GetCurrentSkinEquip(), 2);
    EXPECT_EQ(skin(2).state(), TypeOfState::Selected);
    // A theme the same way, and its tab.
    clickNode(panel().buttonThemes);
    EXPECT_FALSE(panel().skinsTabShown());
    EXPECT_TRUE(shown(panel().contentThemes));
    EXPECT_FALSE(shown(panel().contentTube));
    // Theme 2 unlocks at 25, so it can be used at progress 30, while theme 3 needs 75 and stays
    // locked.
    EXPECT_TRUE(clickNode(theme(2).button));
    EXPECT_EQ(catalogue->GetCurrentThemeSelected(), 2);
    EXPECT_FALSE(theme(3).imageBG->texture) << "a locked theme shows no picture";
    EXPECT_TRUE(theme(1).imageBG->texture);
}

TEST_F(SkinPanelFixture, CardModeListsTheCatalogueWithoutLevels) {
    store.setInt("USE_CARD_LEGACY", 1);
    // Progress 99 is past the 50 that would unlock skin 3 by level, yet the skin is expected to be
    // locked below: in card mode the level does not open it.
    open(99);
    EXPECT_TRUE(shown(panel().unlockMoreCard));
    for (int id : {1, 2, 3}) EXPECT_EQ(levelText(skin(id)), "") << id;
    EXPECT_EQ(skin(3).state(), TypeOfState::Lock);
}

TEST_F(SkinPanelFixture, OpensOnTheSkinsTabAboveTheVictoryScreen) {
    open(30);
    // Leaves the panel on the Themes tab, so that finding the Skins tab after reopening proves a
    // reset and not just an untouched default.
    clickNode(panel().buttonThemes);
    panel().Close();
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("SkinPanel"));
    EXPECT_FALSE(theme(2).imageBG->texture) << "pictures are let go while hidden";
    ui->ActiveSkinPanel();
    seconds(0.5f);
    EXPECT_TRUE(panel().skinsTabShown());
    // The picture released on closing must be loaded again by the reopening, even though the
    // Themes tab is not the one in front.
    EXPECT_TRUE(theme(2).imageBG->texture);
    // A later place in this list means drawn later, so on top. The list is kept in a local so that
    // both iterators being compared point into the same container.
    const auto order = UIManager::HolderOrder();
    auto at = [&](std::string_view name) { return std::find(order.begin(), order.end(), name); };
    EXPECT_GT(at("SkinPanel"), at("VictoryPanel"));
}

class SkinPanelGolden : public SkinPanelFixture {
protected:
    // The size is set in the constructor because SetUp copies width and height into the app
    // options; a change in the test body would come too late.
    SkinPanelGolden() {
        width = 720;
        height = 1280;
    }
};

// Skins tab: skin 1 in use, skin 2 unlocked with its video, skin 3 locked at level 50.
// Themes tab: theme 2 in use, theme 1 owned, theme 3 locked.
TEST_F(SkinPanelGolden, BothTabsWithEveryState) {
    // Both keys must be stored before open, so the first picture of the tiles already has theme 2
    // in use and theme 1 owned.
    store.setText("KEY_DATA_ID_THEME_OWN", ",0,1,2,");
    store.setInt("KEY_DATA_ID_CURRENT_THEME", 2);
    open(30);
    auto frame = app->target().readPixels();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(tt::test::matchesGolden(frame.get(), "skins_tab_English"));
    clickNode(panel().buttonThemes);
    // The tab change has to be rendered before the pixels are read, otherwise the frame would
    // still hold the Skins tab.
    frames(2);
    frame = app->target().readPixels();
    EXPECT_TRUE(tt::test::matchesGolden(frame.get(), "themes_tab_English"));
}

// A catalogue of 14 skins (five rows; the shipped pictures again), the first 11 unlocked at
// LEVEL_UNLOCK 30: the grid is taller than its page and scrolls.
class SkinGridScroll : public SkinPanelFixture {
protected:
    // The temporary folder is a member and so exists before this body runs. It is filled first and
    // then made the resource source, all before open builds the catalogue from it.
    SkinGridScroll() {
        width = 720;
        height = 1280;
        tt::test::WriteResourcesWithManySkins(root.path(), kSkins);
        resources = platform::Resources(root.path());
    }
    static constexpr int kSkins = 14;

    platform::ScrollView& scroll() {
        return *panel().contentTube->getComponent<platform::ScrollView>();
    }
    // The vertical offset of the grid inside its page. It grows as the player moves down the list
    // and falls on the way back up.
    float listTop() {
        return panel().listContentSkinTube->getComponent<platform::RectTransform>()
            ->anchoredPosition().y;
    }
    // A node's screen rect: its lower-left corner and upper-right corner.
    static std::pair<platform::Vec2, platform::Vec2> rectOf(Node& n) {
        platform::Vec2 c[4];
        n.getComponent<platform::RectTransform>()->worldCorners(c);
        return {c[0], c[2]};
    }
    static platform::Vec2 centre(Node& n) {
        const auto [lo, hi] = rectOf(n);
        return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    }
    // Whether a tap at p reaches n (or a child of it).
    bool reaches(platform::Vec2 p, Node& n) {
        // The graphic hit may be an icon or label inside n, so the walk goes up through the
        // parents until it meets n or runs out. A null hit gives false.
        platform::Graphic* g = app->scene().events().raycastUi(p);
        for (Node* at = g ? &g->node() : nullptr; at != nullptr; at = at->parent())
            if (at == &n) return true;
        return false;
    }
    // Checks the vertical direction only, with half a pixel of slack for rounding. With a page
    // from 100 to 900, a tile whose lower edge is at 99.6 still counts as inside, one at 99.4 does
    // not.
    bool insidePage(Node& n) {
        const auto [lo, hi] = rectOf(n);
        const auto [pageLo, pageHi] = rectOf(*panel().contentTube.get());
        return lo.y >= pageLo.y - 0.5f && hi.y <= pageHi.y + 0.5f;
    }
    // Negative notches move down the list. The frame afterwards lets the scene take the input in.
    void wheel(platform::Vec2 at, float notches) {
        app->scene().input().wheel(at, {0, notches});
        frames(1);
    }
    void drag(platform::Vec2 from, platform::Vec2 to) {
        auto& input = app->scene().input();
        input.touchDown(0, from);
        frames(1);
        // The finger moves in ten equal steps with a frame after each, so a 300 pixel drag arrives
        // as 30 pixels a frame instead of one jump.
        for (int i = 1; i <= 10; ++i) {
            input.touchMove(0, platform::Vec2::lerp(from, to, static_cast<float>(i) / 10));
            frames(1);
        }
        input.touchUp(0, to);
        frames(1);
    }

    tt::test::TempDir root;
};

// Rows below the page are clipped (a tap there does not reach them); a drag that starts on a
// tile scrolls the grid without pressing the tile, the wheel moves it a step a notch, both stop
// at the last row, and a tile scrolled into view takes taps. Each opening starts at the top.
TEST_F(SkinGridScroll, AGridTallerThanItsPageScrollsByDragAndWheelAndClips) {
    open(30);
    ASSERT_EQ(panel().listSkinUI.size(), static_cast<std::size_t>(kSkins));
    // Kept as the reference both for the drag distance and for the reopening at the end.
    const float top = listTop();
    SkinUI& low = skin(10);  // fourth row, unlocked at level 27
    EXPECT_FALSE(insidePage(low.node()));
    EXPECT_FALSE(reaches(centre(*low.buttonGetAds.get()), *low.buttonGetAds.get()))
        << "clipped below the page";

    // Dragged up from the second tile's middle by 300 pixels.
    const platform::Vec2 from = centre(skin(2).node());
    drag(from, {from.x, from.y + 300});
    // Two seconds let the glide after the release die out before the position is read.
    seconds(2.0f);
    EXPECT_GT(listTop(), top + 250) << "the grid followed the finger (and glided a little)";
    EXPECT_FALSE(video().showing()) << "a drag is no tap";
    EXPECT_EQ(catalogue->GetCurrentSkinEquip(), 1);

    // The wheel, towards the player, to the end: the last row sits on the page's bottom edge.
    const platform::Vec2 page = centre(*panel().contentTube.get());
    // Forty notches are meant to overshoot, so this also checks that scrolling stops at the end. A
    // normalised position of 0 is the bottom and 1 the top.
    wheel(page, -40);
    EXPECT_NEAR(scroll().verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_TRUE(insidePage(skin(kSkins).node()));
    const float bottom = listTop();
    // The 14 skins in five rows make three columns, so 13 is in the last row and surely in view
    // here. One notch back lowers the offset by one wheelStep.
    wheel(centre(skin(13).node()), 1);  // over a tile works the same
    EXPECT_NEAR(listTop(), bottom - scroll().wheelStep, 1e-3f);
    wheel(centre(*panel().buttonThemes.get()), -1);  // outside the page: nothing
    EXPECT_NEAR(listTop(), bottom - scroll().wheelStep, 1e-3f);

    // The tap below is aimed at screen coordinates, so it means something only if the tile is in
    // view and the point hits its button.
    ASSERT_TRUE(insidePage(low.node()));
    const platform::Vec2 unlock = centre(*low.buttonGetAds.get());
    ASSERT_TRUE(reaches(unlock, *low.buttonGetAds.get()));
    // Real touch input is used instead of Button::click, so the tap passes through the same hit
    // testing that clipping affects.
    app->scene().input().touchDown(0, unlock);
    frames(1);
    app->scene().input().touchUp(0, unlock);
    frames(1);
    EXPECT_TRUE(video().showing()) << "a tile scrolled into view takes its tap";
    video().CloseEarly();
    frames(2);

    panel().Close();
    seconds(0.5f);
    ui->ActiveSkinPanel();
    seconds(0.5f);
    EXPECT_NEAR(listTop(), top, 1e-3f);
    EXPECT_NEAR(scroll().verticalNormalizedPosition(), 1.0f, 1e-4f);
}

// Part way down: the rows cut by the page's top and bottom edges are drawn only inside it.
TEST_F(SkinGridScroll, ScrolledPartWayTheRowsAreCutAtThePageEdges) {
    open(30);
    // wheel already steps one frame, so the pixels read next show the scrolled grid.
    wheel(centre(*panel().contentTube.get()), -3.5f);
    auto frame = app->target().readPixels();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(tt::test::matchesGolden(frame.get(), "skins_tab_scrolled_English"));
}

}  // namespace
}  // namespace tt::ui::test

namespace tt::ui::test {
namespace {

// An empty subclass gives these tests a suite name of their own while they keep the catalogue and
// the panel helpers.
class AutoLoadThemeBgTest : public SkinPanelFixture {};

TEST_F(AutoLoadThemeBgTest, ShowsTheThemeInUseAndFollowsChangesWhileEnabled) {
    open(30);
    panel().Close();
    Node& node = app->scene().createNode("HomeBackground", &ui->root());
    AutoLoadThemeBg& bg = AutoLoadThemeBg::AddTo(*ui, node);
    frames(1);
    auto* image = node.getComponent<platform::Image>();
    EXPECT_EQ(bg.shownId(), 1);
    ASSERT_TRUE(image->texture);
    const auto first = image->texture;
    catalogue->SetCurrentThemeSelected(1);  // the same theme loads nothing again
    EXPECT_EQ(image->texture, first);
    // No frame is stepped between the change and the checks: the background has to follow within
    // the call itself.
    catalogue->SetCurrentThemeSelected(2);
    EXPECT_EQ(bg.shownId(), 2);
    EXPECT_NE(image->texture, first);

    // While the node is inactive the change to theme 1 goes unseen, so enabling must read the
    // current theme anew and not wait for the next signal.
    node.setActive(false);
    catalogue->SetCurrentThemeSelected(1);
    EXPECT_EQ(bg.shownId(), 2) << "not followed while disabled";
    node.setActive(true);
    EXPECT_EQ(bg.shownId(), 1) << "caught up when enabled again";

    // The signal is raised directly with an id that has no picture. The old picture must go and
    // the image turn fully transparent, not keep showing the last theme.
    sdk::GameSignals::ThemeChanged().Invoke(42);  // no such picture: nothing shows
    EXPECT_FALSE(image->texture);
    EXPECT_EQ(image->colour().a, 0.0f);
}

// open is not called here, so the services hold no catalogue, and the component has to cope with
// that when it is added and on its first frame.
TEST_F(AutoLoadThemeBgTest, WithoutACatalogueNothingShows) {
    Node& node = app->scene().createNode("Background", &ui->root());
    AutoLoadThemeBg::AddTo(*ui, node);  // no catalogue provided
    frames(1);
    auto* image = node.getComponent<platform::Image>();
    EXPECT_FALSE(image->texture);
    EXPECT_EQ(image->colour().a, 0.0f);
}

}  // namespace
}  // namespace tt::ui::test
