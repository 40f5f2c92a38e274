#pragma once

// Small builders the screens use to put their nodes together in code: a node with a rect,
// a picture from the art, a text, a button, and the localised label that follows the language.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/game/Signal.h"
#include "ui/UiArt.h"

namespace tt::platform {
class Node;
class Scene;
class TextureCache;
}  // namespace tt::platform

namespace tt::ui {

namespace colours {
inline constexpr platform::Colour kCream = platform::Colour::fromBytes(255, 244, 222);
inline constexpr platform::Colour kInk = platform::Colour::fromBytes(74, 36, 8);
inline constexpr platform::Colour kShadow = platform::Colour::fromBytes(60, 28, 8, 190);
inline constexpr platform::Colour kDim = platform::Colour::fromBytes(16, 8, 2);
}  // namespace colours

// A text whose content is a localised key (and optional number); it refreshes its text and
// font when enabled and whenever the language changes while it is enabled.
class LocalizedLabel : public platform::Component {
public:
    LocalizedLabel(std::string key, std::function<std::string()> build = {})
        : key(std::move(key)), build(std::move(build)) {}
    // A caption built by a function (usually LocalizeFormat with a number).
    void SetLocalize(std::function<std::string()> fn);
    void SetKey(std::string newKey);
    void Refresh();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string key;
    std::function<std::string()> build;
    sdk::SignalSubscription<> subscription;
};

// Shrinks a one-line text that came out wider than its rect (long translations), and gives
// it its own size back when the text changes.
class ShrinkToFit : public platform::Component {
public:
    explicit ShrinkToFit(float baseSize) : baseSize(baseSize) {}

protected:
    void lateUpdate() override;

private:
    float baseSize;
    std::string fitted;
    platform::Vec2 lastScale{};
};

class UiKit {
public:
    UiKit(platform::Scene& scene, platform::TextureCache* textures)
        : scene(scene), textures(textures) {}

    platform::Scene& scene;
    platform::TextureCache* textures;  // null: pictures draw as flat rectangles (logic tests)
    std::function<void()> clickSound;  // heard on every button's tap, when set

    // A node with a RectTransform placed at an anchor of the parent.
    platform::Node& node(platform::Node& parent, std::string name, platform::Vec2 anchor,
                         platform::Vec2 size, platform::Vec2 position = {}) const;
    // A node stretched over the whole parent.
    platform::Node& fill(platform::Node& parent, std::string name) const;
    // An Image drawing SVG text made at size (cached under key).
    platform::Image& picture(platform::Node& node, std::string_view key, const std::string& svg,
                             int width, int height, bool catchesTouch = false) const;
    platform::Image& flat(platform::Node& node, platform::Colour colour, bool catchesTouch) const;
    platform::Text& text(platform::Node& node, float fontSize, platform::Colour colour,
                         bool bold = true) const;
    // A text child with a soft drop shadow under it; returns the front text.
    platform::Text& shadowedText(platform::Node& parent, std::string name, platform::Vec2 size,
                                 platform::Vec2 position, float fontSize,
                                 platform::Colour colour = colours::kCream) const;
    // Adds a localised label to a node holding a Text (and to its shadow sibling, if any).
    LocalizedLabel& localize(platform::Text& text, std::string key,
                             std::function<std::string()> build = {}) const;
    platform::Button& button(platform::Node& node, std::function<void()> onClick) const;
};

}  // namespace tt::ui
