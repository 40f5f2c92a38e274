#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/SceneSystem.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/engine/tween/Ease.h"

namespace tt::platform {

class Component;
class Node;
class Scene;
class Time;

namespace detail {
struct TweenCore;
}

enum class LoopType { Restart, Yoyo };

// Handle to a tween or sequence, used to configure it right after creation (all setters
// chain) and to control it later. Copies refer to the same tween. An empty or finished
// handle ignores every call.
//
// Timing: a tween starts advancing on the frame after it was created; values to tween from
// are read when it starts (after its delay). It advances by the frame's scaled delta, or the
// real delta when unscaled. Tweens bound to a node (move, scale, fade...) are dropped without
// callbacks once the node is destroyed; deactivating the node does not stop them.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& ease(Ease e);
    Tween& ease(AnimationCurve curve);  // progress 0..1 -> eased by the curve
    Tween& delay(float seconds);
    Tween& unscaled(bool on = true);
    // count -1 = forever.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& onKill(std::function<void()> fn);
    // Binds a non-node tween (value, sequence) to a node: dropped when the node is destroyed,
    // and found by killTweensOf.
    Tween& target(Node& node);
    Tween& id(std::string id);

    // Stops it; with complete, jumps to the end first (running onComplete).
    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();

    bool valid() const { return static_cast<bool>(core_); }
    // Created and not yet finished or killed.
    bool active() const;
    bool playing() const;
    bool isComplete() const;
    float elapsed() const;
    // Delay plus all loops; negative when looping forever.
    float duration() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks. append puts a tween after everything so far;
// join runs it with the last appended or joined one (same start); insert puts it at an absolute
// time. A tween put in a sequence is driven by it alone.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& append(const Tween& tween);
    Sequence& join(const Tween& tween);
    Sequence& insert(float atTime, const Tween& tween);
    Sequence& prepend(const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);
};

// All tweens of a scene; reached as scene.tweens().
class TweenManager : public SceneSystem {
public:
    // The ease of a tween that sets none (the library the game was made with used OutQuad).
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    explicit TweenManager(Scene& scene);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Node transforms.
    Tween move(Node& node, Vec3 worldTo, float duration);
    Tween localMove(Node& node, Vec3 to, float duration);
    Tween localMoveX(Node& node, float to, float duration);
    Tween localMoveY(Node& node, float to, float duration);
    Tween moveY(Node& node, float worldTo, float duration);
    Tween scale(Node& node, Vec3 to, float duration);
    Tween scale(Node& node, float uniformTo, float duration);
    // Local rotation in degrees, taking the short way unless fullTurns.
    Tween rotate(Node& node, float degreesTo, float duration, bool shortestWay = false);
    Tween worldRotate(Node& node, float degreesTo, float duration);
    // Pulses the scale towards scale * (1 + punch) and back (press bounce).
    Tween punchScale(Node& node, float punch, float duration);

    // Drawing. `drawable` must implement Tintable (sprites, images, texts), or for fade
    // Fadable (UI groups); else the tween is empty.
    Tween fade(Component& drawable, float alphaTo, float duration);
    Tween colour(Component& drawable, Colour to, float duration);

    // Plain values. The setter runs every frame with the current value.
    Tween value(float from, float to, float duration, std::function<void(float)> setter);
    Tween value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
    Tween value(Colour from, Colour to, float duration, std::function<void(Colour)> setter);
    // Reads the start value when the tween starts.
    Tween to(std::function<float()> getter, std::function<void(float)> setter, float to,
             float duration);

    Sequence sequence();

    // Kills every top-level tween and sequence bound to node (and with complete, completes
    // them first). Returns how many.
    int killTweensOf(const Node& node, bool complete = false);
    int killById(const std::string& id, bool complete = false);
    void killAll();
    bool isTweening(const Node& node) const;
    std::size_t activeCount() const;

    // Scene plumbing: advances every playing tween.
    void tick(const Time& time);
    void afterUpdate(const Time& time) override { tick(time); }
    void teardown() override { killAll(); }

private:
    Tween add(std::shared_ptr<detail::TweenCore> core);

    Scene& scene_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace tt::platform
