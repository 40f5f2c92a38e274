#pragma once

// Board layout and screen fitting as plain math; the engine components call these.

#include <array>
#include <optional>
#include <vector>

#include "core/LevelLoader.h"

namespace tt::play {

inline constexpr int kBoardRows = 3;
using RowCounts = std::array<int, kBoardRows>;

struct BoardSize {
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const BoardSize&, const BoardSize&) = default;
};

// Layout data for one number of rows (index = rows - 1).
struct DataBeakerCountConfig {
    std::vector<float> tubeSpacing;  // entry n: distance between neighbours in a row of n tubes
    std::vector<float> boardWidths;  // entry n: board box width when the longest row holds n
    float boardHeight = 0.0f;
    int maxTubes = 0;  // AddTube stops here

    // (boardWidths[n], boardHeight) with n = the longest row; past the list, its last entry.
    BoardSize GetBoardSize(const RowCounts& rows) const;
};

// The shipped layout for one, two and three rows.
const std::vector<DataBeakerCountConfig>& DefaultCountConfigs();
// countConfigs[min(rows - 1, count - 1)], rows at least 1.
const DataBeakerCountConfig& ConfigForRows(const std::vector<DataBeakerCountConfig>& configs,
                                           int rows);

// What the layout can place, for the level loader: per row count, the longest row the spacing
// list covers and the board's maxTubes.
core::LevelLayoutLimits LayoutLimits(const std::vector<DataBeakerCountConfig>& configs);

// Local x of each tube of a row of n, centred; none when n is 0 or past the spacing list
// (the row is then left as it is).
std::optional<std::vector<float>> LayOutRowX(const DataBeakerCountConfig& config, int n);
// Local y of the three rows: one row at 0; two at +/- rowSpacing; three at 2, 0, -2 rowSpacing.
std::array<float, kBoardRows> LayOutRowsY(const RowCounts& rows, float rowSpacing);

// How long a tube flies a distance: distance / 30 units per second, within 0.2 .. 0.5 s.
float MoveDuration(float distance);
// The clip for a pour of `count` units: count - 1, kept within the clips there are; -1 for none.
int PourClipIndex(int count, int clipCount);
// While draining `count` units, unit i slides towards this fill level; 0 means the bottom point.
int DrainFillLevel(int unitIndex, int count);

// Orthographic half-height that shows `target` on a screen of aspect height/width.
// coverMode fills the screen (one side may be cut); otherwise the whole box shows.
float ComputeCameraSize(BoardSize target, float aspect, bool coverMode);

// Critically damped approach of `target` (the usual game-engine smoothing).
struct SmoothStep {
    float value;
    float velocity;
};
SmoothStep SmoothDamp(float current, float target, float velocity, float smoothTime,
                      float deltaSeconds);

struct Scale3 {
    float x, y, z;
};
// The background sprite (bounds w x h) stretched over a camera of half-height s, screen h/w = r.
Scale3 BackgroundScale(float cameraSize, float screenAspect, float spriteWidth, float spriteHeight);

// Screen pixels along each edge that the screens over the board cover (the gameplay screen's
// top sign and bottom bar, a banner, the safe area). Contributions add up.
struct ScreenInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    ScreenInsets& operator+=(const ScreenInsets& o) {
        top += o.top;
        bottom += o.bottom;
        left += o.left;
        right += o.right;
        return *this;
    }
    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

// Orthographic half-height that shows `target` inside the part of a width x height screen
// that `insets` leave free (the whole box when coverMode is off, filling it when on).
float ComputeFreeCameraSize(BoardSize target, int width, int height, ScreenInsets insets,
                            bool coverMode);
struct CameraOffset {
    float x = 0.0f;
    float y = 0.0f;
};
// Where the camera sits so that the board's centre (world 0, 0) is the free part's centre.
CameraOffset FreeAreaCameraOffset(float cameraSize, int width, int height, ScreenInsets insets);

// The camera fitting state of CameraAutoScale without the engine: at once at level start,
// smoothly after an extra tube, and again at once whenever the window's shape or the free
// part of the screen changes. The board box always fits whole into the free part.
class CameraAutoScale {
public:
    CameraAutoScale(int screenWidth, int screenHeight, BoardSize initial = {10.0f, 10.0f},
                    bool coverMode = true);

    void FitNow(BoardSize size);
    void FitSmooth(BoardSize size);
    // One frame. True when the camera size or place changed (the background follows then).
    bool Step(float deltaSeconds, int screenWidth, int screenHeight);
    // The covered edges, read again at every FitNow and Step.
    void SetInsets(ScreenInsets covered) { pendingInsets = covered; }

    float cameraSize() const { return size; }
    float targetCameraSize() const { return target; }
    CameraOffset offset() const { return FreeAreaCameraOffset(size, width, height, insets); }
    float aspect() const { return screenAspect; }
    bool portrait() const { return isPortrait; }
    BoardSize targetSize() const { return board; }
    ScreenInsets appliedInsets() const { return insets; }
    float smoothTime = 0.1f;

private:
    void readScreen(int width, int height);
    float fitted() const;

    BoardSize board;
    bool cover;
    bool isPortrait = true;
    float screenAspect = 1.0f;
    int width = 1;
    int height = 1;
    ScreenInsets insets, pendingInsets;
    float size = 0.0f;
    float target = 0.0f;
    float velocity = 0.0f;
};

}  // namespace tt::play
