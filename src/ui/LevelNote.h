#pragma once

// One level on the map: its number on a wooden disc, lit while it is the level reached, grey
// above it. A press replays it (or plays the reached one); levels above do nothing.

#include <functional>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UiKit;

class LevelNote : public platform::Component {
public:
    static constexpr float kSize = 112.0f;

    // pressed(level) runs for a level that may be played.
    static LevelNote& Build(const UiKit& kit, platform::Node& parent, std::string name,
                            platform::Vec2 at, std::function<int()> levelUnlock,
                            std::function<void(int)> pressed);

    void SetLevel(int level);
    void Press();

    platform::NodeHandle imageActiveLevel, imageGray, button;
    platform::WeakRef<platform::Text> textNumberLevel;
    int currentLevel = 0;

private:
    std::function<int()> levelUnlock;
    std::function<void(int)> pressed;
};

}  // namespace tt::ui
