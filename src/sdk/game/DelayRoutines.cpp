#include "sdk/game/DelayRoutines.h"

#include <algorithm>
#include <cmath>

namespace tt::sdk {
namespace {

// Float frame steps add up with rounding; a delay that is due within this much counts as due.
constexpr double kDueSlack = 1e-6;

}  // namespace

void DelayRoutines::DelayByTime(float seconds, OwnerRef owner, Callback callback) {
    add(seconds, false, owner, std::move(callback));
}

void DelayRoutines::DelayByRealTime(float seconds, OwnerRef owner, Callback callback) {
    add(seconds, true, owner, std::move(callback));
}

void DelayRoutines::DelayOneFrame(Callback callback) {
    if (callback) frameCallbacks.push_back(std::move(callback));
}

void DelayRoutines::add(float seconds, bool realTime, OwnerRef owner, Callback callback) {
    if (!callback || !owner.alive()) return;
    double wait = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    delays.push_back(Delay{wait, realTime, owner, std::move(callback), nextSequence++});
}

void DelayRoutines::Tick(float gameDeltaSeconds, float realDeltaSeconds) {
    double game = std::isfinite(gameDeltaSeconds) ? std::max(0.0f, gameDeltaSeconds) : 0.0;
    double real = std::isfinite(realDeltaSeconds) ? std::max(0.0f, realDeltaSeconds) : 0.0;
    // Only delays that existed before this frame advance; callbacks may add new ones.
    std::uint64_t frameEnd = nextSequence;
    std::vector<Delay> due;
    for (auto it = delays.begin(); it != delays.end();) {
        if (it->sequence >= frameEnd) {
            ++it;
            continue;
        }
        it->remaining -= it->realTime ? real : game;
        if (!it->owner.alive()) {
            it = delays.erase(it);
        } else if (it->remaining <= kDueSlack) {
            due.push_back(std::move(*it));
            it = delays.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& delay : due) {
        // An earlier callback of this frame may have ended the owner.
        if (delay.owner.alive()) delay.callback();
    }
}

void DelayRoutines::EndOfFrame() {
    std::vector<Callback> now;
    now.swap(frameCallbacks);
    for (auto& callback : now) callback();
}

void DelayRoutines::Purge() {
    std::erase_if(delays, [](const Delay& delay) { return !delay.owner.alive(); });
}

}  // namespace tt::sdk
