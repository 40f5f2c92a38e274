#pragma once

// The SDK's main-thread dispatcher: actions queued from any thread run on the main thread, one
// per frame (TesselRuntime::update); app stop/continue is reported to registered listeners.
// State lives in the TesselRuntime; these are the SDK-wide entry points.

#include <string_view>

#include "sdk/TesselTypes.h"

namespace tt::sdk {

class TesselHostUtils {
public:
    // Any thread. Queues the action for the main thread and returns at once; even on the main
    // thread it runs in a later frame. A failure of the action goes to onError (else dropped).
    // Without a running runtime onError gets NotRunning (else it is logged).
    static void Trigger(Action action, ErrorCallBack onError = {});

    // Any thread. On the main thread: runs the action now. Elsewhere: queues it and waits until
    // the main thread has finished running it, about one second at most.
    // Returns ok, ActionFailed (the action threw; onError also gets it, on the main thread), or
    // ThreadTimeout "Tessel Game Object processing not responding" (the action stays queued and
    // runs later, so it must own everything it captures).
    static TesselStatus TriggerSync(Action action, ErrorCallBack onError = {});

    // Any thread. Starts a routine on the main thread (through Trigger); it is then stepped once
    // per frame until it returns false.
    static void DoRoutine(Routine routine);

    // Any thread. Throws ThreadException "No Main Thread to compare" when no runtime exists.
    static bool IsMainThread();

    // Any thread. Register a listener for the game stopping (background, focus loss, quit) or
    // continuing. Listeners run on the main thread in ascending priority (0 before 99); one owner
    // key registers at most one stop and one continue listener, the first one wins. Returns
    // whether this call registered it. Owner keys in use: "TesselPrefUtils" (stop 99); the
    // warehouse client, play-time and resource counters use their class names.
    static bool OnGameStop(std::string_view ownerKey, int priority, Action action);
    static bool OnGameContinue(std::string_view ownerKey, int priority, Action action);

    // Whether the last state reported to listeners was "stopped".
    static bool IsGameStopped();
};

}  // namespace tt::sdk
