/*
 * Runs actions on a set of worker threads that grows when the work stalls, and repeats keyed
 * actions by period. execute queues a warp and wakes a sleeping worker, but starts no thread
 * itself. That is left to check, which has to be called regularly: it queues the schedules that
 * are due, joins ended workers and adds one if nobody is answering. Schedules have their own
 * mutex, taken before the pool's mutex when both are needed.
 */
#include "sdk/detail/WorkerPool.h"

#include <exception>

#include "sdk/TesselLogUtils.h"

namespace tt::sdk::detail {

WorkerPool::WorkerPool(std::function<std::int64_t()> clock) : clock(std::move(clock)) {}

WorkerPool::~WorkerPool() {
    stop();
}

ActionWarpPtr WorkerPool::execute(Action action) {
    auto warp = std::make_shared<ActionWarp>(std::move(action));
    {
        std::lock_guard lock(mutex);
        if (stopping) {
            // A refused action still yields a warp, already dropped with NotRunning, so callers
            // need no null check.
            warp->Drop({TesselFailure::Kind::NotRunning, "Tessel Thread Pool stopped"});
            return warp;
        }
        queue.push_back(warp);
    }
    workAvailable.notify_one();
    return warp;
}

bool WorkerPool::schedule(std::string_view key, Action action, std::chrono::milliseconds period) {
    std::lock_guard lock(scheduleMutex);
    auto found = schedules.find(key);
    if (found != schedules.end()) {
        // For a known key only the period changes; the action passed in is ignored and the first
        // one stays.
        found->second.periodMillis = period.count();
        return true;
    }
    ScheduleInfo info;
    info.periodMillis = period.count();
    info.action = std::move(action);
    schedules.emplace(std::string(key), std::move(info));
    return true;
}

bool WorkerPool::unschedule(std::string_view key) {
    std::lock_guard lock(scheduleMutex);
    auto found = schedules.find(key);
    if (found == schedules.end()) return false;
    // Stops future runs only. A run already queued is held by the queue as well and still takes
    // place.
    schedules.erase(found);
    return true;
}

bool WorkerPool::canInvoke(const ScheduleInfo& info, std::int64_t now) const {
    // Zero marks a schedule that has not run yet, so it is due at the next check whatever its
    // period.
    if (info.invokeTimeMillis == 0) return true;
    if (info.warp && !info.warp->IsDone()) return false;
    // The period counts from when the last run was queued, and the comparison is strict: queued at
    // 1000 with a period of 500, it is not due at 1500 but is at 1501. The test above keeps runs
    // of one key from overlapping.
    return info.invokeTimeMillis + info.periodMillis < now;
}

void WorkerPool::check() {
    {
        std::lock_guard lock(scheduleMutex);
        for (auto& [key, info] : schedules) {
            std::int64_t now = clock();
            if (!canInvoke(info, now)) continue;
            try {
                info.invokeTimeMillis = now;
                info.warp = execute(info.action);
            } catch (const std::exception& failure) {
                TesselLogUtils::Warning(failure.what());
            }
        }
    }
    reapFinished();
    if (shouldCreateThread()) startWorker();
}

bool WorkerPool::shouldCreateThread() {
    std::lock_guard lock(mutex);
    // An idle worker will take the queued action, so a new thread is considered only when none is
    // idle and no action has finished for kStallMillis.
    if (stopping || queue.empty() || idle > 0) return false;
    if (live >= TesselThreadUtils::kWorkerCeiling) return false;
    return lastResponseTime.load() + TesselThreadUtils::kStallMillis < clock();
}

void WorkerPool::startWorker() {
    std::lock_guard lock(mutex);
    if (stopping) return;
    // The thread keeps a pointer to this element. That works because a std::list does not move its
    // elements, even when they are spliced into another list.
    Worker& worker = workers.emplace_back();
    ++live;
    // A fresh worker is an answer: without this a busy first worker would look stalled at once.
    lastResponseTime.store(clock());
    try {
        worker.thread = std::thread([this, self = &worker] { workerLoop(self); });
    } catch (const std::exception& failure) {
        --live;
        workers.pop_back();
        TesselLogUtils::Warning(std::string("Could not start a worker: ") + failure.what());
    }
}

void WorkerPool::workerLoop(Worker* self) {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (queue.empty()) {
            // Surplus workers end as soon as the queue is empty; up to kIdleWorkerLimit stay and
            // sleep.
            if (live > TesselThreadUtils::kIdleWorkerLimit) break;
            // Idle workers sleep here and still count as responsive.
            ++idle;
            workAvailable.wait(lock, [&] { return stopping || !queue.empty(); });
            --idle;
            continue;
        }
        ActionWarpPtr warp = std::move(queue.front());
        queue.pop_front();
        // The action runs unlocked, so other workers can take work meanwhile and the action may
        // itself call execute.
        lock.unlock();
        warp->Invoke();
        lastResponseTime.store(clock());
        lock.lock();
    }
    --live;
    self->finished = true;
}

void WorkerPool::reapFinished() {
    std::list<Worker> done;
    {
        std::lock_guard lock(mutex);
        for (auto it = workers.begin(); it != workers.end();) {
            // Fetched before the splice, which moves the node into the other list and would lead
            // the loop there.
            auto next = std::next(it);
            if (it->finished) done.splice(done.end(), workers, it);
            it = next;
        }
    }
    for (auto& worker : done) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

void WorkerPool::stop() {
    std::deque<ActionWarpPtr> dropped;
    std::list<Worker> all;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Queued actions are dropped, while those already running are allowed to finish.
        dropped.swap(queue);
    }
    workAvailable.notify_all();
    for (auto& warp : dropped)
        warp->Drop({TesselFailure::Kind::NotRunning, "Tessel Thread Pool stopped"});
    {
        std::lock_guard lock(mutex);
        all.splice(all.end(), workers);
    }
    // Joined without the mutex, because workers need it to leave their loop. This waits for
    // running actions, and it must not be called from a worker, since a thread cannot join itself.
    // A second call finds empty lists and does nothing.
    for (auto& worker : all) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

int WorkerPool::workerCount() const {
    std::lock_guard lock(mutex);
    // Counts busy and idle workers, but not ended ones that still wait to be joined.
    return live;
}

int WorkerPool::idleCount() const {
    std::lock_guard lock(mutex);
    return idle;
}

std::size_t WorkerPool::queued() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

}  // namespace tt::sdk::detail
