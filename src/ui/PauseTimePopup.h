#pragma once

// Freezes the game while its pop-up is shown: time scale 0 (scaled animations, delays and the
// challenge clock stand still) and the level controller paused. It is one owner among
// several (PauseOwners), so hiding it resumes play only when nothing else holds it.

#include "platform/engine/scene/Component.h"
#include "ui/PauseOwners.h"

namespace tt::ui {

class PauseTimePopup : public platform::Component {
public:
    explicit PauseTimePopup(PauseOwners* owners) : owners(owners) {}

protected:
    void onEnable() override {
        if (owners) owners->Hold(this, true);
    }
    void onDisable() override {
        if (owners) owners->Release(this);
    }

private:
    PauseOwners* owners;
};

}  // namespace tt::ui
