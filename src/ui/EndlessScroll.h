#pragma once

// A vertical list of rowCount rows, each rowHeight tall, that keeps only as many row objects
// as cover its height plus three: as the list scrolls, the row leaving at one end moves to the
// other and is filled again (onFill) with the index it now shows. Sits on the scroll view's
// node; the scroll view's first child is the content.

#include <deque>
#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {
class Node;
class ScrollView;
class RectTransform;
}  // namespace tt::platform

namespace tt::ui {

class EndlessScroll : public platform::Component {
public:
    // How one row object is made (our rows carry button callbacks, so they are built, not
    // copied). A new template replaces the rows made from the previous one.
    struct RowTemplate {
        std::function<platform::Node&(platform::Node& parent)> build;
    };

    void Init(const RowTemplate& rowTemplate, float rowHeight, int rowCount, int startIndex);
    // Moves rows from the far end to the near end until they are centred on the view.
    void Refresh();
    // The row object showing index, or null.
    platform::Node* RowAt(int index) const;
    // The rows in view order, top first.
    const std::deque<platform::NodeHandle>& rowsInOrder() const { return order; }

    std::function<void(int index, platform::Node& row)> onFill = [](int, platform::Node&) {};
    platform::WeakRef<platform::ScrollView> scrollView;
    platform::NodeHandle content;
    platform::WeakRef<platform::RectTransform> container;
    const RowTemplate* rowTemplate = nullptr;
    std::vector<platform::NodeHandle> rows;  // in creation order
    platform::NodeHandle topRow, bottomRow;
    float rowHeight = 0.0f;
    int firstIndex = 0;
    int lastIndex = -1;
    int rowCount = 0;
    int fills = 0;  // rows filled so far (a moved row counts once)

private:
    void place(platform::Node& row, int index);
    float distanceToCentre(const platform::Node& row) const;

    std::deque<platform::NodeHandle> order;
    int listener = -1;
};

}  // namespace tt::ui
