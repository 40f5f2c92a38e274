#pragma once

// The base of the modal pop-ups: the content scales in with a bounce over a dimmed screen and
// scales out again; closing deactivates the pop-up's node. Subclasses call OpenPopup from
// their onEnable and ClosePopup from their close buttons. All in unscaled time, so a pop-up
// animates while the game's time is frozen.

#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class Popup : public platform::Component {
public:
    static constexpr float TIME = 0.3f;
    static constexpr float RATIO_FADE_BLACK = 0.65f;

    void OpenPopup();
    void ClosePopup();
    bool closing() const { return isClosing; }

    platform::NodeHandle popup;                  // the content that scales
    platform::WeakRef<platform::Image> bgBlack;  // the dimming image
    float fadeBlack = RATIO_FADE_BLACK;          // the dimming's opacity once open

protected:
    Popup() = default;

private:
    bool isClosing = false;
};

}  // namespace tt::ui
