#include "platform/engine/routine/RoutineRunner.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"

namespace tt::platform {

namespace detail {
struct RoutineEntry {
    NodeHandle owner;
    WeakRef<Component> component;
    bool forComponent = false;
    const Node* ownerRaw = nullptr;
    Routine routine;
    std::function<void()> fn;
    Routine::promise_type::Wait wait = Routine::promise_type::Wait::Frame;
    bool realTime = false;
    double target = 0.0;
    std::uint64_t armedFrame = 0;
    bool finished = false;
};
}  // namespace detail

using Wait = Routine::promise_type::Wait;

namespace {
// Fixed steps of 1/60 add up to a hair under round numbers.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool RoutineHandle::running() const {
    auto e = entry_.lock();
    return e && !e->finished;
}

void RoutineHandle::cancel() {
    if (auto e = entry_.lock()) e->finished = true;
}

RoutineRunner::RoutineRunner(Scene& scene) : scene_(scene) {}
RoutineRunner::~RoutineRunner() = default;

void RoutineRunner::arm(detail::RoutineEntry& e) {
    const Time& t = scene_.time();
    e.armedFrame = t.frameCount();
    if (e.routine.valid()) {
        const auto& p = e.routine.promise();
        e.wait = p.wait;
        e.realTime = p.wait == Wait::RealSeconds;
        if (p.wait == Wait::Seconds) e.target = t.time() + p.seconds;
        if (p.wait == Wait::RealSeconds) e.target = t.unscaledTime() + p.seconds;
    } else if (e.wait == Wait::Seconds || e.wait == Wait::RealSeconds) {
        e.target += e.realTime ? t.unscaledTime() : t.time();
    }
}

bool RoutineRunner::ready(detail::RoutineEntry& e, const Time& t) const {
    if (t.frameCount() <= e.armedFrame) return false;
    switch (e.wait) {
    case Wait::None:
    case Wait::Frame:
        return true;
    case Wait::Seconds:
        return t.time() + kTimeSlack >= e.target;
    case Wait::RealSeconds:
        return t.unscaledTime() + kTimeSlack >= e.target;
    case Wait::Until: {
        const auto& until = e.routine.promise().until;
        return !until || until();
    }
    }
    return true;
}

std::shared_ptr<detail::RoutineEntry> RoutineRunner::make(Node& owner, Component* component) const {
    if (owner.scene() != &scene_ || !owner.activeInHierarchy() || owner.destroying())
        return nullptr;
    if (component && component->destroying()) return nullptr;
    auto e = std::make_shared<detail::RoutineEntry>();
    e->owner = owner.handle();
    e->ownerRaw = &owner;
    if (component) {
        e->component = component;
        e->forComponent = true;
    }
    return e;
}

RoutineHandle RoutineRunner::start(Node& owner, Routine routine) {
    return begin(owner, nullptr, std::move(routine));
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    return begin(owner.node(), &owner, std::move(routine));
}

RoutineHandle RoutineRunner::begin(Node& owner, Component* component, Routine routine) {
    if (!routine.valid()) return {};
    auto e = make(owner, component);
    if (!e) return {};
    e->routine = std::move(routine);
    entries_.push_back(e);
    // Runs at once up to its first wait.
    e->routine.resume();
    if (e->routine.done())
        e->finished = true;
    else
        arm(*e);
    return RoutineHandle(e);
}

RoutineHandle RoutineRunner::delay(Node& owner, float seconds, std::function<void()> fn,
                                   bool realTime) {
    if (!fn) return {};
    auto e = make(owner, nullptr);
    if (!e) return {};
    e->fn = std::move(fn);
    e->wait = realTime ? Wait::RealSeconds : Wait::Seconds;
    e->realTime = realTime;
    e->target = std::max(0.0f, seconds);
    arm(*e);
    entries_.push_back(e);
    return RoutineHandle(e);
}

RoutineHandle RoutineRunner::delay(Component& owner, float seconds, std::function<void()> fn,
                                   bool realTime) {
    if (!fn) return {};
    auto e = make(owner.node(), &owner);
    if (!e) return {};
    e->fn = std::move(fn);
    e->wait = realTime ? Wait::RealSeconds : Wait::Seconds;
    e->realTime = realTime;
    e->target = std::max(0.0f, seconds);
    arm(*e);
    entries_.push_back(e);
    return RoutineHandle(e);
}

RoutineHandle RoutineRunner::nextFrame(Node& owner, std::function<void()> fn) {
    if (!fn || owner.scene() != &scene_ || !owner.activeInHierarchy() || owner.destroying())
        return {};
    auto e = std::make_shared<detail::RoutineEntry>();
    e->owner = owner.handle();
    e->ownerRaw = &owner;
    e->fn = std::move(fn);
    e->wait = Wait::Frame;
    arm(*e);
    entries_.push_back(e);
    return RoutineHandle(e);
}

void RoutineRunner::stopAll(Node& owner) {
    for (auto& e : entries_)
        if (e->ownerRaw == &owner) e->finished = true;
}

void RoutineRunner::stopAll() {
    for (auto& e : entries_) e->finished = true;
    if (!ticking_) entries_.clear();
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

void RoutineRunner::dropOwnedBy(const std::vector<const Node*>& nodes) {
    if (nodes.empty() || entries_.empty()) return;
    const std::unordered_set<const Node*> set(nodes.begin(), nodes.end());
    for (auto& e : entries_)
        if (set.count(e->ownerRaw)) e->finished = true;
}

void RoutineRunner::tick(const Time& time) {
    ticking_ = true;
    // Index loop: routines started by a step are appended and wait for the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::shared_ptr<detail::RoutineEntry> e = entries_[i];
        if (e->finished) continue;
        Node* owner = e->owner.get();
        const bool componentGone = e->forComponent && (!e->component || e->component->destroying());
        if (!owner || !owner->activeInHierarchy() || owner->destroying() || componentGone) {
            e->finished = true;
            continue;
        }
        if (!ready(*e, time)) continue;
        if (e->fn) {
            e->finished = true;
            auto fn = std::move(e->fn);
            fn();
            continue;
        }
        e->routine.resume();
        if (e->routine.done())
            e->finished = true;
        else
            arm(*e);
    }
    ticking_ = false;
    // Coroutine frames are freed only here, never while one of them runs.
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
        entries_.end());
}

}  // namespace tt::platform
