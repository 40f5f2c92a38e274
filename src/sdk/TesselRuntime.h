#pragma once

// The in-house SDK's process-wide state and the game loop's entry points into it.
//
// Ownership: the app creates exactly one TesselRuntime on the main thread at start-up (tests
// create a fresh one per test) and destroys it after the last frame. The thread that constructs
// it is the SDK's main thread. While it lives, the static facades (TesselHostUtils,
// TesselThreadUtils, TesselPrefUtils, TesselMain, TesselDeviceInfoUtils) reach it; without one
// they refuse (NotRunning / defaults) instead of crashing.
//
// Frame loop integration (all on the main thread):
//   runtime.update(deltaGameTime)   once per frame; deltaGameTime is the frame's game time, already
//                                   multiplied by the time scale (0 while the game is paused by a
//                                   time scale of 0). Runs one queued main-thread action, hands the
//                                   preference store's pending requests to the store, and steps the
//                                   routines (the scheduler checks once per second of game time).
//   runtime.onPause(true/false)     the app went to the background / came back
//   runtime.onFocus(true/false)     the window gained / lost focus (pairs with onPause safely: each
//                                   stop is followed by exactly one continue)
//   runtime.onQuit()                the app quits: stop listeners run (if not stopped already), the
//                                   store is flushed, HTTP calls are cancelled, workers are joined.
//                                   The destructor calls it when the app did not.
//
// With SDL the app maps SDL_APP_WILLENTERBACKGROUND / SDL_APP_DIDENTERFOREGROUND to onPause(true /
// false), SDL_WINDOWEVENT_FOCUS_LOST / FOCUS_GAINED to onFocus(false / true) and SDL_QUIT (or the
// end of the loop) to onQuit(); the SDK itself never sees SDL.
//
// Every other thread must be finished with the SDK before the runtime is destroyed (its own
// workers are joined by onQuit).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::sdk {

namespace detail {
class Dispatcher;
class WorkerPool;
class PrefStore;
class StartUp;
}  // namespace detail

class TesselRuntime {
public:
    struct Options {
        // Wall clock in UTC ms, used by the worker-growth rule and the scheduler's periods.
        // Tests pass a stepped clock; empty means TesselTimeUtils::CurrentTimeMillis.
        std::function<std::int64_t()> clockMillis;
        // Sleep before the store's final drain at each stop (gives workers a moment to queue).
        int stopDrainDelayMs = 100;
        // How long another thread waits for the main thread (TriggerSync, store hand-off) before
        // it gives up with "... not responding". About one second in the game.
        int mainThreadWaitMs = 1000;
    };

    explicit TesselRuntime(platform::KeyValueStore& store);
    TesselRuntime(platform::KeyValueStore& store, Options options);
    ~TesselRuntime();
    TesselRuntime(const TesselRuntime&) = delete;
    TesselRuntime& operator=(const TesselRuntime&) = delete;

    void update(double deltaGameTime);
    // Called from any thread whenever work is queued for the main thread, so a frame loop that
    // idles while nothing moves runs the next frame now.
    void setWakeHook(std::function<void()> hook);
    // Main-thread work is waiting (one queued action runs per frame).
    bool hasQueuedWork();
    void onPause(bool paused);
    void onFocus(bool hasFocus);
    void onQuit();

    // Set from construction until quit. Workers and the scheduler run only while it is set.
    bool applicationRunning() const;
    // The last state reported to listeners was "stopped".
    bool gameStopped() const { return gameStop.load(); }
    std::thread::id mainThreadId() const { return mainThread; }
    platform::KeyValueStore& store() const { return keyValueStore; }
    std::int64_t nowMillis() const;

    // The live runtime, or nullptr. SDK internals use it; game code should not need it.
    static TesselRuntime* current();

    detail::Dispatcher& dispatcher() { return *dispatcherPart; }
    detail::WorkerPool& workers() { return *workerPart; }
    detail::PrefStore& prefs() { return *prefPart; }
    detail::StartUp& startUp() { return *startUpPart; }

private:
    platform::KeyValueStore& keyValueStore;
    Options options;
    std::thread::id mainThread;
    std::atomic<bool> running{false};
    std::atomic<bool> gameStop{false};
    bool quitDone = false;
    std::unique_ptr<detail::Dispatcher> dispatcherPart;
    std::unique_ptr<detail::WorkerPool> workerPart;
    std::unique_ptr<detail::PrefStore> prefPart;
    std::unique_ptr<detail::StartUp> startUpPart;
};

}  // namespace tt::sdk
