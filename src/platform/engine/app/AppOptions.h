#pragma once

#include <optional>
#include <string>

#include "platform/engine/render/WindowFit.h"

namespace tt::platform {

// Pixels along each edge of the window that a phone's notch, rounded corners or home bar
// would cover (--safe-area); the screens and the board keep out of them.
struct SafeAreaInsets {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

// How the app loop runs; filled from the command line by the game's main.
struct AppOptions {
    bool headless = false;   // software renderer on an offscreen surface, no display needed
    int frames = 0;          // stop after this many frames; 0 runs until quit
    std::string screenshot;  // PNG of the last frame drawn, when not empty
    std::string script;      // timed input script (see InputScript.h), when not empty
    int width = 720;         // window points (headless: pixels)
    int height = 1280;
    bool fixedStep = false;  // every frame advances exactly 1/60 s
    bool vsync = true;
    // Windowed: draw a frame only when it differs from the one on screen, and wait for events
    // while nothing moves (headless, fixed-step, scripted and counted runs draw every frame).
    bool onDemand = true;
    std::string title = "Timber Tubes";
    SafeAreaInsets safeArea;  // the screen's safe area is what these leave of the window
    // A portrait game in a wider window or picture is drawn in a centred 9:16 column.
    bool letterbox = false;
    // Windowed: open at a size that fits the display (OpeningSize) instead of width x height,
    // or at `placement` when that still fits on a display.
    bool fitToDisplay = false;
    std::optional<WindowRect> placement;
    // When not empty: one line per drawn frame, "FRAME SHARE", the share of the picture whose
    // luminance swung since the frame before (FlashMeter), for the flashing checks.
    std::string flashLog;
};

// Parses "WxH" (e.g. "720x1280"); nullopt for anything else or sides outside 16..8192.
std::optional<std::pair<int, int>> parseSize(const std::string& text);

// Parses "TOP,RIGHT,BOTTOM,LEFT" (e.g. "0,0,88,0"), each 0..4096 pixels; nullopt otherwise.
std::optional<SafeAreaInsets> parseSafeArea(const std::string& text);

}  // namespace tt::platform
