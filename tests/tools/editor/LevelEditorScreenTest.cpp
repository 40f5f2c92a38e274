/*
 * Drives the level editor on a headless application by calling the handlers behind its buttons,
 * then reads back the dialog text, the board and which screen nodes are active. The fixture builds
 * the application first and the editor on its scene. Searches advance only while the tests step
 * frames, so a test picks the moment at which it looks at a running search. File dialogs work on a
 * levels folder inside a temporary directory, which the tests fill beforehand.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "support/TempDir.h"
#include "tools/editor/LevelEditor.h"

namespace tt::tools {
namespace {

namespace fs = std::filesystem;

// The editor on a real headless app; actions go through the screen's own components.
class EditorScreen : public ::testing::Test {
protected:
    // The order matters: the editor is built on the scene of an application that has already
    // started. The four colours become the palette and run from (0, 0.5, 1) to (0.75, 0.5, 0.25),
    // so palette positions 0 to 3 are valid in the boards below.
    void SetUp() override {
        platform::AppOptions options;
        options.headless = true;
        options.fixedStep = true;
        app = std::make_unique<platform::Application>(options);
        ASSERT_TRUE(app->start()) << app->error();
        LevelEditorOptions editorOptions;
        editorOptions.levelsDir = dir / "levels";
        for (int i = 0; i < 4; ++i) {
            editorOptions.gameColours.push_back(platform::Colour(i / 4.0f, 0.5f, 1 - i / 4.0f));
        }
        editor = std::make_unique<LevelEditor>(app->scene(), editorOptions);
        editor->dialog().onMessage = [this](const std::string& m) { messages.push_back(m); };
    }
    // The editor goes first because it was built on the application's scene. Resetting it here
    // also means its message callback, which captures the fixture, is gone before the messages
    // vector is destroyed.
    void TearDown() override {
        editor.reset();
        app.reset();
    }
    // Moves the application on by exactly n steps; the search tests count expanded states against
    // this number.
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step();
    }
    // Creates the folder first, since an output stream does not create missing directories. The
    // temporary stream closes at the end of its statement, so the text is on disk when the editor
    // lists the folder.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "levels" / (name + ".txt")) << text;
    }

    // Declared first and so destroyed last, after everything that may still use files in it.
    test::TempDir dir;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<LevelEditor> editor;
    std::vector<std::string> messages;
};

TEST_F(EditorScreen, AFinalBoardIsSaidToBeSo) {
    // Both tubes are full with one colour at capacity 2, so there is nothing to search. The answer
    // is expected straight from Begin, without a single frame.
    editor->board().Set({{1, 1}, {2, 2}}, 2);
    editor->solver().Begin();
    EXPECT_EQ("This state is already final.", editor->dialog().message());
    EXPECT_FALSE(editor->solver().searching());
}

TEST_F(EditorScreen, CancelStopsTheSearchAndKeepsTheEditingScreen) {
    // The board has to need more than three states, or the search would end by itself before the
    // cancel below.
    ASSERT_TRUE(editor->board().LoadText("0123;1230;2301;3012;;").ok);
    editor->solver().Begin();
    EXPECT_EQ("Calculating . . .", editor->dialog().message());
    frames(3);
    EXPECT_EQ(3u, editor->solver().current()->processed());  // one state a frame
    EXPECT_NE(std::string::npos, editor->dialog().stateCount().find("Processed 3 states."));
    // Two more frames follow before the checks, so the cancelled status must also hold once the
    // application has moved on.
    editor->dialog().OnButtonClicked();  // the box's Cancel
    frames(2);
    EXPECT_FALSE(editor->solver().searching());
    EXPECT_FALSE(editor->dialog().shown());
    EXPECT_EQ(EditorSearch::Status::Cancelled, editor->solver().current()->status());
    EXPECT_TRUE(editor->root().find("Editing")->activeSelf());
    EXPECT_FALSE(editor->root().find("SolutionDisplayer")->activeSelf());
}

TEST_F(EditorScreen, TheFasterSettingExpandsManyStatesAFrame) {
    ASSERT_TRUE(editor->board().LoadText("0123;1230;2301;3012;;").ok);
    // The setting is changed before the search begins. At the default speed one frame would leave
    // the count at exactly 1, so anything above it shows the change took effect.
    editor->ToggleSpeed();
    editor->solver().Begin();
    frames(1);
    EXPECT_GT(editor->solver().current()->processed(), 1u);
}

TEST_F(EditorScreen, ASolvedBoardOpensItsReplay) {
    // Two alternating colours and two empty tubes make a small search. At one state a frame, 200
    // frames leave room for 200 states, which has to cover the search and the switch to the
    // replay.
    editor->board().Set({{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}}, 4);
    editor->solver().Begin();
    frames(200);
    EXPECT_EQ("Success", editor->dialog().message());
    EXPECT_FALSE(editor->root().find("Editing")->activeSelf());
    EXPECT_TRUE(editor->root().find("SolutionDisplayer")->activeSelf());
    EXPECT_EQ(0, editor->solution().replay().currentStep());
    editor->solution().OnBackButtonPressed();
    EXPECT_TRUE(editor->root().find("Editing")->activeSelf());
}

TEST_F(EditorScreen, AFileThatCannotBeDeletedStaysListed) {
    write("keep", "01;10");
    editor->files().DisplayDeleteDialog();
    ASSERT_EQ((std::vector<std::string>{"keep"}), editor->files().files->names());
    // The file goes away behind the editor's back and a folder takes its name.
    fs::remove(dir / "levels" / "keep.txt");
    // std::filesystem::remove can delete an empty folder, so a delete by path alone could succeed
    // here. The test expects a refusal, and the folder must still be there under its listed name.
    fs::create_directory(dir / "levels" / "keep.txt");
    // Entries are numbered from 0 in list order, so with a single file this is "keep".
    platform::Node* entry = editor->root().findInDescendants("Entry0");
    ASSERT_NE(nullptr, entry);
    entry->getComponent<ScrollListButton>()->Click();
    EXPECT_EQ("keep", editor->files().files->SelectedItem());
    editor->files().OnDeletePressed();
    EXPECT_NE(std::string::npos, editor->dialog().message().find("Couldn't delete")) << editor->dialog().message();
    EXPECT_EQ((std::vector<std::string>{"keep"}), editor->files().files->names());
}

TEST_F(EditorScreen, PickingAFileClearsTheTypedNameAndSavingUsesIt) {
    write("old", "01;10");
    editor->board().Set({{0, 1}, {1, 0}}, 2);
    editor->files().DisplaySaveDialog();
    // The name is typed before the entry is clicked, so an empty field afterwards can only come
    // from the click.
    editor->files().nameField->setText("typed");
    editor->root().findInDescendants("Entry0")->getComponent<ScrollListButton>()->Click();
    EXPECT_EQ("", editor->files().nameField->text());
    editor->files().OnSavePressed();  // replaces the selected file
    EXPECT_EQ("Saved.", editor->dialog().message());
    // Reading one line drops the line end, so the comparison covers just the level text.
    std::ifstream in(dir / "levels" / "old.txt");
    std::string saved;
    std::getline(in, saved);
    EXPECT_EQ("01;10", saved);
    EXPECT_EQ(SaveSystem::Dialog::None, editor->files().open());
}

TEST_F(EditorScreen, AFailedLoadLeavesTheBoard) {
    // The text holds an x where a colour code belongs, so the file is listed and can be picked but
    // does not parse.
    write("broken", "0x;x0");
    editor->board().Set({{0, 1}, {1, 0}}, 2);
    editor->files().DisplayLoadDialog();
    editor->root().findInDescendants("Entry0")->getComponent<ScrollListButton>()->Click();
    editor->files().OnLoadPressed();
    // A position of 0 means the message starts with this sentence; details may follow it.
    EXPECT_EQ(0u, editor->dialog().message().find(
                      "Couldn't load the configuration (beakers) from the given file."));
    EXPECT_EQ((std::vector<std::vector<int>>{{0, 1}, {1, 0}}), editor->board().tubes());
    // The four colours given in SetUp are still the palette, so the failed load replaced neither
    // tubes nor colours.
    EXPECT_EQ(4u, editor->board().palette().size());
}

TEST_F(EditorScreen, ThePickerTakesHexAndHueSaturationValue) {
    // Position 2 is remembered while the panel is open: PickColor takes no argument, yet the new
    // colour ends up in palette entry 2.
    editor->colours().RequestcolorChange(2);
    EXPECT_TRUE(editor->pickerPanel().activeSelf());
    ColorPicker& picker = editor->picker();
    // Five digits are no full colour, so the text is refused.
    EXPECT_FALSE(picker.SetHex("#12345"));
    ASSERT_TRUE(picker.SetHex("#FF0000"));
    EXPECT_FLOAT_EQ(0.0f, picker.hue);
    EXPECT_FLOAT_EQ(1.0f, picker.saturation);
    // Hue is a fraction of the full circle: 1/3 is 120 degrees, which is pure green at full
    // saturation and value.
    picker.SetHsv(1.0f / 3, 1, 1);  // green
    EXPECT_FLOAT_EQ(1.0f, picker.colour().g);
    EXPECT_FLOAT_EQ(0.0f, picker.colour().r);
    editor->colours().PickColor();
    EXPECT_FALSE(editor->pickerPanel().activeSelf());
    EXPECT_FLOAT_EQ(1.0f, editor->board().palette()[2].g);
    EXPECT_FLOAT_EQ(0.0f, editor->board().palette()[2].r);
}

TEST_F(EditorScreen, TheHintCheckRunsTheGameSearch) {
    // Three pours are the least here: the top of one tube goes to the empty tube, the other tube's
    // top then joins its own colour, and the last two single units are put together.
    editor->board().Set({{0, 1}, {1, 0}, {}}, 2);
    editor->files().Calculate();
    EXPECT_EQ(0u, editor->dialog().message().find("Hint search: solved in 3 moves, "))
        << editor->dialog().message();
    // A board without tubes gets its own message instead of a search result.
    editor->board().Set({}, 2);
    editor->files().Calculate();
    EXPECT_EQ("The hint search needs a board the game can load.", editor->dialog().message());
}

TEST_F(EditorScreen, TheCapacitySliderTrimsTheTubes) {
    editor->board().Set({{0, 1, 2, 3}, {3, 2}}, 4);
    editor->Refresh();
    // Setting the slider has to reach the board by itself, as no other call follows. Going from 4
    // to 3 cuts the last unit of the full tube, while the tube of two units already fits and stays
    // whole.
    editor->capacity().slider->setValue(3);
    EXPECT_EQ(3, editor->board().capacity());
    EXPECT_EQ((std::vector<std::vector<int>>{{0, 1, 2}, {3, 2}}), editor->board().tubes());
}

}  // namespace
}  // namespace tt::tools
