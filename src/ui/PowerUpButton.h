#pragma once

// One power-up button of the gameplay screen: a wooden tile with the power-up's icon, its
// name, the count in a badge (a green plus instead when none is left) and the highlight that
// suggests pressing it.

#include <string>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Button.h"

namespace tt::ui {

class PowerUpButton : public platform::Component {
public:
    void SetCount(int count);
    // What the badge shows for a count.
    static std::string CountText(int count);
    int shownCount() const { return count; }
    // The highlight: on shows the glow and pulses the icon; off hides it and rests the icon.
    void Suggest(bool on);
    bool suggesting() const { return suggested; }

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Text> textNumber;
    platform::NodeHandle badge;          // behind textNumber
    platform::NodeHandle suggetion;      // the glow
    platform::NodeHandle iconAddNumber;  // the plus, shown at 0
    platform::NodeHandle iconPowerUp;

private:
    platform::Tween animationSuggest;
    int count = -1;
    bool suggested = false;
};

}  // namespace tt::ui
