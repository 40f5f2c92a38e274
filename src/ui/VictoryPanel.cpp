/*
 * Builds the level victory screen and runs its reward steps up to the Next button. onEnable resets
 * the state, pays the coins and starts a timed chain: the chest, then either the card check or the
 * skin and theme checks, as isCardLegacy decides, then ReturnToVictory and ShowNext. The steps are
 * linked by after(), which compares the opening counter, so a step left from a closed screen does
 * nothing. A full chest or card moves its counters only in the reward panel's callback. Next, Back
 * and the challenge button share the leaving flag, so one of them acts per opening.
 */
#include "ui/VictoryPanel.h"

#include <algorithm>
#include <random>

#include "ads/AdHooks.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/engine/assets/TextureCache.h"
#include "sdk/game/GameLog.h"
#include "ui/AnimationButtonWood.h"
#include "ui/CardRewardPamel.h"
#include "ui/ChestRewardPanel.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/foundation/net/Reachability.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "play/GamePlayManager.h"
#include "ui/GameplayPanel.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/SmoothUI.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"
#include "ui/VictoryArt.h"
#include "ui/VictoryFrame.h"

namespace tt::ui {

using namespace platform;

namespace {

// A handle whose node is gone is passed over, so callers can switch parts on and off without
// testing them.
void setShown(const NodeHandle& handle, bool on) {
    if (Node* n = handle.get()) n->setActive(on);
}

template <class T>
void setShown(const WeakRef<T>& ref, bool on) {
    if (T* c = ref.get()) c->node().setActive(on);
}

// A wooden bar with a title, a fill and "value/max" (the chest, card, skin and theme bars).
Node& barFrame(const UiKit& kit, Node& parent, const std::string& name, float y,
               WeakRef<Text>& title, WeakRef<Text>& value, WeakRef<Image>& fill) {
    // The title, value and fill go back through the reference parameters, because the caller
    // attaches its own component to the bar: ProgressionWinPanel for chest and card,
    // ProgressionBar for skin and theme.
    Node& bar = kit.node(parent, name, {0.5f, 0.5f}, {520, 110}, {40, y});
    Node& titleNode = kit.node(bar, "Title", {0.5f, 1.0f}, {420, 40}, {0, -18});
    title = &kit.text(titleNode, 28.0f, colours::kCream);
    Node& track = kit.node(bar, "Track", {0.5f, 0.5f}, {420, 40}, {0, -14});
    kit.picture(track, "victory-bar-track-420", victoryart::barTrack(420, 40), 420, 40);
    Node& fillNode = kit.node(track, "Fill", {0.5f, 0.5f}, {412, 32});
    Image& image = kit.picture(fillNode, "victory-bar-fill-412", victoryart::barFill(412, 32), 412,
                               32);
    image.fill = Image::Fill::Horizontal;
    image.setFillAmount(0.0f);
    fill = &image;
    Node& valueNode = kit.node(track, "Value", {0.5f, 0.5f}, {300, 36}, {0, 1});
    value = &kit.text(valueNode, 26.0f, Colour::white());
    return bar;
}

}  // namespace

// Picks min plus a whole number of steps and stays below max: 10, 50, 10 gives bound 4, a pick
// from 0 to 3 and so 10, 20, 30 or 40. An incomplete last step is dropped as well, so a max of 55
// gives the same four values.
int VictoryPanel::GetRandomCoinReward(int min, int max, int step) {
    // A step of zero would divide by zero below, and a negative one would count downwards.
    if (step <= 0) return min;
    // The subtraction is done in long long because max - min can overflow an int.
    const long long bound = (static_cast<long long>(max) - min) / step;
    // When not even one step fits, min is the answer; the distribution below also needs an upper
    // bound of at least 0.
    if (bound <= 0) return min;
    // Seeded once, on the first call; later calls go on with the same sequence.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<long long> pick(0, bound - 1);
    const long long value = min + static_cast<long long>(step) * pick(random);
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

VictoryPanel& VictoryPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<VictoryPanel>(ui);
    // The click handlers hold this weak reference instead of the panel, so a click that arrives
    // after the panel is gone does nothing.
    WeakRef<VictoryPanel> self(&panel);

    VictoryFrame frame = buildVictoryFrame(ui, root, 900, "level_complete");
    panel.bgBlack = frame.bgBlack;
    panel.bg = frame.bg;
    panel.animationText = frame.animationText;
    panel.title = frame.title;
    Node& board = *frame.board;

    Node& coinOrigin = kit.node(board, "Pos1", {0.5f, 1.0f}, {10, 10}, {0, -190});
    panel.pos1 = coinOrigin.handle();

    // The bars (shown by the reward steps).
    {
        WeakRef<Text> titleRef, valueRef;
        WeakRef<Image> fillRef;
        Node& chest = barFrame(kit, board, "ProgressionChest", 170, titleRef, valueRef, fillRef);
        auto& bar = chest.addComponent<ProgressionWinPanel>();
        bar.canvasGroup = &chest.addComponent<CanvasGroup>();
        bar.textTitle = titleRef;
        bar.textProcess = valueRef;
        bar.progressImage = fillRef;
        kit.localize(*titleRef, "reward");
        Node& icon = kit.node(chest, "Icon", {0.0f, 0.5f}, {110, 110}, {-20, -6});
        kit.picture(icon, "victory-chest-110", victoryart::chest(110), 110, 110);
        chest.setActive(false);
        panel.progressionChest = &bar;
    }
    {
        WeakRef<Text> titleRef, valueRef;
        WeakRef<Image> fillRef;
        Node& card = barFrame(kit, board, "ProgresstionCard", 40, titleRef, valueRef, fillRef);
        auto& bar = card.addComponent<ProgressionWinPanel>();
        bar.canvasGroup = &card.addComponent<CanvasGroup>();
        bar.textTitle = titleRef;
        bar.textProcess = valueRef;
        bar.progressImage = fillRef;
        kit.localize(*titleRef, "collection");
        Node& icon = kit.node(card, "Icon", {0.0f, 0.5f}, {96, 110}, {-20, -6});
        kit.picture(icon, "victory-card-96x110", victoryart::cardBack(96, 110), 96, 110);
        card.setActive(false);
        panel.progresstionCard = &bar;
    }
    // The skin bar takes the card bar's height of 40, which works because isCardLegacy lets only
    // one of the two show. The theme bar sits below it at -90.
    for (int i = 0; i < 2; ++i) {
        WeakRef<Text> titleRef, valueRef;
        WeakRef<Image> fillRef;
        Node& bar = barFrame(kit, board, i == 0 ? "ProgressionSkin" : "ProgressionTheme",
                             i == 0 ? 40.0f : -90.0f, titleRef, valueRef, fillRef);
        auto& progress = bar.addComponent<ProgressionBar>();
        progress.titleProcess = titleRef;
        progress.textProcess = valueRef;
        progress.progressImage = fillRef;
        // The slot holds the preview picture, whose nodes ShowUnlockBar replaces. The marker next
        // to it stays empty and only gives the reward animation its starting position.
        Node& slot = kit.node(bar, i == 0 ? "SlotSkinUnlock" : "ThemeUnlock", {0.0f, 0.5f},
                              {90, 110}, {-20, -6});
        Node& marker = kit.node(bar, i == 0 ? "SkinReward" : "ThemeReward", {0.0f, 0.5f},
                                {10, 10}, {-20, -6});
        bar.setActive(false);
        if (i == 0) {
            panel.progressionSkin = &progress;
            panel.slotSkinUnlock = slot.handle();
            panel.skinReward = marker.handle();
        } else {
            panel.progressionTheme = &progress;
            panel.themeUnlock = slot.handle();
            panel.themeReward = marker.handle();
        }
    }

    Node& offline = kit.node(board, "OffLine", {0.5f, 0.5f}, {560, 70}, {0, -175});
    kit.picture(offline, "victory-offline-560x70", art::shade(560, 70), 560, 70);
    Node& offlineText = kit.node(offline, "Text", {0.5f, 0.5f}, {520, 60});
    kit.localize(kit.text(offlineText, 28.0f, colours::kCream), "offline_win");
    offline.setActive(false);
    panel.offLine = offline.handle();

    Node& caption = kit.node(board, "TextNextLevel", {0.5f, 0.0f}, {460, 56}, {0, 250});
    Text& captionText = kit.text(caption, 40.0f, colours::kCream);
    // The text is worked out from nextLevel() whenever the label refreshes, so it is correct only
    // after levelPlay has been set; onEnable refreshes it for that reason.
    kit.localize(captionText, "level_x",
                 [&panel] { return LocalizeFormat("level_x", panel.nextLevel()); });
    panel.textNextLevel = &captionText;

    Node& next = kit.node(board, "ButtonNext", {0.5f, 0.0f}, {360, 110}, {0, 150});
    kit.picture(next, "ui-pill-green-360x110", art::pill(360, 110, art::ButtonTone::Green), 360,
                110, true);
    Node& nextText = kit.node(next, "Text", {0.5f, 0.5f}, {320, 80}, {0, 4});
    kit.localize(kit.text(nextText, 50.0f, Colour::white()), "next");
    kit.button(next, [self] {
        if (VictoryPanel* p = self.get()) p->OnClickNext();
    });
    panel.buttonNext = next.handle();

    // The challenge and skin buttons pop in one after the other when they show.
    Node& side = kit.fill(board, "SideButtons");
    auto& sidePopIn = side.addComponent<SmoothUI>();
    panel.sideButtons = side.handle();
    Node& challenge = kit.node(side, "ButtonChallenge", {0.0f, 0.0f}, {110, 110}, {20, 150});
    kit.picture(challenge, "ui-round-amber-110", art::round(110, art::ButtonTone::Amber), 110, 110,
                true);
    Node& cup = kit.node(challenge, "Icon", {0.5f, 0.5f}, {70, 70}, {0, 4});
    kit.picture(cup, "victory-icon-cup-70", victoryart::cupIcon(70), 70, 70);
    kit.button(challenge, [self] {
        if (VictoryPanel* p = self.get()) p->OnClickChallenge();
    });
    AnimationButtonWood::Attach(challenge);
    panel.buttonChallenge = challenge.handle();

    Node& skin = kit.node(side, "ButtonSkin", {1.0f, 0.0f}, {110, 110}, {-20, 150});
    kit.picture(skin, "ui-round-amber-110", art::round(110, art::ButtonTone::Amber), 110, 110,
                true);
    Node& tube = kit.node(skin, "Icon", {0.5f, 0.5f}, {70, 70}, {0, 4});
    kit.picture(tube, "victory-icon-tube-70", victoryart::tubeIcon(70), 70, 70);
    kit.button(skin, [self] {
        if (VictoryPanel* p = self.get()) p->OnClickSkin();
    });
    AnimationButtonWood::Attach(skin);
    panel.buttonSkin = skin.handle();
    sidePopIn.items = {panel.buttonChallenge, panel.buttonSkin};

    Node& back = kit.node(root, "ButtonBackToHome", {0.0f, 1.0f}, {100, 100}, {80, -80});
    kit.picture(back, "ui-round-wood-100", art::round(100, art::ButtonTone::Wood), 100, 100, true);
    Node& home = kit.node(back, "Icon", {0.5f, 0.5f}, {60, 60}, {0, 3});
    kit.picture(home, "victory-icon-home-60", victoryart::homeIcon(60), 60, 60);
    kit.button(back, [self] {
        if (VictoryPanel* p = self.get()) p->OnClickBack();
    });
    AnimationButtonWood::Attach(back);
    panel.buttonBackToHome = back.handle();
    return panel;
}

void VictoryPanel::awake() {
    // The built height of Next is remembered here so that onDisable can put the button back there.
    if (Node* next = buttonNext.get()) nextRestY = next->localPosition().y;
    // The choice between the card layout and the skin and theme layout is read here and not at
    // each opening.
    if (economy::DataManager* data = ui.services().data) isCardLegacy = data->USE_CARD_LEGACY() == 1;
}

int VictoryPanel::levelUnlock() const {
    const ScreenServices& s = ui.services();
    // Without the service the player counts as being on level 1, which keeps gates with a
    // threshold of 1 or more closed.
    return s.levelUnlock ? s.levelUnlock() : 1;
}

int VictoryPanel::nextLevel() const {
    // A tutorial replay goes on with the player's own level, and says so.
    const ScreenServices& s = ui.services();
    // After level 7 this gives 8; in a tutorial replay by a player whose unlocked level is 12 it
    // gives 12.
    return s.data && s.data->isWatchTutorial ? levelUnlock() : levelPlay + 1;
}

int VictoryPanel::levelUnlockChallengeNormal() const {
    const ScreenServices& s = ui.services();
    const int value = s.store ? s.store->getInt("LEVEL_UNLOCK_CHALLENGE_NORMAL",
                                                kDefaultLevelUnlockChallengeNormal)
                              : kDefaultLevelUnlockChallengeNormal;
    // Below 1 counts as unset, as the challenge screens read it.
    return value < 1 ? kDefaultLevelUnlockChallengeNormal : value;
}

bool VictoryPanel::online() const {
    const platform::Reachability* network = ui.services().network;
    // Without a network service the player counts as online, so only a known lack of connection
    // returns false.
    return !network || network->IsReachable();
}

// Both conditions are needed: the win must carry isPlayLastLevelUnlock, and the unlocked level
// must be above the threshold. With a threshold of 5 the bars start at unlocked level 6. Missing
// data keeps the gate closed.
bool VictoryPanel::gateOpen() const {
    const economy::DataManager* data = ui.services().data;
    return data && data->isPlayLastLevelUnlock &&
           levelUnlock() > data->REMOVE_LEVEL_SHOW_CHEST_CARD_WIN();
}

// An active node is not enough: ReturnToVictory activates Next while it is still at scale 0, and
// nextReady follows only in AfterChallengePrompt.
bool VictoryPanel::nextShown() const {
    const Node* next = buttonNext.get();
    return nextReady && next && next->activeInHierarchy();
}

// Runs step once after a wait on real time, unless the panel has gone, closed or reopened
// meanwhile. The steps may capture a plain this only because these tests come before the call. A
// step planned in opening 3 finds 4 after a close and 5 after the next opening, and is dropped
// both times.
void VictoryPanel::after(float seconds, std::function<void()> step) {
    WeakRef<VictoryPanel> self(this);
    const std::uint64_t mine = opening;
    scene()
        ->tweens()
        .sequence()
        .appendInterval(seconds)
        .appendCallback([self, mine, step = std::move(step)] {
            VictoryPanel* p = self.get();
            if (p && p->opening == mine && p->node().activeInHierarchy()) step();
        })
        .unscaled()
        .target(node());
}

void VictoryPanel::onEnable() {
    // The counter rises at opening as well as at closing, so a number taken in an earlier opening
    // never matches the current one.
    ++opening;
    leaving = false;
    chainReachedNext = false;
    nextReady = false;
    const ScreenServices& s = ui.services();
    economy::DataManager* data = s.data;
    levelPlay = s.level();
    isOffline = data && data->IsOffLineWin();
    setShown(offLine, false);
    if (ProgressionWinPanel* chest = progressionChest.get()) setShown(chest->textTitle, isCardLegacy);
    // Cleared before the lookup, so that the previous opening's unlock is not shown or given again
    // when the lookup is skipped.
    dataSkinUnlock = {};
    dataThemeUnlock = {};
    if (!isCardLegacy && data) {
        dataSkinUnlock = data->GetDataUnlockSkinByLevel(levelPlay);
        dataThemeUnlock = data->GetDataUnlockThemeByLevel(levelPlay);
    }
    // This has to follow the assignment of levelPlay, which the caption's text is computed from.
    if (Text* caption = textNextLevel.get()) {
        if (auto* label = caption->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    // The targets are taken once per opening. A claim calls AddIndexMaxProgressionChest or
    // AddIndexMaxProgressionCard, and the bars and checks of this opening must go on using the
    // target they started with.
    maxProcessCard = data ? data->GetCurrentMaxProgressionCard() : 0;
    maxProcessChest = data ? data->GetCurrentMaxProgressionChest() : 0;

    ui.ActiveGameplayPanel(false);
    setShown(title, false);
    setShown(sideButtons, false);
    // Back waits for Next: leaving before the rewards are committed would lose them.
    setShown(buttonBackToHome, false);
    TweenManager& tweens = scene()->tweens();
    setShown(offLine, false);
    setShown(buttonNext, false);
    // ReturnToVictory switches Next on before its pop-in, so scale 0 is what keeps it out of sight
    // until then.
    if (Node* next = buttonNext.get()) next->setLocalScale(0.0f);
    setShown(progressionChest, false);
    setShown(progresstionCard, false);
    setShown(progressionSkin, false);
    setShown(progressionTheme, false);
    if (ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI()) overlay->ShowAlpha();
    // The last member, the board pointer, can be null because openVictoryFrame does not read it.
    // The title hidden above is switched on again in this call.
    openVictoryFrame(tweens, {bgBlack, bg, animationText, title, nullptr}, colorBgStart,
                     timeColorBg);
    after(0.2f, [this] { StartRewardSequence(); });
    payWinCoins();
}

// Called at the opening and again by the online recheck. isOffline keeps the two from both paying:
// an offline win pays nothing at the opening, and the recheck clears the flag before it calls
// this.
void VictoryPanel::payWinCoins() {
    const ScreenServices& s = ui.services();
    if (!s.data || !s.wallet) return;
    if (s.data->isPlayLastLevelUnlock && s.data->COIN_VICTORY() > 0 && !isOffline)
        s.wallet->CallCoinClaim(s.data->COIN_VICTORY(), worldPositionOf(pos1),
                                economy::EarnSourceFrom::Win);
}

// The waits all count from this moment, not from one another. With the 0.2 s before this call, the
// chest starts at 0.7 s, the card or skin bar at 1.0 s, the theme bar at 1.3 s, and the notice
// comes at 1.1 s with cards or 1.4 s without. Only ChestStep leads on to Next; the other bars are
// just drawn.
void VictoryPanel::StartRewardSequence() {
    after(0.5f, [this] { ChestStep(); });
    if (isCardLegacy) {
        after(0.8f, [this] { CardBar(); });
    } else {
        after(0.8f, [this] { SkinBar(); });
        after(1.1f, [this] { ThemeBar(); });
    }
    after(isCardLegacy ? 0.9f : 1.2f, [this] {
        ShowOfflineNotice();
        // Only the card layout watches for the connection to return; with skins and themes an
        // offline win stays offline for the whole opening.
        if (isCardLegacy && isOffline) StartOnlineRecheck();
    });
}

// Built at the first chest and kept for later openings, so a screen that gives no chest does not
// create the panel. The holder is inactive before the panel is built in it.
ChestRewardPanel* VictoryPanel::ChestPanel() {
    if (!chestPanel) {
        Node& holder = ui.kit().fill(node(), "ChestRewardPanel");
        holder.setActive(false);
        chestPanel = &ChestRewardPanel::Build(ui, holder);
    }
    return chestPanel.get();
}

CardRewardPamel* VictoryPanel::CardPanel() {
    if (!cardPanel) {
        Node& holder = ui.kit().fill(node(), "CardRewardPamel");
        holder.setActive(false);
        cardPanel = &CardRewardPamel::Build(ui, holder);
    }
    return cardPanel.get();
}

// Clears the victory screen for a reward panel. ReturnToVictory shows the title, Next and the bars
// again, so each path through here has to end there. The banner is not brought back by it.
void VictoryPanel::HideForRewardScreen() {
    if (ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI()) overlay->ShowAlpha();
    if (ads::BannerAds* banner = ui.services().banner) banner->HideBanner();
    setShown(title, false);
    setShown(buttonNext, false);
    setShown(progressionChest, false);
    setShown(progresstionCard, false);
    setShown(progressionSkin, false);
    setShown(progressionTheme, false);
}

void VictoryPanel::ShowOfflineNotice() {
    const economy::DataManager* data = ui.services().data;
    // The notice is meant for a win that would have counted online; a replay of an older level
    // gets none.
    if (data && data->isPlayLastLevelUnlock && isOffline) setShown(offLine, true);
}

void VictoryPanel::ChestStep() {
    economy::DataManager* data = ui.services().data;
    // With the gate closed the chain ends here: Next follows directly, and no card, skin or theme
    // check is made.
    if (!gateOpen() || !data) {
        ShowNext();
        return;
    }
    // The stored count does not include this win yet, so the bar is given both numbers: with 3
    // stored it receives 4 and 3.
    const int stored = data->numberProcessChestWin();
    if (ProgressionWinPanel* bar = progressionChest.get()) {
        bar->node().setActive(true);
        bar->SetData(maxProcessChest, stored + 1, stored, isOffline);
    }
    if (data->isPlayLastLevelUnlock && !isOffline) {
        // With a target of 5, 3 stored wins become 4 and are saved. With 4 stored, the sum reaches
        // 5, the chest opens and the store still says 4 until the claim.
        if (stored + 1 < maxProcessChest) {
            data->numberProcessChestWin(stored + 1);
        } else {
            // The counter is reset, the target advanced and the count raised at the claim:
            // leaving or a kill before it keeps the chest for the next counted win.
            OpenChest();
            return;
        }
    }
    // Offline and uncounted wins come through here too: the bar is shown, nothing is saved and the
    // chain goes on.
    after(1.5f, [this] { AfterChest(); });
}

void VictoryPanel::AfterChest() {
    if (isCardLegacy)
        CardCheck();
    else
        SkinCheck();
}

void VictoryPanel::OpenChest() {
    economy::DataManager* data = ui.services().data;
    std::optional<economy::DataGiftBox> box = data->GetCurrentIndexRewardChest();
    if (!box) {
        // No chest table: the bar starts again and the flow goes on without a chest.
        sdk::GameLog::Warning("The chest bar is full but there is no chest to open");
        // Without this reset the bar would stay full and each further win would end up here again.
        data->numberProcessChestWin(0);
        data->AddIndexMaxProgressionChest();
        after(1.5f, [this] { AfterChest(); });
        return;
    }
    dataRewardChest = *box;
    after(3.5f, [this] {
        ChestRewardPanel* chest = ChestPanel();
        ProgressionWinPanel* bar = progressionChest.get();
        // The lookup goes by the node name given in Build, so the two must stay the same. If the
        // icon is not found, the reward flies from the panel's own position.
        Node* icon = bar ? bar->node().find("Icon") : nullptr;
        const Vec3 from = icon ? icon->worldPosition() : node().worldPosition();
        HideForRewardScreen();
        WeakRef<VictoryPanel> self(this);
        const std::uint64_t mine = opening;
        chest->ShowReward(dataRewardChest, from, 0.25f, [self, mine] {
            VictoryPanel* p = self.get();
            if (!p) return;
            // The counters move before the opening is compared, so a claim still counts if the
            // screen was closed or reopened meanwhile. Only the continuation of the chain depends
            // on the opening.
            if (economy::DataManager* d = p->ui.services().data) {
                d->numberProcessChestWin(0);
                d->AddIndexMaxProgressionChest();
                d->countOpenRewardChest(d->countOpenRewardChest() + 1);
            }
            if (p->opening == mine) p->after(1.0f, [p] { p->AfterChest(); });
        });
    });
}

// Only draws the bar; the new count is saved by CardCheck, which runs after the chest.
void VictoryPanel::CardBar() {
    economy::DataManager* data = ui.services().data;
    if (!gateOpen() || !data) return;
    if (ProgressionWinPanel* bar = progresstionCard.get()) {
        bar->node().setActive(true);
        const int stored = data->numberCardWin();
        bar->SetData(maxProcessCard, stored + 1, stored, isOffline);
    }
}

void VictoryPanel::CardCheck() {
    economy::DataManager* data = ui.services().data;
    // Even without data the chain must go on, or Next would never appear.
    if (!data) return ReturnToVictory();
    const bool counted = data->isPlayLastLevelUnlock && !isOffline;
    // With a target of 5 and 4 stored, a counted win makes 5 and opens a card. An offline win
    // leaves the count at 4 and saves nothing.
    const int count = data->numberCardWin() + (counted ? 1 : 0);
    // The second test matters when the stored count already reaches the target: a win that is not
    // counted must not open a card.
    if (count < maxProcessCard || !counted) {
        if (counted) data->numberCardWin(count);
        ReturnToVictory();
        return;
    }
    // As with the chest, the counters move at the claim.
    const int n = data->countOpenRewardCard() + 1;
    economy::TypeResource type = economy::TypeResource::Coin;
    int value = 0;
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    // An ID of 0 is valid here, so -1 stands for no catalogue and the test is >= 0.
    if (int theme = catalogue ? catalogue->GetIDThemeUnlock(n) : -1; theme >= 0) {
        type = economy::TypeResource::Theme;
        value = theme;
    } else if (int skin = catalogue ? catalogue->GetIDSkinTubeUnlock(n) : -1; skin >= 0) {
        type = economy::TypeResource::SkinTube;
        value = skin;
    } else {
        value = GetRandomCoinReward(data->REMOVE_MIN_COIN_IN_REWARD_CARD(),
                                    data->REMOVE_MAX_COIN_IN_REWARD_CARD(),
                                    data->REMOVE_STEP_COIN_IN_REWARD_CARD());
    }
    // The reward and n are fixed before the wait and captured by value, so the card shown and the
    // number stored at the claim belong together.
    after(1.0f, [this, type, value, n] {
        CardRewardPamel* card = CardPanel();
        ProgressionWinPanel* bar = progresstionCard.get();
        Node* icon = bar ? bar->node().find("Icon") : nullptr;
        const Vec3 from = icon ? icon->worldPosition() : node().worldPosition();
        HideForRewardScreen();
        WeakRef<VictoryPanel> self(this);
        const std::uint64_t mine = opening;
        card->ShowCardReward(type, value, from, 0.3f, [self, mine, n] {
            VictoryPanel* p = self.get();
            if (!p) return;
            if (economy::DataManager* d = p->ui.services().data) {
                d->numberCardWin(0);
                d->countOpenRewardCard(n);
                d->AddIndexMaxProgressionCard();
            }
            if (p->opening == mine) p->ReturnToVictory();
        });
    });
}

// Fills one unlock bar, where step.y is the level to reach and step.z the ID of the skin or theme;
// a z of 0 or less means there is nothing to unlock and hides the bar.
bool VictoryPanel::ShowUnlockBar(const WeakRef<ProgressionBar>& ref,
                                 const economy::UnlockStep& step, bool skin) {
    ProgressionBar* bar = ref.get();
    if (!bar) return false;
    if (!gateOpen() || step.z <= 0) {
        bar->node().setActive(false);
        return false;
    }
    bar->node().setActive(true);
    // Progress is measured in levels: for an unlock at level 10, a win on level 7 passes 10, 7 and
    // 6.
    bar->SetData(step.y, levelPlay, levelPlay - 1, {});
    // Localised as every label is, so the title takes the language's face too.
    if (Text* t = bar->titleProcess.get()) {
        auto* label = t->node().getComponent<LocalizedLabel>();
        // The label is added at the first use and then reused. The level is captured by value, so
        // a later refresh repeats the same number.
        if (label == nullptr) label = &ui.kit().localize(*t, "reach_level_x");
        label->SetLocalize([level = step.y] { return LocalizeFormat("reach_level_x", level); });
    }
    Node* holder = (skin ? slotSkinUnlock : themeUnlock).get();
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    if (!holder) return true;
    // The preview of the previous opening has to go first, or pictures would pile up in the slot.
    DestroyChildren(*holder);
    Node& shown = ui.kit().fill(*holder, skin ? "TubeCurrent" : "Theme");
    auto& image = shown.addComponent<Image>();
    image.setRaycastTarget(false);
    TextureCache* textures = ui.kit().textures;
    if (catalogue && textures) {
        auto path = skin ? catalogue->LoadSkinByID(step.z) : catalogue->LoadThemeByID(step.z);
        if (path) {
            // An SVG is drawn at 90 by 110, the size of the slot; other formats are loaded without
            // a size.
            image.texture = path->extension() == ".svg" ? textures->getSvg(*path, 90, 110)
                                                         : textures->get(*path);
        }
    }
    return true;
}

void VictoryPanel::SkinBar() {
    ShowUnlockBar(progressionSkin, dataSkinUnlock, true);
}

void VictoryPanel::ThemeBar() {
    ShowUnlockBar(progressionTheme, dataThemeUnlock, false);
}

void VictoryPanel::SkinCheck() {
    // The reward comes only on the exact level: an unlock at 10 is given after level 10, while
    // after level 7 the chain moves on to the theme. The gate needs no test here, since ChestStep
    // leads to this check only when it is open.
    if (dataSkinUnlock.y != levelPlay || dataSkinUnlock.z <= 0) {
        after(1.5f, [this] { ThemeCheck(); });
        return;
    }
    after(1.0f, [this] {
        CardRewardPamel* card = CardPanel();
        Node* marker = skinReward.get();
        const Vec3 from = marker ? marker->worldPosition() : node().worldPosition();
        HideForRewardScreen();
        WeakRef<VictoryPanel> self(this);
        const std::uint64_t mine = opening;
        card->UnlockSkinTheme(economy::TypeResource::SkinTube, dataSkinUnlock.z, from, 0.3f,
                              [self, mine] {
                                  // No counters move in this callback, so all of it can depend on
                                  // the opening still being the same.
                                  VictoryPanel* p = self.get();
                                  if (p && p->opening == mine)
                                      p->after(1.0f, [p] { p->ThemeCheck(); });
                              });
    });
}

void VictoryPanel::ThemeCheck() {
    // This is the last check, so without a theme to give the chain returns at once instead of
    // waiting.
    if (dataThemeUnlock.y != levelPlay || dataThemeUnlock.z <= 0) {
        ReturnToVictory();
        return;
    }
    after(1.0f, [this] {
        CardRewardPamel* card = CardPanel();
        Node* marker = themeReward.get();
        const Vec3 from = marker ? marker->worldPosition() : node().worldPosition();
        HideForRewardScreen();
        WeakRef<VictoryPanel> self(this);
        const std::uint64_t mine = opening;
        card->UnlockSkinTheme(economy::TypeResource::Theme, dataThemeUnlock.z, from, 0.3f,
                              [self, mine] {
                                  VictoryPanel* p = self.get();
                                  if (p && p->opening == mine) p->ReturnToVictory();
                              });
    });
}

// Puts back what HideForRewardScreen hid, and is also the way on when no reward was shown. Bars
// return only for a win with isPlayLastLevelUnlock, and only those of the current layout.
void VictoryPanel::ReturnToVictory() {
    const economy::DataManager* data = ui.services().data;
    const bool counted = data && data->isPlayLastLevelUnlock;
    setShown(title, true);
    ShowOfflineNotice();
    setShown(buttonNext, true);
    setShown(progressionChest, counted);
    setShown(progresstionCard, counted && isCardLegacy);
    setShown(progressionSkin, counted && !isCardLegacy && dataSkinUnlock.z > 0);
    setShown(progressionTheme, counted && !isCardLegacy && dataThemeUnlock.z > 0);
    if (AnimationText* animation = animationText.get()) animation->EndAnimation();
    ShowNext();
}

void VictoryPanel::ShowNext() {
    const economy::DataManager* data = ui.services().data;
    const int unlockChallenge = levelUnlockChallengeNormal();
    // With a threshold of 10 the side buttons appear from unlocked level 11.
    if (unlockChallenge < levelUnlock()) {
        setShown(sideButtons, true);
    }
    // The prompt belongs to the win on exactly the threshold level; replaying it later without
    // isPlayLastLevelUnlock does not bring it back.
    if (data && levelPlay == unlockChallenge && data->isPlayLastLevelUnlock &&
        data->REMOVE_STEP_COIN_IN_REWARD_CARD() > 0) {
        WeakRef<VictoryPanel> self(this);
        const std::uint64_t mine = opening;
        // The prompt calls this in its own time and not through after(), so the same three tests
        // are repeated here.
        auto go = [self, mine] {
            VictoryPanel* p = self.get();
            if (p && p->opening == mine && p->node().activeInHierarchy()) p->AfterChallengePrompt();
        };
        if (auto* prompt = ui.services().Find<UnlockChallengePrompt>()) {
            prompt->OpenUnlockChallenge(go);
        } else {
            // Without a prompt service nothing would call back, so the chain continues straight
            // away.
            ui.ActiveUnlockChallenge();
            go();
        }
        return;
    }
    AfterChallengePrompt();
}

void VictoryPanel::AfterChallengePrompt() {
    after(0.5f, [this] {
        const ScreenServices& s = ui.services();
        // The rating panel is held back while the recheck runs, because that may still start the
        // reward steps a second time.
        if (s.mode() == core::Mode::Campaign && s.data && s.data->isPlayLastLevelUnlock && online() &&
            !recheckRunning()) {
            s.data->ShowRatePanel(levelPlay);
        }
        // From here the recheck may act and Next accepts clicks. Back appears now because the
        // steps before have saved their results.
        chainReachedNext = true;
        nextReady = true;
        setShown(buttonBackToHome, true);
        if (Node* next = buttonNext.get()) {
            next->setActive(true);
            next->setLocalScale(0.0f);
            // After a recheck this step runs a second time, and an older pop-in still running
            // would compete for the same scale.
            nextTween.kill();
            nextTween = scene()->tweens().scale(*next, 1.0f, 0.8f).ease(Ease::OutBack).unscaled();
        }
    });
}

// Tests the connection every 3 s on real time until it is back or the screen is left; a second
// call while it runs changes nothing.
void VictoryPanel::StartOnlineRecheck() {
    if (onlineRecheck.active()) return;
    WeakRef<VictoryPanel> self(this);
    const std::uint64_t mine = opening;
    onlineRecheck = scene()
                        ->tweens()
                        .sequence()
                        .appendInterval(3.0f)
                        .appendCallback([self, mine] {
                            VictoryPanel* p = self.get();
                            if (!p || p->opening != mine) return;
                            // Only once the first chain reached Next: else its steps and ours
                            // would both count this win.
                            if (!p->chainReachedNext) return;
                            const economy::DataManager* data = p->ui.services().data;
                            if (data && data->IsOffLineWin()) return;
                            // Stopped before the steps are repeated, so that the next tick cannot
                            // count the same win again.
                            p->StopOnlineRecheck();
                            setShown(p->offLine, false);
                            // Next shrinks and stops accepting clicks until the repeated chain
                            // gets to AfterChallengePrompt again.
                            if (Node* next = p->buttonNext.get()) next->setLocalScale(0.0f);
                            p->nextReady = false;
                            p->isOffline = false;  // first: the pay step and the bars test it
                            p->payWinCoins();
                            p->ChestStep();
                            p->CardBar();
                        })
                        .loops(-1)
                        .unscaled()
                        .target(node());
}

void VictoryPanel::StopOnlineRecheck() {
    onlineRecheck.kill();
    onlineRecheck = {};
}

void VictoryPanel::OnClickNext() {
    if (leaving || !nextShown()) return;
    leaving = true;
    StopOnlineRecheck();
    const ScreenServices& s = ui.services();
    // Read now, while levelPlay is still the level just won; the transition may finish after the
    // panel has changed or gone.
    const int next = nextLevel();
    // The manager is captured apart from the panel, so the move to the next level completes even
    // if the panel no longer exists.
    UIManager* manager = &ui;
    WeakRef<VictoryPanel> self(this);
    auto fade = [manager, self, next] {
        manager->ActiveTransitionPanel([manager, self, next] {
            if (VictoryPanel* p = self.get()) {
                if (Image* dim = p->bgBlack.get()) dim->setColour(dim->colour().withAlpha(0.0f));
            }
            const ScreenServices& services = manager->services();
            if (services.playCampaignLevel) services.playCampaignLevel(next);
            manager->ActiveGameplayPanel(true);
            manager->ActiveUIGameplay();
            manager->DeActiveVictoryPanel();
            if (ShowClaimCoinPanel* overlay = manager->ShowClaimCoinPanelUI())
                overlay->SetActiveButtonCoin(false);
        });
    };
    // The interstitial is on by default: only a stored 0 turns it off, and a missing store counts
    // as 1. The fade is handed over as its continuation, or runs directly when no interstitial is
    // used.
    const int atNext = s.store ? s.store->getInt("SHOW_INTER_CLICK_NEXT", 1) : 1;
    if (atNext != 0 && s.interstitial)
        s.interstitial->ShowInterstitial("victory_next", fade);
    else
        fade();
}

void VictoryPanel::OnClickBack() {
    if (leaving) return;
    leaving = true;
    StopOnlineRecheck();
    UIManager* manager = &ui;
    // Only the manager is captured, as nothing in this callback needs the panel.
    manager->ActiveTransitionPanel([manager] {
        const ScreenServices& services = manager->services();
        // The board was closed at the victory; home, as the pause screen's Home goes.
        if (services.play) services.play->ClearBoard();
        if (services.clearLevel) services.clearLevel();
        manager->DeActiveVictoryPanel();
        manager->ActiveGameplayPanel(false);
        manager->ActiveHomePanel(true);
        if (ShowClaimCoinPanel* overlay = manager->ShowClaimCoinPanelUI())
            overlay->SetActiveButtonCoin(false);
    });
}

void VictoryPanel::OnClickChallenge() {
    if (leaving) return;
    leaving = true;
    StopOnlineRecheck();
    // Closes at once without a transition. The opener from the services is preferred, with the
    // manager's own panel as the fallback.
    ui.DeActiveVictoryPanel();
    if (ui.services().openChallengeModeScreen)
        ui.services().openChallengeModeScreen();
    else
        ui.ActiveChallengeModePanel(true);
}

void VictoryPanel::OnClickSkin() {
    // This does not count as leaving: the flag stays unset and the recheck is not stopped.
    ui.ActiveSkinPanel();
}

void VictoryPanel::onDisable() {
    ++opening;  // pending steps of this opening are dropped
    StopOnlineRecheck();
    // This ends the sequences from after(), which are tied to this node. The pop-in of Next runs
    // on the button's own node, so it is killed separately, before the scale is reset, or it could
    // write over the 0.
    scene()->tweens().killTweensOf(node());
    if (Node* next = buttonNext.get()) {
        nextTween.kill();
        next->setLocalScale(0.0f);
        const Vec3 p = next->localPosition();
        next->setLocalPosition({p.x, nextRestY, p.z});
    }
    // The counterpart of ShowAlpha in onEnable, needed whichever way the screen was closed.
    if (ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI()) overlay->HideAlpha();
}

}  // namespace tt::ui
