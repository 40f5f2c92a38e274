/*
 * Runs worker actions, records how they ended, and forwards pool and scheduler calls to the
 * current runtime. A warp ends through Invoke or Drop, and both release the action before
 * finishing the completion that waiters watch. Without a runtime, Execute still returns a finished
 * warp, while the other calls return false or 0.
 */
#include "sdk/TesselThreadUtils.h"

#include "sdk/TesselLogUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/detail/WorkerPool.h"

namespace tt::sdk {

bool ActionWarp::IsDone() const {
    return completion.isDone();
}

std::optional<TesselFailure> ActionWarp::Exception() const {
    return completion.failed();
}

bool ActionWarp::Wait(std::chrono::milliseconds timeout) const {
    return completion.wait(timeout);
}

// Nothing thrown by the action leaves this method, so a failing action cannot unwind the worker
// that runs it. The result stays empty on success, and an empty action counts as success.
void ActionWarp::Invoke() {
    std::optional<TesselFailure> result;
    try {
        if (action) action();
    } catch (const ThreadException& thrown) {
        // Recorded under its own kind, so whoever reads Exception can tell a thread time-out from
        // an ordinary failure of the action.
        result = TesselFailure{TesselFailure::Kind::ThreadTimeout, thrown.what()};
        TesselLogUtils::Error(thrown);
    } catch (const std::exception& thrown) {
        result = TesselFailure{TesselFailure::Kind::ActionFailed, thrown.what()};
        TesselLogUtils::Error(thrown);
    } catch (...) {
        result = TesselFailure{TesselFailure::Kind::ActionFailed, "unknown failure"};
        TesselLogUtils::Error("Worker action failed");
    }
    // Release what the action holds before anyone is told it is done.
    action = nullptr;
    completion.finish(std::move(result));
}

void ActionWarp::Drop(TesselFailure reason) {
    action = nullptr;
    completion.finish(std::move(reason));
}

ActionWarpPtr TesselThreadUtils::Execute(Action action) {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) {
        // The caller gets a real warp even here, so it can use IsDone, Wait and Exception without
        // a null check.
        auto warp = std::make_shared<ActionWarp>(nullptr);
        warp->Drop({TesselFailure::Kind::NotRunning, "Tessel Thread Pool not running"});
        return warp;
    }
    return runtime->workers().execute(std::move(action));
}

bool TesselThreadUtils::Schedule(std::string_view key, Action action,
                                 std::chrono::milliseconds period) {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) {
        TesselLogUtils::Warning("Schedule fail");
        return false;
    }
    return runtime->workers().schedule(key, std::move(action), period);
}

bool TesselThreadUtils::Unschedule(std::string_view key) {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->workers().unschedule(key);
}

int TesselThreadUtils::WorkerCount() {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime ? runtime->workers().workerCount() : 0;
}

int TesselThreadUtils::IdleWorkerCount() {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime ? runtime->workers().idleCount() : 0;
}

std::size_t TesselThreadUtils::QueuedCount() {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime ? runtime->workers().queued() : 0;
}

std::int64_t TesselThreadUtils::LastResponseTime() {
    TesselRuntime* runtime = TesselRuntime::current();
    // Here 0 can mean that no runtime exists as well as that no worker has finished a pass yet.
    return runtime ? runtime->workers().lastResponse() : 0;
}

}  // namespace tt::sdk
