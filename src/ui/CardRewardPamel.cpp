/*
 * Shows a reward card for coins, a skin or a theme, and pays or equips what it holds.
 * ShowCardReward deals a face-down card whose turn animation fires an event that brings up the
 * face, while UnlockSkinTheme shows the face at once and moves it to its rest position. Both store
 * the reward and the closing callback, clear the last showing's state and hide the banner. They
 * end in EquipAndClose or ClaimCard, where the closed flag lets one closing through, the banner
 * returns and the callback runs after the panel is off.
 */
#include "ui/CardRewardPamel.h"

#include <algorithm>
#include <climits>

#include "ads/AdHooks.h"
#include "ads/RewardedVideoStandIn.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"
#include "ui/VictoryArt.h"
#include "ui/VictoryFrame.h"

namespace tt::ui {

using namespace platform;
using economy::TypeResource;

namespace {

constexpr Vec2 kCardSize{300, 420};

}  // namespace

// Built on the first call and shared by later ones. It holds one clip, "turn", whose track names
// must match child nodes of the card, here "Back".
std::shared_ptr<const SkeletonData> CardRewardPamel::CardSkeleton() {
    static const std::shared_ptr<const SkeletonData> data = [] {
        auto d = std::make_shared<SkeletonData>();
        AnimationClip turn{"turn", 0.5f, {}, {}};
        // The back narrows to an edge; there the face takes over.
        turn.timelines.push_back({"Back", AnimProperty::ScaleX,
                                  AnimationCurve::smooth({{0.0f, 1.0f}, {0.25f, 0.0f}})});
        // Stays on up to 0.25 s, when the scale has reached zero, and is off from 0.26 s. The back
        // thus goes only once it is too narrow to see.
        turn.timelines.push_back({"Back", AnimProperty::Active,
                                  AnimationCurve::smooth({{0.0f, 1.0f}, {0.25f, 1.0f}, {0.26f, 0.0f}})});
        // Fired at the moment the back is edge-on. Build listens for this name and calls
        // ActiveCardTheme, so the two strings must stay the same.
        turn.events.push_back({0.25f, "face", 0, 0.0f, ""});
        d->clips = {turn};
        return d;
    }();
    return data;
}

CardRewardPamel& CardRewardPamel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<CardRewardPamel>(ui);
    // The listeners and click handlers below hold the panel weakly, as they can be called after it
    // has gone.
    WeakRef<CardRewardPamel> self(&panel);
    Node& dim = kit.fill(root, "BgBlack");
    kit.flat(dim, colours::kDim.withAlpha(0.72f), true);

    // The card, face down.
    // Anchored at the top: the card settles in the upper half, above its buttons.
    Node& card = kit.node(root, "CardAnimation", {0.5f, 1.0f}, kCardSize);
    Node& back = kit.fill(card, "Back");
    kit.picture(back, "victory-card-back-300x420", victoryart::cardBack(300, 420), 300, 420);
    auto& animation = card.addComponent<SkeletonAnimation>();
    // The turn ignores the game's time scale, like the tweens before and after it, so a paused
    // game doesn't stop the card halfway.
    animation.unscaledTime = true;
    animation.setData(CardSkeleton());
    animation.onEvent.addListener([self](const AnimationEventKey& key) {
        if (key.name != "face") return;
        if (auto* p = self.get()) p->ActiveCardTheme();
    });
    panel.cardAnimation = &animation;

    // The faces, under the root that also serves the level-mode unlock view.
    Node& unlock = kit.node(root, "UnlockRoot", {0.5f, 0.5f}, kCardSize, {0, 60});
    panel.unlockRoot = unlock.handle();
    // Each face starts hidden and fills UnlockRoot, so moving or scaling that root carries
    // whichever face is on.
    auto face = [&](const char* name) -> Node& {
        Node& f = kit.fill(unlock, name);
        kit.picture(f, "victory-card-face-300x420", victoryart::cardFace(300, 420), 300, 420);
        f.setActive(false);
        return f;
    };
    Node& coinFace = face("CoinFace");
    Node& coin = kit.node(coinFace, "Icon", {0.5f, 0.5f}, {160, 160}, {0, 40});
    kit.picture(coin, "ui-icon-coin-160", art::icon(art::Icon::Coin, 160), 160, 160);
    Node& amount = kit.node(coinFace, "TextCoin", {0.5f, 0.5f}, {260, 70}, {0, -110});
    panel.textCoin = &kit.text(amount, 52.0f, colours::kInk);
    panel.coinFace = coinFace.handle();
    Node& skinFace = face("SkinFace");
    Node& slot = kit.node(skinFace, "SkinSlot", {0.5f, 0.5f}, {150, 330}, {0, 10});
    panel.skinSlot = slot.handle();
    panel.skinFace = skinFace.handle();
    Node& themeFace = face("ThemeFace");
    Node& picture = kit.node(themeFace, "ThemePicture", {0.5f, 0.5f}, {240, 360}, {0, 0});
    panel.themePicture = picture.handle();
    panel.themeFace = themeFace.handle();

    // The pills start hidden. The four made here share y = -300, so any two shown together would
    // overlap; the late claim sits lower, at -420.
    auto pill = [&](const char* name, float y, art::ButtonTone tone, const char* key,
                    std::function<void()> onClick) -> Node& {
        CaptionPill b = captionPill(ui, root, name, {0.5f, 0.5f}, {360, 100}, {0, y}, tone,
                                    {300, 70}, 40.0f, std::move(onClick));
        if (key) kit.localize(*b.caption, key);
        b.button->setActive(false);
        return *b.button;
    };
    panel.buttonEquip = pill("ButtonEquip", -300, art::ButtonTone::Green, "use", [self] {
                            if (auto* p = self.get()) p->EquipAndClose();
                        }).handle();
    Node& videoUnlock = pill("ButtonVideoUnlock", -300, art::ButtonTone::Green, "unlock", [self] {
        if (auto* p = self.get()) p->OnClickVideoUnlock();
    });
    Node& videoIcon = kit.node(videoUnlock, "Icon", {0.0f, 0.5f}, {60, 60}, {50, 4});
    kit.picture(videoIcon, "ui-offer-icon-video", art::icon(art::Icon::Video, 64), 64, 64);
    panel.buttonVideoUnlock = videoUnlock.handle();
    Node& x2 = pill("ButtonX2Coin", -300, art::ButtonTone::Green, nullptr, [self] {
        if (auto* p = self.get()) p->OnClickX2Coin();
    });
    panel.textX2Coin = x2.findInDescendants("Text")->getComponent<Text>();
    // The caption is a function, not a fixed text, so a Refresh picks up the current multiplier.
    // The fallback of 3 must match the one in OnClickX2Coin, or the label would promise another
    // amount than is paid. The function holds ui by reference, so ui has to outlive the label.
    kit.localize(*panel.textX2Coin, "claim_x", [&ui] {
        return LocalizeFormat("claim_x", ui.services().data ? ui.services().data->X_COIN() : 3);
    });
    panel.buttonX2Coin = x2.handle();
    panel.buttonClaim = pill("ButtonClaim", -300, art::ButtonTone::Amber, "claim", [self] {
                            if (auto* p = self.get()) p->ClaimCard(1);
                        }).handle();
    panel.buttonClaimLate = lateClaimButton(ui, root, -420, [self] {
                                if (auto* p = self.get()) p->ClaimCard(1);
                            }).handle();
    return panel;
}

// Records the layout's own pose of the faces' root. Both ways of showing the panel move and scale
// that root, so its rest pose can't be read back from the node later.
void CardRewardPamel::awake() {
    if (Node* root = unlockRoot.get()) {
        unlockRestPosition = root->localPosition();
        unlockRestScale = root->localScale();
    }
    // Taken from the coin face and used for the flip of all three faces.
    if (Node* face = coinFace.get()) restFaceScale = face->localScale().x;
}

// Any type other than Theme is asked as a skin. Without game data the answer is no, which leads to
// the video button.
bool CardRewardPamel::free() const {
    const economy::DataManager* data = ui.services().data;
    if (!data) return false;
    return typeResource == TypeResource::Theme ? data->IsUnlockThemeFreeByLevelMax()
                                               : data->IsUnlockSkinFreeByLevelMax();
}

// Grants the item without selecting it; EquipAndClose does the selecting. Coins and other types
// fall through with no effect.
void CardRewardPamel::claimItem() {
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    if (!catalogue) return;
    if (typeResource == TypeResource::Theme)
        catalogue->ClaimThemeByID(idOrNumber, true);
    else if (typeResource == TypeResource::SkinTube)
        catalogue->ClaimSkinTube(idOrNumber, true);
}

void CardRewardPamel::showItemPicture() {
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    TextureCache* textures = ui.kit().textures;
    const bool theme = typeResource == TypeResource::Theme;
    Node* holder = (theme ? themePicture : skinSlot).get();
    if (!holder) return;
    // A fresh copy each time: the one shown before goes.
    DestroyChildren(*holder);
    Node& shown = ui.kit().fill(*holder, theme ? "Theme" : "TubeShown");
    auto& image = shown.addComponent<Image>();
    // The picture must not take the taps meant for the buttons.
    image.setRaycastTarget(false);
    // The image node is already in place here, so a missing catalogue, texture cache or path
    // leaves it without a texture and the rest of the panel still works.
    if (!catalogue || !textures) return;
    auto path = theme ? catalogue->LoadThemeByID(idOrNumber) : catalogue->LoadSkinByID(idOrNumber);
    if (!path) return;
    const Vec2 size = theme ? Vec2{240, 360} : Vec2{150, 330};
    // Vector art is rasterised at the size it is shown, 240 by 360 for a theme or 150 by 330 for a
    // skin; other formats are loaded as they are.
    image.texture = path->extension() == ".svg"
                        ? textures->getSvg(*path, static_cast<int>(size.x), static_cast<int>(size.y))
                        : textures->get(*path);
}

void CardRewardPamel::flipIn(const NodeHandle& face) {
    Node* f = face.get();
    if (!f) return;
    f->setActive(true);
    const Vec3 s = f->localScale();
    // The face opens from zero width while height and depth are kept. The target is restFaceScale
    // and not the current x, because a flip cut short may have left x anywhere between.
    f->setLocalScale(Vec3{0.0f, s.y, s.z});
    scene()->tweens().scale(*f, Vec3{restFaceScale, s.y, s.z}, 0.4f).unscaled();
}

// Waits, then pops the chosen button in and leaves the late claim to follow. The handle is copied
// into the callback, which runs after this call has returned. The sequence is tied to the panel's
// node, so onDisable can kill it and no button appears on a closed panel.
void CardRewardPamel::popChosen(const NodeHandle& chosen, float delay) {
    WeakRef<CardRewardPamel> self(this);
    NodeHandle which = chosen;
    scene()
        ->tweens()
        .sequence()
        .appendInterval(delay)
        .appendCallback([self, which] {
            auto* p = self.get();
            if (Node* b = which.get(); p && b)
                PopInThenLateClaim(*p, *b, p->buttonClaimLate, 3.0f, p->claimLateScale);
        })
        .unscaled()
        .target(node());
}

void CardRewardPamel::ShowCardReward(TypeResource type, int value, Vec3 position, float scale,
                                     std::function<void()> onClosed) {
    typeResource = type;
    idOrNumber = value;
    callback = std::move(onClosed);
    // Clearing closed arms finish for this showing; left set, the panel would ignore its claim and
    // equip buttons.
    closed = false;
    videoAsked = false;
    unlockView = false;
    SkeletonAnimation* animation = cardAnimation.get();
    Node* card = animation ? &animation->node() : nullptr;
    if (card) {
        card->setActive(true);
        card->setWorldPosition(position);
        card->setLocalScale(scale);
    }
    node().setActive(true);
    // Faces and buttons may still be on from the last reward, so all are switched off before the
    // new type turns on its own.
    for (const NodeHandle* f : {&coinFace, &skinFace, &themeFace, &buttonEquip, &buttonVideoUnlock,
                                &buttonX2Coin, &buttonClaim, &buttonClaimLate}) {
        if (Node* n = f->get()) n->setActive(false);
    }
    if (Node* root = unlockRoot.get()) {
        root->setLocalPosition(unlockRestPosition);
        root->setLocalScale(unlockRestScale);
    }
    // The last turn ended with the back switched off, and the setup pose brings it back for the
    // new card.
    if (animation) {
        animation->clearTracks();
        animation->setToSetupPose();
    }
    if (ads::BannerAds* banner = ui.services().banner) banner->HideBanner();
    if (!card) return;
    TweenManager& tweens = scene()->tweens();
    auto* rect = card->getComponent<RectTransform>();
    // Read after the card has been put at its world position, so the move starts from that place
    // in anchored coordinates.
    const Vec2 from = rect ? rect->anchoredPosition() : Vec2{};
    WeakRef<CardRewardPamel> self(this);
    // The card waits 1 s, then shrinks to 0.9 and moves for 0.7 s, and rests 0.5 s. The turn
    // starts at 2.2 s and its face event comes at 2.45 s. Without a RectTransform only the scale
    // changes.
    tweens.sequence()
        .appendInterval(1.0f)
        .append(tweens.scale(*card, 0.9f, 0.7f).ease(Ease::OutQuad))
        .join(tweens.value(Vec3{from.x, from.y, 0.0f}, Vec3{0.0f, -413.0f, 0.0f}, 0.7f,
                           [rect](Vec3 v) {
                               if (rect) rect->setAnchoredPosition({v.x, v.y});
                           })
                  .ease(Ease::OutQuad))
        .appendInterval(0.5f)
        .appendCallback([self] {
            auto* p = self.get();
            if (p && p->cardAnimation) p->cardAnimation->setAnimation(0, "turn", false);
        })
        .unscaled()
        .target(node());
}

void CardRewardPamel::ActiveCardTheme() {
    // The face shows where the card is.
    if (Node* root = unlockRoot.get(); root && cardAnimation) {
        // The card has moved and shrunk since it was dealt, so the faces' root takes over its
        // place and scale before a face opens; otherwise the face would appear beside the back.
        root->setWorldPosition(cardAnimation->node().worldPosition());
        root->setLocalScale(cardAnimation->node().localScale());
    }
    if (typeResource == TypeResource::Coin) {
        if (Text* t = textX2Coin.get()) {
            // Recomputes the multiplier in the caption before the button can show.
            if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
        }
        // An amount of 50 reads "x50".
        if (Text* t = textCoin.get()) t->setText(std::to_string(idOrNumber).insert(0, 1, 'x'));
        flipIn(coinFace);
        ShowButtonClaimOrClaimX2();
        return;
    }
    // Asked once, before the claim, so the claim and the choice of button follow the same answer.
    // A free item is granted here already; its Equip button only selects it and closes.
    const bool isFree = free();
    if (isFree) claimItem();
    showItemPicture();
    flipIn(typeResource == TypeResource::Theme ? themeFace : skinFace);
    // The 0.4 s delay equals the length of the flip, so the button pops in when the face is fully
    // open.
    popChosen(isFree ? buttonEquip : buttonVideoUnlock, 0.4f);
}

void CardRewardPamel::ShowButtonClaimOrClaimX2() {
    ShowClaimOrDouble(*this, ui, buttonX2Coin, buttonClaim, buttonClaimLate, claimLateScale);
}

void CardRewardPamel::UnlockSkinTheme(TypeResource type, int id, Vec3 position, float scale,
                                      std::function<void()> onClosed) {
    typeResource = type;
    idOrNumber = id;
    callback = std::move(onClosed);
    closed = false;
    videoAsked = false;
    unlockView = true;
    // This view has no card to turn, so the face event doesn't come and the steps of
    // ActiveCardTheme are done here directly.
    if (SkeletonAnimation* animation = cardAnimation.get()) animation->node().setActive(false);
    node().setActive(true);
    Node* root = unlockRoot.get();
    if (root) {
        // The root starts at the caller's place and scale and travels back to the rest pose that
        // awake recorded.
        root->setWorldPosition(position);
        root->setLocalScale(scale);
    }
    for (const NodeHandle* f : {&coinFace, &skinFace, &themeFace, &buttonEquip, &buttonVideoUnlock,
                                &buttonX2Coin, &buttonClaim, &buttonClaimLate}) {
        if (Node* n = f->get()) n->setActive(false);
    }
    if (ads::BannerAds* banner = ui.services().banner) banner->HideBanner();
    const bool isFree = free();
    if (isFree) claimItem();
    // Switched on without a flip, and after the loop above, which would have hidden it again.
    if (Node* face = (type == TypeResource::Theme ? themeFace : skinFace).get()) face->setActive(true);
    showItemPicture();
    if (!root) return;
    TweenManager& tweens = scene()->tweens();
    WeakRef<CardRewardPamel> self(this);
    // After 1 s the root moves for 0.7 s, and popChosen adds another second, so the button starts
    // to pop in about 2.7 s after the call.
    tweens.sequence()
        .appendInterval(1.0f)
        .append(tweens.localMove(*root, unlockRestPosition, 0.7f).ease(Ease::OutQuad))
        .join(tweens.scale(*root, unlockRestScale, 0.7f).ease(Ease::OutQuad))
        .appendCallback([self, isFree] {
            auto* p = self.get();
            if (p) p->popChosen(isFree ? p->buttonEquip : p->buttonVideoUnlock, 1.0f);
        })
        .unscaled()
        .target(node());
}

// The gate for one closing per showing: true the first time, false after that until a new showing
// clears closed. The banner hidden at the start comes back here, once.
bool CardRewardPamel::finish() {
    if (closed) return false;
    closed = true;
    if (ads::BannerAds* banner = ui.services().banner) banner->ShowBanner();
    return true;
}

void CardRewardPamel::EquipAndClose() {
    if (closed) return;
    if (auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>()) {
        if (typeResource == TypeResource::Theme)
            catalogue->SetCurrentThemeSelected(idOrNumber);
        else if (typeResource == TypeResource::SkinTube)
            catalogue->SetCurrentSkinEquip(idOrNumber);
    }
    // The result can be ignored, as closed was tested at the top.
    finish();
    // The callback is moved out and the member cleared before it runs, with the panel already off.
    // It may show this panel again and store a new callback, which clearing afterwards would wipe.
    auto done = std::move(callback);
    callback = {};
    node().setActive(false);
    if (done) done();
}

void CardRewardPamel::OnClickVideoUnlock() {
    if (closed || videoAsked) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<CardRewardPamel> self(this);
    // The answer of ShowRewarded becomes the guard: true blocks further clicks until the second
    // callback clears it, while false leaves the button usable at once.
    videoAsked = video->ShowRewarded(
        typeResource == TypeResource::Theme ? ads::RewardFor::GetTheme : ads::RewardFor::GetSkin,
        [self] {
            auto* p = self.get();
            // The late claim can close the panel while the video is still under way, and then
            // nothing more is granted.
            if (!p || p->closed) return;
            // On this path the item hasn't been granted yet, so it is claimed before it is
            // selected.
            p->claimItem();
            p->EquipAndClose();
        },
        [self] {
            if (auto* p = self.get()) p->videoAsked = false;
        });
}

void CardRewardPamel::OnClickX2Coin() {
    if (closed || videoAsked) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<CardRewardPamel> self(this);
    // Fixed at the click, so a change of the multiplier during the video doesn't alter this
    // payment.
    const int times = ui.services().data ? ui.services().data->X_COIN() : 3;
    videoAsked = video->ShowRewarded(
        ads::RewardFor::X2Coin,
        [self, times] {
            if (auto* p = self.get()) p->ClaimCard(times);
        },
        [self] {
            if (auto* p = self.get()) p->videoAsked = false;
        });
}

// Serves the plain claim, the late claim and the doubled one. finish comes first, so if two of
// them arrive for one card only the first pays. For a skin or theme nothing is paid or granted and
// the panel just closes.
void CardRewardPamel::ClaimCard(int multiplier) {
    if (!finish()) return;
    const ScreenServices& s = ui.services();
    if (typeResource == TypeResource::Coin && idOrNumber > 0 && s.wallet) {
        // Multiplied as long long and capped below: 3 times 1,000,000,000 is 3,000,000,000, beyond
        // an int, and is paid as 2,147,483,647.
        const long long amount = static_cast<long long>(multiplier) * idOrNumber;
        Vec3 from = ui.root().worldPosition();
        // The coins start from the coin overlay if it has been built, otherwise from the UI root.
        if (ui.buildCount("ShowClaimCoinPanel") > 0)
            from = ui.ShowClaimCoinPanelUI()->node().worldPosition();
        if (amount > 0)
            s.wallet->CallCoinClaim(static_cast<int>(std::min<long long>(amount, INT_MAX)),
                                    {from.x, from.y - 23.0f, 0.0f}, economy::EarnSourceFrom::Card);
    }
    auto done = std::move(callback);
    callback = {};
    node().setActive(false);
    if (done) done();
}

void CardRewardPamel::onDisable() {
    // Ends the sequences tied to this node, so a card closed early doesn't turn or pop buttons in
    // later.
    scene()->tweens().killTweensOf(node());
    if (SkeletonAnimation* animation = cardAnimation.get()) {
        animation->clearTracks();
        animation->setToSetupPose();
    }
    // The item pictures are made anew for each showing, so they are dropped when the panel goes
    // off.
    for (const NodeHandle* holder : {&skinSlot, &themePicture}) {
        if (Node* h = holder->get()) {
            DestroyChildren(*h);
        }
    }
}

}  // namespace tt::ui
