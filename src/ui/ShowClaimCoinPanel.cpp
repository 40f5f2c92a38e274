/*
 * Plays the bursts shown when coins or power-ups are earned, and draws the coin counter the coins
 * fly to. PlayCoinClaim shows the counter, builds ten inactive coins under an effect node, and
 * leaves it to the effect's start to enable them one by one; enabling a coin launches its flight.
 * Each effect destroys its own node at the end, and a count of live coin effects decides when the
 * counter goes away. A power-up claim uses a simpler badge with no counter.
 */
#include "ui/ShowClaimCoinPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/Comfort.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

// The loops index coinChild up to this number, so the array must have at least as many places.
constexpr int kCoins = 10;
constexpr float kCoinSize = 54.0f;

Vec3 toVec3(economy::Position3 p) {
    return {p.x, p.y, p.z};
}

}  // namespace

ButtonCoin& ButtonCoin::Build(UIManager& ui, Node& node, bool flightTarget) {
    const UiKit& kit = ui.kit();
    auto& display = node.addComponent<ButtonCoin>(ui.services().wallet, flightTarget);
    Node& back = kit.fill(node, "Back");
    kit.picture(back, "ui-coin-display-220", art::shade(220, 70), 220, 70);
    // The name matters: flightTarget looks for a child called Icon to aim the coins at.
    Node& coin = kit.node(node, "Icon", {0.0f, 0.5f}, {64, 64}, {30, 0});
    kit.picture(coin, "ui-icon-coin-64", art::icon(art::Icon::Coin, 64), 64, 64);
    Node& number = kit.node(node, "NumberCoin", {0.5f, 0.5f}, {140, 56}, {26, 0});
    display.numberCoin = &kit.text(number, 36.0f, colours::kCream);
    return display;
}

void ButtonCoin::onEnable() {
    UpdateAmountOfCoin();
    // Registering again moves a flight target to the end of the list, where flying coins go.
    if (wallet) wallet->RegisterCoinDisplay(*this, flightTarget);
}

void ButtonCoin::UpdateAmountOfCoin() {
    if (wallet) ShowCoin(wallet->displayedCoin());
}

// Does nothing until the number's text has been attached.
void ButtonCoin::ShowCoin(int value) {
    if (Text* t = numberCoin.get()) t->setText(std::to_string(value));
}

// The flight runs once per coin: spread out from the burst's centre for 1 s, fly to the counter
// for 0.7 s, settle the icon's scale for 0.1 s, then hide. The started flag keeps a later enabling
// from launching it again.
void CoinClaim::onEnable() {
    if (started) return;
    started = true;
    TweenManager& tweens = scene()->tweens();
    Node& self = node();
    // The coin was placed at the end point of its spread. That point is remembered here before the
    // coin is moved to the centre to start from.
    const Vec3 spread = self.localPosition();
    self.setLocalPosition({0.0f, 0.0f, spread.z});
    if (Image* image = icon.get()) {
        image->setColour(image->colour().withAlpha(0.8f));
        tweens.fade(*image, 1.0f, 0.3f);
        tweens.scale(image->node(), 1.05f, 0.29f);
    }
    WeakRef<CoinClaim> me(this);
    // The reduced-motion form: the coin stays at its spread position, fades in for 0.4 s, holds
    // for 0.6 s, fades out for 0.6 s and hides without travelling.
    if (fadeOnly) {
        self.setLocalPosition(spread);
        if (Image* image = icon.get()) {
            image->setColour(image->colour().withAlpha(0.0f));
            tweens.sequence()
                .append(tweens.fade(*image, 1.0f, 0.4f))
                .appendInterval(0.6f)
                .append(tweens.fade(*image, 0.0f, 0.6f))
                .appendCallback([me] {
                    if (CoinClaim* done = me.get()) done->node().setActive(false);
                })
                .unscaled()
                .target(self);
        }
        return;
    }
    tweens.localMove(self, spread, 1.0f)
        .ease(Ease::OutQuart)
        .unscaled()
        .onComplete([me] {
            CoinClaim* coin = me.get();
            if (!coin) return;
            // Asked for only now, after the spread, so the coin heads for the counter that is
            // current at this moment. With no target function it stays where it is.
            const Vec3 to = coin->target ? coin->target() : coin->node().worldPosition();
            coin->scene()
                ->tweens()
                .move(coin->node(), to, 0.7f)
                .ease(Ease::InQuart)
                .onComplete([me] {
                    CoinClaim* c = me.get();
                    if (!c) return;
                    // If the icon is gone, the coin node is scaled in its place, so the chain
                    // still reaches the step that hides it.
                    Node& iconNode = c->icon ? c->icon->node() : c->node();
                    c->scene()->tweens().scale(iconNode, 1.0f, 0.1f).unscaled().onComplete([me] {
                        if (CoinClaim* done = me.get()) done->node().setActive(false);
                    });
                });
        });
}

void ClaimCoinEffect::SetNumberCoinClaim(int number, economy::EarnSourceFrom from) {
    coinCache = number;
    earnCoinFrom = from;
    // Not "+" + std::to_string(): g++ 12 at -O3 warns falsely there (-Wrestrict, GCC bug 105329).
    if (Text* t = textNumber.get()) t->setText(std::to_string(number).insert(0, 1, '+'));
}

// Runs two sequences side by side, one for the amount and one for the coins. coinChild and
// textNumber must be filled before this, because the handles are copied into the callbacks here.
void ClaimCoinEffect::start() {
    TweenManager& tweens = scene()->tweens();
    Node& self = node();
    if (Text* t = textNumber.get()) {
        t->setColour(t->colour().withAlpha(0.0f));
        Node& label = t->node();
        const float y = label.localPosition().y;
        // After 0.1 s the label starts to rise by 10 over 2.5 s while it fades in during the first
        // 0.5 s, and it is hidden at about 2.6 s.
        Sequence rise = tweens.sequence();
        rise.appendInterval(0.1f)
            .append(tweens.localMoveY(label, y + 10.0f, 2.5f))
            .join(tweens.fade(*t, 1.0f, 0.5f))
            .appendCallback([handle = label.handle()] {
                if (Node* n = handle.get()) n->setActive(false);
            })
            .target(self);
    }
    // The coins come out one after another, a little faster each time.
    Sequence reveal = tweens.sequence();
    for (int i = 0; i < kCoins; ++i) {
        reveal.appendCallback([handle = coinChild[i]] {
            if (Node* n = handle.get()) n->setActive(true);
        });
        // Coin 9 is followed by a wait 0.09 s shorter than coin 0. The clamp keeps a small
        // timeSmooth from giving a negative interval.
        reveal.appendInterval(std::max(0.0f, timeSmooth - 0.01f * static_cast<float>(i)));
    }
    WeakRef<ClaimCoinEffect> me(this);
    // Timed by this sequence, after the last coin's interval; it does not wait for the coins' own
    // flights to end.
    reveal.appendCallback([me] {
        ClaimCoinEffect* effect = me.get();
        if (!effect || !effect->onCoinsArrived) return;
        // Moved out and cleared before the call, so it runs at most once even if the call leads
        // back to this effect.
        auto arrived = std::move(effect->onCoinsArrived);
        effect->onCoinsArrived = {};
        arrived();
    });
    // onDone belongs to the effect, so it is called before the node is destroyed.
    reveal.appendInterval(kLifeSeconds).appendCallback([me] {
        ClaimCoinEffect* effect = me.get();
        if (!effect) return;
        if (effect->onDone) effect->onDone();
        effect->node().destroy();
    });
    reveal.target(self);
}

// The earn source is accepted but not used. Icons and text are reached through handles, so any not
// yet attached are passed over.
void ClaimBuffEffect::SetData(economy::TypeBuff typebuff, int numberBuff,
                              economy::EarnSourceFrom) {
    // Only the icon of this power-up shows. The inventory already holds the power-ups.
    const std::pair<NodeHandle*, economy::TypeBuff> icons[] = {
        {&iconRedo, economy::TypeBuff::Undo},
        {&iconHint, economy::TypeBuff::Hint},
        {&iconDrain, economy::TypeBuff::Drain},
        {&iconAddTube, economy::TypeBuff::AddTube}};
    for (auto [icon, type] : icons) {
        if (Node* n = icon->get()) n->setActive(type == typebuff);
    }
    if (Text* t = textNumberBuff.get()) t->setText(std::to_string(numberBuff).insert(0, 1, '+'));
}

// Grows from nothing to half size in 1 s, swinging slightly past it because of OutBack, holds for
// 0.5 s, shrinks for 0.3 s and destroys itself, 1.8 s in all.
void ClaimBuffEffect::start() {
    TweenManager& tweens = scene()->tweens();
    Node& self = node();
    self.setLocalScale(0.0f);
    Sequence badge = tweens.sequence();
    badge.append(tweens.scale(self, 0.5f, 1.0f).ease(Ease::OutBack))
        .appendInterval(0.5f)
        .append(tweens.scale(self, 0.0f, 0.3f))
        .appendCallback([handle = self.handle()] {
            if (Node* n = handle.get()) n->destroy();
        })
        .unscaled()
        .target(self);
}

ShowClaimCoinPanel& ShowClaimCoinPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<ShowClaimCoinPanel>(ui);
    panel.canvasGroup = &root.addComponent<CanvasGroup>();
    // The panel lies over other screens, so it must let presses through to them.
    panel.canvasGroup->setBlocksRaycasts(false);
    Node& coin = kit.node(root, "ButtonCoin", {1.0f, 1.0f}, {220, 70}, {-134, -64});
    ButtonCoin::Build(ui, coin);
    // Kept inactive until a claim, as enabling it is what registers it with the wallet.
    coin.setActive(false);
    panel.buttonCoin = coin.handle();
    return panel;
}

// The wallet and the DataManager may still hold this panel as their claim effects. Clearing both
// keeps a later claim from calling into a destroyed object.
void ShowClaimCoinPanel::onDestroy() {
    const ScreenServices& s = ui.services();
    if (s.wallet) s.wallet->setClaimEffects(nullptr);
    if (s.data) s.data->setClaimEffects(nullptr);
}

void ShowClaimCoinPanel::showPanel() {
    if (!node().activeSelf()) node().setActive(true);
}

// Hiding affects the counter only. The panel itself stays active, so a badge still playing on it
// is not cut short.
void ShowClaimCoinPanel::SetActiveButtonCoin(bool active) {
    if (active) {
        showPanel();
        ShowAlpha();
    }
    if (Node* coin = buttonCoin.get()) {
        // Re-enabled each time, so that it is the last display the wallet registered.
        if (active && coin->activeSelf()) coin->setActive(false);
        coin->setActive(active);
    }
}

void ShowClaimCoinPanel::ShowAlpha() {
    if (CanvasGroup* group = canvasGroup.get()) group->setAlpha(1.0f);
}

void ShowClaimCoinPanel::HideAlpha() {
    if (CanvasGroup* group = canvasGroup.get()) group->setAlpha(0.0f);
}

float ShowClaimCoinPanel::alpha() const {
    const CanvasGroup* group = canvasGroup.get();
    return group ? group->alpha() : 0.0f;
}

// Also false when the panel or one of its parents is inactive; the group's alpha is not
// considered.
bool ShowClaimCoinPanel::coinShown() const {
    const Node* coin = buttonCoin.get();
    return coin && coin->activeInHierarchy();
}

// Aims at the display registered last with the wallet, falling back to this panel's own counter
// and then to the panel itself.
Vec3 ShowClaimCoinPanel::flightTarget() const {
    economy::DataCoinManager* wallet = ui.services().wallet;
    Node* coin = buttonCoin.get();
    Vec3 to = coin ? coin->worldPosition() : node().worldPosition();
    if (wallet && !wallet->listButtonCoin().empty()) {
        // The list's entries need not be components; if the cast fails, the fallback position
        // stands.
        if (auto* last = dynamic_cast<Component*>(wallet->listButtonCoin().back())) {
            // Onto the display's coin when it has one.
            Node* icon = last->node().find("Icon");
            to = (icon ? *icon : last->node()).worldPosition();
        }
    }
    to.x -= 6.2f;
    return to;
}

void ShowClaimCoinPanel::PlayCoinClaim(int amount, economy::Position3 pos,
                                       std::function<void()> onCoinsArrived) {
    // Done before any coin exists, so that the counter is already registered last when the coins
    // ask where to fly.
    SetActiveButtonCoin(true);
    const UiKit& kit = ui.kit();
    Node& effectNode = kit.node(node(), "ClaimCoinEffect", {0.5f, 0.5f}, {10, 10});
    effectNode.setWorldPosition(toVec3(pos));
    auto& effect = effectNode.addComponent<ClaimCoinEffect>();
    WeakRef<ShowClaimCoinPanel> self(this);
    for (int i = 0; i < kCoins; ++i) {
        // A sunflower spread: even, and the same every time.
        const float angle = static_cast<float>(i) * 2.39996f;
        // The radius grows from 36 for coin 0 to 117 for coin 9, and each coin turns about 137.5
        // degrees on from the one before. Coin 1 has radius 45 and sits at about (-33, 30).
        const float radius = 36.0f + 9.0f * static_cast<float>(i);
        Node& coin = kit.node(effectNode, "Coin" + std::to_string(i), {0.5f, 0.5f},
                              {kCoinSize, kCoinSize},
                              {radius * std::cos(angle), radius * std::sin(angle)});
        // Inactive before its flight is added: enabling it is what starts the flight.
        coin.setActive(false);
        Node& iconNode = kit.fill(coin, "Icon");
        auto& claim = coin.addComponent<CoinClaim>();
        const Comfort* comfort = ui.services().Find<Comfort>();
        // Read when the coins are built, so a change of the setting takes effect from the next
        // burst. Without a Comfort service the coins fly.
        claim.fadeOnly = comfort && comfort->reduceMotion;
        claim.icon = &kit.picture(iconNode, "ui-icon-coin-54", art::icon(art::Icon::Coin, 54), 54,
                                  54);
        claim.target = [self] {
            ShowClaimCoinPanel* panel = self.get();
            return panel ? panel->flightTarget() : Vec3{};
        };
        effect.coinChild[i] = coin.handle();
    }
    Node& label = kit.node(effectNode, "TextNumber", {0.5f, 0.5f}, {240, 60}, {0, 70});
    effect.textNumber = &kit.text(label, 44.0f, colours::kCream);
    effect.SetNumberCoinClaim(amount, economy::EarnSourceFrom::InGameplay);
    effect.onCoinsArrived = std::move(onCoinsArrived);
    // Counts overlapping bursts: with two running, the first to finish brings the count to 1 and
    // the counter stays; the second brings it to 0 and hides it.
    ++liveCoinEffects;
    effect.onDone = [self] {
        ShowClaimCoinPanel* panel = self.get();
        if (!panel) return;
        // The display goes 10 s after the last burst, not after each.
        if (--panel->liveCoinEffects <= 0) {
            panel->liveCoinEffects = 0;
            if (Node* coin = panel->buttonCoin.get()) coin->setActive(false);
        }
    };
}

// Needs no clean-up here and is not counted in liveCoinEffects, since the badge destroys its own
// node.
void ShowClaimCoinPanel::PlayBuffClaim(economy::TypeBuff type, int amount,
                                       economy::Position3 posStart) {
    showPanel();
    ShowAlpha();
    const UiKit& kit = ui.kit();
    Node& badge = kit.node(node(), "ClaimBuffEffect", {0.5f, 0.5f}, {200, 200});
    badge.setWorldPosition(toVec3(posStart));
    auto& effect = badge.addComponent<ClaimBuffEffect>();
    const std::pair<NodeHandle*, std::pair<art::Icon, const char*>> icons[] = {
        {&effect.iconRedo, {art::Icon::Undo, "IconRedo"}},
        {&effect.iconHint, {art::Icon::Hint, "IconHint"}},
        {&effect.iconDrain, {art::Icon::Drain, "IconDrain"}},
        {&effect.iconAddTube, {art::Icon::AddTube, "IconAddTube"}}};
    // All four icons are built, each handle going straight into the matching field of the effect,
    // and SetData then leaves just the claimed one active.
    for (auto [handle, look] : icons) {
        Node& icon = kit.node(badge, look.second, {0.5f, 0.5f}, {150, 150}, {0, 20});
        kit.picture(icon, std::string("ui-badge-") + look.second, art::icon(look.first, 150), 150,
                    150);
        *handle = icon.handle();
    }
    Node& label = kit.node(badge, "TextNumberBuff", {0.5f, 0.5f}, {200, 70}, {0, -70});
    effect.textNumberBuff = &kit.text(label, 56.0f, colours::kCream);
    // Has to come after the icons and the label are attached; called earlier, it would find
    // nothing to change.
    effect.SetData(type, amount, economy::EarnSourceFrom::InGameplay);
}

}  // namespace tt::ui
