#pragma once

// One on/off switch of the settings screen: a track that lights up while on, a knob that
// slides to its side and the On / Off word on the other. Tapping flips it and runs the
// callback with 1 or 0; Show sets the look alone (the stored state, when the screen opens).

#include <functional>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::platform {
class Node;
}

namespace tt::ui {

class UiKit;

class ChildStatInSettingPanel : public platform::Component {
public:
    static constexpr float SIZE_OFFSET = 65.0f;
    static constexpr float TIME_MOVE_TOGGLE = 0.1f;

    // The switch (200 x 84 units) as a child of parent at position. clicks: the tap plays
    // the buttons' click (the sound switch clicks by itself, only when switched on).
    static ChildStatInSettingPanel& Build(const UiKit& kit, platform::Node& parent,
                                          platform::Vec2 position, bool clicks = true);

    // Sets the state, slides the knob and runs the callback.
    void On(bool isOn);
    // Sets the state and puts the knob in place at once, running nothing.
    void Show(bool isOn);
    void SetCallBackCheck(std::function<void(float)> fn) { callBack = std::move(fn); }
    bool isOn() const { return on; }
    // Where the knob is heading (its horizontal position in the switch).
    float knobTarget() const { return on ? SIZE_OFFSET : -SIZE_OFFSET; }

    platform::NodeHandle bgOn, toggle, button, onText, offText;
    std::function<void(float)> callBack;
    bool on = false;

private:
    void showFaces();
    platform::Tween move;
};

}  // namespace tt::ui
