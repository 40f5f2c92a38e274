#include <algorithm>
#include <set>
#include <string>

#include "UiFixture.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "ui/EndlessScroll.h"

// The recycling list on a real scene: which rows it keeps, what they show, and how it keeps
// up with the scroll view moving.
namespace tt::ui::test {
namespace {

using namespace platform;

class EndlessScrollTest : public UiFixture {
protected:
    // A list of the given height (reference units) over the whole width.
    void makeList(float listHeight) {
        Node& list = ui->kit().node(ui->root(), "List", {0.5f, 0.5f}, {720, listHeight});
        scroll = &list.addComponent<ScrollView>();
        scroll->horizontal = false;
        list.addComponent<RectClip>();
        Node& content = app->scene().createNode("Content", &list);
        content.addComponent<RectTransform>();
        scroll->content = content.handle();
        endless = &list.addComponent<EndlessScroll>();
        endless->onFill = [this](int index, Node& row) { filled.push_back({index, &row}); };
        rowTemplate.build = [this](Node& parent) -> Node& {
            return ui->kit().node(parent, "Row", {0.5f, 1.0f}, {720, kRow});
        };
    }
    RectTransform& contentRect() { return *endless->content->getComponent<RectTransform>(); }
    // The indexes the row objects show, in view order.
    std::vector<int> shownIndexes() {
        std::vector<int> out;
        for (const NodeHandle& row : endless->rowsInOrder()) out.push_back(std::stoi(row->name()));
        return out;
    }
    // Scrolls by moving the content, as a drag does, and lets the list follow.
    void scrollTo(float y) {
        contentRect().setAnchoredPosition({0.0f, y});
        endless->Refresh();
    }

    static constexpr float kRow = 728.0f;
    ScrollView* scroll = nullptr;
    EndlessScroll* endless = nullptr;
    EndlessScroll::RowTemplate rowTemplate;
    std::vector<std::pair<int, Node*>> filled;
};

TEST_F(EndlessScrollTest, RowsStayWithinTheListWhateverItsLengthAndStart) {
    makeList(1000.0f);  // 1 + 3 = 4 row objects
    struct Case {
        int rowCount, startIndex;
        std::vector<int> shown;
    };
    // The view's top row is the start (within the list); one row above it waits too, so
    // the rows sit around the view.
    const Case cases[] = {
        {9999, -1, {0, 1, 2, 3}},
        {9999, 5, {4, 5, 6, 7}},
        {9999, 9998, {9994, 9995, 9996, 9997}},  // none past the end
        {9999, 9996, {9994, 9995, 9996, 9997}},
        {5, 3, {0, 1, 2, 3}},
        {4, 2, {0, 1, 2, 3}},
        {2, 1, {0, 1}},  // fewer rows than objects: the others hide
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowCount) + " rows from " + std::to_string(c.startIndex));
        filled.clear();
        endless->Init(rowTemplate, kRow, c.rowCount, c.startIndex);
        EXPECT_EQ(4u, endless->rows.size());
        EXPECT_EQ(c.shown, shownIndexes());
        for (const auto& [index, row] : filled) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, c.rowCount);
        }
        EXPECT_EQ(static_cast<float>(c.rowCount) * kRow + 1.0f, contentRect().sizeDelta().y);
        int active = 0;
        for (const NodeHandle& row : endless->rows) active += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(static_cast<int>(c.shown.size()), active);
        // Scrolled past either end, it still shows only rows of the list.
        scrollTo(static_cast<float>(c.rowCount + 10) * kRow);
        scrollTo(-5.0f * kRow);
        for (int index : shownIndexes()) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, c.rowCount);
        }
    }
}

TEST_F(EndlessScrollTest, AListTallerThanARowKeepsAsManyRowsAsCoverItPlusThree) {
    for (const auto& [height, rows] : {std::pair{700.0f, 3u}, {1110.0f, 4u}, {1500.0f, 5u}}) {
        SCOPED_TRACE(height);
        makeList(height);
        endless->Init(rowTemplate, kRow, 9999, 0);
        EXPECT_EQ(rows, endless->rows.size());
    }
}

TEST_F(EndlessScrollTest, ScrollingDownAndUpAgainAlwaysCoversTheViewAndRefillsOnlyNewRows) {
    const float height = 1110.0f;
    makeList(height);
    endless->Init(rowTemplate, kRow, 9999, 0);
    std::set<Node*> objects;
    for (const NodeHandle& row : endless->rows) objects.insert(row.get());
    auto covered = [&](float top) {
        // Every row that shows any part inside the view has its object there.
        const int first = static_cast<int>(top / kRow);
        const int last = std::min(9998, static_cast<int>((top + height) / kRow));
        for (int i = first; i <= last; ++i) {
            Node* row = endless->RowAt(i);
            if (!row) return false;
            if (row->getComponent<RectTransform>()->anchoredPosition().y !=
                -(static_cast<float>(i) + 0.5f) * kRow)
                return false;
        }
        return true;
    };
    int entered = 0;
    int previousFirst = endless->firstIndex;
    const float end = 40.0f * kRow;
    for (float top = 0.0f; top <= end; top += 23.0f) {  // a slow drag, a little each frame
        filled.clear();
        scrollTo(top);
        ASSERT_TRUE(covered(top)) << top;
        entered += endless->firstIndex - previousFirst;
        previousFirst = endless->firstIndex;
        EXPECT_LE(filled.size(), 1u) << top;
    }
    EXPECT_GT(entered, 35);
    // A fast fling back up: many rows in one move.
    scrollTo(2.0f * kRow);
    EXPECT_TRUE(covered(2.0f * kRow));
    // Standing still, or moving within a row, refills nothing.
    filled.clear();
    for (int i = 0; i < 10; ++i) scrollTo(2.0f * kRow + static_cast<float>(i % 3) * 40.0f);
    EXPECT_TRUE(filled.empty());
    // The same objects all along.
    for (const NodeHandle& row : endless->rows) EXPECT_TRUE(objects.contains(row.get()));
}

TEST_F(EndlessScrollTest, TheScrollViewsOwnMovesRefreshTheRows) {
    makeList(1000.0f);
    endless->Init(rowTemplate, kRow, 9999, 0);
    filled.clear();
    // A drag up the screen moves the content up: later rows come into view.
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FALSE(filled.empty());
    EXPECT_GT(endless->firstIndex, 4000);
    EXPECT_LT(endless->lastIndex, 9999);
}

}  // namespace
}  // namespace tt::ui::test
