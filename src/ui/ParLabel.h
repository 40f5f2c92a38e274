#pragma once

// The par line of a victory screen, "{moves} moves · best {par}": filled each time its screen
// opens, empty when the par switch is off or the level has none.

#include <string_view>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"

namespace tt::ui {

class UIManager;
struct Comfort;

class ParLabel : public platform::Component {
public:
    explicit ParLabel(const Comfort& comfort) : comfort(comfort) {}
    // Adds the line to a victory screen, above its bottom buttons (a panel without a
    // builder gets none).
    static ParLabel* Attach(UIManager& ui, std::string_view panel, const Comfort& comfort);

    platform::WeakRef<platform::Text> text;

protected:
    void onEnable() override;

private:
    const Comfort& comfort;
};

}  // namespace tt::ui
