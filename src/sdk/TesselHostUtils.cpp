/*
 * Forwards work and listeners from any thread to the dispatcher of the current TesselRuntime. Each
 * entry point looks the runtime up anew and keeps no state of its own, so a call made without one
 * ends in an error callback, a log line, false or, in IsMainThread, an exception.
 */
#include "sdk/TesselHostUtils.h"

#include <thread>

#include "sdk/TesselLogUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/detail/Dispatcher.h"

namespace tt::sdk {

namespace {

const char* kNotRunning = "Tessel Game Object not running";

// Reports NotRunning to the callback if there is one, otherwise to the log. A callback that throws
// falls through to the log, so its exception doesn't reach the caller.
void refuse(const ErrorCallBack& onError) {
    TesselFailure failure{TesselFailure::Kind::NotRunning, kNotRunning};
    if (onError) {
        try {
            onError(failure);
            return;
        } catch (...) {}
    }
    TesselLogUtils::Error(failure.message);
}

}  // namespace

void TesselHostUtils::Trigger(Action action, ErrorCallBack onError) {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) return refuse(onError);
    auto request = std::make_shared<detail::Dispatcher::Request>();
    request->mainAction = std::move(action);
    // Copied, not moved, because refuse still needs it when enqueue returns false.
    request->errorCallBack = onError;
    if (!runtime->dispatcher().enqueue(std::move(request))) refuse(onError);
}

TesselStatus TesselHostUtils::TriggerSync(Action action, ErrorCallBack onError) {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) {
        refuse(onError);
        return TesselStatus::fail(TesselFailure::Kind::NotRunning, kNotRunning);
    }
    // Tells the dispatcher whether the caller is the main thread, which would otherwise wait for
    // itself.
    bool onMain = std::this_thread::get_id() == runtime->mainThreadId();
    return runtime->dispatcher().triggerSync(std::move(action), std::move(onError), onMain);
}

void TesselHostUtils::DoRoutine(Routine routine) {
    Trigger([routine = std::move(routine)]() mutable {
        // Looked up again because this runs in a later frame; if the runtime is gone by then, the
        // routine is dropped.
        if (TesselRuntime* runtime = TesselRuntime::current())
            runtime->dispatcher().addRoutine(std::move(routine));
    });
}

bool TesselHostUtils::IsMainThread() {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) throw ThreadException("No Main Thread to compare");
    return std::this_thread::get_id() == runtime->mainThreadId();
}

bool TesselHostUtils::OnGameStop(std::string_view ownerKey, int priority, Action action) {
    TesselRuntime* runtime = TesselRuntime::current();
    // The first argument picks the event: true for stop, false for continue.
    return runtime &&
           runtime->dispatcher().registerListener(true, ownerKey, priority, std::move(action));
}

bool TesselHostUtils::OnGameContinue(std::string_view ownerKey, int priority, Action action) {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime &&
           runtime->dispatcher().registerListener(false, ownerKey, priority, std::move(action));
}

bool TesselHostUtils::IsGameStopped() {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->gameStopped();
}

}  // namespace tt::sdk
