#pragma once

// The worker threads and the periodic jobs behind TesselThreadUtils. Owned by TesselRuntime.
// execute/schedule/unschedule/counters: any thread. check/stop: main thread only.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "sdk/TesselThreadUtils.h"

namespace tt::sdk::detail {

class WorkerPool {
public:
    explicit WorkerPool(std::function<std::int64_t()> clock);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    ActionWarpPtr execute(Action action);
    bool schedule(std::string_view key, Action action, std::chrono::milliseconds period);
    bool unschedule(std::string_view key);

    // The once-per-second check: queue due jobs, then start a worker if work is stalled.
    void check();
    bool shouldCreateThread();
    // Stops every worker, joins them all and drops the work still queued.
    void stop();

    int workerCount() const;
    int idleCount() const;
    std::size_t queued() const;
    std::int64_t lastResponse() const { return lastResponseTime.load(); }

private:
    struct Worker {
        std::thread thread;
        bool finished = false;  // guarded by mutex
    };
    struct ScheduleInfo {
        std::int64_t periodMillis = 0;
        std::int64_t invokeTimeMillis = 0;  // 0 = never queued
        ActionWarpPtr warp;
        Action action;
    };

    void startWorker();
    void workerLoop(Worker* self);
    void reapFinished();
    bool canInvoke(const ScheduleInfo& info, std::int64_t now) const;

    std::function<std::int64_t()> clock;

    mutable std::mutex mutex;
    std::condition_variable workAvailable;
    std::deque<ActionWarpPtr> queue;
    std::list<Worker> workers;  // live and finished-but-not-joined
    int live = 0;
    int idle = 0;
    bool stopping = false;

    // Written by every worker after each action; read by the growth rule.
    std::atomic<std::int64_t> lastResponseTime{0};

    std::mutex scheduleMutex;  // taken before mutex, never after
    std::map<std::string, ScheduleInfo, std::less<>> schedules;
};

}  // namespace tt::sdk::detail
