/*
 * Builds the challenge screen and fills its one set of tiles with a page of normal or hard levels.
 * Build makes every node once and stores handles to them; after that, ShowNormal and ShowHard
 * choose the tab, and FillPage gives the tiles their levels. ShowHard shows a lock board instead
 * while too few normal levels are completed. The flag isLastSelectEpic remembers the tab between
 * openings, and levelPlay in the challenge data decides whether a fresh page pops in. Tile tweens
 * are stopped before a page is filled again and when the screen is disabled.
 */
#include "ui/ChallengeModePanel.h"

#include <algorithm>

#include "economy/DataManager.h"
#include "modes/ChallengeData.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/view/WoodArt.h"
#include "ui/ChallengeArt.h"
#include "ui/ItemLevelChallenge.h"
#include "ui/ScreenServices.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

constexpr float kTileGapX = 20.0f;
constexpr float kTileGapY = 16.0f;
constexpr float kContentPad = 12.0f;

// A tab: wood when not chosen, amber (its "on" look) when chosen.
Node& tab(const UiKit& kit, Node& root, std::string name, float x, std::string_view key,
          NodeHandle& selected, std::function<void()> press) {
    Node& button = kit.node(root, std::move(name), {0.5f, 1.0f}, {290, 92}, {x, -298});
    kit.picture(button, "ui-pill-wood-290x92", art::pill(290, 92, art::ButtonTone::Wood), 290, 92,
                true);
    // The highlight is a child that covers the wood, and the label is added after it so that the
    // text stays on top. Switching tabs then needs just this node turned on or off.
    Node& on = kit.fill(button, "On");
    kit.picture(on, "ui-pill-amber-290x92", art::pill(290, 92, art::ButtonTone::Amber), 290, 92);
    Node& label = kit.node(button, "Text", {0.5f, 0.5f}, {250, 70}, {0, 4});
    Text& text = kit.text(label, 40.0f, colours::kInk);
    text.shrinkToFit = true;
    kit.localize(text, std::string(key));
    kit.button(button, std::move(press));
    // Written through the reference into the panel's own handle, which ShowNormal and ShowHard use
    // later.
    selected = on.handle();
    return button;
}

// A bar with its fill and a "{0}/{1}" text over it.
struct Bar {
    Image* fill = nullptr;
    Text* text = nullptr;
};
Bar bar(const UiKit& kit, Node& parent, std::string name, Vec2 position) {
    Node& groove = kit.node(parent, std::move(name), {0.5f, 0.5f}, {440, 40}, position);
    kit.picture(groove, "ui-challenge-groove-440x40", art::barGroove(440, 40), 440, 40);
    Node& fillNode = kit.fill(groove, "Fill");
    Image& fill = kit.picture(fillNode, "ui-challenge-fill-440x40", art::barFill(440, 40), 440, 40);
    // With a horizontal fill, setFillAmount cuts the picture at a share of its width instead of
    // squeezing it, so the round left end keeps its shape.
    fill.fill = Image::Fill::Horizontal;
    Node& label = kit.fill(groove, "Text");
    Text& text = kit.text(label, 28.0f, colours::kCream);
    return {&fill, &text};
}

std::string fraction(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// Gives the filled part of a bar: 3 of 12 is 0.25. More than the goal stays at 1, and a goal of
// zero or less counts as reached, which also avoids dividing by zero.
float share(int a, int b) {
    return b > 0 ? std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.0f, 1.0f) : 1.0f;
}

}  // namespace

ChallengeModePanel& ChallengeModePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    // The button actions below hold a plain reference to this component. They can do so because
    // the buttons are nodes under the root that owns it.
    auto& panel = root.addComponent<ChallengeModePanel>(ui);
    Node& backdrop = kit.fill(root, "Background");
    kit.picture(backdrop, "ui-home-bg", play::art::woodBackground(720, 1280), 720, 1280, true);

    // Clear of the top right corner, where the claim overlay shows the balance.
    Node& sign = kit.node(root, "Sign", {0.5f, 1.0f}, {460, 120}, {0, -170});
    kit.picture(sign, "ui-board-460x120", art::board(460, 120), 460, 120);
    Text& title = kit.shadowedText(sign, "Title", {420, 80}, {0, 6}, 54.0f);
    kit.localize(title, "challenge");

    Node& close = kit.node(root, "ButtonClose", {0.0f, 1.0f}, {92, 92}, {62, -170});
    kit.picture(close, "ui-round-close-92", art::icon(art::Icon::Close, 92), 92, 92, true);
    kit.button(close, [&panel] { panel.PressClose(); });
    panel.buttonClose = close.handle();

    // Mind the names: buttonHard and onHard belong to the normal tab, buttonEpic and onEpic to the
    // hard one. With centres at -152 and 152 and a width of 290, the tabs leave a gap of 14.
    panel.buttonHard =
        tab(kit, root, "ButtonHard", -152, "normal", panel.onHard, [&panel] {
            panel.PressNormalTab();
        }).handle();
    panel.buttonEpic =
        tab(kit, root, "ButtonEpic", 152, "hard", panel.onEpic, [&panel] {
            panel.PressHardTab();
        }).handle();

    // The page header: what completing the page asks, and how far it is.
    Node& header = kit.node(root, "Header", {0.5f, 1.0f}, {660, 140}, {0, -428});
    kit.picture(header, "ui-board-660x140", art::board(660, 140), 660, 140);
    Node& titleMode = kit.node(header, "TextTitleMode", {0.5f, 0.5f}, {600, 50}, {0, 30});
    Text& titleText = kit.text(titleMode, 34.0f, colours::kCream);
    titleText.shrinkToFit = true;
    // The number is read at each refresh and not fixed here. No tiles exist yet at this point, so
    // pageSize() would give 1; FillPage refreshes the label once they are built.
    kit.localize(titleText, "complete_x_unlock",
                 [&panel] { return LocalizeFormat("complete_x_unlock", panel.pageSize()); });
    panel.textTitleMode = &titleText;
    panel.pageHeader = header.handle();
    const Bar pageBar = bar(kit, header, "ProgressMode", {0, -28});
    panel.progressImageMode = pageBar.fill;
    panel.textProcessMode = pageBar.text;

    // The tiles, rows of three, in a view that scrolls up and down.
    Node& view = kit.node(root, "Scroll", {0.5f, 1.0f}, {680, 750}, {0, -893});
    auto& scrollView = view.addComponent<ScrollView>();
    scrollView.horizontal = false;
    view.addComponent<RectClip>();
    kit.flat(view, Colour::clear(), true);
    // One pad at the top and one at the bottom, all rows, and a gap between neighbouring rows,
    // hence one gap fewer than rows. Placing the content half this height down puts its top edge
    // at the top of the view.
    const float contentHeight = kContentPad * 2 + kRows * ItemLevelChallenge::kHeight +
                                (kRows - 1) * kTileGapY;
    Node& content = kit.node(view, "Content", {0.5f, 1.0f}, {680, contentHeight},
                             {0, -contentHeight / 2});
    scrollView.content = content.handle();
    panel.scroll = &scrollView;
    for (int i = 0; i < kRows * kColumns; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        // Columns 0, 1 and 2 become -1, 0 and 1 steps from the middle. Rows go down from the top
        // edge, and the half height is there because the position is the tile's centre.
        const Vec2 at{(static_cast<float>(column) - 1.0f) * (ItemLevelChallenge::kWidth + kTileGapX),
                      -(kContentPad + ItemLevelChallenge::kHeight / 2 +
                        static_cast<float>(row) * (ItemLevelChallenge::kHeight + kTileGapY))};
        // Tiles are added in reading order, and FillPage relies on that: the index in this list is
        // the level's offset from the first level of the page.
        panel.listItemLevelChallenge.emplace_back(
            &ItemLevelChallenge::Build(ui, content, i, at));
    }

    // Shown instead of the tiles while the hard mode is locked.
    Node& lock = kit.node(root, "LockMode", {0.5f, 1.0f}, {600, 500}, {0, -800});
    kit.picture(lock, "ui-board-600x500", art::board(600, 500), 600, 500);
    Node& padlock = kit.node(lock, "IconLock", {0.5f, 0.5f}, {170, 170}, {0, 112});
    kit.picture(padlock, "ui-challenge-padlock-170", art::padlock(170), 170, 170);
    Node& lockTitle = kit.node(lock, "TextTitleUnlockEpic", {0.5f, 0.5f}, {520, 110}, {0, -40});
    Text& lockText = kit.text(lockTitle, 38.0f, colours::kCream);
    lockText.wrap = true;
    kit.localize(lockText, "require_normal_completion");
    panel.textTitleUnlockEpic = &lockText;
    const Bar lockBar = bar(kit, lock, "ProgressUnlockEpic", {0, -150});
    panel.progressImageUnlockEqic = lockBar.fill;
    panel.textProcessUnlockEpic = lockBar.text;
    lock.setActive(false);
    panel.lockMode = lock.handle();
    return panel;
}

// Looked up afresh at each call and null when the service is not there, so callers check the
// result before using it.
modes::ChallengeData* ChallengeModePanel::challenges() const {
    return ui.services().Find<modes::ChallengeData>();
}

int ChallengeModePanel::pageSize() const {
    // A layout without tiles still pages by one.
    return std::max(1, static_cast<int>(listItemLevelChallenge.size()));
}

void ChallengeModePanel::onEnable() {
    if (isLastSelectEpic) {
        ShowHard();
    } else {
        ShowNormal();
    }
}

void ChallengeModePanel::onDisable() {
    // A pop cut short here can leave a tile at part of its size; FillPage sets the scales again
    // when it next shows the tiles.
    StopRoutines();
    // A balance left up by a claim goes with the screen.
    if (!ui.IsShown("ShowClaimCoinPanel")) return;
    if (ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI()) overlay->SetActiveButtonCoin(false);
}

void ChallengeModePanel::ShowNormal() {
    modes::ChallengeData* data = challenges();
    const ScreenServices& s = ui.services();
    // Without a levelUnlock function the player counts as being at level 1.
    const int levelUnlock = s.levelUnlock ? s.levelUnlock() : 1;
    if (data) data->ClearBadge(levelUnlock);
    isLastSelectEpic = false;
    if (Node* n = onHard.get()) n->setActive(true);
    if (Node* n = onEpic.get()) n->setActive(false);
    if (data) FillPage(data->Normal(), core::ModeChallenge::Normal);
}

void ChallengeModePanel::ShowHard() {
    isLastSelectEpic = true;
    if (Node* n = onHard.get()) n->setActive(false);
    if (Node* n = onEpic.get()) n->setActive(true);
    modes::ChallengeData* data = challenges();
    if (!data) return;
    const int a = data->Normal().CompletedCount();
    const int b = data->CountNormalUnlockHard();
    // Hard opens when the completed normal levels reach the required count. With 12 of 20 the lock
    // board shows "12/20" and a bar filled to 0.6.
    if (a >= b) {
        FillPage(data->Hard(), core::ModeChallenge::Hard);
        return;
    }
    // FillPage, which normally stops the pops, is not reached on this path, so they are stopped
    // here.
    StopRoutines();
    // The page header belongs to the tiles: the lock panel tells its own progress.
    if (ScrollView* view = scroll.get()) view->node().setActive(false);
    if (Node* n = pageHeader.get()) n->setActive(false);
    if (Node* n = lockMode.get()) n->setActive(true);
    if (Text* t = textTitleUnlockEpic.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    if (Text* t = textProcessUnlockEpic.get()) t->setText(fraction(a, b));
    if (Image* fill = progressImageUnlockEqic.get()) fill->setFillAmount(share(a, b));
}

void ChallengeModePanel::FillPage(modes::ChallengeProgress& progress, core::ModeChallenge mode) {
    if (ScrollView* view = scroll.get()) view->node().setActive(true);
    if (Node* n = pageHeader.get()) n->setActive(true);
    if (Node* n = lockMode.get()) n->setActive(false);
    const int n = pageSize();
    const int k = progress.CompletedPrefix();
    // Integer division finds the page of the first level not yet completed. With 12 tiles, k = 14
    // gives 12 * 1 + 1 = 13, so the page shows 13 to 24; k = 12 already moves on to that page.
    // pageSize() is at least 1, which keeps the division valid.
    const int first = n * (k / n) + 1;
    int sum = 0;
    for (std::size_t i = 0; i < listItemLevelChallenge.size(); ++i) {
        // The page's progress counts the tiles whose SetUp returns true, so the tiles and the bar
        // come from the same pass.
        if (ItemLevelChallenge* item = listItemLevelChallenge[i].get())
            sum += item->SetUp(first + static_cast<int>(i), mode) ? 1 : 0;
    }
    pageFirst = first;
    pageSum = sum;
    if (Text* t = textTitleMode.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    if (Text* t = textProcessMode.get()) t->setText(fraction(sum, n));
    if (Image* fill = progressImageMode.get()) fill->setFillAmount(share(sum, n));
    // Rows of three: the row holding level k + 1 (1 is the top, 0 the bottom).
    pageScroll = 1.0f + static_cast<float>((k - first) / kColumns) / -3.0f;
    if (ScrollView* view = scroll.get()) {
        // Stopped first, so that a scroll still gliding does not carry the page away from the
        // position set next.
        view->stopMovement();
        view->setVerticalNormalizedPosition(pageScroll);
    }

    // Pops from an earlier fill must end before the scales are set below, or they would go on
    // changing them.
    StopRoutines();
    modes::ChallengeData* data = challenges();
    const int levelPlay = data ? data->levelPlay : 0;
    if (sum > 0 || levelPlay <= 0) {
        // Full size is set by hand because a stopped pop may have left a tile small.
        for (auto& item : listItemLevelChallenge)
            if (ItemLevelChallenge* tile = item.get()) tile->node().setLocalScale(1.0f);
        return;
    }
    // A fresh page right after a level played from here: the tiles pop in one by one.
    entryRunning = true;
    Scene* s = scene();
    for (std::size_t i = 0; i < listItemLevelChallenge.size(); ++i) {
        ItemLevelChallenge* tile = listItemLevelChallenge[i].get();
        if (!tile) continue;
        tile->node().setLocalScale(0.0f);
        if (!s) continue;
        // Each tile starts kTileStep after the one before it. Unscaled time lets the pops run even
        // while game time is frozen.
        Tween pop = s->tweens()
                        .scale(tile->node(), 1.0f, kTilePop)
                        .delay(kTileStep * static_cast<float>(i))
                        .ease(Ease::OutBack)
                        .unscaled();
        // All pops last equally long and the last tile has the longest delay, so its end is the
        // end of the whole entry. The weak reference covers a panel that is gone by then.
        if (i + 1 == listItemLevelChallenge.size()) {
            WeakRef<ChallengeModePanel> self(this);
            pop.onComplete([self] {
                if (ChallengeModePanel* panel = self.get()) panel->entryRunning = false;
            });
        }
    }
}

void ChallengeModePanel::StopRoutines() {
    // Reset by hand, since the last pop, which would clear the flag at its end, is about to be
    // killed.
    entryRunning = false;
    Scene* s = scene();
    if (!s) return;
    for (auto& item : listItemLevelChallenge)
        if (ItemLevelChallenge* tile = item.get()) s->tweens().killTweensOf(tile->node());
}

void ChallengeModePanel::PressNormalTab() {
    // The reset must come before the page is filled, because FillPage reads levelPlay to choose
    // between popping the tiles in and showing them at once. PressHardTab keeps the same order.
    ResetLevelPlay();
    ShowNormal();
}

void ChallengeModePanel::PressHardTab() {
    ResetLevelPlay();
    ShowHard();
}

void ChallengeModePanel::PressClose() {
    ResetLevelPlay();
    ui.ActiveChallengeModePanel(false);
    ui.ActiveHomePanel(true);
    // Forgetting the tab makes the next opening start on the normal page. When the screen is
    // disabled in another way the flag stays, and onEnable returns to the hard tab if that was the
    // last one.
    isLastSelectEpic = false;
}

void ChallengeModePanel::ResetLevelPlay() {
    if (modes::ChallengeData* data = challenges()) data->ResetLevelPlay();
}

void ChallengeModePanel::FakeLevelPlay() {
    if (modes::ChallengeData* data = challenges()) data->FakeLevelPlay();
}

}  // namespace tt::ui
