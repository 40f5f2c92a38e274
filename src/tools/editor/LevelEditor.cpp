/*
 * Draws the level editor and turns taps, drags and typing into changes of one EditorBoard. A
 * change goes to the board first; LevelEditor::Refresh then throws the palette and tube nodes away
 * and rebuilds them from it. Components reach each other through the LevelEditor they were given.
 * Solver runs an EditorSearch a few states per frame and hands the moves to SolutionDisplayer,
 * which replaces the editing view until Back is pressed. SaveSystem moves the board to and from
 * files as text, and the same text feeds the game's loader for test play and the hint check.
 */
#include "tools/editor/LevelEditor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/HintSolver.h"
#include "core/LevelLoader.h"
#include "device/screen/WindowResizeChecker.h"
#include "platform/engine/render/ColourSymbols.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Slider.h"
#include "tools/LevelCodes.h"
#include "tools/editor/EditorWidgets.h"

namespace tt::tools {

using namespace platform;
using namespace widgets;

namespace {

constexpr int kSortingOrder = 50;

// Removes every child of a node now (they are hidden at once and freed at the frame's end).
void clearChildren(Node& node) {
    // The children are collected first, so destroying them can't disturb the walk over the child
    // list. Freeing them late matters too: a button's own callback may rebuild the list that the
    // button sits in.
    std::vector<Node*> children;
    for (std::size_t i = 0; i < node.childCount(); ++i) children.push_back(node.child(i));
    for (Node* child : children) {
        child->setActive(false);
        child->destroy();
    }
}

// Null when the node is gone or has no Text, which makes setText below a silent no-op in both
// cases.
Text* textOf(const NodeHandle& handle) {
    Node* n = handle.get();
    return n ? n->getComponent<Text>() : nullptr;
}

void setText(const NodeHandle& handle, std::string value) {
    if (Text* t = textOf(handle)) t->setText(std::move(value));
}

// The root's current width in canvas units; 720, the design width, when it has no rect.
float tubesAreaWidth(Node& root) {
    auto* rect = root.getComponent<RectTransform>();
    return rect ? rect->size().x : 720.0f;
}

int tubesPerRow(Node& root) {
    const float width = tubesAreaWidth(root);
    // The cast drops a partly visible column, and the floor of 1 keeps the result usable as a
    // divisor in a very narrow window.
    return std::max(1, static_cast<int>((width - layout::kTubesX) / layout::kTubeStep));
}

// Hue, saturation and value in 0..1 to an opaque colour. A negative hue counts as 0 and hue 1
// wraps to 0, so both ends are red. The hue is scaled to six sectors: (0.5, 1, 1) gives sector 3
// with f = 0, so p = 0, q = 1 and the result is (0, 1, 1), cyan.
Colour fromHsv(float h, float s, float v) {
    h = std::fmod(std::max(0.0f, h), 1.0f) * 6.0f;
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

// The reverse of fromHsv, apart from alpha, which is dropped. Black has v = 0, where the division
// for s is skipped.
void toHsv(Colour c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    v = mx;
    const float d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    // A grey has no hue, so it reports 0, and dividing by d below would fail.
    if (d <= 0) {
        h = 0;
        return;
    }
    // The largest channel chooses the pair of sectors. With red largest the difference can be
    // negative, so 6 is added before the wrap: (1, 0, 0.5) gives -0.5 + 6 = 5.5, and 5.5 / 6 is
    // about 0.917.
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f) / 6.0f;
    else if (mx == c.g)
        h = ((c.b - c.r) / d + 2.0f) / 6.0f;
    else
        h = ((c.r - c.g) / d + 4.0f) / 6.0f;
}

std::string hexOf(Colour c) {
    // Exactly "#", six digits and the terminating zero.
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", Colour::toByte(c.r), Colour::toByte(c.g),
                  Colour::toByte(c.b));
    return out;
}

// Takes six hex digits in either case, with or without a leading "#"; anything else, including a
// half-typed value, gives nullopt.
std::optional<Colour> parseHex(const std::string& text) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6) return std::nullopt;
    unsigned value = 0;
    for (char c : s) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    // The casts keep the low byte of each shift: "#FF8000" reads as 0xFF8000 and splits into 255,
    // 128 and 0.
    return Colour::fromBytes(static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value));
}

std::string hms(float seconds) {
    // Fractions of a second are dropped: 3725.9 becomes 3725 and prints as 01:02:05.
    const int total = static_cast<int>(seconds);
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    return out;
}

}  // namespace

// --- containers ------------------------------------------------------------------------

void ContainerManager::AddElement() {
    // The subclass changes the board and the refresh redraws from it. It runs even when the board
    // refused, so subclasses report the refusal themselves and needn't redraw.
    createElement();
    editor->Refresh();
}

void ContainerManager::DeleteElement(int index) {
    deleteElement(index);
    editor->Refresh();
}

// --- palette ---------------------------------------------------------------------------

void ColorContainer::createElement() {
    const Colour c = Colour::fromBytes(200, 200, 200);
    // The new sample starts as light grey, to be recoloured through the picker.
    const EditorResult added = editor->board().AddSample({0, c.r, c.g, c.b, c.a});
    if (!added.ok) editor->dialog().Display(added.message, "Close");
}

void ColorContainer::deleteElement(int index) {
    editor->board().DeleteSample(index);
}

std::vector<ColorSampleData> ColorContainer::GetData() const {
    return editor->board().palette();
}

// Rebuilds the palette grid from the board, left to right and then down. A sample's position in
// the palette is also its id, so deleting one can renumber the others and old nodes must not be
// kept.
void ColorContainer::SnapElements() {
    Node& area = node();
    clearChildren(area);
    const auto& palette = editor->board().palette();
    const std::size_t slots = palette.size() + 1;  // the add button is the last element
    for (std::size_t i = 0; i < slots; ++i) {
        const float x = layout::kPaletteStep * static_cast<float>(i % layout::kPalettePerRow);
        const float y = layout::kPaletteStep * static_cast<float>(i / layout::kPalettePerRow);
        if (i == palette.size()) {
            // A full palette has no add button.
            if (palette.size() < static_cast<std::size_t>(kMaxColours)) {
                button(area, "AddColour", x, y, layout::kSampleSize, layout::kSampleSize, "+",
                       [this] { AddElement(); });
            }
            break;
        }
        // A copy for the callbacks below, which run long after the loop has moved on.
        const int id = static_cast<int>(i);
        Node& sample = box(area, "ColorSample" + std::to_string(id), x, y, layout::kSampleSize,
                           layout::kSampleSize);
        // The background takes the touch while the swatch and letter let it through, so one node
        // handles both the tap that opens the picker and the drag that starts a ball.
        flat(sample, kPanel, true);
        Node& swatch = box(sample, "Colour", 5, 5, layout::kSampleSize - 10, layout::kSampleSize - 26);
        flat(swatch, editor->ColourOf(id), false);
        Node& code = box(sample, "Code", 0, layout::kSampleSize - 24, layout::kSampleSize, 24);
        label(code, std::string(1, CodeOf(id)), 20);
        sample.addComponent<ColorSample>(*editor, id);
        auto& tap = sample.addComponent<Button>();
        tap.bounce = false;
        tap.onClick.addListener([this, id] { RequestcolorChange(id); });
        sample.addComponent<ColorBallSpawner>(*editor, id);
    }
}

void ColorContainer::RequestcolorChange(int id) {
    // The tap carries the id from when the node was built, so it is checked against the palette of
    // now.
    if (!editor->board().HasSample(id)) return;
    // Remembered until Ok, because the picker itself doesn't know which sample it is editing.
    lastPickedSample = id;
    editor->picker().Open(editor->ColourOf(id));
}

void ColorContainer::PickColor() {
    // If the sample no longer exists the colour is discarded, but the panel still closes.
    if (editor->board().HasSample(lastPickedSample)) {
        const Colour c = editor->picker().colour();
        editor->board().SetSampleColour(lastPickedSample, {lastPickedSample, c.r, c.g, c.b, c.a});
    }
    editor->pickerPanel().setActive(false);
    editor->Refresh();
}

void ColorContainer::CancelColorPick() {
    // Nothing needs undoing: the picker works on its own colour and the board changes only in
    // PickColor.
    editor->pickerPanel().setActive(false);
}

// --- colour picker ---------------------------------------------------------------------

void ColorPicker::Build(Node& panel) {
    // Builds the panel once. Hue, saturation and value are sliders 0, 1 and 2; that order is
    // relied on by the listener here and by show().
    flat(panel, kPanel, true);
    Node& title = box(panel, "Title", 30, 20, 540, 50);
    label(title, "Colour", 34);
    Node& swatch = box(panel, "Preview", 30, 80, 540, 80);
    flat(swatch, current, false);
    preview = swatch.handle();
    const char* names[3] = {"Hue", "Saturation", "Value"};
    for (int i = 0; i < 3; ++i) {
        const float y = 190.0f + 80.0f * static_cast<float>(i);
        Node& caption = box(panel, std::string(names[i]) + "Label", 30, y, 160, 50);
        label(caption, names[i], 26, kInk, TextAlign::Left);
        Node& bar = box(panel, names[i], 200, y + 4, 370, 42);
        flat(bar, kGlass, true);
        if (i == 0) {
            // The hue bar shows the colours it picks from.
            for (int k = 0; k < 12; ++k) {
                // Twelve bands of about 30.8 pixels, each drawn one pixel wider so that rounding
                // leaves no gap between neighbours. Band k shows hue k / 12 at full saturation and
                // value.
                Node& band = box(bar, "Band" + std::to_string(k), 370.0f / 12 * k, 0, 370.0f / 12 + 1, 42);
                flat(band, fromHsv(k / 12.0f, 1, 1), false);
            }
        }
        Node& handle = box(bar, "Handle", 0, -4, 12, 50);
        flat(handle, kInk, false);
        auto& slider = bar.addComponent<Slider>();
        slider.handle = handle.handle();
        slider.setRange(0, 1);
        slider.onValueChanged.addListener([this, i](float v) {
            // show() moves the sliders itself; without this test such a move could be taken for
            // the user's and start another round.
            if (syncing) return;
            float hsv[3] = {hue, saturation, value};
            // Only the dragged component is replaced; the other two keep their stored values.
            hsv[i] = v;
            SetHsv(hsv[0], hsv[1], hsv[2]);
        });
        sliders[i] = &slider;
    }
    Node& hexCaption = box(panel, "HexLabel", 30, 440, 160, 56);
    label(hexCaption, "Hex", 26, kInk, TextAlign::Left);
    Node& field = box(panel, "Hex", 200, 440, 370, 56);
    flat(field, kCream, true);
    Node& fieldText = box(field, "Text", 10, 0, 350, 56);
    label(fieldText, "", 28, kInk, TextAlign::Left);
    hexText = fieldText.handle();
    hexField = &field.addComponent<InputField>();
    // Room for "#" and six digits, the longest text parseHex accepts.
    hexField->characterLimit = 7;
    hexField->onValueChanged.addListener([this](const std::string& text) {
        // The typed text is shown even while it isn't a colour yet; SetHex rejects it and the last
        // good colour stays.
        setText(hexText, text);
        if (!syncing) SetHex(text);
    });
    button(panel, "Ok", 30, 530, 260, 70, "Ok", [this] { editor->colours().PickColor(); });
    button(panel, "Cancel", 310, 530, 260, 70, "Cancel",
           [this] { editor->colours().CancelColorPick(); });
}

void ColorPicker::Open(Colour colour) {
    // Editing starts from an opaque colour, so a sample's former transparency doesn't survive a
    // pick.
    current = colour.withAlpha(1);
    toHsv(current, hue, saturation, value);
    show();
    editor->pickerPanel().setActive(true);
}

// False, with nothing changed, when the text isn't a full hex colour.
bool ColorPicker::SetHex(const std::string& hex) {
    const auto parsed = parseHex(hex);
    if (!parsed) return false;
    current = *parsed;
    toHsv(current, hue, saturation, value);
    show();
    return true;
}

// Keeps the three components as given instead of deriving them from the colour. Dragging Value to
// 0 makes black, from which hue and saturation couldn't be recovered; stored here, they come back
// when Value is raised again.
void ColorPicker::SetHsv(float h, float s, float v) {
    hue = std::clamp(h, 0.0f, 1.0f);
    saturation = std::clamp(s, 0.0f, 1.0f);
    value = std::clamp(v, 0.0f, 1.0f);
    current = fromHsv(hue, saturation, value);
    show();
}

// Brings the swatch, sliders and hex text in line with the current colour. It must not change the
// colour: syncing and the false arguments keep the controls' listeners from answering.
void ColorPicker::show() {
    syncing = true;
    if (Node* n = preview.get()) n->getComponent<Image>()->setColour(current);
    const float hsv[3] = {hue, saturation, value};
    for (int i = 0; i < 3; ++i) {
        if (sliders[i]) sliders[i]->setValue(hsv[i], false);
    }
    // While the user is typing the field is left alone; rewriting it would replace the text under
    // the cursor.
    if (hexField && !hexField->focused()) hexField->setText(hexOf(current), false);
    // Copied from the field rather than the colour, so a focused field still shows exactly what
    // was typed.
    setText(hexText, hexField ? hexField->text() : hexOf(current));
    syncing = false;
}

// --- drag and drop ---------------------------------------------------------------------

void ColorBallSpawner::onBeginDrag(PointerEvent& e) {
    if (!editor->board().HasSample(sample)) return;
    // The ball lives on its own layer, outside the palette and tubes that Refresh clears.
    Node& layer = editor->dragLayer();
    Node& n = box(layer, "ColorBall", 0, 0, 56, 56);
    // The ball lets touches through, otherwise the search for a drop target could find the ball
    // itself under the pointer.
    flat(n, editor->ColourOf(sample), false);
    n.addComponent<ColorBall>(sample);
    ball = n.handle();
    // Puts the ball under the pointer at once instead of leaving it in the layer's corner until
    // the first move.
    onDrag(e);
}

void ColorBallSpawner::onDrag(PointerEvent& e) {
    Node* n = ball.get();
    // No ball exists when the drag began on a sample the palette no longer had.
    if (!n) return;
    const float scale = editor->root().getComponent<Canvas>()->scaleFactor();
    auto* rect = n->getComponent<RectTransform>();
    // Pointer positions are in screen pixels and rects in canvas units: at a scale of 1.5, a
    // pointer at x = 540 is at 360 on the canvas.
    const Vec2 at{e.position.x / scale, e.position.y / scale};
    // Anchored to the bottom-left corner, unlike box(), and centred on the pointer by the pivot.
    rect->place({0, 0}, {56, 56}, at, {0.5f, 0.5f});
}

void ColorBallSpawner::onEndDrag(PointerEvent& e) {
    Node* n = ball.get();
    if (!n) return;
    // Read before the ball is destroyed. The ball goes away whether or not the drop lands on
    // something.
    const int source = n->getComponent<ColorBall>()->source;
    n->setActive(false);
    n->destroy();
    ball = {};
    Graphic* hit = editor->scene().events().raycastUi(e.position);
    // Climbs from the graphic that was hit to its ancestors. A unit sits inside its tube, so it is
    // met first and gets recoloured; a hit on the glass or on a tube's button climbs past to the
    // BeakerUI, which adds a unit instead. A drop elsewhere does nothing.
    for (Node* at = hit ? &hit->node() : nullptr; at; at = at->parent()) {
        if (auto* unit = at->getComponent<BeakerContent>()) {
            // The drop copies the colour: a ball dragged from another unit leaves that unit as it
            // was.
            editor->board().SetUnit(unit->tube, unit->unit, source);
            editor->Refresh();
            // Stop here, since Refresh has just destroyed the nodes this loop is climbing through.
            return;
        }
        if (auto* tube = at->getComponent<BeakerUI>()) {
            tube->AddColor(source);
            return;
        }
    }
}

// --- tubes -----------------------------------------------------------------------------

void BeakerUI::AddColor() {
    // The "+" button adds the palette's first colour; the unit can be recoloured afterwards by
    // dropping a ball on it.
    AddColor(0);
}

void BeakerUI::AddColor(int sample) {
    // A refused unit leaves the nodes as they are, since nothing changed.
    if (editor->board().AddColor(tube, sample)) editor->Refresh();
}

void BeakerUI::Fill() {
    editor->board().Fill(tube, 0);
    editor->Refresh();
}

void BeakerUI::Delete() {
    // Goes through the container, whose DeleteElement also refreshes. That refresh destroys this
    // very component, which stays alive until the frame ends.
    editor->beakers().DeleteElement(tube);
}

float BeakerContainer::TubeHeight(int tubes) {
    // Rounds (tubes + 1) up to whole rows. If a row held 7, then 6 tubes would give 13 / 7 = 1
    // row, but 7 tubes 14 / 7 = 2, because the add button needs a place.
    const int rows = (tubes + layout::kTubesPerRow) / layout::kTubesPerRow;  // with the add slot
    // The rows share the area's height, less a gap of 20 each, and few rows stop growing at 360.
    return std::min(360.0f, layout::kTubesHeight / static_cast<float>(std::max(1, rows)) - 20.0f);
}

// Measured from the editing screen's corner, not from the container's: the container node itself
// stands at (kTubesX, kTubesY), so SnapElements leaves those offsets out.
Vec2 BeakerContainer::TubeTopLeft(int index, int tubes) {
    const float h = TubeHeight(tubes) + 20.0f;
    return {layout::kTubesX + layout::kTubeStep * static_cast<float>(index % layout::kTubesPerRow),
            layout::kTubesY + h * static_cast<float>(index / layout::kTubesPerRow)};
}

void BeakerContainer::createElement() {
    // A negative index means the board refused the tube.
    if (editor->board().AddTube() < 0) {
        editor->dialog().Display("The editor holds at most " +
                                     std::to_string(EditorBoard::kMaxTubes) + " tubes.",
                                 "Close");
    }
}

void BeakerContainer::deleteElement(int index) {
    editor->board().DeleteTube(index);
}

// Rebuilds the tubes and, as the last element, the add button. A narrow window can lower the
// number per row but can't raise it above the layout's.
void BeakerContainer::SnapElements() {
    Node& area = node();
    clearChildren(area);
    const auto& tubes = editor->board().tubes();
    const int count = static_cast<int>(tubes.size());
    const int perRow = std::min(layout::kTubesPerRow, tubesPerRow(editor->root()));
    const float h = TubeHeight(count);
    const float capacity = static_cast<float>(editor->board().capacity());
    // The glass starts below the "+" button with a gap of 6, and the height below takes the same
    // off at the bottom for Fill and Delete.
    const float unitsTop = layout::kTubeButtonH + 6;
    const float unitsHeight = h - 2 * (layout::kTubeButtonH + 6);
    // Divides by the board's capacity and not by the units present, so a half-full tube looks half
    // full.
    const float unitH = unitsHeight / capacity;  // one unit's height, shared by every tube
    for (int i = 0; i <= count; ++i) {
        const float x = layout::kTubeStep * static_cast<float>(i % perRow);
        const float y = (h + 20.0f) * static_cast<float>(i / perRow);
        if (i == count) {
            // At the limit the add button is left out, so the board isn't asked for a tube it must
            // refuse.
            if (count < EditorBoard::kMaxTubes) {
                button(area, "AddTube", x, y, layout::kTubeW, h, "+", [this] { AddElement(); });
            }
            break;
        }
        Node& tube = box(area, "BeakerUI" + std::to_string(i), x, y, layout::kTubeW, h);
        auto& beaker = tube.addComponent<BeakerUI>(*editor, i);
        // The callbacks may hold a reference to the BeakerUI because their buttons are children of
        // its node and are destroyed along with it.
        button(tube, "AddUnit", 0, 0, layout::kTubeW, layout::kTubeButtonH, "+",
               [&beaker] { beaker.AddColor(); });
        Node& glass = box(tube, "Contents", 0, unitsTop, layout::kTubeW, unitsHeight);
        flat(glass, kGlass, true);
        const auto& units = tubes[static_cast<std::size_t>(i)];
        // Unit 0 is the bottom one. With a glass of 240 and a capacity of 4 a unit is 60 high:
        // unit 0 starts at 180 from the top and unit 3 at 0.
        for (std::size_t u = 0; u < units.size(); ++u) {
            // Units stack from the bottom of the glass.
            const float top = unitsHeight - unitH * static_cast<float>(u + 1);
            // Inset by one pixel above and below, which leaves a two-pixel seam between units of
            // the same colour.
            Node& unit = box(glass, "BeakerContent" + std::to_string(u), 4, top + 1,
                             layout::kTubeW - 8, unitH - 2);
            // Takes touches so that a drop can find this unit and a drag can start from it.
            flat(unit, editor->ColourOf(units[u]), true);
            editor->AddSymbol(unit, units[u], layout::kTubeW - 8, unitH - 2);
            // Stores the tube and unit index for the drop code. They hold only until the next
            // change, which is why changes end in a rebuild.
            unit.addComponent<BeakerContent>(i, static_cast<int>(u), units[u]);
            unit.addComponent<ColorBallSpawner>(*editor, units[u]);
        }
        const float bottom = h - layout::kTubeButtonH;
        button(tube, "Fill", 0, bottom, 44, layout::kTubeButtonH, "F", [&beaker] { beaker.Fill(); });
        button(tube, "Delete", 46, bottom, 44, layout::kTubeButtonH, "X",
               [&beaker] { beaker.Delete(); }, Colour::fromBytes(150, 50, 40));
    }
}

void CapacitySlider::Build(Node& node) {
    Node& caption = box(node, "Value", 0, 0, 220, layout::kSliderH);
    label(caption, "", 30, kCream, TextAlign::Left);
    txtValue = caption.handle();
    Node& bar = box(node, "Slider", layout::kSliderX - 20, 0, layout::kSliderW, layout::kSliderH);
    flat(bar, kGlass, true);
    Node& fill = box(bar, "Fill", 0, 0, layout::kSliderW, layout::kSliderH);
    flat(fill, kButton, false);
    // Stretched over the whole bar with no size of its own, so the fill's extent comes from its
    // anchors alone.
    fill.getComponent<RectTransform>()->setAnchors({0, 0}, {1, 1});
    fill.getComponent<RectTransform>()->setSizeDelta({0, 0});
    fill.getComponent<RectTransform>()->setPivot({0, 0.5f});
    Node& handle = box(bar, "Handle", 0, -6, 16, layout::kSliderH + 12);
    flat(handle, kCream, false);
    slider = &bar.addComponent<Slider>();
    // Capacity is a count of units, so the slider stops at whole numbers; the listener rounds as
    // well before the cast.
    slider->wholeNumbers = true;
    slider->setRange(static_cast<float>(EditorBoard::kMinCapacity),
                     static_cast<float>(EditorBoard::kMaxCapacity));
    slider->fill = fill.handle();
    slider->handle = handle.handle();
    slider->onValueChanged.addListener([this](float v) {
        editor->board().SetCapacity(static_cast<int>(std::lround(v)));
        // Ends in Show(), which puts the slider on the capacity the board now holds. The slider is
        // outside the two containers that get rebuilt, so it survives its own drag.
        editor->Refresh();
    });
}

void CapacitySlider::Show(int capacity) {
    // Set without notifying, or showing the capacity would set it again and refresh without end.
    if (slider) slider->setValue(static_cast<float>(capacity), false);
    setText(txtValue, "Capacity " + std::to_string(capacity));
}

// --- message box -----------------------------------------------------------------------

void DialogHUD::Build(Node& node) {
    Node& dim = box(node, "Dim", 0, 0, 720, 1280);
    // Covers the screen and takes touches, so the editor behind can't be used while a message is
    // open.
    flat(dim, kDim, true);
    dim.getComponent<RectTransform>()->stretchToParent();
    Node& panel = box(node, "Box", 60, 450, 600, 400);
    flat(panel, kPanel, true);
    Node& message = box(panel, "Message", 20, 16, 560, 140);
    auto& text = label(message, "", 32);
    text.wrap = true;
    txtMessage = message.handle();
    Node& count = box(panel, "StateCount", 20, 160, 560, 140);
    auto& countText = label(count, "", 28);
    countText.wrap = true;
    txtStateCount = count.handle();
    Button& b = button(panel, "Button", 175, 316, 250, 64, "Ok", [this] { OnButtonClicked(); });
    txtButton = b.node().handle();
    boxNode = node.handle();
    node.setActive(false);
}

// Replaces whatever message is showing. The old button handler is dropped without being called:
// when "Success" takes the place of "Calculating", its Ok must not cancel anything.
void DialogHUD::Display(const std::string& message, const std::string& buttonText) {
    onDialogButtonClicked = nullptr;
    shownMessage = message;
    shownCount.clear();
    setText(txtMessage, message);
    setText(txtStateCount, "");
    if (Node* b = txtButton.get()) setCaption(*b, buttonText);
    if (Node* n = boxNode.get()) n->setActive(true);
    if (onMessage) onMessage(message);
}

void DialogHUD::Display(const std::string& message, const std::string& buttonText,
                        std::function<void()> handler) {
    Display(message, buttonText);
    // Set after the call above, which clears the handler.
    onDialogButtonClicked = std::move(handler);
}

// Updates the counters under the message and nothing else. Display() clears them, so the message
// has to be put up first.
void DialogHUD::DisplaySolutionState(std::size_t processed, std::size_t pending, float elapsed) {
    shownCount = "Processed " + std::to_string(processed) + " states.\nPending: " +
                 std::to_string(pending) + ".\nElapsed time: " + hms(elapsed);
    setText(txtStateCount, shownCount);
}

void DialogHUD::OnButtonClicked() {
    // The handler is taken out and the box hidden before it runs, so a handler may open a new
    // message without having it closed or its handler wiped on return. A moved-from function has
    // no defined content, hence the explicit null.
    auto handler = std::move(onDialogButtonClicked);
    onDialogButtonClicked = nullptr;
    if (Node* n = boxNode.get()) n->setActive(false);
    if (handler) handler();
}

bool DialogHUD::shown() const {
    const Node* n = boxNode.get();
    // Looks at the box's own switch, not at whether the editor around it is visible.
    return n && n->activeSelf();
}

// --- file list -------------------------------------------------------------------------

void ScrollListButton::onPointerDown(PointerEvent& e) {
    (void)e;
    // Press feedback; a selected entry keeps its selection colour.
    if (!isSelected) node().getComponent<Image>()->setColour(highlighted);
}

// The list decides what a click means, because selecting one entry has to deselect another.
void ScrollListButton::Click() {
    if (onSelect) onSelect(*this);
}

void ScrollListButton::SetSelected(bool on) {
    isSelected = on;
    node().getComponent<Image>()->setColour(on ? selected : normal);
}

void FileContainer::Build(Node& node) {
    flat(node, kCream, true);
    node.addComponent<RectClip>();
    // The list starts with no height; Display() sizes it to the number of names, which gives the
    // scroll view its range.
    Node& list = box(node, "Content", 0, 0, 540, 0);
    content = list.handle();
    auto& scroll = node.addComponent<ScrollView>();
    scroll.horizontal = false;
    scroll.inertia = false;
    scroll.content = list.handle();
}

// Replaces the list and drops the selection.
void FileContainer::Display(const std::vector<std::string>& names) {
    ResetContents();
    Node* list = content.get();
    if (!list) return;
    moveBox(*list, 0, 0, 540, kEntryH * static_cast<float>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        Node& entry = box(*list, "Entry" + std::to_string(i), 0, kEntryH * static_cast<float>(i),
                          540, kEntryH - 4);
        auto& item = entry.addComponent<ScrollListButton>(
            names[i], [this](ScrollListButton& b) {
                // A click on the selected entry deselects it, so the user can get back to no
                // selection.
                if (b.isSelected) {
                    Deselect();
                } else {
                    Select(b);
                }
            });
        // SetSelected and the press colour look for this Image on the same node, so an entry can't
        // do without it.
        flat(entry, item.normal, true);
        Node& caption = box(entry, "Name", 16, 0, 500, kEntryH - 4);
        label(caption, names[i], 28, kInk, TextAlign::Left);
        auto& tap = entry.addComponent<Button>();
        tap.bounce = false;
        // The component and this button share a node, so the reference lasts as long as the
        // callback.
        tap.onClick.addListener([&item] { item.Click(); });
    }
}

// Empty when nothing is selected, or when the selected entry has since been freed.
std::string FileContainer::SelectedItem() const {
    const Node* n = lastSelected.get();
    if (!n) return {};
    const auto* item = n->getComponent<ScrollListButton>();
    return item && item->isSelected ? item->fileName : std::string();
}

void FileContainer::Select(ScrollListButton& button) {
    // Clearing the old selection first keeps at most one entry selected.
    Deselect();
    button.SetSelected(true);
    lastSelected = button.node().handle();
    // Called last, when SelectedItem() already gives the new name.
    if (onElementSelected) onElementSelected();
}

void FileContainer::Deselect() {
    if (Node* n = lastSelected.get()) n->getComponent<ScrollListButton>()->SetSelected(false);
    lastSelected = {};
}

void FileContainer::DeleteSelectedElement() {
    // Both the name and the remaining list are read before Display(), which forgets the selection
    // and clears the entries.
    const std::string gone = SelectedItem();
    std::vector<std::string> kept;
    for (const auto& name : names()) {
        if (name != gone) kept.push_back(name);
    }
    // Rebuilding closes the gap and shortens the scroll range.
    Display(kept);
}

void FileContainer::ResetContents() {
    // The handle is cleared with the entries, so a selection can't outlive its list.
    lastSelected = {};
    if (Node* list = content.get()) clearChildren(*list);
}

std::vector<std::string> FileContainer::names() const {
    std::vector<std::string> out;
    const Node* list = content.get();
    if (!list) return out;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        const Node* entry = list->child(i);
        // Cleared entries remain children until the frame ends; counting them would bring old
        // names back next to the new ones.
        if (entry->destroying()) continue;
        if (const auto* item = entry->getComponent<ScrollListButton>()) out.push_back(item->fileName);
    }
    return out;
}

// One box serves saving, loading and deleting; display() sets its texts, and the dialog field
// decides what the action button does.
void SaveSystem::Build(Node& node) {
    Node& dim = box(node, "Dim", 0, 0, 720, 1280);
    flat(dim, kDim, true);
    dim.getComponent<RectTransform>()->stretchToParent();
    Node& panel = box(node, "DialogBox", 60, 260, 600, 760);
    flat(panel, kPanel, true);
    Node& heading = box(panel, "Title", 30, 20, 540, 50);
    label(heading, "", 34);
    title = heading.handle();
    Node& field = box(panel, "FileName", 30, 90, 540, 60);
    flat(field, kCream, true);
    Node& fieldText = box(field, "Text", 12, 0, 520, 60);
    label(fieldText, "", 28, kInk, TextAlign::Left);
    typed = fieldText.handle();
    nameField = &field.addComponent<InputField>();
    nameField->characterLimit = 64;
    nameField->onValueChanged.addListener([this](const std::string& text) {
        setText(typed, text);
        // Typing a name drops the picked file, so only one source of the name is in play. Empty
        // text is ignored because picking a file clears this field, and reacting to that would
        // undo the pick.
        if (!text.empty() && files) files->Deselect();
    });
    Node& list = box(panel, "Files", 30, 170, 540, 460);
    files = &list.addComponent<FileContainer>();
    files->Build(list);
    // Picking a file clears the typed name.
    files->onElementSelected = [this] { nameField->setText(""); };
    // OnSavePressed and OnLoadPressed may close the box and set the dialog to None, which matches
    // none of the tests that follow.
    Button& action = button(panel, "Action", 30, 660, 260, 76, "", [this] {
        if (dialog == Dialog::Save) OnSavePressed();
        if (dialog == Dialog::Load) OnLoadPressed();
        if (dialog == Dialog::Delete) OnDeletePressed();
    });
    actionButton = action.node().handle();
    button(panel, "Cancel", 310, 660, 260, 76, "Cancel", [this] { OnCancelPressed(); });
    boxNode = node.handle();
    node.setActive(false);
}

void SaveSystem::display(Dialog which) {
    dialog = which;
    // Both tables are indexed by the Dialog value, so their order must follow the enum, with an
    // empty text for None.
    const char* names[] = {"", "Save level", "Load level", "Delete level"};
    const char* actions[] = {"", "Save", "Load", "Delete"};
    setText(title, names[static_cast<int>(which)]);
    if (Node* b = actionButton.get()) setCaption(*b, actions[static_cast<int>(which)]);
    // A name can be typed only for saving; loading and deleting work on a file from the list.
    if (Node* field = nameField ? &nameField->node() : nullptr) field->setActive(which == Dialog::Save);
    if (Node* n = boxNode.get()) n->setActive(true);
    // The folder is read again on each opening, so files added or removed in between show up.
    files->Display(folder.List());
}

void SaveSystem::DisplaySaveDialog() {
    display(Dialog::Save);
}
void SaveSystem::DisplayLoadDialog() {
    display(Dialog::Load);
}
void SaveSystem::DisplayDeleteDialog() {
    display(Dialog::Delete);
}

void SaveSystem::OnSavePressed() {
    std::string name = nameField->text();
    // A typed name wins; otherwise the picked file is saved over.
    if (name.empty()) name = files->SelectedItem();
    if (name.empty()) {
        editor->dialog().Display(
            "You must provide a name for the file. Either by picking a file that already exists "
            "or by typing one.",
            "Close");
        return;
    }
    const FileResult saved = folder.Save(name, editor->board().GetTextData());
    editor->dialog().Display(saved.message, "Close");
    // After a failure the box stays open with the name still in it, ready for another try.
    if (!saved.ok) return;
    nameField->setText("");
    // Closes the file box only; the message is a separate node and stays up.
    OnCancelPressed();
}

// Any failure leaves the file box open under its message, so another file can be picked.
void SaveSystem::OnLoadPressed() {
    const std::string name = files->SelectedItem();
    if (name.empty()) {
        editor->dialog().Display("No file was selected", "Close");
        return;
    }
    const FileResult read = folder.Read(name);
    if (!read.ok) {
        editor->dialog().Display(read.message, "Close");
        return;
    }
    const EditorResult loaded = editor->board().LoadText(read.text);
    if (!loaded.ok) {
        editor->dialog().Display(loaded.message, "Close");
        return;
    }
    // The loaded text may change the palette, capacity and tubes together, so the whole view is
    // redrawn before success is reported.
    editor->Refresh();
    editor->dialog().Display("Success.", "Close");
    OnCancelPressed();
}

// The box stays open after a deletion, so several files can be removed in a row.
void SaveSystem::OnDeletePressed() {
    const std::string name = files->SelectedItem();
    if (name.empty()) {
        editor->dialog().Display("No file was selected", "Close");
        return;
    }
    const FileResult deleted = folder.Delete(name);
    if (!deleted.ok) {
        editor->dialog().Display(deleted.message, "Close");
        return;
    }
    files->DeleteSelectedElement();  // only once the file is gone
    editor->dialog().Display(deleted.message, "Close");
}

// Runs the game's hint search on the board and reports the verdict, states and time. The board
// goes through its text and the game's loader, so the search sees what the game would see. Unlike
// Solver, this finishes within the call and the screen waits for it.
void SaveSystem::Calculate() {
    const std::string text = editor->board().GetTextData();
    const core::LevelLoadResult loaded = core::LoadLevel("the board", text);
    if (!loaded || editor->board().tubes().empty()) {
        editor->dialog().Display("The hint search needs a board the game can load.", "Ok");
        return;
    }
    // A steady clock can't jump when the system time is adjusted.
    const auto start = std::chrono::steady_clock::now();
    const core::SolveResult result = core::HintSolver::Search(loaded.level->board);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
    // Three outcomes: no solution, a path whose length is the number of moves, or a search that
    // ended without settling the question.
    const std::string verdict = !result.success ? "no solution"
                                : result.solved ? "solved in " + std::to_string(result.path.size()) +
                                                      " moves"
                                                : "unsettled after its budget";
    editor->dialog().Display("Hint search: " + verdict + ", " + std::to_string(result.closed) +
                                 " states, " + std::to_string(took) + " ms",
                             "Ok");
}

// Also the normal way to close after a successful save or load. The name is cleared so that the
// next opening starts empty.
void SaveSystem::OnCancelPressed() {
    if (nameField) nameField->setText("");
    dialog = Dialog::None;
    if (Node* n = boxNode.get()) n->setActive(false);
}

// --- solver ----------------------------------------------------------------------------

void Solver::Begin() {
    EditorBoard& board = editor->board();
    // A refusal comes before the search is replaced, so an earlier search object is left as it
    // was.
    if (const auto refusal = ValidateBoard(board.tubes(), board.capacity())) {
        editor->dialog().Display(*refusal, "Ok");
        return;
    }
    search = std::make_unique<EditorSearch>(board.tubes(), board.capacity());
    elapsed = 0;
    // A board that is finished from the start has no moves to show, so neither the progress
    // message nor the solution view is opened.
    if (search->status() == EditorSearch::Status::AlreadyFinal) {
        editor->dialog().Display("This state is already final.", "Ok");
        return;
    }
    editor->dialog().Display("Calculating . . .", "Cancel", [this] { Cancel(); });
    // Follows Display(), which has just cleared the counters.
    editor->dialog().DisplaySolutionState(0, search->pending(), 0);
}

void Solver::Cancel() {
    // The dialog has already hidden itself when its button calls this, so only the search has to
    // be told.
    if (search) search->Cancel();
}

// One slice of work per frame, which keeps the Cancel button responsive during a long search.
void Solver::update() {
    if (!searching()) return;
    const EditorSearch::Status status = search->Step(statesPerFrame);
    // Adds up frame times, so the clock shows how long the user has waited, not the time spent
    // inside Step().
    elapsed += node().scene()->time().deltaTime();
    if (status == EditorSearch::Status::Running) {
        editor->dialog().DisplaySolutionState(search->processed(), search->pending(), elapsed);
        return;
    }
    if (status == EditorSearch::Status::Failed) {
        // This Display() has no handler, so Ok just closes the message instead of calling Cancel.
        editor->dialog().Display("Failed to find a solution.", "Ok");
        return;
    }
    if (status == EditorSearch::Status::Solved) {
        editor->dialog().Display("Success", "Ok");
        editor->ShowEditing(false);
        editor->ShowSolution(true);
        // The moves are replayed on the board's tubes, so these must still be the ones the search
        // began with; the progress message blocks editing meanwhile. The move list is passed by
        // value, so a later search can't change the one on show.
        editor->solution().Initialize(editor->board().tubes(), search->solution());
    }
}

void SolutionDisplayer::Build(Node& node) {
    flat(node, kBackdrop, true);
    Node& heading = box(node, "Title", 20, 10, 680, 70);
    label(heading, "Solution", 40, kCream);
    Node& step = box(node, "CurrentStep", 20, 90, 680, 60);
    label(step, "", 34, kCream);
    txtStep = step.handle();
    Node& description = box(node, "StepDescription", 20, 150, 680, 60);
    label(description, "", 34, kCream);
    txtDescription = description.handle();
    Node& area = box(node, "Beakers", layout::kTubesX, 260, 680, 860);
    tubesArea = area.handle();
    btnPrevious = button(node, "Previous", 20, 1170, 210, 80, "Previous",
                         [this] { OnPreviousButtonClicked(); })
                      .node()
                      .handle();
    button(node, "Back", 255, 1170, 210, 80, "Back", [this] { OnBackButtonPressed(); });
    btnNext = button(node, "Next", 490, 1170, 210, 80, "Next", [this] { OnNextButtonclicked(); })
                  .node()
                  .handle();
    // Hidden until a search succeeds.
    node.setActive(false);
}

void SolutionDisplayer::Initialize(const std::vector<std::vector<int>>& tubes,
                                   std::vector<ActionSort> actions) {
    // The steps object keeps the tubes and the place in the move list; this class only draws what
    // it reports.
    steps.Initialize(tubes, std::move(actions));
    redraw();
}

void SolutionDisplayer::OnNextButtonclicked() {
    steps.OnNextButtonclicked();
    redraw();
}

void SolutionDisplayer::OnPreviousButtonClicked() {
    steps.OnPreviousButtonClicked();
    redraw();
}

void SolutionDisplayer::OnBackButtonPressed() {
    // The drawn tubes are dropped on leaving; Initialize draws new ones for the next solution.
    if (Node* area = tubesArea.get()) clearChildren(*area);
    editor->ShowSolution(false);
    editor->ShowEditing(true);
}

// Draws the tubes as they stand at the current step, for looking only: none of these graphics
// takes a touch.
void SolutionDisplayer::redraw() {
    Node* area = tubesArea.get();
    if (!area) return;
    clearChildren(*area);
    const auto& tubes = steps.tubes();
    const int count = static_cast<int>(tubes.size());
    // Rounds up with no place for an add button, unlike TubeHeight: if a row held 7, then 7 tubes
    // would give 13 / 7 = 1 row and 8 would give 14 / 7 = 2.
    const int rows = (count + layout::kTubesPerRow - 1) / layout::kTubesPerRow;
    const float h = std::min(380.0f, 860.0f / static_cast<float>(std::max(1, rows)) - 20.0f);
    // Capacity and colours come from the editor's board, which matches the steps as long as the
    // editing view stays hidden.
    const float capacity = static_cast<float>(editor->board().capacity());
    // The lowest 50 are for the tube's number: a gap of 6 and a label of 44.
    const float unitsHeight = h - 50;
    const float unitH = unitsHeight / capacity;
    for (int i = 0; i < count; ++i) {
        const float x = layout::kTubeStep * static_cast<float>(i % layout::kTubesPerRow);
        const float y = (h + 20) * static_cast<float>(i / layout::kTubesPerRow);
        Node& tube = box(*area, "ViewonlyBeaker" + std::to_string(i), x, y, layout::kTubeW, h);
        tube.addComponent<ViewonlyBeaker>(i + 1);
        // Tubes are numbered from 1 on screen, while the indexes in the code start at 0.
        Node& id = box(tube, "Id", 0, unitsHeight + 6, layout::kTubeW, 44);
        label(id, std::to_string(i + 1), 30, kCream);
        Node& glass = box(tube, "Contents", 0, 0, layout::kTubeW, unitsHeight);
        flat(glass, kGlass, false);
        const auto& units = tubes[static_cast<std::size_t>(i)];
        for (std::size_t u = 0; u < units.size(); ++u) {
            const float top = unitsHeight - unitH * static_cast<float>(u + 1);
            Node& unit = box(glass, "ViewOnlyBeakerContent" + std::to_string(u), 4, top + 1,
                             layout::kTubeW - 8, unitH - 2);
            flat(unit, editor->ColourOf(units[u]), false);
            unit.addComponent<ViewOnlyBeakerContent>();
        }
    }
    setText(txtStep, steps.StepText());
    setText(txtDescription, steps.StepDescription());
    if (Node* b = btnPrevious.get()) b->setActive(steps.previousShown());
    if (Node* b = btnNext.get()) b->setActive(steps.nextShown());
}

// --- the screen ------------------------------------------------------------------------

LevelEditor::LevelEditor(Scene& scene, LevelEditorOptions opts)
    : scenePtr(&scene), options(std::move(opts)) {
    std::vector<ColorSampleData> table;
    for (const Colour& c : options.gameColours) {
        // The id is the colour's index, read before the entry is added: the first gets 0.
        table.push_back({static_cast<int>(table.size()), c.r, c.g, c.b, c.a});
    }
    model = EditorBoard(std::move(table));

    rootNode = &scene.createNode("LevelEditor");
    rootNode->addComponent<Canvas>().setSortingOrder(kSortingOrder);
    Node& background = box(*rootNode, "Background", 0, 0, 720, 1280);
    background.getComponent<RectTransform>()->stretchToParent();
    flat(background, kBackdrop, false);

    editingNode = &box(*rootNode, "Editing", 0, 0, 720, 1280);
    editingNode->getComponent<RectTransform>()->stretchToParent();
    Node& heading = box(*editingNode, "Title", 20, 14, 680, 64);
    label(heading, "Level editor", 40, kCream, TextAlign::Left);
    button(*editingNode, "Solve", layout::kToolbarX[0], layout::kToolbarY, layout::kToolbarW,
           layout::kToolbarH, "Solve", [this] { editorSolver->Begin(); });
    Button& play = button(*editingNode, "Play", layout::kToolbarX[1], layout::kToolbarY,
                          layout::kToolbarW, layout::kToolbarH, "Play", [this] { TestPlay(); });
    // Without a callback to start the game, Play has nothing to do and is hidden.
    play.node().setActive(static_cast<bool>(options.testPlay));
    button(*editingNode, "Save", layout::kToolbarX[2], layout::kToolbarY, layout::kToolbarW,
           layout::kToolbarH, "Save", [this] { saveSystem->DisplaySaveDialog(); });
    button(*editingNode, "Load", layout::kToolbarX[3], layout::kToolbarY, layout::kToolbarW,
           layout::kToolbarH, "Load", [this] { saveSystem->DisplayLoadDialog(); });
    button(*editingNode, "Delete", layout::kToolbarX[4], layout::kToolbarY, layout::kToolbarW,
           layout::kToolbarH, "Delete", [this] { saveSystem->DisplayDeleteDialog(); });

    Node& palette = box(*editingNode, "ColorContainer", layout::kPaletteX, layout::kPaletteY,
                        680, 2 * layout::kPaletteStep);
    colourContainer = &palette.addComponent<ColorContainer>(*this);

    Node& slider = box(*editingNode, "CapacitySlider", layout::kTubesX, layout::kSliderY, 680,
                       layout::kSliderH);
    capacitySlider = &slider.addComponent<CapacitySlider>(*this);
    capacitySlider->Build(slider);

    speedButton = &button(*editingNode, "Speed", layout::kSpeedX, layout::kSpeedY,
                          layout::kSpeedW, layout::kSpeedH, "", [this] { ToggleSpeed(); })
                       .node();

    button(*editingNode, "HintCheck", 460, layout::kSpeedY, 240, layout::kSpeedH, "Hint check",
           [this] { saveSystem->Calculate(); });

    Node& tubes = box(*editingNode, "BeakerContainer", layout::kTubesX, layout::kTubesY, 700,
                      layout::kTubesHeight);
    beakerContainer = &tubes.addComponent<BeakerContainer>(*this);

    solutionNode = &box(*rootNode, "SolutionDisplayer", 0, 0, 720, 1280);
    solutionNode->getComponent<RectTransform>()->stretchToParent();
    solutionDisplayer = &solutionNode->addComponent<SolutionDisplayer>(*this);
    solutionDisplayer->Build(*solutionNode);

    dragNode = &box(*rootNode, "Drag", 0, 0, 720, 1280);
    dragNode->getComponent<RectTransform>()->stretchToParent();

    Node& files = box(*rootNode, "SaveSystem", 0, 0, 720, 1280);
    files.getComponent<RectTransform>()->stretchToParent();
    saveSystem = &files.addComponent<SaveSystem>(*this, LevelFolder(options.levelsDir));
    saveSystem->Build(files);

    pickerNode = &box(*rootNode, "ColorPicker", 60, 320, 600, 630);
    colourPicker = &pickerNode->addComponent<ColorPicker>(*this);
    colourPicker->Build(*pickerNode);
    pickerNode->setActive(false);

    Node& message = box(*rootNode, "DialogHUD", 0, 0, 720, 1280);
    message.getComponent<RectTransform>()->stretchToParent();
    dialogHud = &message.addComponent<DialogHUD>();
    dialogHud->Build(message);

    // Placed on the root and not on the editing node, so switching to the solution view doesn't
    // switch off the component doing it.
    editorSolver = &rootNode->addComponent<Solver>(*this);
    // The number of tubes per row depends on the window's width, so a resize has to reach the
    // containers.
    rootNode->addComponent<device::WindowResizeChecker>().AddListener([this](Vec2) {
        beakerContainer->OnWindowResize();
        colourContainer->OnWindowResize();
    });
    // Two toggles return to the starting speed as long as the default is 1 or kFastStatesPerFrame.
    ToggleSpeed();
    ToggleSpeed();  // shows the caption of the default speed
    Refresh();
}

LevelEditor::~LevelEditor() {
    // The scene owns the nodes, so it must still exist here unless the root has already been
    // detached from it.
    if (rootNode && rootNode->scene()) {
        Scene* scene = rootNode->scene();
        rootNode->destroy();
        // Frees the nodes now rather than at the frame's end: their components and callbacks point
        // to this editor, which is about to go.
        scene->flushDestroyed();
    }
}

// To be called after any change to the board. It rebuilds both containers, so pointers to their
// nodes don't stay valid past it.
void LevelEditor::Refresh() {
    colourContainer->SnapElements();
    beakerContainer->SnapElements();
    capacitySlider->Show(model.capacity());
}

Colour LevelEditor::ColourOf(int sample) const {
    // An unknown id shows as mid-grey, so a unit whose sample is missing is still drawn.
    if (!model.HasSample(sample)) return Colour::fromBytes(128, 128, 128);
    const auto& c = model.palette()[static_cast<std::size_t>(sample)];
    return {c.r, c.g, c.b, c.a};
}

void LevelEditor::AddSymbol(Node& unit, int sample, float w, float h) const {
    // Colours beyond the symbol list go without a mark.
    if (sample < 0 || sample >= static_cast<int>(options.symbols.size())) return;
    // A centred square, three quarters of the shorter side: a unit of 80 x 40 gets a side of 30 at
    // (25, 5).
    const float side = std::min(w, h) * 0.75f;
    Node& mark = box(unit, "Symbol", (w - side) * 0.5f, (h - side) * 0.5f, side, side);
    // Lets touches through, so a drop on the symbol lands on the unit beneath. The ink is chosen
    // from the unit's colour.
    Image& image = flat(mark, platform::SymbolInk(ColourOf(sample)), false);
    image.texture = options.symbols[static_cast<std::size_t>(sample)];
}

void LevelEditor::ShowEditing(bool on) {
    editingNode->setActive(on);
}

void LevelEditor::ShowSolution(bool on) {
    solutionNode->setActive(on);
}

void LevelEditor::SetVisible(bool on) {
    rootNode->setActive(on);
}

void LevelEditor::TestPlay() {
    if (!options.testPlay) return;
    const std::string text = model.GetTextData();
    // The board is tried in the game's own loader first, so the user gets the reason here instead
    // of a failed start.
    const core::LevelLoadResult loaded = core::LoadLevel("the edited board", text);
    if (!loaded || model.tubes().empty()) {
        dialogHud->Display("This board can't be played: " +
                               (loaded ? std::string("it has no tubes.") : loaded.error),
                           "Ok");
        return;
    }
    // The game gets the text that was just checked, not the board, so playing can't alter what is
    // being edited.
    options.testPlay(text);
}

// Switches between one state a frame, slow enough to watch the counters, and the fast setting.
// Solver reads the number each frame, so a change applies from its next update.
void LevelEditor::ToggleSpeed() {
    editorSolver->statesPerFrame =
        editorSolver->statesPerFrame == 1 ? Solver::kFastStatesPerFrame : 1;
    setCaption(*speedButton, editorSolver->statesPerFrame == 1
                                 ? "Search: 1 state a frame"
                                 : "Search: " + std::to_string(Solver::kFastStatesPerFrame) +
                                       " states a frame");
}

}  // namespace tt::tools
