/*
 * Carries work from other threads to the main thread and runs it there. Requests go into a locked
 * queue that runOne empties one at a time, and a synchronous caller sleeps on the request's
 * completion until its action has run, the wait times out or shutdown drops it. Routines take a
 * similar path through a locked inbox into a list that the main thread steps. User code (actions,
 * hooks, routines and listeners) runs with none of the mutexes held, so it may call back into the
 * dispatcher.
 */
#include "sdk/detail/Dispatcher.h"

#include <chrono>
#include <exception>

#include "sdk/TesselLogUtils.h"

namespace tt::sdk::detail {

namespace {

TesselFailure failureOf(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const ThreadException& failure) {
        // ThreadException derives from std::runtime_error, so this handler must stand before the
        // std::exception one, or time-outs would be reported as ActionFailed.
        return {TesselFailure::Kind::ThreadTimeout, failure.what()};
    } catch (const std::exception& failure) {
        return {TesselFailure::Kind::ActionFailed, failure.what()};
    } catch (...) {
        return {TesselFailure::Kind::ActionFailed, "unknown failure"};
    }
}

// Runs a main-thread action; its failure goes to the callback (else is logged when asked).
std::optional<TesselFailure> runGuarded(const Action& action, const ErrorCallBack& onError,
                                        bool logWithoutCallback) {
    // An empty action counts as success. A throwing callback is logged here and does not replace
    // the action's own failure, which is still returned.
    try {
        if (action) action();
        return std::nullopt;
    } catch (...) {
        TesselFailure failure = failureOf(std::current_exception());
        if (onError) {
            try {
                onError(failure);
            } catch (...) {
                TesselLogUtils::Error("Error callback failed");
            }
        } else if (logWithoutCallback) {
            TesselLogUtils::Error(failure.message);
        }
        return failure;
    }
}

}  // namespace

bool Dispatcher::enqueue(std::shared_ptr<Request> request) {
    {
        std::lock_guard lock(queueMutex);
        // Tested under the same lock that shutdown uses to set it, so a request is either refused
        // here or is in the queue when shutdown empties it. None is left without an answer.
        if (closed) return false;
        waiting.push_back(std::move(request));
    }
    notifyQueued();
    return true;
}

void Dispatcher::setOnQueued(std::function<void()> hook) {
    std::lock_guard lock(hookMutex);
    onQueued = std::move(hook);
}

void Dispatcher::notifyQueued() {
    std::function<void()> hook;
    {
        std::lock_guard lock(hookMutex);
        // The hook is copied so that it runs outside hookMutex and may itself call setOnQueued. A
        // hook replaced at that moment can therefore still be called once more.
        hook = onQueued;
    }
    if (hook) hook();
}

TesselStatus Dispatcher::triggerSync(Action action, ErrorCallBack onError, bool onMainThread) {
    // The main thread runs the action in place. If it queued the request and waited, it would
    // block the very thread that has to run it, and the wait would time out.
    if (onMainThread) {
        if (auto failure = runGuarded(action, onError, true)) return TesselStatus{false, *failure};
        return TesselStatus::success();
    }
    auto request = std::make_shared<Request>();
    request->mainAction = std::move(action);
    request->errorCallBack = std::move(onError);
    if (!enqueue(request))
        return TesselStatus::fail(TesselFailure::Kind::NotRunning, "Tessel Game Object stopped");

    // Wait for the action to have run, not merely to have been taken.
    if (!request->completion.wait(mainThreadWait)) {
        return TesselStatus::fail(TesselFailure::Kind::ThreadTimeout,
                                  std::string(kSyncLabel) + " not responding");
    }
    if (auto failure = request->completion.failed()) return TesselStatus{false, *failure};
    return TesselStatus::success();
}

void Dispatcher::addRoutine(Routine routine) {
    {
        std::lock_guard lock(routineMutex);
        newRoutines.push_back(std::move(routine));
    }
    notifyQueued();
}

bool Dispatcher::registerListener(bool stop, std::string_view owner, int priority, Action action) {
    std::lock_guard lock(listenerMutex);
    Listeners& listeners = stop ? stopListeners : continueListeners;
    // An owner may register once for stop and once for continue; a second try for the same event
    // is refused and leaves the first action in place.
    if (listeners.owners.count(owner)) return false;
    listeners.owners.emplace(owner);
    listeners.byPriority.emplace(priority, std::move(action));
    return true;
}

bool Dispatcher::runOne() {
    std::shared_ptr<Request> request;
    {
        std::lock_guard lock(queueMutex);
        if (waiting.empty()) return false;
        request = std::move(waiting.front());
        waiting.pop_front();
    }
    // Runs after queueMutex is released, so the action may enqueue more work. The failure is not
    // logged here, since it travels to the waiter through the completion.
    request->completion.finish(runGuarded(request->mainAction, request->errorCallBack, false));
    return true;
}

void Dispatcher::stepRoutines(double deltaGameTime) {
    {
        std::lock_guard lock(routineMutex);
        // New routines join before the pass begins, so one added by a running routine gets its
        // first step in the next call.
        for (auto& routine : newRoutines) routines.push_back(std::move(routine));
        newRoutines.clear();
    }
    for (std::size_t i = 0; i < routines.size();) {
        bool keep = false;
        try {
            keep = routines[i] && routines[i](deltaGameTime);
        } catch (const std::exception& failure) {
            TesselLogUtils::Error(failure);
        } catch (...) {
            TesselLogUtils::Error("Routine failed");
        }
        if (keep) {
            ++i;
        } else {
            // Finished, throwing and empty routines are removed. The index stays put because the
            // next one moves into the gap: when B of A, B, C ends at index 1, C is then at 1 and
            // still runs in this pass.
            routines.erase(routines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Dispatcher::runListeners(bool stop) {
    std::vector<Action> ordered;
    {
        std::lock_guard lock(listenerMutex);
        // The multimap yields ascending priorities and keeps registration order among equal ones.
        // The actions are copied, so a listener registered during the run is first called the next
        // time.
        for (auto& [priority, action] : (stop ? stopListeners : continueListeners).byPriority)
            ordered.push_back(action);
    }
    for (auto& action : ordered) {
        try {
            if (action) action();
        } catch (const std::exception& failure) {
            TesselLogUtils::Error(failure);
        } catch (...) {
            TesselLogUtils::Error("Listener failed");
        }
    }
}

void Dispatcher::shutdown() {
    std::deque<std::shared_ptr<Request>> dropped;
    {
        std::lock_guard lock(queueMutex);
        closed = true;
        dropped.swap(waiting);
    }
    // Answering the dropped requests wakes their waiters now with NotRunning instead of leaving
    // them to time out.
    for (auto& request : dropped)
        request->completion.finish(
            TesselFailure{TesselFailure::Kind::NotRunning, "Tessel Game Object stopped"});
    routines.clear();
    std::lock_guard lock(routineMutex);
    newRoutines.clear();
}

std::size_t Dispatcher::pending() const {
    std::lock_guard lock(queueMutex);
    return waiting.size();
}

}  // namespace tt::sdk::detail
