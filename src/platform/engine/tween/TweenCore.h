#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::platform::detail {

// State of one tween or sequence. Time is local: 0 at creation, the delay first, then the loops.
struct TweenCore {
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        bool fired = false;
    };

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = TweenManager::kDefaultEase;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    NodeHandle target;
    bool bound = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // What it does: read the start values, then show eased progress p (0..1, may overshoot).
    std::function<void()> setup;
    std::function<void(float)> apply;

    // Sequence timeline.
    bool isSequence = false;
    std::vector<Item> items;
    double sequenceLength = 0.0;
    double lastStart = 0.0;

    // Run state.
    double elapsed = 0.0;
    std::uint64_t createdFrame = 0;
    int lastLoop = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;

    bool over() const { return finished || killed; }
    bool targetDead() const { return bound && !target.alive(); }
    double loopLength() const {
        return isSequence ? sequenceLength : static_cast<double>(duration);
    }
    // Negative when it loops forever.
    double total() const { return loops < 0 ? -1.0 : delay + loopLength() * loops; }

    void goTo(double t);
    void kill(bool complete);
    void rewind();

private:
    void showLoop(double inLoop, bool backwards);
    void sequenceAt(double s);
};

}  // namespace tt::platform::detail
