#pragma once

// The board the level editor edits: the palette (one colour per position, a position's code
// is CodeOf(position)), the tubes as palette positions from the bottom up, and the capacity
// shared by all tubes. The editor's screen draws it and sends the designer's actions here;
// its level text is the game's own level string.

#include <string>
#include <string_view>
#include <vector>

namespace tt::tools {

struct ColorSampleData {
    int id = 0;  // the sample's position in the palette
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

// A refusal or a warning, in the words the editor's message box shows.
struct EditorResult {
    bool ok = true;
    std::string message;
};

class EditorBoard {
public:
    static constexpr int kMinCapacity = 1;
    static constexpr int kMaxCapacity = 10;
    static constexpr int kMaxTubes = 20;
    static constexpr int kStartCapacity = 2;

    // The palette starts as the game's colour table in code order (ids are re-numbered to
    // positions); at most kMaxColours of it are kept.
    explicit EditorBoard(std::vector<ColorSampleData> palette = {});

    const std::vector<ColorSampleData>& palette() const { return colours; }
    const std::vector<std::vector<int>>& tubes() const { return beakers; }
    int capacity() const { return maxCapacity; }

    // Palette. A 16th colour has no code in the game and is refused with a message.
    EditorResult AddSample(ColorSampleData colour);
    void SetSampleColour(int id, ColorSampleData colour);
    // Units showing the sample go with it; later samples move up one position.
    void DeleteSample(int id);
    bool HasSample(int id) const { return id >= 0 && id < static_cast<int>(colours.size()); }

    // Tubes. AddTube gives the new tube's index, or -1 when there are kMaxTubes already.
    int AddTube();
    void DeleteTube(int tube);
    // A unit of `sample` on top of the tube; false when the tube is full or the sample unknown.
    bool AddColor(int tube, int sample);
    // Tops the tube up with `sample` until it is full.
    void Fill(int tube, int sample);
    // The unit at `unit` (0 = bottom) now shows `sample` (a ball dropped on it).
    bool SetUnit(int tube, int unit, int sample);
    // Takes the top unit off (dragging a unit out of its tube onto nothing).
    bool RemoveTop(int tube);
    // Clamped to kMinCapacity..kMaxCapacity; surplus units come off the top of every tube.
    void SetCapacity(int capacity);

    // The level string of the board, one row: codes bottom first, tubes joined with ";", the
    // first tube padded with "-" to the capacity. `warnings` receives a line for every colour
    // whose unit count is not a multiple of the capacity (the text is produced anyway).
    std::string GetTextData(std::vector<std::string>* warnings = nullptr) const;

    // Replaces the tubes and the capacity with a level text. The text is checked in full
    // first: on a refusal (the message says why) the board is left as it was.
    EditorResult LoadText(std::string_view text);

    // Everything at once (used by the loader and tests).
    void Set(std::vector<std::vector<int>> newTubes, int newCapacity);

private:
    bool validTube(int tube) const {
        return tube >= 0 && tube < static_cast<int>(beakers.size());
    }
    std::vector<ColorSampleData> colours;
    std::vector<std::vector<int>> beakers;
    int maxCapacity = kStartCapacity;
};

}  // namespace tt::tools
