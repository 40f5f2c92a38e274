/*
 * Builds one tile of a challenge mode's level list and runs its buttons. Build creates four
 * stacked looks (won, playable, buyable, locked), and SetUp picks one from the mode's progress by
 * calling a show method, which records it in shownLook. The press handlers check shownLook first,
 * so a press acts only in the look it belongs to. Playing and replaying both end in start, which
 * swaps the panels; unlocking turns the tile playable in place. SetUp has to run before a tile
 * shows anything but its number.
 */
#include "ui/ItemLevelChallenge.h"

#include <cstdint>
#include <memory>
#include <string>

#include "ads/RewardedVideoStandIn.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "modes/ChallengeData.h"
#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "sdk/game/GameLog.h"
#include "ui/ChallengeArt.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

constexpr int kW = static_cast<int>(ItemLevelChallenge::kWidth);
constexpr int kH = static_cast<int>(ItemLevelChallenge::kHeight);

// The won mark pops in over a turning burst of rays.
std::shared_ptr<const SkeletonData> completeAnimation() {
    // Parsed on the first call and shared by the tiles after that. If the JSON does not parse, an
    // empty skeleton is used instead.
    static const std::shared_ptr<const SkeletonData> data = [] {
        // The paths must match the names of the child nodes that Build puts under CompleteAnim.
        // The mark grows from nothing to 1.25 at 0.3, dips to 0.92 at 0.45 and settles at 1 by
        // 0.6, while the burst fades out by the end, leaving the mark alone.
        auto parsed = SkeletonData::fromJson(R"({"clips":[{"name":"animation","duration":1.0,
            "timelines":[
              {"path":"Mark","property":"scaleX","keys":[[0,0],[0.3,1.25],[0.45,0.92],[0.6,1]]},
              {"path":"Mark","property":"scaleY","keys":[[0,0],[0.3,1.25],[0.45,0.92],[0.6,1]]},
              {"path":"Burst","property":"scaleX","keys":[[0,0.3],[0.5,1.2],[1,1.3]]},
              {"path":"Burst","property":"scaleY","keys":[[0,0.3],[0.5,1.2],[1,1.3]]},
              {"path":"Burst","property":"rotation","keys":[[0,0],[1,-70]]},
              {"path":"Burst","property":"alpha","keys":[[0,0],[0.2,1],[1,0]]}]}]})");
        return std::make_shared<const SkeletonData>(parsed.value_or(SkeletonData{}));
    }();
    return data;
}

Node& lookNode(const UiKit& kit, Node& tile, std::string name, art::TileLook kind,
           std::string_view artKey) {
    Node& n = kit.fill(tile, std::move(name));
    kit.picture(n, artKey, art::challengeTile(kW, kH, kind), kW, kH, true);
    return n;
}

// A coin and a number side by side, centred at y.
Text& coinAmount(const UiKit& kit, Node& parent, float y, float fontSize, Colour colour) {
    Node& coin = kit.node(parent, "IconCoin", {0.5f, 0.5f}, {44, 44}, {-46, y});
    kit.picture(coin, "ui-icon-coin-44", art::icon(art::Icon::Coin, 44), 44, 44);
    Node& amount = kit.node(parent, "TextCoin", {0.5f, 0.5f}, {96, 50}, {34, y + 2});
    Text& text = kit.text(amount, fontSize, colour);
    // Left-aligned, so the number starts beside the coin however many digits it has.
    text.align = TextAlign::Left;
    return text;
}

}  // namespace

ItemLevelChallenge& ItemLevelChallenge::Build(UIManager& ui, Node& parent, int index,
                                              Vec2 position) {
    const UiKit& kit = ui.kit();
    Node& tile = kit.node(parent, "ItemLevelChallenge" + std::to_string(index), {0.5f, 1.0f},
                          {kWidth, kHeight}, position);
    // Added before the looks, because the button and label lambdas below capture this component
    // and read its fields when they run.
    auto& item = tile.addComponent<ItemLevelChallenge>(ui);

    // Won: green wood, the mark (or its animation) and the replay button.
    Node& complete = lookNode(kit, tile, "CompleteLevel", art::TileLook::Complete,
                          "ui-challenge-tile-complete");
    Node& mark = kit.node(complete, "CompleteObject", {0.5f, 0.5f}, {84, 84}, {0, -18});
    kit.picture(mark, "ui-challenge-won-84", art::wonMark(84), 84, 84);
    // A second copy of the mark, apart from the still one above, so the animation can scale it
    // without touching the still picture. showComplete never has both visible at once.
    Node& anim = kit.node(complete, "CompleteAnim", {0.5f, 0.5f}, {84, 84}, {0, -18});
    Node& burst = kit.node(anim, "Burst", {0.5f, 0.5f}, {160, 160});
    kit.picture(burst, "ui-challenge-burst-160", art::burst(160), 160, 160);
    Node& animMark = kit.node(anim, "Mark", {0.5f, 0.5f}, {84, 84});
    kit.picture(animMark, "ui-challenge-won-84", art::wonMark(84), 84, 84);
    anim.addComponent<SkeletonAnimation>().setData(completeAnimation());
    Node& again = kit.node(complete, "ButtonPlayAgain", {0.5f, 0.5f}, {172, 56}, {0, -86});
    kit.picture(again, "ui-pill-wood-172x56", art::pill(172, 56, art::ButtonTone::Wood), 172, 56,
                true);
    Node& againIcon = kit.node(again, "Icon", {0.0f, 0.5f}, {34, 34}, {24, 3});
    kit.picture(againIcon, "ui-offer-icon-video-36", art::icon(art::Icon::Video, 36), 36, 36);
    Node& againText = kit.node(again, "Text", {0.5f, 0.5f}, {116, 44}, {20, 3});
    Text& againLabel = kit.text(againText, 24.0f, colours::kCream);
    againLabel.shrinkToFit = true;
    kit.localize(againLabel, "play_again");
    kit.button(again, [&item] { item.PressPlayAgain(); });

    // Playable: the reward and the play button.
    Node& playable = lookNode(kit, tile, "PlayLevel", art::TileLook::Playable,
                          "ui-challenge-tile-wood");
    Text& reward = coinAmount(kit, playable, -14, 34.0f, colours::kInk);
    Node& play = kit.node(playable, "ButtonPlay", {0.5f, 0.5f}, {164, 64}, {0, -80});
    kit.picture(play, "ui-pill-green-164x64", art::pill(164, 64, art::ButtonTone::Green), 164, 64,
                true);
    Node& playText = kit.node(play, "Text", {0.5f, 0.5f}, {150, 50}, {0, 3});
    Text& playLabel = kit.text(playText, 32.0f, Colour::white());
    playLabel.shrinkToFit = true;
    kit.localize(playLabel, "play");
    kit.button(play, [&item] { item.PressPlay(); });

    // Buyable: the price on an amber button.
    Node& buyable = lookNode(kit, tile, "UnlockLevel", art::TileLook::Buyable,
                         "ui-challenge-tile-wood");
    Node& unlockCaption = kit.node(buyable, "TextUnlock", {0.5f, 0.5f}, {180, 44}, {0, -12});
    Text& unlockLabel = kit.text(unlockCaption, 30.0f, colours::kInk);
    unlockLabel.shrinkToFit = true;
    kit.localize(unlockLabel, "unlock");
    Node& buy = kit.node(buyable, "ButtonUnlock", {0.5f, 0.5f}, {164, 64}, {0, -76});
    kit.picture(buy, "ui-pill-amber-164x64", art::pill(164, 64, art::ButtonTone::Amber), 164, 64,
                true);
    Text& price = coinAmount(kit, buy, 3, 32.0f, colours::kInk);
    kit.button(buy, [&item] { item.PressUnlock(); });

    // Locked: dark wood, the padlock and the campaign level to reach.
    Node& locked = lookNode(kit, tile, "LockLevel", art::TileLook::Locked, "ui-challenge-tile-locked");
    Node& padlock = kit.node(locked, "IconLock", {0.5f, 0.5f}, {96, 96}, {0, 40});
    kit.picture(padlock, "ui-challenge-padlock-96", art::padlock(96), 96, 96);
    Node& reach = kit.node(locked, "TextReachLevel", {0.5f, 0.5f}, {180, 80}, {0, -58});
    Text& reachText = kit.text(reach, 28.0f, colours::kCream);
    reachText.wrap = true;
    // Asked afresh each time: the label also refreshes on a language change, before any set-up.
    kit.localize(reachText, "reach_level_x", [&item] {
        modes::ChallengeData* data = item.challenges();
        // Works from the tile's current mode and level, so both must be set before the label is
        // refreshed for them. Without challenge data the number is 0.
        const int required =
            data ? data->Progress(item.modeChallenge).RequiredCampaignLevel(item.level) : 0;
        return LocalizeFormat("reach_level_x", required);
    });

    // The number sits above every look.
    Text& number = kit.shadowedText(tile, "LevelNumber", {180, 80}, {0, 60}, 64.0f);

    item.completeLevel = complete.handle();
    item.completeObject = mark.handle();
    item.completeAnim = anim.handle();
    item.buttonPlayAgain = again.handle();
    item.playLevel = playable.handle();
    item.buttonPlay = play.handle();
    item.textCoinReward = &reward;
    item.unlockLevel = buyable.handle();
    item.buttonUnlock = buy.handle();
    item.textCoinUnlock = &price;
    item.lockLevel = locked.handle();
    item.textReachLevel = &reachText;
    item.levelNumberText = &number;
    // No look is on until SetUp chooses one, so a fresh tile does not show all four at once.
    for (Node* n : {&complete, &playable, &buyable, &locked}) n->setActive(false);
    return item;
}

// Looked up on each call and may be null, so callers test it before use.
modes::ChallengeData* ItemLevelChallenge::challenges() const {
    return ui.services().Find<modes::ChallengeData>();
}

// Returns true only when the level is already won. Level and mode are stored before anything else,
// since the show methods and the reach label read them.
bool ItemLevelChallenge::SetUp(int value, core::ModeChallenge mode) {
    level = value;
    modeChallenge = mode;
    if (Text* t = levelNumberText.get()) t->setText(std::to_string(level));
    modes::ChallengeData* data = challenges();
    dataLevelChallenge = data ? &data->Progress(mode) : nullptr;
    // No progress to read: showLocked then takes the padlock branch, as its buyable branch needs
    // progress.
    if (!dataLevelChallenge) {
        showLocked();
        return false;
    }
    // Tested before the unlock, so a won level shows as won whatever its unlock state.
    if (dataLevelChallenge->IsComplete(level)) {
        showComplete();
        return true;
    }
    if (dataLevelChallenge->IsUnlocked(level)) {
        showPlayable();
    } else {
        showLocked();
    }
    return false;
}

// Matches by address, not by value: the argument must be one of the four look members themselves.
// A copy of a handle would match none and hide them all.
void ItemLevelChallenge::showOnly(const NodeHandle& shown) {
    for (const NodeHandle* n : {&completeLevel, &playLevel, &unlockLevel, &lockLevel}) {
        if (Node* node = n->get()) node->setActive(n == &shown);
    }
}

void ItemLevelChallenge::showComplete() {
    shownLook = Look::Complete;
    if (Node* number = levelNumberText ? &levelNumberText->node() : nullptr) number->setActive(true);
    showOnly(completeLevel);
    // Cancels a pop-in still waiting from an earlier set-up, which would otherwise switch the
    // animation on over whatever is shown by then.
    StopAnimations();
    modes::ChallengeData* data = challenges();
    Node* mark = completeObject.get();
    Node* anim = completeAnim.get();
    if (!mark || !anim) return;
    // levelPlay holds the level last started with Play, so if it is 7, tile 7 pops in and the
    // other won tiles show the still mark at once.
    if (data && level == data->levelPlay) {
        // Just won: the mark pops in a moment after the return.
        mark->setActive(false);
        anim->setActive(false);
        WeakRef<ItemLevelChallenge> self(this);
        scene()
            ->tweens()
            .sequence()
            .appendInterval(kCompleteDelay)
            .appendCallback([self] {
                // The tile may be gone by the time the delay ends, so it is reached through the
                // weak reference and its node is looked up again.
                ItemLevelChallenge* item = self.get();
                if (!item) return;
                Node* a = item->completeAnim.get();
                if (!a) return;
                a->setActive(true);
                if (auto* skeleton = a->getComponent<SkeletonAnimation>()) {
                    // Reset first, then played once on track 0 without looping, so the mark rests
                    // at its final size.
                    skeleton->initialize();
                    skeleton->setAnimation(0, "animation", false);
                }
            })
            .id(routineId());
    } else {
        mark->setActive(true);
        anim->setActive(false);
    }
}

void ItemLevelChallenge::showPlayable() {
    shownLook = Look::Playable;
    if (Text* t = textCoinReward.get()) {
        modes::ChallengeData* data = challenges();
        t->setText(std::to_string(data ? data->Reward() : 0));
    }
    if (Node* number = levelNumberText ? &levelNumberText->node() : nullptr) number->setActive(true);
    showOnly(playLevel);
}

// Covers both looks of a level not yet unlocked: buyable once the campaign has gone far enough,
// the padlock otherwise.
void ItemLevelChallenge::showLocked() {
    const ScreenServices& s = ui.services();
    const int levelUnlock = s.levelUnlock ? s.levelUnlock() : 1;
    const int required = dataLevelChallenge ? dataLevelChallenge->RequiredCampaignLevel(level) : 0;
    Node* number = levelNumberText ? &levelNumberText->node() : nullptr;
    // Strictly less: a tile requiring level 10 stays locked while levelUnlock is 10 and becomes
    // buyable at 11. When no levelUnlock function is set, 1 is used, so only a requirement below 1
    // passes.
    if (dataLevelChallenge && required < levelUnlock) {
        shownLook = Look::Buyable;
        modes::ChallengeData* data = challenges();
        if (Text* t = textCoinUnlock.get()) t->setText(std::to_string(data ? data->Price() : 0));
        if (number) number->setActive(true);
        showOnly(unlockLevel);
        return;
    }
    shownLook = Look::Locked;
    // The locked look is the only one that hides the level number.
    if (number) number->setActive(false);
    showOnly(lockLevel);
    if (Text* t = textReachLevel.get()) {
        // Runs the label's lambda again, so the text follows the level and mode just set rather
        // than those of the previous set-up.
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
}

// Built from the object's address, so live tiles never share an id and killing one tile's sequence
// leaves the others running. Scheduling and killing must both use it.
std::string ItemLevelChallenge::routineId() const {
    return "challenge-tile-" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void ItemLevelChallenge::StopAnimations() {
    if (Scene* s = scene()) s->tweens().killById(routineId());
    if (Node* a = completeAnim.get()) {
        if (auto* skeleton = a->getComponent<SkeletonAnimation>()) skeleton->initialize();
    }
}

void ItemLevelChallenge::start(bool keepLevelPlay) {
    modes::ChallengeData* data = challenges();
    if (!data) return;
    // Play comes before any panel changes, so a refusal leaves the challenge screen as it was,
    // with only a notice shown.
    if (!data->Play(modeChallenge, level)) {
        // Logged by the mode: the player stays on this screen.
        ui.ShowNoti("level_unavailable");
        return;
    }
    ui.ActiveChallengeModePanel(false);
    ui.ActiveHomePanel(false);
    ui.ActiveGameplayPanel(true);
    // A replay skips this, so levelPlay keeps its earlier value and replaying a level does not by
    // itself mark it for the pop-in.
    if (!keepLevelPlay) data->levelPlay = level;
    if (economy::DataManager* d = ui.services().data) d->isPlayLastLevelUnlock = true;
}

void ItemLevelChallenge::PressPlay() {
    if (shownLook != Look::Playable) return;
    start(false);
}

void ItemLevelChallenge::PressUnlock() {
    if (shownLook != Look::Buyable || !dataLevelChallenge) return;
    modes::ChallengeData* data = challenges();
    if (!data) return;
    WeakRef<ItemLevelChallenge> self(this);
    // Mode and level are captured by value because the tile may be destroyed or set up for another
    // level before this runs. The unlock is still recorded for the level that was pressed; the
    // look changes only if the tile still shows that level.
    auto unlocked = [self, mode = modeChallenge, level = level, data] {
        data->Progress(mode).MarkUnlocked(level);
        if (ItemLevelChallenge* item = self.get(); item && item->level == level) item->showPlayable();
    };
    const int price = data->Price();
    if (price == 0) {
        // Free: nothing to pay, so the wallet is not asked.
        unlocked();
        return;
    }
    economy::DataCoinManager* wallet = ui.services().wallet;
    if (!wallet) return;
    // The unlock goes to the wallet as a callback and nothing is marked here, so the level stays
    // buyable until the wallet runs it.
    wallet->SubCoin(unlocked, price, core::EarnSourceFrom::InGameplay);
}

void ItemLevelChallenge::PressPlayAgain() {
    if (shownLook != Look::Complete) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<ItemLevelChallenge> self(this);
    // The replay starts from the video's callback, not from the press, and does nothing if the
    // tile has gone in the meantime. Without a video service the button has no effect.
    video->ShowRewarded(core::RewardFor::PlayAgainChallenge, [self] {
        if (ItemLevelChallenge* item = self.get()) item->start(true);
    });
}

}  // namespace tt::ui
