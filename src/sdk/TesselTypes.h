#pragma once

// Small shared types of the in-house SDK. Nothing here throws across the SDK's edge except
// ThreadException, which stays inside the SDK (our own waits throw it, the public calls turn it
// into a TesselFailure or a false/default return).

#include <functional>
#include <stdexcept>
#include <string>

namespace tt::sdk {

// A thread (the main thread or a worker) did not answer in time. Carries only a message.
class ThreadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why an SDK call did not do what was asked.
struct TesselFailure {
    enum class Kind {
        ActionFailed,   // the action itself threw; message is its what()
        ThreadTimeout,  // the main thread did not answer within about one second
        NotRunning,     // no SDK runtime, or it has quit
    };
    Kind kind = Kind::ActionFailed;
    std::string message;
};

// The outcome of a call that waits on another thread.
struct TesselStatus {
    bool ok = true;
    TesselFailure failure;  // meaningful only when !ok

    static TesselStatus success() { return {}; }
    static TesselStatus fail(TesselFailure::Kind kind, std::string message) {
        return TesselStatus{false, TesselFailure{kind, std::move(message)}};
    }
    explicit operator bool() const { return ok; }
};

using Action = std::function<void()>;
using ErrorCallBack = std::function<void(const TesselFailure&)>;

// A step-wise job resumed once per frame on the main thread with that frame's game-time delta
// (already scaled by the time scale). Returns false when finished.
using Routine = std::function<bool(double deltaGameTime)>;

}  // namespace tt::sdk
