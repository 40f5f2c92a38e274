#pragma once

// The common frame of the wooden pop-ups: a full-screen dimming image that catches touches, a
// board that scales in and out, and a title plaque on it.

#include <functional>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {
class Node;
}

namespace tt::ui {

class Popup;
class UiKit;

struct PopupFrame {
    platform::Node* content = nullptr;  // the board; children go here
    platform::Image* dim = nullptr;
    platform::Text* title = nullptr;
};

// Builds the frame under root and points the pop-up's fields at it. closeButton adds the red
// round close button in the board's corner, calling onClose.
PopupFrame buildPopupFrame(const UiKit& kit, platform::Node& root, Popup& popup,
                           platform::Vec2 boardSize, const std::function<void()>& onClose);
// The wooden "No thanks" pill ("ButtonNoThank", 300 x 76) at height y of the board.
platform::Node& noThanksPill(const UiKit& kit, platform::Node& content, float y,
                             std::function<void()> onClick);

}  // namespace tt::ui
