#pragma once

// The SDK's worker pool and periodic scheduler.
//
// Workers: started by the scheduler's once-per-second (game time) check when work is queued and
// no worker is idle or has finished anything for 2 s (none exists, or all are busy). Idle workers
// sleep on a condition variable and wake for new work; an idle worker leaves when more than four
// exist. A hard ceiling keeps stuck actions from piling up threads. At quit every worker is
// stopped and joined; work still queued is marked done with a NotRunning failure.
//
// Actions run on worker threads: they must not touch game objects directly (use
// TesselHostUtils::Trigger / TriggerSync for that).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/TesselTypes.h"
#include "sdk/detail/Completion.h"

namespace tt::sdk {

// One queued run of an action. Shared between the queue, the worker and whoever waits on it.
class ActionWarp {
public:
    explicit ActionWarp(Action action) : action(std::move(action)) {}

    // Set once the action has finished, normally or not (or was dropped at quit).
    bool IsDone() const;
    // The failure of the action (its what()), if it threw or was dropped.
    std::optional<TesselFailure> Exception() const;
    // Blocks until done or the timeout; returns IsDone(). Never call it on the main thread
    // while the action needs the main thread.
    bool Wait(std::chrono::milliseconds timeout) const;

    // Runs the action once (worker side): catches and records any failure, then marks it done.
    void Invoke();
    // Marks it done without running (quit).
    void Drop(TesselFailure failure);

private:
    Action action;
    detail::Completion completion;
};

using ActionWarpPtr = std::shared_ptr<ActionWarp>;

class TesselThreadUtils {
public:
    static constexpr int kIdleWorkerLimit = 4;  // idle workers beyond this leave
    static constexpr int kWorkerCeiling = 16;   // never more threads than this
    static constexpr std::int64_t kStallMillis = 2000;

    // Any thread. Queues the action for a worker and returns its warp. Without a running runtime
    // the warp comes back already done with a NotRunning failure.
    static ActionWarpPtr Execute(Action action);

    // Any thread. Runs the action on a worker about every period (rounded up to the next
    // once-per-second check), never two runs at once. The key identifies the job: scheduling
    // the same key again only changes its period. Returns false without a running runtime.
    static bool Schedule(std::string_view key, Action action, std::chrono::milliseconds period);
    static bool Unschedule(std::string_view key);

    // Diagnostics for tests and the debug overlay.
    static int WorkerCount();
    static int IdleWorkerCount();
    static std::size_t QueuedCount();
    // Last time (runtime clock, ms) any worker finished a pass of its loop; 0 = never.
    static std::int64_t LastResponseTime();
};

}  // namespace tt::sdk
