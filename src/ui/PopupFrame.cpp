/*
 * Assembles the shared pop-up look (dimming, board, title plaque, optional close button) and
 * points the Popup's animation fields at the new nodes.
 */
#include "ui/PopupFrame.h"

#include <string>
#include <utility>

#include "platform/engine/scene/Node.h"
#include "ui/Popup.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

PopupFrame buildPopupFrame(const UiKit& kit, Node& root, Popup& popup, Vec2 boardSize,
                           const std::function<void()>& onClose) {
    PopupFrame frame;
    Node& dim = kit.fill(root, "BgBlack");
    // OpenPopup resets this alpha to 0 and fades to popup.fadeBlack, so a pop-up that wants
    // another dimming must set that field, not this colour.
    frame.dim = &kit.flat(dim, colours::kDim.withAlpha(Popup::RATIO_FADE_BLACK), true);
    popup.bgBlack = frame.dim;

    const int w = static_cast<int>(boardSize.x);
    const int h = static_cast<int>(boardSize.y);
    Node& content = kit.node(root, "Popup", {0.5f, 0.5f}, boardSize, {0, 20});
    // The size is part of the picture's name, for example "ui-board-580x760", so boards of
    // different sizes do not share one name.
    kit.picture(content, "ui-board-" + std::to_string(w) + "x" + std::to_string(h),
                art::board(w, h), w, h, true);
    popup.popup = content.handle();
    frame.content = &content;

    Node& plaque = kit.node(content, "TitlePlaque", {0.5f, 1.0f}, {420, 100}, {0, 6});
    kit.picture(plaque, "ui-plaque-dark-420", art::board(420, 100, true), 420, 100);
    frame.title = &kit.shadowedText(plaque, "TextNameBoard", {390, 80}, {0, 4}, 42.0f);

    // An empty callback means no close button, for pop-ups that require an answer.
    if (onClose) {
        Node& close = kit.node(content, "ButtonX", {1.0f, 1.0f}, {88, 88}, {-16, -16});
        kit.picture(close, "ui-icon-close-88", art::icon(art::Icon::Close, 88), 88, 88, true);
        kit.button(close, onClose);
    }
    return frame;
}

// Unlike the close button above, the pill is built even when onClick is empty.
Node& noThanksPill(const UiKit& kit, Node& content, float y, std::function<void()> onClick) {
    Node& no = kit.node(content, "ButtonNoThank", {0.5f, 0.5f}, {300, 76}, {0, y});
    kit.picture(no, "ui-pill-wood-300", art::pill(300, 76, art::ButtonTone::Wood), 300, 76, true);
    Node& noText = kit.node(no, "Text", {0.5f, 0.5f}, {280, 60}, {0, 3});
    kit.localize(kit.text(noText, 30.0f, colours::kCream), "no_thanks");
    kit.button(no, std::move(onClick));
    return no;
}

}  // namespace tt::ui
