#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/engine/app/AppOptions.h"
#include "platform/engine/app/InputScript.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/render/FlashMeter.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/SceneRenderer.h"

namespace tt::platform {

class Scene;

// The app loop: opens the window (portrait 720x1280 by default, resizable, high-DPI) or the
// headless target, maps SDL events into the scene's Input, drives the Scene frame by frame and
// draws it. Order inside one frame:
//   1. due script events are queued as SDL events; SDL events are pumped: mouse and fingers
//      become touches (mouse = touch 0), keys and text go to Input, resize updates the screen,
//      minimise/restore pause/resume, focus changes go to onFocus, quit ends the loop;
//   2. Scene::frame(delta) (exactly 1/60 s with fixedStep, else the measured real time);
//   3. the scene is drawn; on the last frame the screenshot is written; then presented;
//   4. windowed and not vsynced: waits out the rest of the frame for the target rate.
// Frames on demand (windowed, AppOptions::onDemand): a frame that would look exactly like the
// one on screen is neither drawn nor presented, and nothing is drawn while minimised or hidden.
// After two such frames with no tween running the loop waits for an event, at most
// kIdleWaitMs: every update still runs then, so timers fall due at most that late. wake()
// ends the wait at once from any thread (work queued for the main thread).
// A headless run ends after its frame count, or, with a script and no frame count, a little
// after the script's last event.
// run() leaves the scene standing, so that its owners can still release their nodes and tests
// can look at it; destroying the Application sends onQuit and tears the scene down, before
// the renderer goes.
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens SDL, the target and the audio. False (see error()) when nothing can be drawn.
    bool start();
    // Runs until quit or the frame count; returns the process exit code (0 clean, 1 on failure
    // such as an unwritable screenshot). beforeFrame runs before each frame's scene update.
    int run(const std::function<void(Application&)>& beforeFrame = {});
    // Runs one frame by hand (tests and benchmarks); false once quit was asked.
    bool step();
    void requestQuit() { quitRequested = true; }
    // Ends the loop's idle wait so the next frame runs now. Any thread; cheap when repeated.
    static void wake();
    // Longest idle wait between two updates when nothing moves.
    static constexpr Uint32 kIdleWaitMs = 100;
    // The loop does not idle while busy() says there is work for coming frames (e.g. actions
    // queued for the main thread, which run one per frame). Main thread; empty clears it.
    void keepAwakeWhile(std::function<bool()> busy) { busyCheck = std::move(busy); }
    // Window pixels along the bottom that an overlay of the app takes (a banner ad): the safe
    // area leaves them out, so the screens and the board keep above it. Main thread.
    void setBottomReserve(int pixels);
    int bottomReserve() const { return reservedBottom; }
    // Whether the last step() drew (and the frame is to be presented).
    bool lastFrameDrawn() const { return drewLast; }

    Scene& scene() { return *scenePtr; }
    RenderTarget& target() { return *renderTarget; }
    AudioSystem& audio() { return *audioSystem; }
    SceneRenderer& renderer() { return sceneRenderer; }
    const AppOptions& options() const { return opts; }
    const std::string& error() const { return lastError; }
    std::uint64_t framesRun() const { return frames; }
    SDL_Window* window() const { return sdlWindow; }
    // The window's place and size while not full screen (what the next start reopens);
    // nullopt headless.
    std::optional<WindowRect> windowedPlacement() const;
    bool fullscreen() const { return isFullscreen; }
    // F11: full screen on the window's display and back.
    void toggleFullscreen();
    // Saves what the last frame drew as PNG.
    bool saveScreenshot(const std::string& path);

private:
    bool onDemand() const;
    void pumpEvents();
    void handle(const SDL_Event& event);
    void queueScript(double now);
    void refreshScreen();
    bool scriptPlayedOut() const;
    void setBackground(bool background);
    Vec2 toScreen(float windowX, float windowY) const;
    int touchIdFor(SDL_FingerID finger);

    AppOptions opts;
    std::string lastError;
    bool sdlStarted = false;
    SDL_Window* sdlWindow = nullptr;
    std::unique_ptr<RenderTarget> renderTarget;
    std::unique_ptr<AudioSystem> audioSystem;
    std::unique_ptr<Scene> scenePtr;
    SceneRenderer sceneRenderer;
    std::optional<InputScript> script;
    std::map<SDL_FingerID, int> fingers;
    bool mouseDown = false;
    bool quitRequested = false;
    bool minimised = false;
    bool inBackground = false;  // onPause sent, onResume not yet
    bool hidden = false;
    bool drewLast = false;
    int unchangedFrames = 0;
    std::function<bool()> busyCheck;
    int reservedBottom = 0;
    std::uint64_t frames = 0;
    std::uint64_t lastCounter = 0;
    double scriptClock = 0.0;
    SurfacePtr lastFrame;
    bool isFullscreen = false;
    FlashMeter flashMeter;
    std::FILE* flashFile = nullptr;
    std::optional<WindowRect> windowedRect;
};

}  // namespace tt::platform
