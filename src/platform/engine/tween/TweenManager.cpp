/*
 * Advances a scene's tweens each frame and turns elapsed time into values written through
 * callbacks. tick hands each top-level core its new local time; goTo takes off the delay, picks
 * the loop and calls showLoop, which applies eased progress or drives a sequence's children
 * through their own goTo. Tween and Sequence handles edit that same shared core. The factory
 * functions build cores whose setup reads the start value and whose apply writes the interpolated
 * one. tick removes finished, killed and nested cores only after its pass, because callbacks may
 * change the list meanwhile.
 */
#include "platform/engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Tintable.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/tween/TweenCore.h"

namespace tt::platform {

namespace detail {

// Moves to local time t, an absolute position and not a step. With delay 0.5, length 2 and 3
// loops, t = 4 gives local 3.5, which is loop 1 at 1.5; under Yoyo that loop runs backwards, so
// progress is 0.25 before easing. At t = 6.5 local reaches 6, which selects loop 2 at its full
// length and completes.
void TweenCore::goTo(double t) {
    if (over()) return;
    // A destroyed target ends the tween without onKill or onComplete, before setup or apply can
    // run.
    if (targetDead()) {
        killed = true;
        return;
    }
    elapsed = t;
    if (t < delay) return;
    if (!started) {
        started = true;
        // Runs once per core, since started is never cleared: later loops reuse the start values
        // read here. onStart may kill the tween, hence the second over() check.
        if (setup) setup();
        if (onStart) onStart();
        if (over()) return;
    }
    const double length = loopLength();
    const double local = t - delay;
    bool done = false;
    int loop = 0;
    double inLoop = 0.0;
    if (length <= 0.0) {
        // Nothing can be divided by a zero length, so such a tween is done in one step, even if it
        // was set to loop forever.
        done = true;
        loop = loops > 0 ? loops - 1 : 0;
        inLoop = 0.0;
    } else if (loops >= 0 && local >= length * loops) {
        // Holding the last loop at its full length lands exactly on the end value however far the
        // frame overshot. The division below would instead give the start of a loop past the last
        // one.
        done = true;
        loop = std::max(0, loops - 1);
        inLoop = length;
    } else {
        loop = static_cast<int>(std::floor(local / length));
        // Rounding can leave a tiny negative remainder at a loop boundary.
        inLoop = std::max(0.0, local - loop * length);
    }
    if (loop != lastLoop) {
        // Finish the loop we leave (callbacks and children land on their ends), then restart.
        if (isSequence) {
            sequenceAt(length);
            rewind();
        }
        lastLoop = loop;
    }
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2 == 1);
    showLoop(length <= 0.0 ? 0.0 : inLoop, backwards);
    // showLoop skips zero lengths, so the final value is applied here: 1, or 0 when the last loop
    // is a yoyo return, as with two Yoyo loops.
    if (length <= 0.0 && !isSequence && apply) apply(backwards ? 0.0f : 1.0f);
    if (over()) return;
    if (onUpdate) onUpdate();
    if (done && !over()) {
        // Set before the callback, so onComplete sees the tween as complete and a kill() from
        // inside it returns at once.
        finished = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::showLoop(double inLoop, bool backwards) {
    const double length = loopLength();
    if (isSequence) {
        // A sequence plays its timeline forwards even on a yoyo loop's way back.
        sequenceAt(backwards ? length - inLoop : inLoop);
        return;
    }
    if (!apply || length <= 0.0) return;
    float p = static_cast<float>(inLoop / length);
    // Flipping before easing makes the way back retrace the way out: a quarter into a returning
    // loop shows what the outward loop showed at three quarters.
    if (backwards) p = 1.0f - p;
    // A curve, when set, takes precedence over the named ease.
    apply(curve ? curve->evaluate(p) : evaluateEase(ease, p));
}

// Brings every item that starts at or before s up to date, in list order and not in time order. If
// two running children write the same property, the later one in the list wins the frame. Finished
// children return from goTo at once and stop writing.
void TweenCore::sequenceAt(double s) {
    // Index loop: a callback may append to the sequence.
    for (std::size_t i = 0; i < items.size() && !over(); ++i) {
        Item& item = items[i];
        if (item.callback) {
            if (!item.fired && s >= item.at) {
                // Marked before the call so that a nested pass can't fire it again. fn is a copy
                // because an append from inside the callback may reallocate items while the
                // function is still running.
                item.fired = true;
                auto fn = item.callback;
                fn();
            }
        } else if (item.tween && s >= item.at) {
            // The child gets time relative to its own start: at s = 1.5, a child placed at 1 goes
            // to 0.5, and its own delay counts from there.
            item.tween->goTo(s - item.at);
        }
    }
}

// Makes the children ready to play again for the next loop. It walks backwards so that, when
// several children animate one property, the earliest child's start value is written last and
// stays. Killed children remain killed, and started is kept, so onStart and setup don't run again.
void TweenCore::rewind() {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        it->fired = false;
        if (TweenCore* c = it->tween.get(); c && !c->killed) {
            c->rewind();
            c->finished = false;
            c->elapsed = 0.0;
            c->lastLoop = 0;
            // A child that never started has not read its start value yet, so applying it would
            // write a default.
            if (c->started && !c->isSequence && c->apply && !c->targetDead())
                c->apply(c->curve ? c->curve->evaluate(0.0f) : evaluateEase(c->ease, 0.0f));
        }
    }
}

// With complete, onComplete runs first and onKill after it. A tween that already finished by
// itself returns early, so its onKill does not run. Endless tweens have no end to jump to and are
// just killed.
void TweenCore::kill(bool complete) {
    if (over()) return;
    // The small extra keeps rounding in delay plus length from leaving the time just short of the
    // end.
    if (complete && loops >= 0 && !targetDead()) goTo(std::max(total(), elapsed) + 1e-9);
    // A callback during the jump may have killed the tween already; this keeps onKill from running
    // twice.
    if (!killed) {
        killed = true;
        if (onKill) onKill();
    }
}

}  // namespace detail

using detail::TweenCore;

// ---- Tween handle ---------------------------------------------------------------------------

Tween& Tween::ease(Ease e) {
    if (core_) {
        core_->ease = e;
        // The curve would otherwise still win over the new ease.
        core_->curve.reset();
    }
    return *this;
}

Tween& Tween::ease(AnimationCurve curve) {
    if (core_) core_->curve = std::move(curve);
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Negative delays become 0; NaN and infinity leave the earlier delay in place.
    if (core_ && std::isfinite(seconds)) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::unscaled(bool on) {
    if (core_) core_->unscaled = on;
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (core_) {
        // Any negative count means forever, and 0 is raised to 1.
        core_->loops = count < 0 ? -1 : std::max(1, count);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::onKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

Tween& Tween::target(Node& node) {
    if (core_) {
        core_->target = node.handle();
        // bound tells a tween that never had a target from one whose target died; only the latter
        // is dropped.
        core_->bound = true;
    }
    return *this;
}

Tween& Tween::id(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

void Tween::kill(bool complete) {
    if (core_) core_->kill(complete);
}

void Tween::pause() {
    if (core_) core_->paused = true;
}

void Tween::play() {
    if (core_) core_->paused = false;
}

bool Tween::active() const {
    return core_ && !core_->over();
}
bool Tween::playing() const {
    return active() && !core_->paused;
}
bool Tween::isComplete() const {
    return core_ && core_->finished;
}
// Includes the delay and isn't clamped at the end: a 1 second tween stepped by 0.3 finishes with
// 1.2 here.
float Tween::elapsed() const {
    return core_ ? static_cast<float>(core_->elapsed) : 0.0f;
}
float Tween::duration() const {
    return core_ ? static_cast<float>(core_->total()) : 0.0f;
}

// ---- Sequence -------------------------------------------------------------------------------

namespace {

// A tween joins a timeline once, before it has started; infinite loops would never end it.
std::shared_ptr<TweenCore> adopt(const std::shared_ptr<TweenCore>& seq, const Tween& t) {
    const auto& c = t.core();
    // A null result makes the calling Sequence method do nothing. A started tween is refused
    // because its clock has already run outside the timeline.
    if (!seq || !c || c == seq || c->nested || c->started || c->over()) return nullptr;
    // From here on tick skips the tween and drops it from the manager's list, so the sequence's
    // item keeps it alive. Its own paused and unscaled settings no longer matter, as only tick
    // acts on them.
    c->nested = true;
    if (c->loops < 0) c->loops = 1;
    return c;
}

void grow(TweenCore& s, double end) {
    s.sequenceLength = std::max(s.sequenceLength, end);
}

}  // namespace

// The child's total is read now, so set its delay, duration and loops before adding it. Appending
// a 1 second tween and then a 0.5 second one with a 0.2 delay starts the second at 1 and gives a
// length of 1.7.
Sequence& Sequence::append(const Tween& tween) {
    if (auto c = adopt(core_, tween)) {
        const double at = core_->sequenceLength;
        core_->items.push_back({at, c, nullptr, false});
        core_->lastStart = at;
        grow(*core_, at + c->total());
    }
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (auto c = adopt(core_, tween)) {
        // Shares the last start, so the sequence only grows if this tween outlasts what is there.
        // lastStart stays put, and several joins in a row all start together.
        const double at = core_->lastStart;
        core_->items.push_back({at, c, nullptr, false});
        grow(*core_, at + c->total());
    }
    return *this;
}

Sequence& Sequence::insert(float atTime, const Tween& tween) {
    if (auto c = adopt(core_, tween)) {
        const double at = std::max(0.0f, atTime);
        core_->items.push_back({at, c, nullptr, false});
        // A later join lines up with the inserted tween.
        core_->lastStart = at;
        grow(*core_, at + c->total());
    }
    return *this;
}

Sequence& Sequence::prepend(const Tween& tween) {
    if (auto c = adopt(core_, tween)) {
        const double shift = c->total();
        // Everything already placed moves later by the new tween's full time, delay included,
        // which keeps the spacing between items.
        for (auto& item : core_->items) item.at += shift;
        core_->sequenceLength += shift;
        core_->items.insert(core_->items.begin(), {0.0, c, nullptr, false});
        core_->lastStart = 0.0;
    }
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // Only the length grows, so a trailing interval holds back completion or the next loop.
    // lastStart is untouched: a join after it still starts with the previous tween.
    if (core_ && std::isfinite(seconds) && seconds > 0.0f) core_->sequenceLength += seconds;
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (core_ && std::isfinite(seconds) && seconds > 0.0f) {
        for (auto& item : core_->items) item.at += seconds;
        core_->sequenceLength += seconds;
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    // Placed at the current end without adding length. It still fires when the sequence finishes
    // there, since the last step passes the full length.
    if (core_ && fn) core_->items.push_back({core_->sequenceLength, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    if (core_ && fn) {
        const double at = std::max(0.0f, atTime);
        core_->items.push_back({at, nullptr, std::move(fn), false});
        // Extends the sequence if needed, or a callback beyond its end would never be reached.
        grow(*core_, at);
    }
    return *this;
}

// ---- Manager --------------------------------------------------------------------------------

TweenManager::TweenManager(Scene& scene) : scene_(scene) {}
TweenManager::~TweenManager() = default;

Tween TweenManager::add(std::shared_ptr<TweenCore> core) {
    // The creation frame lets tick hold the tween back until the next frame, leaving the caller
    // time to configure it or put it in a sequence.
    core->createdFrame = scene_.time().frameCount();
    tweens_.push_back(core);
    return Tween(std::move(core));
}

namespace {

// Zero, negative, NaN and infinite durations all become 0, which goTo completes in a single step.
float cleanDuration(float d) {
    return std::isfinite(d) && d > 0.0f ? d : 0.0f;
}

// Builds a core from a getter, a setter and an interpolation. setup and apply share the start
// value through from; neither captures the core itself, so there is no ownership cycle.
template <class V>
std::shared_ptr<TweenCore> makeCore(const NodeHandle& target, float duration,
                                    std::function<V()> get, std::function<void(V)> set,
                                    std::function<V(const V&, float)> lerpTo) {
    auto core = std::make_shared<TweenCore>();
    core->target = target;
    // Plain value tweens pass an empty handle and stay unbound, so they are not taken for tweens
    // with a dead target.
    core->bound = static_cast<bool>(target);
    core->duration = cleanDuration(duration);
    auto from = std::make_shared<V>();
    core->setup = [from, get] {
        if (get) *from = get();
    };
    core->apply = [from, set, lerpTo](float p) { set(lerpTo(*from, p)); };
    return core;
}

template <class V>
std::shared_ptr<TweenCore> nodeTween(Node& node, float duration, std::function<V(Node&)> get,
                                     std::function<void(Node&, V)> set, V to) {
    NodeHandle h = node.handle();
    return makeCore<V>(
        h, duration, [h, get] { return h ? get(*h) : V{}; },
        [h, set](V v) {
            if (h) set(*h, v);
        },
        [to](const V& from, float p) { return from + (to - from) * p; });
}

}  // namespace

Tween TweenManager::move(Node& node, Vec3 worldTo, float duration) {
    return add(nodeTween<Vec3>(
        node, duration, [](Node& n) { return n.worldPosition(); },
        [](Node& n, Vec3 v) { n.setWorldPosition(v); }, worldTo));
}

Tween TweenManager::localMove(Node& node, Vec3 to, float duration) {
    return add(nodeTween<Vec3>(
        node, duration, [](Node& n) { return n.localPosition(); },
        [](Node& n, Vec3 v) { n.setLocalPosition(v); }, to));
}

Tween TweenManager::localMoveX(Node& node, float to, float duration) {
    return add(nodeTween<float>(
        node, duration, [](Node& n) { return n.localPosition().x; },
        [](Node& n, float v) {
            // The position is read again at each step and only x replaced, so tweens on other axes
            // can run at the same time.
            Vec3 p = n.localPosition();
            p.x = v;
            n.setLocalPosition(p);
        },
        to));
}

Tween TweenManager::localMoveY(Node& node, float to, float duration) {
    return add(nodeTween<float>(
        node, duration, [](Node& n) { return n.localPosition().y; },
        [](Node& n, float v) {
            Vec3 p = n.localPosition();
            p.y = v;
            n.setLocalPosition(p);
        },
        to));
}

Tween TweenManager::moveY(Node& node, float worldTo, float duration) {
    return add(nodeTween<float>(
        node, duration, [](Node& n) { return n.worldPosition().y; },
        [](Node& n, float v) {
            // Same as localMoveY but in world space; the current x and z are kept at each step.
            Vec3 p = n.worldPosition();
            p.y = v;
            n.setWorldPosition(p);
        },
        worldTo));
}

Tween TweenManager::scale(Node& node, Vec3 to, float duration) {
    return add(nodeTween<Vec3>(
        node, duration, [](Node& n) { return n.localScale(); },
        [](Node& n, Vec3 v) { n.setLocalScale(v); }, to));
}

Tween TweenManager::scale(Node& node, float uniformTo, float duration) {
    // Sets z towards 1 and not towards uniformTo.
    return scale(node, Vec3{uniformTo, uniformTo, 1.0f}, duration);
}

// The end angle depends on the start angle, which is known only once the delay is over, so setup
// works out both.
Tween TweenManager::rotate(Node& node, float degreesTo, float duration, bool shortestWay) {
    NodeHandle h = node.handle();
    auto core = std::make_shared<TweenCore>();
    core->target = h;
    core->bound = true;
    core->duration = cleanDuration(duration);
    auto from = std::make_shared<float>(0.0f);
    auto to = std::make_shared<float>(degreesTo);
    core->setup = [h, from, to, shortestWay, degreesTo] {
        if (!h) return;
        *from = h->localRotation();
        *to = degreesTo;
        if (shortestWay) {
            // fmod gives a value between -360 and 360, so one correction is enough. From 350 to
            // 10, d is -340 and becomes 20, and the node ends at 370. Without shortestWay it would
            // turn back through 340 degrees.
            float d = std::fmod(degreesTo - *from, 360.0f);
            if (d > 180.0f) d -= 360.0f;
            if (d < -180.0f) d += 360.0f;
            *to = *from + d;
        }
    };
    core->apply = [h, from, to](float p) {
        if (h) h->setLocalRotation(*from + (*to - *from) * p);
    };
    return add(core);
}

Tween TweenManager::worldRotate(Node& node, float degreesTo, float duration) {
    // There is no short way here: 350 to 10 passes through 180.
    return add(nodeTween<float>(
        node, duration, [](Node& n) { return n.worldRotation(); },
        [](Node& n, float v) { n.setWorldRotation(v); }, degreesTo));
}

Tween TweenManager::punchScale(Node& node, float punch, float duration) {
    NodeHandle h = node.handle();
    auto core = std::make_shared<TweenCore>();
    core->target = h;
    core->bound = true;
    core->duration = cleanDuration(duration);
    // Keeps the peak at half time; the default ease would reach it earlier.
    core->ease = Ease::Linear;
    auto base = std::make_shared<Vec3>();
    core->setup = [h, base] {
        if (h) *base = h->localScale();
    };
    core->apply = [h, base, punch](float p) {
        if (!h) return;
        // With punch 0.2 the factor is 1 at the start, 1.2 halfway and back to about 1 at the end,
        // so the node returns to its base scale. z is not pulsed.
        const float k = 1.0f + punch * std::sin(p * kPi);
        h->setLocalScale(Vec3{base->x * k, base->y * k, base->z});
    };
    return add(core);
}

Tween TweenManager::fade(Component& drawable, float alphaTo, float duration) {
    // Fadable is tried first, so a component that is also Tintable fades through its own alpha.
    if (dynamic_cast<Fadable*>(&drawable)) {
        // The component can go away before its node, so each step looks it up again. When the
        // lookup gives null, the cast does too and the step does nothing.
        WeakRef<Component> ref(&drawable);
        return add(makeCore<float>(
            drawable.node().handle(), duration,
            [ref] {
                auto* f = dynamic_cast<Fadable*>(ref.get());
                return f ? f->alpha() : 0.0f;
            },
            [ref](float a) {
                if (auto* f = dynamic_cast<Fadable*>(ref.get())) f->setAlpha(a);
            },
            [alphaTo](const float& from, float p) { return from + (alphaTo - from) * p; }));
    }
    // Callers get an empty handle, on which further calls have no effect.
    if (!dynamic_cast<Tintable*>(&drawable)) return {};
    WeakRef<Component> ref(&drawable);
    return add(makeCore<float>(
        drawable.node().handle(), duration,
        [ref] {
            auto* t = dynamic_cast<Tintable*>(ref.get());
            return t ? t->colour().a : 0.0f;
        },
        [ref](float a) {
            // Only alpha is replaced in the current colour, so a tint changed during the fade is
            // kept.
            if (auto* t = dynamic_cast<Tintable*>(ref.get()))
                t->setColour(t->colour().withAlpha(a));
        },
        [alphaTo](const float& from, float p) { return from + (alphaTo - from) * p; }));
}

Tween TweenManager::colour(Component& drawable, Colour to, float duration) {
    if (!dynamic_cast<Tintable*>(&drawable)) return {};
    WeakRef<Component> ref(&drawable);
    return add(makeCore<Colour>(
        drawable.node().handle(), duration,
        [ref] {
            auto* t = dynamic_cast<Tintable*>(ref.get());
            return t ? t->colour() : Colour{};
        },
        [ref](Colour c) {
            // Writes the whole colour, alpha included, so it overrides a fade on the same drawable
            // that ticks before it.
            if (auto* t = dynamic_cast<Tintable*>(ref.get())) t->setColour(c);
        },
        [to](const Colour& from, float p) { return Colour::lerp(from, to, p); }));
}

// Not bound to a node: it runs until it ends or is killed, unless target() ties it to one.
Tween TweenManager::value(float from, float to, float duration, std::function<void(float)> setter) {
    return add(makeCore<float>(
        {}, duration, [from] { return from; }, std::move(setter),
        [to](const float& f, float p) { return f + (to - f) * p; }));
}

Tween TweenManager::value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
    return add(makeCore<Vec3>(
        {}, duration, [from] { return from; }, std::move(setter),
        [to](const Vec3& f, float p) { return Vec3::lerp(f, to, p); }));
}

Tween TweenManager::value(Colour from, Colour to, float duration,
                          std::function<void(Colour)> setter) {
    return add(makeCore<Colour>(
        {}, duration, [from] { return from; }, std::move(setter),
        [to](const Colour& f, float p) { return Colour::lerp(f, to, p); }));
}

// The getter is called when the tween starts, after its delay, and not here.
Tween TweenManager::to(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration) {
    return add(makeCore<float>({}, duration, std::move(getter), std::move(setter),
                               [to](const float& f, float p) { return f + (to - f) * p; }));
}

Sequence TweenManager::sequence() {
    auto core = std::make_shared<TweenCore>();
    core->isSequence = true;
    core->ease = Ease::Linear;
    core->createdFrame = scene_.time().frameCount();
    tweens_.push_back(core);
    return Sequence(std::move(core));
}

int TweenManager::killTweensOf(const Node& node, bool complete) {
    int n = 0;
    // Copy: completing one may create or kill others.
    const auto list = tweens_;
    // Walking the copy is what keeps this loop valid. The over() check happens at each step, so a
    // tween already killed by an earlier one's callback isn't counted. Children of sequences are
    // skipped; their sequence has to be killed instead.
    for (const auto& c : list)
        if (!c->nested && !c->over() && c->target.get() == &node) {
            c->kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::killById(const std::string& id, bool complete) {
    int n = 0;
    const auto list = tweens_;
    for (const auto& c : list)
        if (!c->nested && !c->over() && c->id == id) {
            c->kill(complete);
            ++n;
        }
    return n;
}

// Drops everything without running onKill or onComplete. Handles still held elsewhere stay usable
// and report the tween as inactive.
void TweenManager::killAll() {
    const auto list = tweens_;
    for (const auto& c : list) c->killed = true;
    tweens_.clear();
}

bool TweenManager::isTweening(const Node& node) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& c) {
        return !c->nested && !c->over() && c->target.get() == &node;
    });
}

std::size_t TweenManager::activeCount() const {
    // A sequence counts as one, whatever it contains.
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& c) { return !c->nested && !c->over(); }));
}

void TweenManager::tick(const Time& time) {
    const std::uint64_t frame = time.frameCount();
    // Index loop: callbacks may create tweens, which wait for the next frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // A shared copy, because a callback may grow or clear the list while this tween is still
        // running.
        std::shared_ptr<TweenCore> c = tweens_[i];
        if (c->nested || c->over() || c->paused) continue;
        if (c->targetDead()) {
            c->killed = true;
            continue;
        }
        // A tween created in frame 10 first moves in frame 11, by that frame's delta.
        if (c->createdFrame >= frame) continue;
        const double dt = c->unscaled ? time.unscaledDeltaTime() : time.deltaTime();
        c->goTo(c->elapsed + dt);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& c) { return c->nested || c->over(); }),
                  tweens_.end());
}

}  // namespace tt::platform
