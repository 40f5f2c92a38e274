/*
 * Builds the consent pop-up and carries an answer to its opener. Open stores the two callbacks and
 * activates the node, whose onEnable plays the opening animation. Yes and No both end in answer,
 * which starts the close, logs the choice and then runs the matching callback. The policy button
 * only opens a page and leaves the question standing. A PauseTimePopup on the same node holds the
 * pause until the closing animation has ended.
 */
#include "ui/PrivacyPanel.h"

#include "platform/engine/scene/Node.h"
#include "platform/foundation/links/LinkOpener.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "ui/PauseTimePopup.h"
#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

// Falls back to the default page when there is no store, and also when the stored text is empty or
// otherwise not accepted by isOpenableLink.
std::string PrivacyPageUrl(const KeyValueStore* store, bool ios) {
    if (store) {
        std::string page = store->getText(ios ? kPrivacyPageIosKey : kPrivacyPageKey);
        if (isOpenableLink(page)) return page;
    }
    return std::string(kDefaultPrivacyPage);
}

namespace {

Node& answerButton(const UiKit& kit, Node& content, const char* name, Vec2 size, Vec2 at,
                   art::ButtonTone tone, const char* key, std::function<void()> onClick) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    Node& button = kit.node(content, name, {0.5f, 0.5f}, size, at);
    // The name belongs in the picture's key: ButtonNo and ButtonYes are both 250x96 but differ in
    // tone, so size alone would give them the same key.
    kit.picture(button,
                "ui-pill-" + std::string(name) + std::to_string(w) + "x" + std::to_string(h),
                art::pill(w, h, tone), w, h, true);
    kit.button(button, std::move(onClick));
    // The label box is 36 narrower and 28 lower than the button: 250 by 96 leaves 214 by 68.
    Node& text = kit.node(button, "Text", {0.5f, 0.5f}, {size.x - 36, size.y - 28}, {0, 4});
    // White is used on green; the wood tone gets dark ink.
    kit.localize(kit.text(text, 36.0f, tone == art::ButtonTone::Green ? Colour::white()
                                                                       : colours::kInk),
                 key);
    return button;
}

// A wooden shield with a check: the prompt's emblem.
std::string shieldArt() {
    // Drawn at 120 by 136, the same size as the Emblem node and its picture; keep the three equal.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='136' viewBox='0 0 120 136'>"
           "<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='1'>"
           "<stop offset='0' stop-color='#f0c27a'/><stop offset='1' stop-color='#b97834'/>"
           "</linearGradient></defs>"
           "<path d='M60 6 L110 24 L106 76 Q100 112 60 130 Q20 112 14 76 L10 24 Z' "
           "fill='url(#s)' stroke='#6b3a14' stroke-width='6' stroke-linejoin='round'/>"
           "<path d='M36 68 L54 86 L86 50' fill='none' stroke='#4f8f3a' stroke-width='12' "
           "stroke-linecap='round' stroke-linejoin='round'/></svg>";
}

}  // namespace

PrivacyPanel& PrivacyPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<PrivacyPanel>(ui);
    // One pause owner among others: hiding it unfreezes nothing another pop-up holds.
    root.addComponent<PauseTimePopup>(ui.services().pause);
    // Weak, so that a button callback finds null once the panel is gone.
    WeakRef<PrivacyPanel> self(&panel);
    // An answer is required: no close button.
    PopupFrame frame = buildPopupFrame(kit, root, panel, {620, 700}, {});
    kit.localize(*frame.title, "privacy_title");
    Node& content = *frame.content;

    Node& emblem = kit.node(content, "Emblem", {0.5f, 0.5f}, {120, 136}, {0, 172});
    kit.picture(emblem, "ui-privacy-shield", shieldArt(), 120, 136);
    Node& body = kit.node(content, "TextPrivacy", {0.5f, 0.5f}, {520, 200}, {0, -8});
    Text& text = kit.text(body, 32.0f, colours::kInk, false);
    // The body is a paragraph in a 520-wide box and has to break into lines.
    text.wrap = true;
    kit.localize(text, "privacy_text");

    panel.buttonPivacy = answerButton(kit, content, "ButtonPrivacy", {320, 72}, {0, -150},
                                      art::ButtonTone::Wood, "privacy_policy", [self] {
                                          if (PrivacyPanel* p = self.get()) p->PressPrivacy();
                                      })
                             .handle();
    // No and Yes sit at -136 and 136. Their centres are 272 apart and each is 250 wide, which
    // leaves a gap of 22.
    panel.buttonNo = answerButton(kit, content, "ButtonNo", {250, 96}, {-136, -258},
                                  art::ButtonTone::Wood, "no_thanks", [self] {
                                      if (PrivacyPanel* p = self.get()) p->PressNo();
                                  })
                         .handle();
    panel.buttonYes = answerButton(kit, content, "ButtonYes", {250, 96}, {136, -258},
                                   art::ButtonTone::Green, "accept", [self] {
                                       if (PrivacyPanel* p = self.get()) p->PressYes();
                                   })
                          .handle();
    return panel;
}

void PrivacyPanel::Open(std::function<void()> yes, std::function<void()> no) {
    // Stored before the node is activated, so the answers are in place by the time the pop-up
    // shows.
    callbackYes = std::move(yes);
    callbackNo = std::move(no);
    // On a node that is already active only the callbacks are replaced; the opening animation does
    // not start again.
    if (node().activeSelf()) return;
    node().setActive(true);
}

void PrivacyPanel::answer(bool yes) {
    if (closing() || !node().activeInHierarchy()) return;  // one answer per showing
    // Comes before the hook and the callback: if either leads back into answer, the guard above
    // already turns it away.
    ClosePopup();
    // The hook is optional at both levels, the service and the function in it. SetConsent is not
    // called from here.
    if (const auto* hooks = ui.services().Find<ConsentHooks>(); hooks && hooks->LogTrackGDPR)
        hooks->LogTrackGDPR(yes);
    // Taken out first: the callback may open the pop-up again with new ones.
    std::function<void()> callback = std::move(yes ? callbackYes : callbackNo);
    // A moved-from std::function has an unspecified state, so both are emptied; this also drops
    // whatever the unused answer had captured. It happens before the call, so that callbacks set
    // during it are not wiped.
    callbackYes = {};
    callbackNo = {};
    if (callback) callback();
}

void PrivacyPanel::PressPrivacy() {
    const ScreenServices& s = ui.services();
    // Without a link opener the press does nothing.
    if (s.links) s.links->OpenURL(PrivacyPageUrl(s.store));
}

}  // namespace tt::ui
