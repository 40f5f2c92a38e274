#pragma once

// The toast line: one localised message on a dark bar that fades in, stays a moment and fades
// out, on real time so it also runs over a frozen game. It catches no touches. A new message
// replaces the one on screen and starts its time again; the text follows a change of language.

#include <string>
#include <string_view>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::platform {
class CanvasGroup;
}

namespace tt::ui {

class LocalizedLabel;
class UIManager;

class NotificationPanel : public platform::Component {
public:
    // Gone one second after it showed, counted on real time.
    static constexpr float kFadeInSeconds = 0.1f;
    static constexpr float kShowSeconds = 0.7f;
    static constexpr float kFadeOutSeconds = 0.2f;

    static NotificationPanel& Build(UIManager& ui, platform::Node& root);

    // The text of key, with "{0}" replaced by argument when one is given.
    void Show(std::string_view key, std::string_view argument = {});

    const std::string& key() const { return shownKey; }
    const std::string& argument() const { return shownArgument; }
    platform::WeakRef<platform::Text> text;

private:
    platform::WeakRef<LocalizedLabel> label;
    platform::WeakRef<platform::CanvasGroup> group;
    platform::Tween tween;
    std::string shownKey, shownArgument;
};

}  // namespace tt::ui
