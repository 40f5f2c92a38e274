#include <string>

#include "UiFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/LevelNote.h"
#include "ui/List_6_NoteLevel.h"
#include "ui/SelectLevelPanel.h"

// The level map on the real screens: where it opens, what each level shows and what a press
// on it starts.
namespace tt::ui::test {
namespace {

using namespace platform;

class LevelMap : public UiFixture {
protected:
    SelectLevelPanel& map() { return *ui->SelectLevelPanelUI(); }
    void openMap(int reached) {
        levelUnlock = reached;
        ui->ActiveSelectLevelPanel(false);
        ui->ActiveSelectLevelPanel(true);
        frames(1);
    }
    List_6_NoteLevel& row(int index) {
        Node* r = map().endlessScroll->RowAt(index);
        EXPECT_NE(nullptr, r) << index;
        return *r->getComponent<List_6_NoteLevel>();
    }
    LevelNote& note(int level) { return *row((level - 1) / 6).listNoteLevel[(level - 1) % 6]; }
};

TEST_F(LevelMap, OpensAtTheRowBeforeTheOneHoldingTheLevelReached) {
    for (const auto& [reached, top] :
         {std::pair{1, 0}, {5, 0}, {6, 0}, {11, 0}, {12, 1}, {13, 1}, {37, 5}, {59994, 9995}}) {
        SCOPED_TRACE(reached);
        openMap(reached);
        // The view's top row, and the rows it keeps never past the 9999th.
        const auto* content = map().endlessScroll->content->getComponent<RectTransform>();
        EXPECT_FLOAT_EQ(static_cast<float>(top) * SelectLevelPanel::SIZE_Y_6_NOTE,
                        content->anchoredPosition().y);
        EXPECT_NE(nullptr, map().endlessScroll->RowAt(top));
        EXPECT_LE(map().endlessScroll->lastIndex, SelectLevelPanel::kRowCount - 1);
        EXPECT_EQ(SelectLevelPanel::kRowCount, map().endlessScroll->rowCount);
    }
}

TEST_F(LevelMap, TheReachedLevelIsLitLaterOnesGreyAndEachRowHoldsSixInOrder) {
    openMap(37);
    for (int level = 31; level <= 42; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(level, note(level).currentLevel);
        EXPECT_EQ(std::to_string(level), textOf(note(level).textNumberLevel));
        EXPECT_EQ(level == 37, note(level).imageActiveLevel->activeSelf());
        EXPECT_EQ(level > 37, note(level).imageGray->activeSelf());
    }
    // The path comes in from the row above on every row but the first.
    EXPECT_TRUE(row(5).imageBGLast->activeSelf());
    EXPECT_TRUE(row(5).imageBGFirst->activeSelf());
    openMap(3);
    EXPECT_FALSE(row(0).imageBGLast->activeSelf());
    EXPECT_TRUE(row(0).imageBGFirst->activeSelf());
    EXPECT_TRUE(row(1).imageBGLast->activeSelf());
}

TEST_F(LevelMap, AnEarlierLevelReplaysBehindTheFadeAndALaterOneDoesNothing) {
    rules.text = "1122;2211;----;----";
    data->numberRestartCache = 2;
    openMap(37);
    ASSERT_TRUE(note(38).button->getComponent<Button>()->click());  // above the reached level
    seconds(1.0f);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(ui->IsShown("SelectLevelPanel"));

    openMap(7);
    ASSERT_TRUE(note(3).button->getComponent<Button>()->click());
    EXPECT_TRUE(played.empty());  // at the fade's black moment
    seconds(1.0f);
    EXPECT_EQ(std::vector<int>{3}, played);
    EXPECT_EQ(2, data->numberRestartCache);  // a replay keeps the restarts
    EXPECT_FALSE(ui->IsShown("SelectLevelPanel"));
    EXPECT_FALSE(ui->IsShown("HomePanel"));
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
}

TEST_F(LevelMap, TheCloseButtonLeavesHomeAsItWas) {
    openMap(7);
    ASSERT_TRUE(ui->IsShown("HomePanel"));
    ASSERT_TRUE(click(map().node(), "ButtonX"));
    EXPECT_FALSE(ui->IsShown("SelectLevelPanel"));
    EXPECT_TRUE(ui->IsShown("HomePanel"));
    // Opened again it recycles the same rows.
    const auto rows = map().endlessScroll->rows.size();
    openMap(40);
    EXPECT_EQ(rows, map().endlessScroll->rows.size());
    EXPECT_EQ(1, ui->buildCount("SelectLevelPanel"));
}

}  // namespace
}  // namespace tt::ui::test
