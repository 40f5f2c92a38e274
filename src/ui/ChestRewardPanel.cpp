/*
 * Runs the reward chest from its shake to the payout. ShowReward stores the reward and the
 * callback, then starts one tween sequence that moves the chest, opens it, fans out the items and
 * brings up the claim buttons. The buttons lead to ClaimChest, directly with a multiplier of 1 or
 * through a rewarded video with 2, and it grants the goods, calls back and hides the panel. The
 * claimed and videoAsked flags hold for one showing and are reset by the next ShowReward. Hiding
 * the panel ends whatever is left of the sequence in onDisable.
 */
#include "ui/ChestRewardPanel.h"

#include <algorithm>
#include <climits>

#include "ads/AdHooks.h"
#include "ads/RewardedVideoStandIn.h"
#include "device/audio/AudioManager.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"
#include "ui/VictoryArt.h"
#include "ui/VictoryFrame.h"

namespace tt::ui {

using namespace platform;

namespace {

constexpr float kNaturalChest = 440.0f;  // the chest picture at scale 1
// A 22-unit view is thus 110 wide on screen and the 18-unit icon 90, which matches its 90-pixel
// picture. Offsets given to the views are in these units too, so a move of 30 covers 150.
constexpr float kItemAnchorScale = 5.0f;  // item views are laid out in small units

// Multiplies in long long, because doubling a large int could overflow. The result is held between
// 0 and INT_MAX: 2 times 1,500,000,000 gives 2,147,483,647, and a negative amount gives 0.
int times(int multiplier, int amount) {
    const long long value = static_cast<long long>(multiplier) * amount;
    return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

}  // namespace

// Builds the two clips on the first call and shares the same constant data with every panel after
// that. The timeline names "Closed" and "Open" must match the child nodes made in Build.
std::shared_ptr<const SkeletonData> ChestRewardPanel::ChestSkeleton() {
    static const std::shared_ptr<const SkeletonData> data = [] {
        auto d = std::make_shared<SkeletonData>();
        AnimationClip shake{"shake", 0.5f, {}, {}};
        shake.timelines.push_back(
            {"", AnimProperty::Rotation,
             AnimationCurve::smooth(
                 {{0.0f, 0.0f}, {0.1f, -7.0f}, {0.2f, 7.0f}, {0.3f, -5.0f}, {0.4f, 4.0f}, {0.5f, 0.0f}})});
        // The closed picture gives way to the open one between 0.1 and 0.11 seconds, close enough
        // together to look like a single switch. The open picture starts squashed to 0.85 of its
        // height, overshoots to 1.08 and settles at 1.
        AnimationClip open{"open", 0.45f, {}, {}};
        open.timelines.push_back({"Closed", AnimProperty::Active,
                                  AnimationCurve::smooth({{0.0f, 1.0f}, {0.1f, 1.0f}, {0.11f, 0.0f}})});
        open.timelines.push_back({"Open", AnimProperty::Active,
                                  AnimationCurve::smooth({{0.0f, 0.0f}, {0.1f, 0.0f}, {0.11f, 1.0f}})});
        open.timelines.push_back(
            {"Open", AnimProperty::ScaleY,
             AnimationCurve::smooth({{0.1f, 0.85f}, {0.25f, 1.08f}, {0.45f, 1.0f}})});
        open.events.push_back({0.1f, "open", 0, 0.0f, ""});
        d->clips = {shake, open};
        return d;
    }();
    return data;
}

// Switches on the icon that matches the type and switches off the others, so a view can be reused
// for another reward. A type outside these five shows only the number, and 3 is written as "x3".
void ChestItem::SetData(economy::TypeResource type, int number) {
    typeResource = type;
    const std::pair<NodeHandle*, economy::TypeResource> icons[] = {
        {&iconRedo, economy::TypeResource::Undo},
        {&iconHint, economy::TypeResource::Hint},
        {&iconDrain, economy::TypeResource::Drain},
        {&iconAddTube, economy::TypeResource::AddTube},
        {&iconCoin, economy::TypeResource::Coin}};
    for (auto [icon, kind] : icons) {
        if (Node* n = icon->get()) n->setActive(kind == type);
    }
    if (Text* t = textNumberBuff.get()) t->setText(std::to_string(number).insert(0, 1, 'x'));
}

// Creates the chest, six reusable item views and three buttons, and keeps handles to them for
// ShowReward. Click handlers hold the panel weakly, so they do nothing once it is gone.
ChestRewardPanel& ChestRewardPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<ChestRewardPanel>(ui);
    WeakRef<ChestRewardPanel> self(&panel);
    Node& dim = kit.fill(root, "BgBlack");
    kit.flat(dim, colours::kDim.withAlpha(0.72f), true);

    // Anchored at the top: the chest settles in the upper half, above its items.
    Node& chest = kit.node(root, "ChestAnimation", {0.5f, 1.0f}, {kNaturalChest, kNaturalChest});
    Node& closed = kit.fill(chest, "Closed");
    kit.picture(closed, "victory-chest-440", victoryart::chest(440), 440, 440);
    Node& open = kit.fill(chest, "Open");
    kit.picture(open, "victory-chest-open-440", victoryart::chest(440, true), 440, 440);
    open.setActive(false);
    auto& animation = chest.addComponent<SkeletonAnimation>();
    // The chest follows real time, like the sequence in ShowReward, so the two stay in step even
    // when game time is slowed or stopped.
    animation.unscaledTime = true;
    animation.setData(ChestSkeleton());
    panel.chestAnimation = &animation;

    Node& anchor = kit.node(root, "ItemAnchor", {0.5f, 0.5f}, {10, 10}, {0, -90});
    anchor.setLocalScale(kItemAnchorScale);
    panel.itemAnchor = anchor.handle();
    // The views are made once and hidden; ShowReward resets them and fills as many as the reward
    // needs. Each view carries all five icons, and SetData picks one.
    for (int i = 0; i < 6; ++i) {
        Node& view = kit.node(anchor, "ChestItem" + std::to_string(i), {0.5f, 0.5f}, {22, 22});
        auto& item = view.addComponent<ChestItem>();
        const std::pair<NodeHandle*, std::pair<art::Icon, const char*>> icons[] = {
            {&item.iconRedo, {art::Icon::Undo, "IconRedo"}},
            {&item.iconHint, {art::Icon::Hint, "IconHint"}},
            {&item.iconDrain, {art::Icon::Drain, "IconDrain"}},
            {&item.iconAddTube, {art::Icon::AddTube, "IconAddTube"}},
            {&item.iconCoin, {art::Icon::Coin, "IconCoin"}}};
        for (auto [handle, look] : icons) {
            Node& icon = kit.node(view, look.second, {0.5f, 0.5f}, {18, 18}, {0, 3});
            kit.picture(icon, std::string("victory-item-") + look.second,
                        art::icon(look.first, 90), 90, 90);
            *handle = icon.handle();
        }
        Node& number = kit.node(view, "TextNumberBuff", {0.5f, 0.5f}, {26, 8}, {0, -9});
        item.textNumberBuff = &kit.text(number, 7.0f, colours::kCream);
        view.setActive(false);
        panel.chestItems.push_back(&item);
    }

    CaptionPill x2 = captionPill(ui, root, "ButtonX2", {0.5f, 0.5f}, {380, 100}, {0, -330},
                                 art::ButtonTone::Green, {260, 70}, 40.0f, [self] {
                                     if (auto* p = self.get()) p->OnClickX2();
                                 });
    // Moves the caption right to leave room for the video icon at the pill's left end.
    x2.caption->node().setLocalPosition({30.0f, 4.0f, 0.0f});
    kit.localize(*x2.caption, "claim_x", [] { return LocalizeFormat("claim_x", 2); });
    Node& video = kit.node(*x2.button, "Icon", {0.0f, 0.5f}, {60, 60}, {56, 4});
    kit.picture(video, "ui-offer-icon-video", art::icon(art::Icon::Video, 64), 64, 64);
    x2.button->setActive(false);
    panel.buttonX2 = x2.button->handle();
    // Lies at the same place as the double button and pays the plain amount, as does the late
    // claim button 120 units lower.
    CaptionPill claim = captionPill(ui, root, "ButtonClaim", {0.5f, 0.5f}, {320, 100}, {0, -330},
                                    art::ButtonTone::Amber, {280, 70}, 42.0f, [self] {
                                        if (auto* p = self.get()) p->ClaimChest(1);
                                    });
    kit.localize(*claim.caption, "claim");
    claim.button->setActive(false);
    panel.buttonClaim = claim.button->handle();
    panel.buttonClaimLate = lateClaimButton(ui, root, -450, [self] {
                                if (auto* p = self.get()) p->ClaimChest(1);
                            }).handle();
    return panel;
}

// Starts the chest at the given world position and scale, so it can take over from a chest drawn
// elsewhere. Flags and item views are reset first, since the panel is reused and the last showing
// left its state behind.
void ChestRewardPanel::ShowReward(economy::DataGiftBox data, Vec3 position, float scale,
                                  std::function<void()> onClaimed) {
    dataRewardChest = std::move(data);
    callback = std::move(onClaimed);
    claimed = false;
    videoAsked = false;
    SkeletonAnimation* animation = chestAnimation.get();
    Node* chest = animation ? &animation->node() : nullptr;
    if (chest) {
        chest->setWorldPosition(position);
        chest->setLocalScale(scale);
    }
    node().setActive(true);

    if (ads::BannerAds* banner = ui.services().banner) banner->HideBanner();
    if (animation) animation->setAnimation(0, "shake", false);
    // The buttons stay hidden until the items come out, so nothing can be claimed while the chest
    // is still closed.
    for (const NodeHandle* b : {&buttonX2, &buttonClaim, &buttonClaimLate}) {
        if (Node* n = b->get()) n->setActive(false);
    }
    for (const auto& item : chestItems) {
        if (ChestItem* i = item.get()) {
            i->node().setActive(false);
            i->node().setLocalPosition({0, 0, 0});
            i->node().setLocalScale(0.0f);
        }
    }
    if (!chest) return;
    TweenManager& tweens = scene()->tweens();
    WeakRef<ChestRewardPanel> self(this);
    auto* rect = chest->getComponent<RectTransform>();
    const Vec2 from = rect ? rect->anchoredPosition() : Vec2{};
    Sequence flow = tweens.sequence();
    // In seconds: the shake (0.5) plays inside the first wait, the chest shrinks and moves from
    // 1.0 to 1.7, opens at 2.2, and the items come out at 2.6, once the lid has switched but just
    // before the 0.45 clip ends. The join makes the move run alongside the scaling; changing a
    // wait shifts all the steps after it.
    flow.appendInterval(1.0f)
        .append(tweens.scale(*chest, 0.5f, 0.7f).ease(Ease::OutQuad))
        .join(tweens.value(from, Vec3{0.0f, -339.0f, 0.0f}, 0.7f,
                           [rect](Vec3 v) {
                               if (rect) rect->setAnchoredPosition({v.x, v.y});
                           })
                  .ease(Ease::OutQuad))
        .appendInterval(0.5f)
        .appendCallback([self] {
            auto* p = self.get();
            if (p && p->chestAnimation) p->chestAnimation->setAnimation(0, "open", false);
        })
        .appendInterval(0.4f)
        .appendCallback([self] {
            auto* p = self.get();
            if (!p) return;
            if (device::AudioManager* audio = p->ui.services().audio)
                audio->PlaySoundEffect(p->openSound);
            const auto& items = p->dataRewardChest.dataResources;
            const int n = static_cast<int>(items.size());
            const float w = ItemSpacing(n);
            TweenManager& t = p->scene()->tweens();
            // More items than views: the rest is granted all the same, only not shown.
            for (int i = 0; i < n && i < static_cast<int>(p->chestItems.size()); ++i) {
                ChestItem* view = p->chestItems[i].get();
                if (!view) continue;
                view->node().setActive(true);
                view->SetData(items[i].typeResource, items[i].number);
                view->node().setLocalScale(1.0f);
                // Centres the row on the anchor: three items go to -w, 0 and w, and two to -w/2
                // and w/2.
                const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * w;
                t.localMove(view->node(), {x, 30.0f, 0.0f}, 0.5f).ease(Ease::OutBack).unscaled();
            }
            p->ShowButtonClaimOrClaimX2();
        })
        .unscaled()
        .target(node());
}

void ChestRewardPanel::ShowButtonClaimOrClaimX2() {
    ShowClaimOrDouble(*this, ui, buttonX2, buttonClaim, buttonClaimLate, claimLateScale);
}

// Ignores the press once the reward is claimed or a video is under way. The flag takes
// ShowRewarded's answer, so a refused request leaves the button usable. The first callback pays
// double; the second clears the flag so the player can try again.
void ChestRewardPanel::OnClickX2() {
    if (claimed || videoAsked) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<ChestRewardPanel> self(this);
    videoAsked = video->ShowRewarded(
        ads::RewardFor::X2Chest,
        [self] {
            if (auto* p = self.get()) p->ClaimChest(2);
        },
        [self] {
            if (auto* p = self.get()) p->videoAsked = false;
        });
}

void ChestRewardPanel::ClaimChest(int multiplier) {
    if (claimed) return;
    // Set before anything is granted, so a second press or a later video callback cannot pay the
    // same chest twice.
    claimed = true;
    const ScreenServices& s = ui.services();
    if (ads::BannerAds* banner = s.banner) banner->ShowBanner();
    const auto& items = dataRewardChest.dataResources;
    const int n = static_cast<int>(items.size());
    const Vec3 origin = ui.root().worldPosition();
    for (int i = 0; i < n; ++i) {
        const economy::DataResource& item = items[i];
        // Start points are spread around the middle of the UI root, 20 apart and 25 below it:
        // three items start at -20, 0 and 20. The loop covers the whole reward, not just the items
        // that had a view.
        const economy::Position3 start{
            origin.x + (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * 20.0f,
            origin.y - 25.0f, 0.0f};
        const int amount = times(multiplier, item.number);
        if (amount <= 0) continue;
        // Boosters go to the data manager and coins to the wallet, each with the chest as its
        // source. An item that fits neither branch, or whose manager is absent, is passed over.
        if (item.typeBuff() != economy::TypeBuff::None) {
            if (s.data)
                s.data->CallClaimBuff(item.typeBuff(), amount, start,
                                      economy::EarnSourceFrom::Chest);
        } else if (item.typeResource == economy::TypeResource::Coin && s.wallet) {
            s.wallet->CallCoinClaim(amount, start, economy::EarnSourceFrom::Chest);
        }
    }
    // Moved out and cleared before the call, so it runs at most once per showing and what it
    // captured is released when this method returns. It runs after the grants, while the panel is
    // still active.
    auto done = std::move(callback);
    callback = {};
    if (done) done();
    node().setActive(false);
}

// Stops the sequence so that its later steps cannot play the sound or bring up buttons on a hidden
// panel. The tracks and pose are reset so the next showing does not begin with the chest left
// open.
void ChestRewardPanel::onDisable() {
    scene()->tweens().killTweensOf(node());
    if (SkeletonAnimation* animation = chestAnimation.get()) {
        animation->clearTracks();
        animation->setToSetupPose();
    }
}

}  // namespace tt::ui
