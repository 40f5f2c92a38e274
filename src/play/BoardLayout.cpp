/*
 * Works out where tubes stand, how large the board's box is and how the camera shows that box in
 * the part of the screen left free. The layout functions read their numbers from a per-row-count
 * config, and the box size from GetBoardSize is what the camera functions take as their target.
 * CameraAutoScale holds the only changing state: the Fit methods set a goal, and Step, called each
 * frame, refits at once when the screen changed or else eases towards the goal with SmoothDamp.
 */
#include "play/BoardLayout.h"

#include <algorithm>
#include <cmath>

namespace tt::play {
namespace {

DataBeakerCountConfig makeConfig(std::vector<float> spacing, float margin, float height,
                                 int maxTubes) {
    DataBeakerCountConfig config;
    config.tubeSpacing = spacing;
    // Five tubes at 2.2 with a margin of 1.6 need 5 * 2.2 + 1.6 = 12.6. Entry 0, an empty board,
    // is as wide as one tube's: 3.8.
    for (std::size_t n = 0; n < spacing.size(); ++n)
        config.boardWidths.push_back(spacing[n] * static_cast<float>(std::max<std::size_t>(n, 1)) +
                                     margin);
    config.boardHeight = height;
    config.maxTubes = maxTubes;
    return config;
}

}  // namespace

BoardSize DataBeakerCountConfig::GetBoardSize(const RowCounts& rows) const {
    // A negative count becomes 0 here; cast to std::size_t it would turn huge and select the
    // widest entry.
    int longest = std::max(0, *std::max_element(rows.begin(), rows.end()));
    if (boardWidths.empty()) return {0.0f, boardHeight};
    std::size_t entry = std::min(static_cast<std::size_t>(longest), boardWidths.size() - 1);
    return {boardWidths[entry], boardHeight};
}

core::LevelLayoutLimits LayoutLimits(const std::vector<DataBeakerCountConfig>& configs) {
    core::LevelLayoutLimits limits;
    // Must come before ConfigForRows, which always reads an entry.
    if (configs.empty()) return limits;
    for (int rows = 1; rows <= kBoardRows; ++rows) {
        const DataBeakerCountConfig& config = ConfigForRows(configs, rows);
        // Entry 0 stands for an empty row, so a list of 10 spacings covers rows of up to 9 tubes.
        limits.rowTubes[rows - 1] = std::max(0, static_cast<int>(config.tubeSpacing.size()) - 1);
        limits.boardTubes[rows - 1] = config.maxTubes;
    }
    return limits;
}

// Built once and kept for the rest of the run, so callers may hold on to the reference.
const std::vector<DataBeakerCountConfig>& DefaultCountConfigs() {
    // Tubes are about 1.2 units wide; rows narrow their spacing as they fill up.
    static const std::vector<DataBeakerCountConfig> configs = {
        makeConfig({2.2f, 2.2f, 2.2f, 2.2f, 2.2f, 2.0f, 1.8f, 1.65f, 1.5f, 1.4f}, 1.6f, 8.0f, 9),
        makeConfig({2.2f, 2.2f, 2.2f, 2.2f, 2.2f, 2.0f, 1.8f, 1.65f, 1.5f, 1.4f}, 1.6f, 13.0f, 15),
        makeConfig({2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.9f, 1.75f, 1.6f, 1.5f, 1.4f}, 1.6f, 18.0f, 21),
    };
    return configs;
}

const DataBeakerCountConfig& ConfigForRows(const std::vector<DataBeakerCountConfig>& configs,
                                           int rows) {
    int last = static_cast<int>(configs.size()) - 1;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. The list itself must hold at least one config.
    int entry = std::clamp(rows - 1, 0, std::max(last, 0));
    return configs[static_cast<std::size_t>(entry)];
}

std::optional<std::vector<float>> LayOutRowX(const DataBeakerCountConfig& config, int n) {
    if (n <= 0 || n >= static_cast<int>(config.tubeSpacing.size())) return std::nullopt;
    float spacing = config.tubeSpacing[static_cast<std::size_t>(n)];
    // Tubes start at 0 and shift left by half the row's length: three at 2.2 stand at -2.2, 0 and
    // 2.2.
    std::vector<float> xs;
    for (int t = 0; t < n; ++t)
        xs.push_back(spacing * static_cast<float>(t) - spacing * static_cast<float>(n - 1) * 0.5f);
    return xs;
}

std::array<float, kBoardRows> LayOutRowsY(const RowCounts& rows, float rowSpacing) {
    // An empty second row means a one-row board, whatever the third holds. Rows not in use still
    // get a y, below the used ones.
    if (rows[1] == 0) return {0.0f, -rowSpacing, -2.0f * rowSpacing};
    if (rows[2] > 0) return {2.0f * rowSpacing, 0.0f, -2.0f * rowSpacing};
    return {rowSpacing, -rowSpacing, -2.0f * rowSpacing};
}

float MoveDuration(float distance) {
    // A distance of 12 takes 0.4 s; 3 would take 0.1 s and is raised to 0.2, and 60 is cut to 0.5.
    return std::clamp(distance / 30.0f, 0.2f, 0.5f);
}

int PourClipIndex(int count, int clipCount) {
    if (clipCount <= 0) return -1;
    return std::clamp(count - 1, 0, clipCount - 1);
}

int DrainFillLevel(int unitIndex, int count) {
    // Draining 2 units, unit 3 goes to level 2 and unit 1 to level 0. The sign of count does not
    // matter.
    return std::max(unitIndex + 1 - std::abs(count), 0);
}

// For a 10 x 10 box at aspect 2, covering gives 5: the full height shows and only half the width.
// Without covering, the height grows to 20 and the result is 10, so the full width shows with room
// above and below.
float ComputeCameraSize(BoardSize target, float aspect, bool coverMode) {
    float x = target.width, y = target.height;
    if (x <= 0.0f) return y / 2.0f;
    if (coverMode) {
        if (aspect <= y / x) y = x * aspect;
    } else if (aspect > y / x) {
        y = x * aspect;
    }
    return y / 2.0f;
}

SmoothStep SmoothDamp(float current, float target, float velocity, float smoothTime,
                      float deltaSeconds) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaSeconds;
    // Approximates exp(-x) by a fraction that stays between 0 and 1 for x of zero or more, so a
    // long frame cannot make the motion blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaSeconds;
    float newVelocity = (velocity - omega * temp) * decay;
    float value = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (value > target)) {
        value = target;
        newVelocity = deltaSeconds > 0.0f ? (value - target) / deltaSeconds : 0.0f;
    }
    return {value, newVelocity};
}

Scale3 BackgroundScale(float cameraSize, float screenAspect, float spriteWidth,
                       float spriteHeight) {
    if (spriteWidth <= 0.0f || spriteHeight <= 0.0f || screenAspect <= 0.0f)
        return {1.0f, 1.0f, 1.0f};
    // Dividing the half-height by height/width gives the half-width. The small addition makes the
    // sprite slightly wider than the view.
    return {cameraSize / screenAspect * 2.0f / spriteWidth + 0.001f,
            2.0f * cameraSize / spriteHeight, 1.0f};
}

float ComputeFreeCameraSize(BoardSize target, int width, int height, ScreenInsets insets,
                            bool coverMode) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // Never less than a tenth of the screen, however much the screens over it cover.
    const float freeW = std::max(w - insets.left - insets.right, w * 0.1f);
    const float freeH = std::max(h - insets.top - insets.bottom, h * 0.1f);
    // The half-height that shows the box in the free part, scaled up to the whole screen.
    return ComputeCameraSize(target, freeH / freeW, coverMode) * (h / freeH);
}

CameraOffset FreeAreaCameraOffset(float cameraSize, int width, int height, ScreenInsets insets) {
    const float h = static_cast<float>(std::max(height, 1));
    (void)width;
    // The view is 2 * cameraSize units high; the same factor serves x because pixels are taken as
    // square. At size 10 and 1000 pixels, 200 covered at the top raise the camera by 2 units.
    const float unitsPerPixel = 2.0f * cameraSize / h;
    // The free part's centre is (bottom - top) / 2 pixels above the screen's: the camera moves
    // the other way so that the board shows there.
    return {(insets.right - insets.left) * 0.5f * unitsPerPixel,
            (insets.top - insets.bottom) * 0.5f * unitsPerPixel};
}

CameraAutoScale::CameraAutoScale(int screenWidth, int screenHeight, BoardSize initial,
                                 bool coverMode)
    : board(initial), cover(coverMode) {
    readScreen(screenWidth, screenHeight);
    size = target = fitted();
}

void CameraAutoScale::readScreen(int w, int h) {
    // At least 1, so that the aspect never divides by zero. A square screen counts as landscape.
    width = std::max(w, 1);
    height = std::max(h, 1);
    screenAspect = static_cast<float>(height) / static_cast<float>(width);
    isPortrait = width < height;
}

float CameraAutoScale::fitted() const {
    return ComputeFreeCameraSize(board, width, height, insets, cover);
}

void CameraAutoScale::FitNow(BoardSize sizeToShow) {
    board = sizeToShow;
    // Taken over before fitted(), which reads insets and not pendingInsets.
    insets = pendingInsets;
    size = target = fitted();
    velocity = 0.0f;
}

void CameraAutoScale::FitSmooth(BoardSize sizeToShow) {
    board = sizeToShow;
    // size and velocity stay as they are, so Step continues from the present view, even in the
    // middle of an earlier move.
    target = fitted();
}

bool CameraAutoScale::Step(float deltaSeconds, int screenWidth, int screenHeight) {
    float before = size;
    // Saved before readScreen and the new insets overwrite them, or no change could be noticed.
    int previousWidth = width, previousHeight = height;
    ScreenInsets previousInsets = insets;
    readScreen(screenWidth, screenHeight);
    insets = pendingInsets;
    // The window is resizable and the screens over the board change: a new free part refits
    // at once.
    if (width != previousWidth || height != previousHeight || !(insets == previousInsets)) {
        target = size = fitted();
        velocity = 0.0f;
        // True even if the size came out the same, since new insets can move the offset alone.
        return true;
    }
    if (size != target) {
        auto step = SmoothDamp(size, target, velocity, smoothTime, std::max(deltaSeconds, 0.0f));
        size = step.value;
        velocity = step.velocity;
        // The approach only creeps closer and closer; snapping ends it, so that later frames can
        // report no change.
        if (std::fabs(size - target) < 1e-4f) {
            size = target;
            velocity = 0.0f;
        }
    }
    return size != before;
}

}  // namespace tt::play
