#pragma once

// One row of the level map: six levels on a winding path, with the path's pieces that join
// it to the row above (imageBGLast) and to the row below (imageBGFirst).

#include <array>
#include <functional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class LevelNote;
class UiKit;

class List_6_NoteLevel : public platform::Component {
public:
    static constexpr float kHeight = 728.0f;

    static List_6_NoteLevel& Build(const UiKit& kit, platform::Node& parent,
                                   std::function<int()> levelUnlock,
                                   std::function<void(int)> pressed);

    // −1: the first row (no piece above it); 1: the last (no piece below); 0: between.
    void SetBG(int first_center_last);

    std::array<LevelNote*, 6> listNoteLevel{};
    platform::NodeHandle imageBGFirst, imageBGLast;
};

}  // namespace tt::ui
