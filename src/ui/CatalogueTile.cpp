/*
 * Builds the parts that the skin tile and the theme tile have in common, switches them by state
 * and runs the video that claims an item. BuildCommon comes first, as it fills the handles the
 * other methods use. SetData then stores the id and the unlock level, and SetState reads that
 * level to decide on the video button, so a tile needs its data before its state. A tap and a
 * claim both end in callBack with the current id, where the screen takes over.
 */
#include "ui/CatalogueTile.h"

#include "ads/RewardedVideoStandIn.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;
using core::TypeOfState;

namespace {

// The shackle is drawn twice, 14 wide in dark and then 7 wide in light, which leaves an outline of
// 3.5 on both sides. The body starts at y 40 and so covers the shackle's ends at y 42.
std::string lockSvg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='84' height='96' viewBox='0 0 84 96'>"
           "<defs><linearGradient id='b' x1='0' y1='0' x2='0' y2='1'>"
           "<stop offset='0' stop-color='#f3cf7a'/><stop offset='1' stop-color='#b8832f'/>"
           "</linearGradient></defs>"
           "<path d='M22 42 V28 A20 20 0 0 1 62 28 V42' fill='none' stroke='#4a2408' "
           "stroke-width='14' stroke-linecap='round'/>"
           "<path d='M22 42 V28 A20 20 0 0 1 62 28 V42' fill='none' stroke='#d8d2c4' "
           "stroke-width='7' stroke-linecap='round'/>"
           "<rect x='8' y='40' width='68' height='50' rx='10' fill='url(#b)' stroke='#4a2408' "
           "stroke-width='4'/>"
           "<circle cx='42' cy='60' r='7' fill='#4a2408'/>"
           "<rect x='39' y='62' width='6' height='16' rx='3' fill='#4a2408'/></svg>";
}

// A green frame round the tile with a tick in its corner.
std::string selectedSvg(int w, int h) {
    const std::string W = std::to_string(w), H = std::to_string(h);
    // For w = 200 the disc's centre is x 174 with radius 20, so it spans 154 to 194 and stays
    // inside the tile.
    const std::string cx = std::to_string(w - 26);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + W + "' height='" + H + "'>" +
           "<rect x='4' y='4' width='" + std::to_string(w - 8) + "' height='" +
           std::to_string(h - 8) +
           "' rx='18' fill='none' stroke='#4f9e2f' stroke-width='8'/>"
           "<circle cx='" + cx + "' cy='26' r='20' fill='#5cb336' stroke='#2f6b17' "
           "stroke-width='3'/><path d='M" + std::to_string(w - 36) + " 26 l7 8 l14 -16' "
           "fill='none' stroke='#ffffff' stroke-width='5' stroke-linecap='round' "
           "stroke-linejoin='round'/></svg>";
}

}  // namespace

void CatalogueTile::BuildCommon(const UiKit& kit, Node& root, Vec2 size) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    kit.button(root, [this] { OnClick(); });
    button = root.handle();

    Node& mark = kit.fill(root, "Selected");
    // The name carries both sizes because the frame is drawn for exactly these pixels; the pill
    // below needs just the width, its height being fixed at 64.
    kit.picture(mark, "ui-tile-selected-" + std::to_string(w) + "x" + std::to_string(h),
                selectedSvg(w, h), w, h);
    selected = mark.handle();

    Node& level = kit.node(root, "LevelUnlock", {0.5f, 0.0f}, {size.x - 16, 44}, {0, 30});
    levelUnlock = &kit.text(level, 30.0f, colours::kCream);
    // The text is worked out again at each Refresh, so it follows unlockLevel; 0 or less, such as
    // the initial -1, gives an empty text.
    kit.localize(*levelUnlock, "level_x", [this] {
        return unlockLevel <= 0 ? std::string() : LocalizeFormat("level_x", unlockLevel);
    });

    Node& video = kit.node(root, "ButtonGetAds", {0.5f, 0.0f}, {size.x - 20, 64}, {0, 40});
    kit.picture(video, "ui-pill-green-" + std::to_string(w - 20),
                art::pill(w - 20, 64, art::ButtonTone::Green), w - 20, 64, true);
    Node& glyph = kit.node(video, "Icon", {0.0f, 0.5f}, {44, 44}, {30, 2});
    kit.picture(glyph, "ui-icon-video-44", art::icon(art::Icon::Video, 44), 44, 44);
    Node& label = kit.node(video, "Text", {0.5f, 0.5f}, {size.x - 80, 50}, {20, 2});
    kit.localize(kit.text(label, 28.0f, Colour::white()), "unlock");
    kit.button(video, [this] { OnClickGetAds(); });
    buttonGetAds = video.handle();

    Node& lock = kit.node(root, "LockIcon", {0.5f, 0.5f}, {84, 96}, {0, 20});
    kit.picture(lock, "ui-lock-84", lockSvg(), 84, 96);
    lockIcon = lock.handle();
}

void CatalogueTile::SetData(int id, int level) {
    idCurrent = id;
    unlockLevel = level;
    if (Text* text = levelUnlock.get())
        if (auto* label = text->node().getComponent<LocalizedLabel>()) label->Refresh();
}

void CatalogueTile::SetState(TypeOfState state) {
    shownState = state;
    const bool cardMode = services.data != nullptr && services.data->isCardLegacy();
    auto show = [](NodeHandle& n, bool on) {
        if (Node* node = n.get()) node->setActive(on);
    };
    show(lockIcon, state == TypeOfState::Lock);
    show(selected, state == TypeOfState::Selected);
    // The pending check keeps the button away when the state is set again while a video is
    // running.
    show(buttonGetAds, state == TypeOfState::Unlock && !videoPending && !IsFree(unlockLevel));
    if (Node* lock = lockIcon.get()) lock->setAsLastSibling();
    if (Text* text = levelUnlock.get()) text->node().setActive(state == TypeOfState::Lock && !cardMode);
    ShowState(state);
}

void CatalogueTile::OnClick() {
    if (callBack) callBack(idCurrent);
}

void CatalogueTile::OnClickGetAds() {
    if (videoPending || services.video == nullptr) return;
    // The callbacks hold a weak reference, since the tile may be gone by the time the video ends.
    WeakRef<CatalogueTile> self(this);
    // The result becomes the pending flag: true blocks a second press until the closing callback
    // clears it, false leaves the button ready.
    videoPending = services.video->ShowRewarded(
        VideoPurpose(),
        [self] {
            CatalogueTile* tile = self.get();
            if (tile == nullptr) return;
            if (Node* video = tile->buttonGetAds.get()) video->setActive(false);
            // The claim goes first, so that the screen's callback runs with the item already
            // claimed.
            tile->Claim(tile->idCurrent);
            if (tile->callBack) tile->callBack(tile->idCurrent);
        },
        [self] {
            if (CatalogueTile* tile = self.get()) {
                // Cleared before SetState, which would otherwise keep the button hidden.
                tile->videoPending = false;
                // A closed video leaves the button for another try; a watched one hid it.
                tile->SetState(tile->shownState);
            }
        });
}

}  // namespace tt::ui
