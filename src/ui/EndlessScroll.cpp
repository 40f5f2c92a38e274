/*
 * Shows a long list through a few row objects that are reused as it scrolls. Init makes the rows,
 * sizes the content for the whole list and listens to the scroll view; each scroll event then runs
 * Refresh, which moves rows between the ends through place. The deque order and the two indices
 * must change together: its front shows firstIndex and its back lastIndex.
 */
#include "ui/EndlessScroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"

namespace tt::ui {

using namespace platform;

// Fills rows straight away, so onFill has to be set before the call. It can be called again to
// change the count or position: the same template object keeps the row objects and refills them.
void EndlessScroll::Init(const RowTemplate& newTemplate, float height, int count, int startIndex) {
    auto* rect = node().getComponent<RectTransform>();
    container = rect;
    ScrollView* view = node().getComponent<ScrollView>();
    // The listener check keeps a repeated Init from subscribing twice. The weak reference lets an
    // event that arrives after this component is gone do nothing.
    if (view && listener < 0) {
        scrollView = view;
        WeakRef<EndlessScroll> self(this);
        listener = view->onValueChanged.addListener([self](Vec2) {
            if (EndlessScroll* s = self.get()) s->Refresh();
        });
    }
    Node* contentNode = node().childCount() > 0 ? node().child(0) : nullptr;
    if (!rect || !contentNode || height <= 0.0f) return;
    content = contentNode->handle();
    rowCount = std::max(0, count);
    rowHeight = height;

    // Templates are compared by address, so an equal copy still rebuilds the rows.
    if (rowTemplate != &newTemplate) {
        for (const NodeHandle& row : rows) {
            if (Node* n = row.get()) scene()->destroy(*n);
        }
        rows.clear();
        rowTemplate = &newTemplate;
        // A list 500 tall with rows of 120 gets 4 + 3 = 7 row objects.
        const int made = static_cast<int>(std::floor(rect->size().y / rowHeight)) + 3;
        for (int i = 0; i < made && newTemplate.build; ++i) {
            Node& row = newTemplate.build(*contentNode);
            if (auto* r = row.getComponent<RectTransform>()) {
                // Anchored to the content's top with a centred pivot, a row's y is its middle
                // measured from that top; place and distanceToCentre rely on this.
                r->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                r->setPivot({0.5f, 0.5f});
                r->setSizeDelta({0.0f, rowHeight});
            }
            rows.push_back(row.handle());
        }
    }

    // Every row object shows a row of the list: never an index past its end.
    const int made = static_cast<int>(rows.size());
    const int shown = std::min(made, rowCount);
    // With 7 row objects and 20 rows, a start of 18 becomes 13, showing 13 to 19. With no rows
    // lastIndex is -1 and order stays empty.
    firstIndex = std::clamp(startIndex, 0, std::max(0, rowCount - made));
    lastIndex = firstIndex + shown - 1;
    order.clear();
    for (int i = 0; i < made; ++i) {
        Node* row = rows[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        row->setActive(i < shown);
        if (i >= shown) continue;
        place(*row, firstIndex + i);
        order.push_back(row->handle());
    }
    topRow = order.empty() ? NodeHandle{} : order.front();
    bottomRow = order.empty() ? NodeHandle{} : order.back();

    if (auto* c = contentNode->getComponent<RectTransform>()) {
        c->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        c->setPivot({0.5f, 1.0f});
        c->setSizeDelta({0.0f, static_cast<float>(rowCount) * rowHeight + 1.0f});
        c->setAnchoredPosition({0.0f, static_cast<float>(firstIndex) * rowHeight});
    }
    if (view) view->stopMovement();
    // Spreads the spare rows to both sides of the view. With 7 rows of 120 in a view of 500, a
    // start of 5 first places 5 to 11; the back row is then 340 farther from the centre than the
    // front, so it moves up and the rows become 4 to 10.
    Refresh();
}

void EndlessScroll::place(Node& row, int index) {
    row.setName(std::to_string(index));
    if (auto* r = row.getComponent<RectTransform>())
        r->setAnchoredPosition({0.0f, -(static_cast<float>(index) + 0.5f) * rowHeight});
    ++fills;
    // Comes last, so the callback sees the row already named and in position.
    onFill(index, row);
}

float EndlessScroll::distanceToCentre(const Node& row) const {
    const auto* r = row.getComponent<RectTransform>();
    const Node* c = content.get();
    const auto* cr = c ? c->getComponent<RectTransform>() : nullptr;
    const RectTransform* list = container.get();
    // If the content or the list has no rectangle, every distance is 0 and Refresh moves nothing.
    if (!r || !cr || !list) return 0.0f;
    // In the content's space: the list's centre is half its height below the scrolled top.
    const float centre = -(cr->anchoredPosition().y + list->size().y / 2.0f);
    return std::abs(r->anchoredPosition().y - centre);
}

void EndlessScroll::Refresh() {
    if (order.empty() || rowHeight <= 0.0f) return;
    // A row moves only when the far end is more than a row farther than the near end, so a
    // view between two places does not send a row back and forth on every move.
    auto farther = [this](const NodeHandle& a, const NodeHandle& b) {
        const Node* na = a.get();
        const Node* nb = b.get();
        // A row object that no longer exists gives false, which ends the loop.
        return na && nb && distanceToCentre(*na) - distanceToCentre(*nb) > rowHeight;
    };
    // Loops because one scroll event can jump several rows. With the centre between the two ends,
    // each move cuts the difference by two row heights, from 340 to 100 in rows of 120, so the
    // loop below does not undo it.
    while (lastIndex < rowCount - 1 && farther(order.front(), order.back())) {
        NodeHandle moved = order.front();
        order.pop_front();
        order.push_back(moved);
        ++firstIndex;
        ++lastIndex;
        if (Node* n = moved.get()) place(*n, lastIndex);
    }
    while (firstIndex > 0 && farther(order.back(), order.front())) {
        NodeHandle moved = order.back();
        order.pop_back();
        order.push_front(moved);
        --firstIndex;
        --lastIndex;
        if (Node* n = moved.get()) place(*n, firstIndex);
    }
    topRow = order.front();
    bottomRow = order.back();
}

Node* EndlessScroll::RowAt(int index) const {
    // Covers the empty list too, as lastIndex is then -1.
    if (index < firstIndex || index > lastIndex) return nullptr;
    return order[static_cast<std::size_t>(index - firstIndex)].get();
}

}  // namespace tt::ui
