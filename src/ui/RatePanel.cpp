/*
 * Builds the rating prompt's node tree once and answers its buttons. One close callback goes to
 * both the pop-up frame and the Later pill, while the Rate pill visits the DataManager first and
 * then closes the same way. The callbacks hold a weak reference to the panel, so a press that
 * comes after the panel is gone does nothing.
 */
#include "ui/RatePanel.h"

#include <string>

#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

// A five-pointed golden star with a dark rim.
std::string starArt() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='84' height='84' viewBox='0 0 84 84'>"
           "<defs><radialGradient id='g' cx='0.45' cy='0.4' r='0.6'>"
           "<stop offset='0' stop-color='#fff1a8'/><stop offset='1' stop-color='#e8a21e'/>"
           "</radialGradient></defs>"
           "<path d='M42 5 L52.6 29.4 L79 31.8 L59 49.2 L65 75 L42 61.4 L19 75 L25 49.2 L5 31.8 "
           "L31.4 29.4 Z' fill='url(#g)' stroke='#8a5a14' stroke-width='5' "
           "stroke-linejoin='round'/></svg>";
}

// name serves as the node name and as part of the picture key, so the two pills, which differ in
// tone, never ask for the same key.
Node& pill(const UiKit& kit, Node& content, const char* name, Vec2 at, art::ButtonTone tone,
           const char* key, std::function<void()> onClick) {
    Node& button = kit.node(content, name, {0.5f, 0.5f}, {250, 96}, at);
    kit.picture(button, std::string("ui-pill-250x96-") + name, art::pill(250, 96, tone), 250, 96,
                true);
    kit.button(button, std::move(onClick));
    Node& text = kit.node(button, "Text", {0.5f, 0.5f}, {214, 68}, {0, 4});
    // White lettering goes on the green pill only; other tones take the dark ink.
    kit.localize(
        kit.text(text, 38.0f, tone == art::ButtonTone::Green ? Colour::white() : colours::kInk),
        key);
    return button;
}

}  // namespace

RatePanel& RatePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<RatePanel>(ui);
    WeakRef<RatePanel> self(&panel);
    auto close = [self] {
        if (RatePanel* p = self.get()) p->PressClose();
    };
    PopupFrame frame = buildPopupFrame(kit, root, panel, {620, 600}, close);
    kit.localize(*frame.title, "rate_us");
    Node& content = *frame.content;
    // Without a ButtonX in the frame, the handle simply stays empty.
    if (Node* x = content.find("ButtonX")) panel.buttonX = x->handle();

    Node& question = kit.node(content, "TextTitle", {0.5f, 0.5f}, {540, 70}, {0, 160});
    kit.localize(kit.text(question, 40.0f, colours::kInk), "rate_title");
    Node& stars = kit.node(content, "Stars", {0.5f, 0.5f}, {480, 90}, {0, 70});
    for (int i = 0; i < 5; ++i) {
        // The centres are 96 apart and symmetrical: star 0 at -192, star 2 at 0, star 4 at 192.
        // Being 84 wide, the stars leave gaps of 12 and span 468 of the row's 480.
        Node& star = kit.node(stars, "Star" + std::to_string(i), {0.5f, 0.5f}, {84, 84},
                              {-192.0f + 96.0f * static_cast<float>(i), 0});
        kit.picture(star, "ui-star-84", starArt(), 84, 84);
    }
    Node& body = kit.node(content, "TextRate", {0.5f, 0.5f}, {520, 120}, {0, -52});
    Text& text = kit.text(body, 32.0f, colours::kInk, false);
    text.wrap = true;
    kit.localize(text, "rate_text");

    panel.buttonLater =
        pill(kit, content, "ButtonLater", {-136, -200}, art::ButtonTone::Wood, "later", close)
            .handle();
    panel.buttonRate = pill(kit, content, "ButtonRate", {136, -200}, art::ButtonTone::Green,
                            "rate_us", [self] {
                                if (RatePanel* p = self.get()) p->PressRate();
                            })
                           .handle();
    return panel;
}

// With no DataManager wired, the press still closes the prompt.
void RatePanel::PressRate() {
    // The progression rules own the store link and the app-open ads' flag.
    if (economy::DataManager* data = ui.services().data) data->GoToStore();
    ClosePopup();
}

}  // namespace tt::ui
