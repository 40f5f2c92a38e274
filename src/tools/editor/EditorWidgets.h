#pragma once

// Small builders for the editor's screens. Places are given from the parent's top-left
// corner in canvas pixels with y going down, the way a script or a designer measures a
// screenshot of the 720x1280 editor.

#include <functional>
#include <string>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/ui/Button.h"

namespace tt::platform {
class Node;
class Scene;
}  // namespace tt::platform

namespace tt::tools::widgets {

inline constexpr platform::Colour kBackdrop = platform::Colour::fromBytes(58, 32, 14);
inline constexpr platform::Colour kPanel = platform::Colour::fromBytes(245, 230, 200);
inline constexpr platform::Colour kInk = platform::Colour::fromBytes(74, 36, 8);
inline constexpr platform::Colour kCream = platform::Colour::fromBytes(255, 244, 222);
inline constexpr platform::Colour kButton = platform::Colour::fromBytes(150, 92, 44);
inline constexpr platform::Colour kGlass = platform::Colour::fromBytes(96, 70, 50);
inline constexpr platform::Colour kDim = platform::Colour::fromBytes(10, 5, 2, 170);

// A node with a rect at (x, y) from the parent's top-left, w x h.
platform::Node& box(platform::Node& parent, std::string name, float x, float y, float w, float h);
// Moves a node made by box().
void moveBox(platform::Node& node, float x, float y, float w, float h);
platform::Image& flat(platform::Node& node, platform::Colour colour, bool catchesTouch);
// A text filling the node.
platform::Text& label(platform::Node& node, std::string text, float size,
                      platform::Colour colour = kInk,
                      platform::TextAlign align = platform::TextAlign::Center);
// A flat button with a caption; the caption's Text is the child "Caption".
platform::Button& button(platform::Node& parent, std::string name, float x, float y, float w,
                         float h, std::string caption, std::function<void()> onClick,
                         platform::Colour colour = kButton);
void setCaption(platform::Node& buttonNode, std::string caption);

}  // namespace tt::tools::widgets
