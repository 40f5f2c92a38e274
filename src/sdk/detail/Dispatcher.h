#pragma once

// The main-thread side of TesselHostUtils: the queue of main-thread actions, the running
// routines and the stop/continue listeners. Owned by TesselRuntime.
// Thread rules: enqueue/trigger/register from any thread; runOne/stepRoutines/reportStop/
// reportContinue/shutdown only on the main thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/TesselTypes.h"
#include "sdk/detail/Completion.h"

namespace tt::sdk::detail {

class Dispatcher {
public:
    explicit Dispatcher(std::chrono::milliseconds mainThreadWait)
        : mainThreadWait(mainThreadWait) {}

    static constexpr const char* kSyncLabel = "Tessel Game Object processing";

    // A queued request; a TriggerSync caller waits on its completion.
    struct Request {
        Action mainAction;
        ErrorCallBack errorCallBack;
        Completion completion;
    };

    // False when shut down (the request is not queued).
    bool enqueue(std::shared_ptr<Request> request);
    TesselStatus triggerSync(Action action, ErrorCallBack onError, bool onMainThread);
    void addRoutine(Routine routine);

    bool registerListener(bool stop, std::string_view owner, int priority, Action action);

    // Called (any thread) after a request or routine was queued: wakes an idle frame loop.
    void setOnQueued(std::function<void()> hook);

    // Main thread.
    bool runOne();
    void stepRoutines(double deltaGameTime);
    void runListeners(bool stop);
    void shutdown();
    std::size_t pending() const;

private:
    struct Listeners {
        std::multimap<int, Action> byPriority;
        std::set<std::string, std::less<>> owners;
    };

    const std::chrono::milliseconds mainThreadWait;
    void notifyQueued();
    std::mutex hookMutex;
    std::function<void()> onQueued;

    mutable std::mutex queueMutex;
    std::deque<std::shared_ptr<Request>> waiting;
    bool closed = false;

    std::mutex routineMutex;
    std::vector<Routine> newRoutines;
    std::vector<Routine> routines;  // main thread only

    std::mutex listenerMutex;
    Listeners stopListeners;
    Listeners continueListeners;
};

}  // namespace tt::sdk::detail
