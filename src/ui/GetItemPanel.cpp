/*
 * Builds and runs the pop-up that offers more of one power-up, either for a rewarded video or for
 * coins. Open stores the power-up and the caller's callback and then activates the node, so that
 * onEnable finds both when it redraws through Refresh. The two offer buttons take different
 * payment routes, but both end in Grant, which hands out the stored amount, runs the callback and
 * closes the pop-up. Build has to come first, because it fills the handles and texts that Refresh
 * writes to.
 */
#include "ui/GetItemPanel.h"

#include "ads/RewardedVideoStandIn.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "ui/PauseTimePopup.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;
using play::TypeBuff;

namespace {

// Hands the caption back through label, since the two callers fill it differently: the video
// button gets a localized text once, the coin button gets its price from each Refresh. The picture
// keys contain the name because the buttons differ in tone and icon.
Node& offerButton(const UiKit& kit, Node& parent, const char* name, art::ButtonTone tone,
                  art::Icon icon, Text*& label, std::function<void()> onClick) {
    Node& b = kit.node(parent, name, {0.5f, 0.5f}, {420, 100});
    kit.picture(b, std::string("ui-pill-") + name, art::pill(420, 100, tone), 420, 100, true);
    Node& glyph = kit.node(b, "Icon", {0.0f, 0.5f}, {64, 64}, {74, 4});
    kit.picture(glyph, std::string("ui-offer-icon-") + name, art::icon(icon, 64), 64, 64);
    // The text sits 36 right of the middle to clear the icon. Taken as centred boxes, the icon
    // spans 42 to 106 and the text 106 to 386 of the 420 width.
    Node& text = kit.node(b, "Text", {0.5f, 0.5f}, {280, 70}, {36, 4});
    label =
        &kit.text(text, 40.0f, tone == art::ButtonTone::Green ? Colour::white() : colours::kInk);
    kit.button(b, std::move(onClick));
    return b;
}

}  // namespace

// The button callbacks hold the panel by plain reference, so the buttons must not outlive the
// panel component on the root they are built under.
GetItemPanel& GetItemPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<GetItemPanel>(ui);
    root.addComponent<PauseTimePopup>(ui.services().pause);
    PopupFrame frame =
        buildPopupFrame(kit, root, panel, {600, 680}, [&panel] { panel.PressClose(); });
    panel.textNameBoard = frame.title;
    // Looked up by name, so the frame has to build a child called exactly ButtonX.
    panel.buttonX = frame.content->find("ButtonX")->handle();
    Node& content = *frame.content;

    Node& disc = kit.node(content, "IconDisc", {0.5f, 0.5f}, {220, 220}, {0, 120});
    kit.picture(disc, "ui-disc-220",
                "<svg xmlns='http://www.w3.org/2000/svg' width='220' "
                "height='220'><defs><radialGradient id='d'>"
                "<stop offset='0' stop-color='#fff6dc'/><stop offset='0.7' stop-color='#f3d49a'/>"
                "<stop offset='1' stop-color='#d9a766'/></radialGradient></defs>"
                "<circle cx='110' cy='110' r='104' fill='url(#d)' stroke='#8a5429' "
                "stroke-width='6'/></svg>",
                220, 220);
    // Refresh shows the icon whose index equals the numeric value of the current TypeBuff, so this
    // order must follow the enum's values, and the glyphs below must keep the same order.
    const std::array<TypeBuff, 4> types{TypeBuff::Undo, TypeBuff::Hint, TypeBuff::Drain,
                                        TypeBuff::AddTube};
    const std::array<art::Icon, 4> glyphs{art::Icon::Undo, art::Icon::Hint, art::Icon::Drain,
                                          art::Icon::AddTube};
    for (std::size_t i = 0; i < types.size(); ++i) {
        Node& icon = kit.node(disc, "Icon" + std::string(core::nameOf(types[i])),
                              {0.5f, 0.5f}, {150, 150});
        kit.picture(icon, "ui-icon-buff150-" + std::to_string(i), art::icon(glyphs[i], 150), 150,
                    150);
        panel.icons[i] = icon.handle();
    }
    Node& amount = kit.node(content, "TextNumberItem", {0.5f, 0.5f}, {160, 80}, {120, 40});
    panel.textNumberItem = &kit.text(amount, 54.0f, colours::kInk);
    Node& description = kit.node(content, "TextDescription", {0.5f, 0.5f}, {520, 60}, {0, -40});
    panel.textDescription = &kit.text(description, 32.0f, colours::kInk, false);

    // Out parameters for offerButton; both are set by the time each call returns.
    Text* videoLabel = nullptr;
    Text* coinLabel = nullptr;
    Node& video = offerButton(kit, content, "ButtonAds", art::ButtonTone::Green, art::Icon::Video,
                              videoLabel, [&panel] { panel.PressAds(); });
    kit.localize(*videoLabel, "free_video");
    Node& coin = offerButton(kit, content, "ButtonBuyByCoin", art::ButtonTone::Amber,
                             art::Icon::Coin, coinLabel, [&panel] { panel.PressBuyByCoin(); });
    // No localized key here: the caption is a bare price, which Refresh writes from the settings.
    panel.textCoinToBuy = coinLabel;
    panel.buttonAds = video.handle();
    panel.buttonBuyByCoin = coin.handle();
    // Starting places only. Refresh moves both buttons again according to the stored setting.
    video.getComponent<RectTransform>()->setAnchoredPosition(panel.posTop);
    coin.getComponent<RectTransform>()->setAnchoredPosition(panel.posBottom);
    return panel;
}

// The type and callback are stored before activation because onEnable reads them at once. A panel
// that is already up would get no new onEnable, so it is redrawn directly and keeps its place on
// screen.
void GetItemPanel::Open(TypeBuff type, std::function<void()> success) {
    typeCurrentBuff = type;
    callbackSuccess = std::move(success);
    if (node().activeSelf() && !closing()) {
        Refresh();
        return;
    }
    node().setActive(true);
}

// The contents are filled before the opening starts, so the previous power-up is not seen. The
// language subscription lasts until onDisable drops it, so a hidden panel does no redrawing.
void GetItemPanel::onEnable() {
    Refresh();
    languageChanged = TextsChanged().Subscribe([this] { Refresh(); });
    OpenPopup();
}

// Gives 0 for None and when there are no settings, so callers need no check of their own.
int GetItemPanel::offeredAmount(TypeBuff type) const {
    const economy::DataManager* data = ui.services().data;
    if (!data) return 0;
    switch (type) {
    case TypeBuff::Undo:
        return data->REMOVE_NUMBER_UNDO_IN_GET_ITEM_PANEL();
    case TypeBuff::Hint:
        return data->REMOVE_NUMBER_HINT_IN_GET_ITEM_PANEL();
    case TypeBuff::Drain:
        return data->REMOVE_NUMBER_DRAIN_IN_GET_ITEM_PANEL();
    case TypeBuff::AddTube:
        return data->REMOVE_NUMBER_ADDTUBE_IN_GET_ITEM_PANEL();
    case TypeBuff::None:
        break;
    }
    return 0;
}

// The video is on top by default: a missing key reads as 1, and no store at all counts the same.
// Only a stored 0 lifts the coin button.
bool GetItemPanel::videoOnTop() const {
    const KeyValueStore* store = ui.services().store;
    return !store || store->getInt(kAdsGetItemTopKey, 1) != 0;
}

// Redraws everything from typeCurrentBuff and can be called any number of times. It also sets
// numberCurrentBuff, which Grant later hands out, so the amount granted is the amount last shown.
void GetItemPanel::Refresh() {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (Node* icon = icons[i].get())
            icon->setActive(static_cast<int>(i) == static_cast<int>(typeCurrentBuff));
    }
    std::string title, description;
    switch (typeCurrentBuff) {
    case TypeBuff::Undo:
        title = LocalizeKey("more_undo");
        description = LocalizeKey("desc_undo");
        break;
    case TypeBuff::Hint:
        title = LocalizeKey("more_hint");
        description = LocalizeKey("desc_hint");
        break;
    case TypeBuff::Drain:
        title = LocalizeKey("more_drain");
        description = LocalizeKey("desc_drain");
        break;
    // AddTube comes through here, as would None.
    default:
        title = LocalizeKey("more_tube");
        description = LocalizeKey("desc_tube");
        break;
    }
    // Skips a text that no longer exists. The font is applied with each text because Refresh also
    // runs when the language changes.
    auto put = [](Text* text, const std::string& value) {
        if (!text) return;
        text->setText(value);
        ApplyFont(*text);
    };
    put(textNameBoard.get(), title);
    // The title's shadow is a separate text beside it and needs the same string, or the old title
    // would show behind the new one.
    if (Text* t = textNameBoard.get()) {
        if (Node* shadow = t->node().parent()->find("TextNameBoardShadow"))
            put(shadow->getComponent<Text>(), title);
    }
    put(textDescription.get(), description);
    numberCurrentBuff = offeredAmount(typeCurrentBuff);
    // g++ 12 at -O2 and above: a false -Wrestrict inside "literal" + std::string (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    put(textNumberItem.get(), "x" + std::to_string(numberCurrentBuff));
#pragma GCC diagnostic pop
    // Without settings the price reads 0, but PressBuyByCoin also stops without them, so nothing
    // can be bought at that price.
    const economy::DataManager* data = ui.services().data;
    put(textCoinToBuy.get(),
        std::to_string(data ? data->REMOVE_COIN_BUY_ITEM_IN_GET_ITEM_PANEL() : 0));

    // The upper place goes to the video, or to the coins with ADS_GET_ITEM_TOP 0.
    const Vec2 upper = posTop.y >= posBottom.y ? posTop : posBottom;
    // Comparing y keeps the result right even if the two positions are swapped. With -150 and
    // -262, upper is posTop.
    const Vec2 lower = posTop.y >= posBottom.y ? posBottom : posTop;
    const bool videoUp = videoOnTop();
    if (Node* v = buttonAds.get())
        v->getComponent<RectTransform>()->setAnchoredPosition(videoUp ? upper : lower);
    if (Node* c = buttonBuyByCoin.get())
        c->getComponent<RectTransform>()->setAnchoredPosition(videoUp ? lower : upper);
}

// The reward may arrive long after the press, so the callback holds the panel weakly and does
// nothing if it is gone.
void GetItemPanel::PressAds() {
    if (closing()) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<GetItemPanel> self(this);
    video->ShowRewarded(core::nameOf(typeCurrentBuff), [self] {
        if (GetItemPanel* panel = self.get()) panel->Grant(economy::EarnSourceFrom::VideoAds);
    });
}

// Nothing is granted here: the power-up is handed over only from the callback passed to SubCoin.
// The price is read from the same setting that Refresh displays.
void GetItemPanel::PressBuyByCoin() {
    if (closing()) return;
    ScreenServices& s = ui.services();
    if (!s.wallet || !s.data) return;
    WeakRef<GetItemPanel> self(this);
    s.wallet->SubCoin(
        [self] {
            if (GetItemPanel* panel = self.get()) panel->Grant(economy::EarnSourceFrom::BuyCoin);
        },
        s.data->REMOVE_COIN_BUY_ITEM_IN_GET_ITEM_PANEL(), economy::EarnSourceFrom::InGameplay);
}

void GetItemPanel::PressClose() {
    ClosePopup();
}

// Without settings it leaves early, with no callback and the pop-up still open. The claim gets the
// panel's world position along with the type and amount.
void GetItemPanel::Grant(economy::EarnSourceFrom source) {
    ScreenServices& s = ui.services();
    if (!s.data) return;
    const Vec3 at = node().worldPosition();
    s.data->CallClaimBuff(typeCurrentBuff, numberCurrentBuff, {at.x, at.y, at.z},
                          source);
    // Runs a copy, so the callback may call Open and replace callbackSuccess without destroying
    // the function that is still running.
    if (auto callback = callbackSuccess) callback();
    ClosePopup();
}

}  // namespace tt::ui
