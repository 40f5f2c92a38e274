#pragma once

// The level editor screen: a palette of colours, tubes filled by dragging colour balls onto
// their units, a capacity slider, the level files of one folder, the editor's solver with its
// replay, and a test play of the board in the game's level screen (run by the app).
//
// Layout (720x1280 canvas, from the top-left, y down):
//   toolbar buttons at y 90, palette slots of 85 px from (20, 180), the capacity slider at
//   y 370, the search speed at y 430, tube slots of 100 px from (20, 500).
// The positions are public constants so that scripts and tests can aim at them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/Texture.h"

#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/PointerEvents.h"
#include "tools/editor/EditorBoard.h"
#include "tools/editor/EditorSolver.h"
#include "tools/editor/LevelFolder.h"
#include "tools/editor/SolutionReplay.h"

namespace tt::platform {
class Button;
class InputField;
class Node;
class Scene;
class Slider;
class Text;
class Image;
}  // namespace tt::platform

namespace tt::tools {

class LevelEditor;

namespace layout {
inline constexpr float kToolbarY = 90, kToolbarH = 70;
inline constexpr float kToolbarX[] = {20, 160, 300, 440, 580};  // Solve Play Save Load Delete
inline constexpr float kToolbarW = 120;
inline constexpr float kPaletteX = 20, kPaletteY = 180, kPaletteStep = 85, kSampleSize = 75;
inline constexpr int kPalettePerRow = 8;
inline constexpr float kSliderX = 250, kSliderY = 370, kSliderW = 440, kSliderH = 44;
inline constexpr float kSpeedX = 20, kSpeedY = 430, kSpeedW = 420, kSpeedH = 52;
inline constexpr float kTubesX = 20, kTubesY = 500, kTubeStep = 100, kTubeW = 90;
inline constexpr float kTubesHeight = 760;  // room for every row of tubes
inline constexpr int kTubesPerRow = 7;
inline constexpr float kTubeButtonH = 44;  // the add-unit button on top, fill and delete below
}  // namespace layout

// --- palette ---------------------------------------------------------------------------

// Base of the editor's lists: its elements in order, then an add button.
class ContainerManager : public platform::Component {
public:
    void AddElement();
    // Lays the elements (and the add button after them) out again.
    virtual void SnapElements() = 0;
    void DeleteElement(int index);
    void OnWindowResize() { SnapElements(); }

protected:
    explicit ContainerManager(LevelEditor& editor) : editor(&editor) {}
    virtual void createElement() = 0;
    virtual void deleteElement(int index) = 0;
    LevelEditor* editor;
};

// One palette colour; its ID is its position in the palette.
class ColorSample : public platform::Component {
public:
    ColorSample(LevelEditor& editor, int id) : editor(&editor), id(id) {}
    int ID() const { return id; }

private:
    LevelEditor* editor;
    int id;
};

class ColorContainer : public ContainerManager {
public:
    explicit ColorContainer(LevelEditor& editor) : ContainerManager(editor) {}
    void SnapElements() override;
    std::vector<ColorSampleData> GetData() const;
    void RequestcolorChange(int id);
    void PickColor();
    void CancelColorPick();
    int lastPickedSample = -1;

protected:
    void createElement() override;
    void deleteElement(int index) override;
};

// Our own colour picker: hue, saturation and value sliders and a hex field.
class ColorPicker : public platform::Component {
public:
    explicit ColorPicker(LevelEditor& editor) : editor(&editor) {}
    void Open(platform::Colour colour);
    platform::Colour colour() const { return current; }
    // "#RRGGBB"; false (nothing changes) for other text.
    bool SetHex(const std::string& hex);
    void SetHsv(float h, float s, float v);
    float hue = 0, saturation = 0, value = 1;

    void Build(platform::Node& panel);

private:
    void show();
    LevelEditor* editor;
    platform::Colour current;
    platform::NodeHandle preview, hexText;
    platform::Slider* sliders[3] = {nullptr, nullptr, nullptr};
    platform::InputField* hexField = nullptr;
    bool syncing = false;
};

// Drag source on samples and units: a ball of the colour follows the finger and, dropped on
// a unit, gives it that colour (on a tube's add-unit button it adds a unit).
class ColorBallSpawner : public platform::Component, public platform::DragHandler {
public:
    ColorBallSpawner(LevelEditor& editor, int sample) : editor(&editor), sample(sample) {}
    void onBeginDrag(platform::PointerEvent& e) override;
    void onDrag(platform::PointerEvent& e) override;
    void onEndDrag(platform::PointerEvent& e) override;

private:
    LevelEditor* editor;
    int sample;
    platform::NodeHandle ball;
};

class ColorBall : public platform::Component {
public:
    explicit ColorBall(int source) : source(source) {}
    int source;
};

// --- tubes -----------------------------------------------------------------------------

class BeakerContent : public platform::Component {
public:
    BeakerContent(int tube, int unit, int colorSource)
        : tube(tube), unit(unit), colorSource(colorSource) {}
    int tube, unit, colorSource;
};

class BeakerUI : public platform::Component {
public:
    BeakerUI(LevelEditor& editor, int tube) : editor(&editor), tube(tube) {}
    void AddColor();
    void AddColor(int sample);
    void Fill();
    void Delete();
    int index() const { return tube; }

private:
    LevelEditor* editor;
    int tube;
};

class BeakerContainer : public ContainerManager {
public:
    explicit BeakerContainer(LevelEditor& editor) : ContainerManager(editor) {}
    void SnapElements() override;
    // The tube at a screen point's slot, for tests; -1 if none.
    static platform::Vec2 TubeTopLeft(int index, int tubes);
    static float TubeHeight(int tubes);

protected:
    void createElement() override;
    void deleteElement(int index) override;
};

class CapacitySlider : public platform::Component {
public:
    explicit CapacitySlider(LevelEditor& editor) : editor(&editor) {}
    void Build(platform::Node& node);
    void Show(int capacity);
    platform::Slider* slider = nullptr;

private:
    LevelEditor* editor;
    platform::NodeHandle txtValue;
};

// --- messages, files -------------------------------------------------------------------

class DialogHUD : public platform::Component {
public:
    void Build(platform::Node& node);
    void Display(const std::string& message, const std::string& buttonText);
    void Display(const std::string& message, const std::string& buttonText,
                 std::function<void()> handler);
    void DisplaySolutionState(std::size_t processed, std::size_t pending, float elapsedSeconds);
    void OnButtonClicked();
    bool shown() const;
    const std::string& message() const { return shownMessage; }
    const std::string& stateCount() const { return shownCount; }
    // Every message shown, as it is shown (the app prints them for designers' terminals).
    std::function<void(const std::string&)> onMessage;

private:
    platform::NodeHandle boxNode, txtMessage, txtButton, txtStateCount;
    std::function<void()> onDialogButtonClicked;
    std::string shownMessage, shownCount;
};

class ScrollListButton : public platform::Component, public platform::PointerDownHandler {
public:
    ScrollListButton(std::string fileName, std::function<void(ScrollListButton&)> onSelect)
        : fileName(std::move(fileName)), onSelect(std::move(onSelect)) {}
    void onPointerDown(platform::PointerEvent& e) override;
    void Click();
    void SetSelected(bool on);
    std::string fileName;
    bool isSelected = false;
    platform::Colour normal = platform::Colour::fromBytes(255, 248, 232);
    platform::Colour highlighted = platform::Colour::fromBytes(250, 222, 170);
    platform::Colour selected = platform::Colour::fromBytes(232, 168, 84);

private:
    std::function<void(ScrollListButton&)> onSelect;
};

class FileContainer : public platform::Component {
public:
    static constexpr float kEntryH = 56;
    void Build(platform::Node& node);
    void Display(const std::vector<std::string>& names);
    std::string SelectedItem() const;
    void Select(ScrollListButton& button);
    void Deselect();
    void DeleteSelectedElement();
    void ResetContents();
    std::vector<std::string> names() const;
    std::function<void()> onElementSelected;

private:
    platform::NodeHandle content;
    platform::NodeHandle lastSelected;
};

class SaveSystem : public platform::Component {
public:
    enum class Dialog { None, Save, Load, Delete };
    SaveSystem(LevelEditor& editor, LevelFolder folder)
        : editor(&editor), folder(std::move(folder)) {}
    void Build(platform::Node& node);
    void DisplaySaveDialog();
    void DisplayLoadDialog();
    void DisplayDeleteDialog();
    void OnSavePressed();
    void OnLoadPressed();
    void OnDeletePressed();
    void OnCancelPressed();
    // The game's hint search on the board as it would be saved: its verdict and how long it took.
    void Calculate();
    Dialog open() const { return dialog; }
    const LevelFolder& levels() const { return folder; }
    FileContainer* files = nullptr;
    platform::InputField* nameField = nullptr;

private:
    void display(Dialog which);
    LevelEditor* editor;
    LevelFolder folder;
    Dialog dialog = Dialog::None;
    platform::NodeHandle boxNode, actionButton, title, typed;
};

// --- solver and replay -----------------------------------------------------------------

class Solver : public platform::Component {
public:
    explicit Solver(LevelEditor& editor) : editor(&editor) {}
    void Begin();
    void Cancel();
    bool searching() const { return search && search->status() == EditorSearch::Status::Running; }
    // States expanded per frame: 1, or the faster setting for large boards.
    int statesPerFrame = 1;
    static constexpr int kFastStatesPerFrame = 500;
    const EditorSearch* current() const { return search.get(); }

protected:
    void update() override;

private:
    LevelEditor* editor;
    std::unique_ptr<EditorSearch> search;
    float elapsed = 0;
};

class ViewonlyBeaker : public platform::Component {
public:
    explicit ViewonlyBeaker(int id) : id(id) {}
    int id;
};
class ViewOnlyBeakerContent : public platform::Component {};

class SolutionDisplayer : public platform::Component {
public:
    explicit SolutionDisplayer(LevelEditor& editor) : editor(&editor) {}
    void Build(platform::Node& node);
    void Initialize(const std::vector<std::vector<int>>& tubes, std::vector<ActionSort> actions);
    void OnNextButtonclicked();
    void OnPreviousButtonClicked();
    void OnBackButtonPressed();
    const SolutionReplay& replay() const { return steps; }

private:
    void redraw();
    LevelEditor* editor;
    SolutionReplay steps;
    platform::NodeHandle tubesArea, txtStep, txtDescription, btnNext, btnPrevious;
};

// --- the screen ------------------------------------------------------------------------

struct LevelEditorOptions {
    std::filesystem::path levelsDir;
    // The game's colours in code order; the palette starts as this table.
    std::vector<platform::Colour> gameColours;
    // Opens the board in the game's level screen; unset hides the Play button.
    std::function<void(const std::string& levelText)> testPlay;
    // The colour-blind symbols by colour code (white shapes), drawn on the units when the
    // player's switch is on; empty: none.
    std::vector<platform::TexturePtr> symbols;
};

class LevelEditor {
public:
    LevelEditor(platform::Scene& scene, LevelEditorOptions options);
    ~LevelEditor();
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    EditorBoard& board() { return model; }
    platform::Scene& scene() { return *scenePtr; }
    platform::Node& root() { return *rootNode; }
    ColorContainer& colours() { return *colourContainer; }
    BeakerContainer& beakers() { return *beakerContainer; }
    ColorPicker& picker() { return *colourPicker; }
    CapacitySlider& capacity() { return *capacitySlider; }
    DialogHUD& dialog() { return *dialogHud; }
    SaveSystem& files() { return *saveSystem; }
    Solver& solver() { return *editorSolver; }
    SolutionDisplayer& solution() { return *solutionDisplayer; }

    // Redraws the palette and the tubes from the board.
    void Refresh();
    // The palette colour of a position (grey for an unknown one).
    platform::Colour ColourOf(int sample) const;
    // The colour-blind symbol of a colour code on a unit w x h (none when switched off).
    void AddSymbol(platform::Node& unit, int sample, float w, float h) const;
    // The editing screen (go_initializer) and the solution screen take turns.
    void ShowEditing(bool on);
    void ShowSolution(bool on);
    // The whole editor, hidden during a test play.
    void SetVisible(bool on);
    void TestPlay();
    void ToggleSpeed();
    platform::Node& dragLayer() { return *dragNode; }
    platform::Node& pickerPanel() { return *pickerNode; }

private:
    platform::Scene* scenePtr;
    LevelEditorOptions options;
    EditorBoard model;
    platform::Node* rootNode = nullptr;
    platform::Node* editingNode = nullptr;
    platform::Node* solutionNode = nullptr;
    platform::Node* pickerNode = nullptr;
    platform::Node* dragNode = nullptr;
    platform::Node* speedButton = nullptr;
    ColorContainer* colourContainer = nullptr;
    BeakerContainer* beakerContainer = nullptr;
    ColorPicker* colourPicker = nullptr;
    CapacitySlider* capacitySlider = nullptr;
    DialogHUD* dialogHud = nullptr;
    SaveSystem* saveSystem = nullptr;
    Solver* editorSolver = nullptr;
    SolutionDisplayer* solutionDisplayer = nullptr;
};

}  // namespace tt::tools
