/*
 * Opens SDL with a window or an offscreen target and runs one scene on it, frame by frame. start()
 * has to succeed before run() or step() can do anything, since it builds the render target, the
 * audio and the scene they work on. In each pass run() calls step(), which sends script and system
 * events through handle() into the scene's input, updates the scene and draws it; run() then reads
 * back pixels, presents, and waits or sleeps. The frame counter, the script clock and drewLast
 * carry state between these parts, while wake() reaches the loop from other threads through two
 * atomics.
 */
#include "platform/engine/app/Application.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>
#include <iostream>

#include <SDL_image.h>

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/log/QuietStderr.h"
#include "platform/foundation/time/WallClock.h"

namespace tt::platform {
namespace {

constexpr double kFixedStep = 1.0 / 60.0;
// A headless script without a quit line ends this long after its last event, so that the
// pours and effects it started have played out.
constexpr double kScriptSettleSeconds = 2.0;

std::string noDisplayMessage(const std::string& why) {
    return "no display to open a window on (" + why +
           "); use --headless to draw offscreen without one";
}

// The SDL event type that wakes the loop (0 while SDL is down), and whether one is queued.
std::atomic<Uint32> wakeEventType{0};
// Keeps at most one wake event in SDL's queue: wake() sets it, and handle() clears it when the
// event is taken out.
std::atomic<bool> wakePending{false};

// The KMOD masks for shift, ctrl, alt and gui cover the left and right keys alike, so either side
// gives the same flag. Lock states such as caps or num lock are dropped.
std::uint32_t modifiersFrom(Uint16 mod) {
    std::uint32_t out = kModNone;
    if (mod & KMOD_SHIFT) out |= kModShift;
    if (mod & KMOD_CTRL) out |= kModCtrl;
    if (mod & KMOD_ALT) out |= kModAlt;
    if (mod & KMOD_GUI) out |= kModGui;
    return out;
}

}  // namespace

Application::Application(AppOptions options) : opts(std::move(options)) {}

// Also runs after a start() that failed halfway, so each part is checked before it is released.
// The scene goes first, while the audio and the renderer still exist for whatever its quit() sets
// off.
Application::~Application() {
    if (flashFile != nullptr) std::fclose(flashFile);
    if (scenePtr) {
        scenePtr->quit();
        scenePtr.reset();
    }
    audioSystem.reset();
    // The last recorded frame still holds textures of the renderer about to go.
    sceneRenderer.releaseTextures();
    // The renderer belongs to the window, so it is released before the window is destroyed.
    renderTarget.reset();
    if (sdlWindow != nullptr) {
        SDL_DestroyWindow(sdlWindow);
    }
    if (sdlStarted) {
        // With the type back at 0, a later wake() returns early instead of pushing an event into
        // an SDL that has shut down.
        wakeEventType.store(0);
        IMG_Quit();
        SDL_Quit();
    }
}

// On failure this leaves a message in lastError and returns false; what was opened by then stays
// for the destructor. The script is loaded first, so a bad one is reported before SDL or a window
// is touched.
bool Application::start() {
    if (!opts.script.empty()) {
        std::string why;
        script = InputScript::load(opts.script, &why);
        if (!script) {
            lastError = "bad --script: " + why;
            return false;
        }
    }
    const Uint32 systems = opts.headless ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    int started = 0;
    {
        QuietStderr quiet;  // a missing display is one line below, not the libraries' noise
        started = SDL_Init(systems);
    }
    if (started != 0) {
        lastError = opts.headless ? std::string("SDL_Init failed: ") + SDL_GetError()
                                  : noDisplayMessage(SDL_GetError());
        return false;
    }
    sdlStarted = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // If SDL has no event number left, the type stays 0 and wake() does nothing; an idle loop then
    // goes on at the next event or when its wait times out.
    if (const Uint32 type = SDL_RegisterEvents(1); type != static_cast<Uint32>(-1)) {
        // Cleared before the type is published: a true left over from an earlier Application in
        // this process would make every wake() return without queuing an event.
        wakePending.store(false);
        wakeEventType.store(type);
    }

    if (opts.headless) {
        log().info("video: headless software renderer, audio: silent");
        renderTarget = RenderTarget::createHeadless(opts.width, opts.height);
        if (renderTarget) renderTarget->setLetterbox(opts.letterbox);
    } else {
        // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see
        // is no window. Asked for by name (SDL_VIDEODRIVER), they are the caller's choice.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string video = driver != nullptr ? driver : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((asked == nullptr || *asked == '\0') && (video == "offscreen" || video == "dummy")) {
            lastError = noDisplayMessage("only the '" + video + "' video driver is available");
            return false;
        }
        log().info("video driver {}", video);
        // Keeps SDL from also reporting the mouse as a finger, which would turn one press into two
        // touches. The scale hint below is read when a texture is created, so it is set before the
        // renderer exists.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        int x = SDL_WINDOWPOS_CENTERED;
        int y = SDL_WINDOWPOS_CENTERED;
        int width = opts.width;
        int height = opts.height;
        // The saved placement wins if it still fits on a display, then the computed opening size.
        // If no display reports its bounds, the width and height from the options stand.
        if (opts.fitToDisplay) {
            std::vector<WindowRect> usable;
            for (int d = 0, n = SDL_GetNumVideoDisplays(); d < n; ++d) {
                SDL_Rect bounds;
                if (SDL_GetDisplayUsableBounds(d, &bounds) == 0)
                    usable.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
            }
            if (opts.placement && FitsOnADisplay(*opts.placement, usable)) {
                x = opts.placement->x;
                y = opts.placement->y;
                width = opts.placement->w;
                height = opts.placement->h;
                log().info("window: reopened at {}", FormatWindowRect(*opts.placement));
            } else if (!usable.empty()) {
                // usable[0] is the first display that answered the query; displays that failed it
                // were left out of the list.
                const WindowRect size = OpeningSize(usable[0].w, usable[0].h);
                width = size.w;
                height = size.h;
                log().info("window: {}x{} on a display of {}x{} usable", width, height,
                           usable[0].w, usable[0].h);
            }
        }
        sdlWindow = SDL_CreateWindow(opts.title.c_str(), x, y, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (sdlWindow == nullptr) {
            lastError = noDisplayMessage(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        renderTarget = RenderTarget::createForWindow(sdlWindow, opts.vsync);
        if (renderTarget) renderTarget->setLetterbox(opts.letterbox);
        // Remembered from the start, so that there is a windowed rectangle to report and return to
        // before any move or resize event has come in.
        windowedRect = windowedPlacement();
        SDL_StartTextInput();
    }
    // Serves both branches above, whose null checks before setLetterbox let a failed creation fall
    // through to this message.
    if (!renderTarget) {
        lastError = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // Nobody listens to a headless run: keep the silent backend (it still records plays).
    audioSystem = opts.headless ? AudioSystem::silent() : AudioSystem::open();
    scenePtr = std::make_unique<Scene>();
    scenePtr->time().setTargetFrameRate(60);
    // Needs both the render target and the scene, which is why it comes after them. No frame has
    // run yet, so it hands the scene its screen unconditionally.
    refreshScreen();
    lastCounter = SDL_GetPerformanceCounter();
    return true;
}

// Many calls before the loop gets round to the event collapse into one: the exchange lets just the
// first caller past and the others return.
void Application::wake() {
    const Uint32 type = wakeEventType.load();
    if (type == 0 || wakePending.exchange(true)) {
        return;
    }
    SDL_Event e{};
    e.type = type;
    if (SDL_PushEvent(&e) != 1) {
        // The push was refused or filtered out, so no event will come to clear the flag. Without
        // this reset, all later wakes would be swallowed.
        wakePending.store(false);
    }
}

// Runs that are counted, scripted, fixed-step, headless or made for a screenshot draw every frame,
// so their output does not depend on whether the picture changed.
bool Application::onDemand() const {
    return opts.onDemand && !opts.headless && !opts.fixedStep && opts.frames == 0 &&
           opts.screenshot.empty() && !script;
}

void Application::setBackground(bool background) {
    // Sent once per change, whether a window event or a script asked.
    if (background == inBackground) return;
    inBackground = background;
    if (background)
        scenePtr->pause();
    else
        scenePtr->resume();
}

// May be called before start(): the value is then just stored, and the refreshScreen() in start()
// picks it up. Negative values count as 0.
void Application::setBottomReserve(int pixels) {
    pixels = std::max(0, pixels);
    if (pixels == reservedBottom) return;
    reservedBottom = pixels;
    if (scenePtr) {
        refreshScreen();
        sceneRenderer.invalidate();
    }
}

void Application::refreshScreen() {
    ScreenInfo info;
    info.width = std::max(1, renderTarget->pixelWidth());
    info.height = std::max(1, renderTarget->pixelHeight());
    info.dpiScale = 1.0f;
    if (sdlWindow != nullptr) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(sdlWindow, &w, &h);
        if (w > 0) {
            info.dpiScale =
                static_cast<float>(renderTarget->outputWidth()) / static_cast<float>(w);
        }
    }
    // The simulated insets are window pixels; what they leave is the safe area (never empty).
    // A letterboxed column only loses what the insets reach into it.
    const SDL_Rect area = renderTarget->drawArea();
    const int outputWidth = renderTarget->outputWidth();
    const int outputHeight = renderTarget->outputHeight();
    // Each inset is measured from the window edge, so the margin beside the column is taken off
    // first. With output 1000 wide and a column at x 300, 400 wide, a left inset of 350 reaches 50
    // pixels into it; a right inset of 100 gives 700 - 900 = -200 and becomes 0.
    const SafeAreaInsets in{
        .top = std::max(0, opts.safeArea.top - area.y),
        .right = std::max(0, area.x + area.w - (outputWidth - opts.safeArea.right)),
        .bottom = std::max(0, area.y + area.h - (outputHeight - opts.safeArea.bottom)),
        .left = std::max(0, opts.safeArea.left - area.x)};
    // The limits leave at least one pixel each way, however large the insets. Left is served
    // before right and bottom before top, so the later one shrinks when they do not both fit.
    const int left = std::min(in.left, info.width - 1);
    const int right = std::min(in.right, info.width - 1 - left);
    const int bottom = std::min(in.bottom + reservedBottom, info.height - 1);
    const int top = std::min(in.top, info.height - 1 - bottom);
    // The origin is the bottom left corner with y up, as in toScreen(), so the rectangle starts at
    // the bottom inset and not at the top one.
    info.safeArea = {static_cast<float>(left), static_cast<float>(bottom),
                     static_cast<float>(info.width - left - right),
                     static_cast<float>(info.height - bottom - top)};
    const ScreenInfo& current = scenePtr->screen();
    // The scene hears only of real changes, except before the first frame, when it is told even if
    // the values match its defaults.
    if (current.width != info.width || current.height != info.height ||
        current.dpiScale != info.dpiScale || current.safeArea != info.safeArea || frames == 0) {
        scenePtr->setScreen(info);
    }
}

// Window points grow downwards and screen pixels upwards. With a scale of 2 and a drawing area at
// 0,0 that is 2560 high, a click at (100, 100) becomes (200, 2560 - 200) = (200, 2360).
Vec2 Application::toScreen(float windowX, float windowY) const {
    const ScreenInfo& s = scenePtr->screen();
    // Output pixels, then into the drawing area (the letterbox column), y up.
    const SDL_Rect area = renderTarget->drawArea();
    return {windowX * s.dpiScale - static_cast<float>(area.x),
            static_cast<float>(area.y + area.h) - windowY * s.dpiScale};
}

std::optional<WindowRect> Application::windowedPlacement() const {
    if (sdlWindow == nullptr) return std::nullopt;
    // In full screen SDL would report the full-screen rectangle, so the one remembered before the
    // switch is returned.
    if (isFullscreen) return windowedRect;
    WindowRect r;
    SDL_GetWindowPosition(sdlWindow, &r.x, &r.y);
    SDL_GetWindowSize(sdlWindow, &r.w, &r.h);
    return r;
}

void Application::toggleFullscreen() {
    if (sdlWindow == nullptr) return;
    // Taken before the switch, while the window still has its own size. The move and resize events
    // that follow are handled with isFullscreen already true and so do not overwrite it.
    if (!isFullscreen) windowedRect = windowedPlacement();
    const Uint32 flag = isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(sdlWindow, flag) != 0) {
        log().warn("window: full screen not switched: {}", SDL_GetError());
        return;
    }
    isFullscreen = !isFullscreen;
    // Back where it was: not every window manager restores the size by itself.
    if (!isFullscreen && windowedRect) {
        SDL_SetWindowSize(sdlWindow, windowedRect->w, windowedRect->h);
        SDL_SetWindowPosition(sdlWindow, windowedRect->x, windowedRect->y);
    }
    log().info("window: {}", isFullscreen ? "full screen" : "windowed");
    refreshScreen();
    sceneRenderer.invalidate();
}

// A known finger keeps its id until its up event erases the entry. With ids 1 and 3 in use, a new
// finger gets 2.
int Application::touchIdFor(SDL_FingerID finger) {
    if (auto found = fingers.find(finger); found != fingers.end()) {
        return found->second;
    }
    // Touch 0 is the mouse; fingers take the lowest free id from 1.
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = std::any_of(fingers.begin(), fingers.end(),
                            [id](const auto& f) { return f.second == id; });
        // Leaves before the loop's ++id runs, so that id still holds the free number.
        if (!taken) {
            break;
        }
    }
    fingers[finger] = id;
    return id;
}

// Turns the script events due by now into SDL events, so that they take the same path through
// handle() as real input. Text, pause and resume act at once instead of waiting in the queue for
// pumpEvents().
void Application::queueScript(double now) {
    if (!script) {
        return;
    }
    for (const InputScript::Event& e : script->take(now)) {
        SDL_Event ev{};
        switch (e.kind) {
        case InputScript::Kind::Down:
        case InputScript::Kind::Up:
            ev.type = e.kind == InputScript::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = e.kind == InputScript::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
            ev.button.x = static_cast<int>(std::lround(e.x));
            ev.button.y = static_cast<int>(std::lround(e.y));
            ev.button.clicks = 1;
            break;
        case InputScript::Kind::Move:
            ev.type = SDL_MOUSEMOTION;
            ev.motion.x = static_cast<int>(std::lround(e.x));
            ev.motion.y = static_cast<int>(std::lround(e.y));
            ev.motion.state = SDL_BUTTON_LMASK;
            break;
        case InputScript::Kind::KeyDown:
        case InputScript::Kind::KeyUp:
            ev.type = e.kind == InputScript::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            ev.key.keysym.sym = e.keycode;
            ev.key.keysym.mod = static_cast<Uint16>(e.modifiers);
            ev.key.state = e.kind == InputScript::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            break;
        case InputScript::Kind::Text:
            // Fed straight in: SDL's text event holds only 32 bytes.
            scenePtr->input().text(e.text);
            continue;
        case InputScript::Kind::Wheel:
            ev.type = SDL_MOUSEWHEEL;
            ev.wheel.which = 0;
            ev.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            ev.wheel.preciseY = e.notches;
            // The whole-number field drops fractions of a notch; handle() reads preciseY, which
            // keeps them.
            ev.wheel.y = static_cast<Sint32>(e.notches);
            ev.wheel.mouseX = static_cast<Sint32>(std::lround(e.x));
            ev.wheel.mouseY = static_cast<Sint32>(std::lround(e.y));
            break;
        case InputScript::Kind::Quit:
            ev.type = SDL_QUIT;
            break;
        case InputScript::Kind::Pause:
        case InputScript::Kind::Resume:
            setBackground(e.kind == InputScript::Kind::Pause);
            continue;
        }
        if (sdlWindow != nullptr) {
            // The button, motion, key and wheel structs hold the window id at the same place in
            // the event union, so this one write serves them all.
            ev.button.windowID = SDL_GetWindowID(sdlWindow);
        }
        SDL_PushEvent(&ev);
    }
}

void Application::handle(const SDL_Event& e) {
    Input& input = scenePtr->input();
    // The number is handed out at run time and cannot be a case label, hence the test ahead of the
    // switch. Type 0 means no wake event is registered.
    if (e.type == wakeEventType.load() && e.type != 0) {
        wakePending.store(false);  // its frame runs now
        return;
    }
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quitRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        scenePtr->pause();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        scenePtr->resume();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also sends mouse events made up from touches, marked SDL_TOUCH_MOUSEID. They are
        // skipped because the finger cases already deliver the same touch.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            mouseDown = true;
            input.touchDown(
                0, toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
            input.touchMove(
                0, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so letting go after a focus loss does not
        // end touch 0 a second time.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            mouseDown) {
            mouseDown = false;
            input.touchUp(0,
                          toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // Some systems report the wheel reversed ("natural" scrolling); the sign is turned back so
        // that the scene gets one direction.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.wheel(toScreen(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                    {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_Rect area = renderTarget->drawArea();
        // Finger positions come as fractions of the window, so they are scaled by the output size
        // directly and need no dpiScale as in toScreen().
        const Vec2 p{e.tfinger.x * static_cast<float>(renderTarget->outputWidth()) -
                         static_cast<float>(area.x),
                     static_cast<float>(area.y + area.h) -
                         e.tfinger.y * static_cast<float>(renderTarget->outputHeight())};
        const int id = touchIdFor(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            input.touchDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            input.touchMove(id, p);
        } else {
            input.touchUp(id, p);
            // Frees the id for the next finger; SDL may give the same finger a new fingerId when
            // it touches again.
            fingers.erase(e.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
        // The window's own key: the game never sees it.
        if (e.key.keysym.sym == SDLK_F11) {
            // Holding F11 sends repeats, which would flip the window back and forth.
            if (e.key.repeat == 0) toggleFullscreen();
            break;
        }
        input.keyDown(static_cast<Key>(e.key.keysym.sym), modifiersFrom(e.key.keysym.mod),
                      e.key.repeat != 0);
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_F11) break;
        input.keyUp(static_cast<Key>(e.key.keysym.sym), modifiersFrom(e.key.keysym.mod));
        break;
    case SDL_TEXTINPUT:
        input.text(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refreshScreen();
            sceneRenderer.invalidate();
            if (!isFullscreen) windowedRect = windowedPlacement();
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (!isFullscreen) windowedRect = windowedPlacement();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            sceneRenderer.invalidate();  // the window system may have lost the picture
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            hidden = false;
            sceneRenderer.invalidate();
            // A window may be shown without having been minimised, so only a real return from
            // minimised leaves the background.
            if (minimised) {
                minimised = false;
                setBackground(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            scenePtr->focus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases may go to another window once focus is gone, so open touches and keys
            // are ended here rather than left held.
            input.releaseAll();
            mouseDown = false;
            scenePtr->focus(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested = true;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void Application::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        handle(e);
    }
}

// Runs events, update and drawing, but does not present; run() does that after it has read back
// pixels. A false return means that no frame was updated or counted.
bool Application::step() {
    if (quitRequested || !scenePtr) {
        return false;
    }
    double delta = kFixedStep;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (!opts.fixedStep && frames > 0) {
        delta = static_cast<double>(now - lastCounter) /
                static_cast<double>(SDL_GetPerformanceFrequency());
    }
    lastCounter = now;
    // Queued just before pumping, so due script events are handled in this same frame.
    queueScript(scriptClock);
    pumpEvents();
    if (quitRequested) {
        return false;
    }
    // The first frame updates with 0 seconds, as no time has passed for the scene yet. The script
    // clock stands still on it too: frames 1 and 2 both start at script time 0, and frame 3 at
    // 1/60 s with a fixed step.
    scenePtr->frame(frames == 0 ? 0.0 : delta);
    // A run put on a given moment with a fixed step keeps its wall clock in step with it.
    if (frames > 0) WallClock::Step(std::chrono::duration<double>{delta});
    if (frames > 0) {
        scriptClock += delta;
    }
    ++frames;
    if (!onDemand()) {
        sceneRenderer.render(*scenePtr, *renderTarget);
        drewLast = true;
    } else if (minimised || hidden) {
        // Without a drawn frame run() presents nothing, and the skipped frames count towards its
        // idle wait.
        drewLast = false;
    } else {
        drewLast = sceneRenderer.render(*scenePtr, *renderTarget, true);
    }
    return true;
}

bool Application::scriptPlayedOut() const {
    // Only offscreen and without a frame count: a window stays for its player.
    if (!opts.headless || opts.frames > 0 || !script || !script->finished()) return false;
    // A script whose last event is at 3.5 s ends the run once the clock reaches 5.5 s; one with no
    // events ends at 2 s.
    const double lastEvent = script->all().empty() ? 0.0 : script->all().back().time;
    return scriptClock >= lastEvent + kScriptSettleSeconds;
}

// Reads the render target as it is now, so in a window it has to be called before the frame is
// presented. False means that either the reading or the writing failed.
bool Application::saveScreenshot(const std::string& path) {
    SurfacePtr pixels = renderTarget->readPixels();
    return pixels && savePng(pixels.get(), path);
}

// A failed screenshot sets the exit code to 1 but does not cut the run short.
int Application::run(const std::function<void(Application&)>& beforeFrame) {
    if (!scenePtr) {
        return 1;
    }
    int code = 0;
    bool firstFrameShown = false;
    auto shoot = [&] {
        if (!opts.screenshot.empty() && !saveScreenshot(opts.screenshot)) {
            std::cerr << "cannot write screenshot " << opts.screenshot << "\n";
            code = 1;
        }
    };
    while (true) {
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        if (beforeFrame) {
            beforeFrame(*this);
        }
        if (!step()) {
            // Quit arrived with this frame's events: draw the scene as it stands for the picture
            // (a window's back buffer is not kept after present).
            if (!opts.screenshot.empty()) {
                sceneRenderer.render(*scenePtr, *renderTarget);
                shoot();
            }
            break;
        }
        // The counter also includes frames run by hand through step() before run(), so the limit
        // is on the total for this Application.
        const bool last = (opts.frames > 0 && frames >= static_cast<std::uint64_t>(opts.frames)) ||
                          scriptPlayedOut();
        if (last) {
            shoot();
        }
        if (drewLast && !opts.flashLog.empty()) {
            // Opened at the first drawn frame, replacing an older log. If it cannot be opened, the
            // run goes on without one and the next drawn frame tries again.
            if (flashFile == nullptr) flashFile = std::fopen(opts.flashLog.c_str(), "w");
            if (SurfacePtr pixels = renderTarget->readPixels(); pixels && flashFile)
                std::fprintf(flashFile, "%llu %.5f\n", static_cast<unsigned long long>(frames),
                             flashMeter.Next(*pixels));
        }
        if (drewLast) {
            renderTarget->present();
            if (!firstFrameShown) {
                firstFrameShown = true;
                log().info("first frame drawn");  // where start-up ends (bench/StartBench.cpp)
            }
        }
        if (last) {
            break;
        }
        // Nothing changed on screen twice running and no tween is under way: wait for an event
        // (input, a window change, wake()) or the idle tick instead of spinning at the frame rate.
        unchangedFrames = drewLast ? 0 : unchangedFrames + 1;
        if (onDemand() && unchangedFrames >= 2 && scenePtr->tweens().activeCount() == 0 &&
            !(busyCheck && busyCheck())) {
            // With a null event pointer SDL leaves the event in the queue, where the next step()
            // finds it. The continue skips the pacing below, as the wait has already used up time.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(kIdleWaitMs));
            continue;
        }
        // Paced by vsync when it works; otherwise sleep out the rest of the frame (windowed only).
        const int fps = scenePtr->time().targetFrameRate();
        if (!opts.headless && fps > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            const double budget = 1.0 / fps;
            // At 60 frames a second the budget is about 16.67 ms; if 5 ms are spent, the cast cuts
            // 11.67 to a sleep of 11 ms. A remainder below 1 ms would be cut to 0, so it is not
            // slept at all.
            if (spent < budget - 0.001) {
                SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
            }
        }
    }
    return code;
}

}  // namespace tt::platform
