#pragma once

// One tube of the board on screen, and its motions: lift, fly, tilt and pour with a falling
// stream, drain from the bottom tap, return, fill from the summed progress of the pours
// coming in, drop the cap and spark when completed. It reads board[index] and never changes
// it: the level controller changes the model at the tap and the view animates towards it.
//
// Owns its child nodes; borrows the skin, colours and pools (they outlive every view). Views
// and their units come from the object pool; Silence() is what the pool runs on return: every
// tween stops, every callback given to the view is dropped, nothing reaches the next level.

#include <vector>

#include "core/Board.h"
#include "device/pool/SmartPool.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/Mask2D.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/TweenManager.h"
#include "play/TubeView.h"
#include "play/view/BeakerSkin.h"
#include "play/view/ColorConfig.h"

namespace tt::play {

class ColorObject;

// What every view of a board shares.
struct BeakerServices {
    const BeakerSkin* skin = nullptr;
    const ColorConfig* colours = nullptr;
    device::SmartPool* pool = nullptr;
    const device::PoolTemplate* unitTemplate = nullptr;  // makes PooledUnit
    const bool* showTops = nullptr;                      // caps drawn at all (a player setting)
    // Reduce motion (a player setting): moves take half as long, a completed tube's sparks
    // and bouncing cap become a fade of the cap.
    const bool* reduceMotion = nullptr;
    std::function<void()> vibrate;
};

// A pooled unit: the pool owns this record, the scene owns the node behind it.
class PooledUnit : public device::Poolable {
public:
    PooledUnit(platform::Node& node, ColorObject& unit, platform::Node& restingPlace)
        : handle(node.handle()), object(&unit), resting(restingPlace.handle()) {}
    void onTake(const device::PoolPlacement& at) override;
    void onReturn() override;
    bool isAlive() const override { return handle.alive(); }
    ColorObject& unit() const { return *object; }
    platform::Node& node() const { return *handle; }

private:
    platform::NodeHandle handle;
    ColorObject* object;
    platform::NodeHandle resting;
};

class BeakerController : public platform::Component, public TubeView {
public:
    // Builds the parts under this node: body, glass with its inside mask, surface, streams,
    // tap, cap, marks, spark effect and touch area.
    void Build(const BeakerServices& services);
    // The skin this view was built with.
    const BeakerSkin& skin() const { return *services.skin; }

    // TubeView
    void Bind(const core::Board& board, int index, int sortBase, bool special) override;
    void SetHooks(TubeViewHooks hooks) override { this->hooks = std::move(hooks); }
    void ResetToModel() override;
    void Lift() override;
    void PutDown() override;
    void Drop() override;
    void PourTo(TubeView& target, int count) override;
    void DrainTo(TubeView& target, int count) override;
    void SyncUnits(bool emptyBodies, bool fromBottom) override;
    void RefreshFromModel() override;
    void RefreshCap() override;
    void SlideIn() override;
    void SetDrainMode(bool on) override;
    void ShowCanReceive(bool on) override;
    void ShowCannotReceive(bool on) override;
    void SetBright(bool on) override;
    bool IsSelectable() const override;
    int index() const override { return tubeIndex; }
    BeakerViewState state() const override { return viewState; }
    float pourProgress() const override { return progress; }

    // The cap's renderer follows the tube-tops setting (its visibility follows the model).
    void ApplyShowTops();
    bool capRendererOn() const { return cap && cap->visible; }

    // What the pool runs when the view goes back.
    void Silence();

    void SetSortBase(int base);
    void Relayout();
    void UpdateSurface();
    void ApplyHidden(bool animate);
    void ShowQuestionMarks(bool visible, bool animate);
    // Where other tubes aim when they pour into this one (world).
    platform::Vec2 PourPointWorld() const;

    // For tests, goldens and the scene.
    const core::BeakerModel& model() const { return (*board)[tubeIndex]; }
    bool bound() const { return board != nullptr; }
    int sortBase() const { return base; }
    float tilt() const;
    int tiltSide() const { return side; }
    std::size_t unitCount() const { return units.size(); }
    ColorObject& unit(std::size_t i) const;
    const std::vector<BeakerController*>& incoming() const { return incomingViews; }
    bool capShown() const;
    bool streamShown() const { return stream && stream->visible; }
    bool drainTapShown() const;
    bool canReceiveShown() const;
    bool cannotReceiveShown() const;
    bool touchEnabled() const { return touchOn; }
    platform::Colour glassTint() const { return front ? front->colour() : platform::Colour{}; }
    platform::Node& bodyNode() const { return *body; }
    platform::Node& glassNode() const { return *glass; }
    platform::Sprite& surfaceSprite() const { return *surface; }
    platform::Sprite& streamSprite() const { return *stream; }
    platform::ParticleSystem& completionEffect() const { return *effect; }
    int completions() const { return completionCount; }
    float surfaceY() const;  // body space

protected:
    void update() override;

private:
    // Half the time while the player asked for less motion.
    float paced(float seconds) const {
        return services.reduceMotion && *services.reduceMotion ? seconds * 0.5f : seconds;
    }
    const BeakerConfig& config() const;
    platform::Vec2 lip() const;          // the pouring lip in body space
    float levelHeight(int level) const;  // upright surface height of a fill level (body space)
    platform::Vec2 levelPosition(int level, float tiltDegrees) const;
    void setTilt(float degrees);  // signed: + turns about the left lip, - about the right
    void placeBodyForLip(platform::Vec2 lipWorld);
    void placeBodyForTap(platform::Vec2 tapWorld);
    platform::Vec2 lipWorld() const;
    platform::Vec2 tapWorld() const;
    void addUnit(int k, bool emptyBody);
    void returnUnit(std::size_t i);
    void applyUnitOrders();
    void recolour();
    void stopMotions();
    void setTouch(bool on);
    void removeFrom(BeakerController* target);
    void beginPour();
    void endPour();
    void beginDrain();
    void endDrain();
    void returnHome(BeakerViewState returning);
    void atRest();
    void receive();
    void updateStream(platform::Sprite& sprite, platform::Vec2 fromWorld, BeakerController* into);
    void setSurfaceColourFromTop();
    platform::Tween track(platform::Tween tween);

    BeakerServices services;
    const core::Board* board = nullptr;
    int tubeIndex = 0;
    bool special = false;
    BeakerViewState viewState = BeakerViewState::Idle;
    std::vector<PooledUnit*> units;
    float progress = 0.0f;
    std::vector<BeakerController*> incomingViews;
    BeakerController* pourTarget = nullptr;
    int pourCount = 0;
    TubeViewHooks hooks;
    int base = -1000;
    int side = 1;
    bool touchOn = true;
    bool drainTapOn = false;
    int completionCount = 0;
    // Motion in flight.
    float motionFromTilt = 0.0f, motionToTilt = 0.0f;
    platform::Vec2 motionFrom{}, motionTo{};
    unsigned generation = 0;  // bumped whenever motions stop: late callbacks see a new value
    platform::Tween liftTween;
    // The Returning state came from PutDown (lowering in place), not from a pour's way back.
    bool puttingDown = false;
    std::vector<platform::Tween> tweens;

    platform::Node* body = nullptr;
    platform::Node* glass = nullptr;
    platform::Node* unitsParent = nullptr;
    platform::Node* capNode = nullptr;
    platform::Node* tapNode = nullptr;
    platform::Mask2D* inside = nullptr;
    platform::Sprite* back = nullptr;
    platform::Sprite* front = nullptr;
    platform::Sprite* surface = nullptr;
    platform::Sprite* stream = nullptr;
    platform::Sprite* drainStream = nullptr;
    platform::Sprite* tap = nullptr;
    platform::Sprite* cap = nullptr;
    platform::Sprite* canMark = nullptr;
    platform::Sprite* cannotMark = nullptr;
    platform::ParticleSystem* effect = nullptr;
    platform::BoxCollider2D* touch = nullptr;
};

// The pool's record of one view.
class PooledBeaker : public device::Poolable {
public:
    explicit PooledBeaker(BeakerController& view)
        : handle(view.node().handle()), controller(&view) {}
    void onTake(const device::PoolPlacement& at) override;
    void onReturn() override;
    bool isAlive() const override { return handle.alive(); }
    BeakerController& view() const { return *controller; }

private:
    platform::NodeHandle handle;
    BeakerController* controller;
};

}  // namespace tt::play
