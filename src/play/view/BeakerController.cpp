/*
 * Shows one tube of the board and plays its motions: lifting, pouring, draining, receiving and
 * capping. Build makes the nodes, Bind ties them to a tube of the model, and pooled units are then
 * matched to the model's count. A pour runs from PourTo through beginPour, endPour and returnHome
 * to atRest, with DrainTo, beginDrain and endDrain as its twin. The pouring view lowers its
 * progress, and the target reads that from incomingViews in update to raise its own surface.
 * Completion callbacks compare generation, so stopMotions makes the pending ones void.
 */
#include "play/view/BeakerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "play/BoardLayout.h"
#include "play/view/ColorObject.h"

namespace tt::play {

using platform::Colour;
using platform::Node;
using platform::Vec2;
using platform::Vec3;

namespace {

// Turns counter-clockwise about the origin for positive degrees.
Vec2 rotate(Vec2 p, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Bands a hair wider than the glass, so the mask and not the band decides the edge. A
// tilted glass reaches further sideways below the surface than at it: the band grows with the
// tilt so that only its top edge, the level surface, is ever seen.
constexpr float kBandOverlap = 0.06f;
float bandWidth(float surfaceWidth, float tiltDegrees) {
    return surfaceWidth + kBandOverlap +
           4.5f * std::sin(std::fabs(tiltDegrees) * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

// ---- pooled records -------------------------------------------------------------------

void PooledUnit::onTake(const device::PoolPlacement&) {
    // The pool's placement is ignored here: addUnit sets the parent and the position after the
    // spawn.
    if (Node* n = handle.get()) n->setActive(true);
}

// The mask belongs to the beaker that used the unit, so it is cleared, and the node leaves that
// beaker's tree before it rests. Otherwise a unit in the pool would still follow, and be clipped
// by, its former tube.
void PooledUnit::onReturn() {
    if (Node* n = handle.get()) {
        object->StopFades();
        object->SetMask(nullptr);
        if (Node* home = resting.get()) n->setParent(home);
        n->setActive(false);
    }
}

void PooledBeaker::onTake(const device::PoolPlacement& at) {
    if (Node* n = handle.get()) {
        // Position, turn and scale are all set, since a reused beaker may still carry the values
        // of its last use.
        n->setLocalPosition({at.x, at.y, at.z});
        n->setLocalRotation(0.0f);
        n->setLocalScale(1.0f);
        n->setActive(true);
    }
}

void PooledBeaker::onReturn() {
    if (handle.alive()) {
        // Silence comes before the node is switched off: it stops the tweens, cuts the links to
        // other beakers and gives the units back to the pool.
        controller->Silence();
        handle->setActive(false);
    }
}

// ---- building -------------------------------------------------------------------------

void BeakerController::Build(const BeakerServices& shared) {
    // Creates a new set of nodes on each call, so it is meant to run once per beaker, before Bind.
    // The skin must be set, as it is read straight away.
    services = shared;
    const BeakerSkin& skin = *services.skin;
    platform::Scene& scene = *node().scene();
    auto sprite = [&](Node& parent, const char* name, platform::TexturePtr texture,
                      Vec2 size) -> platform::Sprite& {
        Node& n = scene.createNode(name, &parent);
        auto& s = n.addComponent<platform::Sprite>(std::move(texture));
        s.setSize(size);
        return s;
    };

    body = &scene.createNode("Body", &node());
    // Glass hangs under Body and is the part that tilts. Units is a sibling of it under Body, so
    // the liquid moves with the tube but its bands stay level.
    glass = &scene.createNode("Glass", body);
    inside = &glass->addComponent<platform::Mask2D>();
    // The mask sits on the Glass node and so turns with it, cutting the level bands to the tilted
    // outline.
    inside->setPolygon(skin.glass.Polygon());
    back = &sprite(*glass, "GlassBack", skin.back, skin.glassSize);
    front = &sprite(*glass, "GlassFront", skin.front, skin.glassSize);
    // Two switches act on the cap: capNode is active when the tube is complete, while the sprite's
    // visible flag follows the player's show-tops setting. The drop animation moves the node.
    capNode = &scene.createNode("Cap", glass);
    capNode->setLocalPosition({0.0f, skin.capY, 0.0f});
    cap = &sprite(*capNode, "CapSprite", skin.cap, skin.capSize);
    capNode->setActive(false);
    canMark = &sprite(*glass, "CanReceive", skin.mark, {0.5f, 0.5f});
    canMark->node().setLocalPosition({0.0f, skin.capY + 0.55f, 0.0f});
    canMark->setColour(Colour::fromBytes(120, 230, 110));
    canMark->visible = false;
    cannotMark = &sprite(*glass, "CannotReceive", skin.mark, {0.36f, 0.36f});
    cannotMark->node().setLocalPosition({0.0f, skin.capY + 0.5f, 0.0f});
    cannotMark->setColour(Colour::fromBytes(200, 80, 60, 200));
    cannotMark->visible = false;
    tapNode = &scene.createNode("DrainTap", glass);
    tapNode->setLocalPosition({skin.drainTap.x, skin.drainTap.y, 0.0f});
    tap = &sprite(*tapNode, "TapSprite", skin.tap, {0.42f, 0.32f});
    tap->node().setLocalPosition({-0.04f, 0.0f, 0.0f});
    tapNode->setActive(false);
    drainStream = &sprite(*tapNode, "DrainStream", nullptr, {skin.drainStreamWidth, 1.0f});
    drainStream->node().setLocalPosition({0.1f, -0.15f, 0.0f});
    // With its pivot at the top edge the stream hangs from the tap, and a larger height makes it
    // grow downwards.
    drainStream->pivot = {0.5f, 1.0f};
    drainStream->visible = false;

    unitsParent = &scene.createNode("Units", body);
    surface = &sprite(*unitsParent, "Surface", skin.liquid, {1.0f, skin.surfaceHeight});
    // The pivot on the bottom edge puts the surface strip just above the level it marks.
    surface->pivot = {0.5f, 0.0f};
    surface->setMask(inside);
    surface->visible = false;
    stream = &sprite(*body, "Stream", nullptr, {skin.streamWidth, 1.0f});
    stream->pivot = {0.5f, 1.0f};
    stream->visible = false;

    Node& sparks = scene.createNode("Completion", glass);
    sparks.setLocalPosition({0.0f, skin.capY, 0.0f});
    effect = &sparks.addComponent<platform::ParticleSystem>();
    effect->texture = skin.spark;
    effect->settings.lifetime = 0.8f;
    effect->settings.speedMin = 1.5f;
    effect->settings.speedMax = 3.5f;
    effect->settings.direction = 90.0f;
    effect->settings.spread = 150.0f;
    effect->settings.gravity = {0.0f, -5.0f};
    effect->settings.startSize = 0.16f;
    effect->settings.endSize = 0.02f;
    effect->settings.startColour = Colour::fromBytes(255, 236, 160);
    effect->settings.endColour = Colour::fromBytes(255, 170, 60, 0);

    touch = &node().addComponent<platform::BoxCollider2D>(skin.touchSize);
    // The hook is looked up at the moment of the press, so clearing hooks or switching touchOn off
    // takes effect at once.
    touch->onPress = [this] {
        if (touchOn && hooks.onTapped) hooks.onTapped(*this);
    };
}

// The curves depend on the capacity of the bound tube, so Bind sets board and tubeIndex before it
// measures anything.
const BeakerConfig& BeakerController::config() const {
    return services.skin->ConfigFor(model().capacity());
}

ColorObject& BeakerController::unit(std::size_t i) const {
    return units.at(i)->unit();
}

// ---- geometry -------------------------------------------------------------------------

Vec2 BeakerController::lip() const {
    const GlassOutline& g = services.skin->glass;
    // side 1 picks the left lip (x = -0.45 for a 0.9 wide glass), side -1 the right one.
    return {-static_cast<float>(side) * g.innerWidth * 0.5f, g.lipY};
}

float BeakerController::tilt() const {
    // The size of the tilt without its sign, since the curves cover 0 to 90 degrees and side
    // supplies the direction. Reads 0 before Build.
    return glass ? std::fabs(glass->localRotation()) : 0.0f;
}

// Height of a level in the upright glass, in Body units. Depth is measured down from the lip, so
// it is subtracted from the lip's height; levels of 0 or less give the bottom.
float BeakerController::levelHeight(int level) const {
    if (level <= 0) return lip().y - config().Level(0).depth.Evaluate(0.0f);
    return lip().y - config().Level(level).depth.Evaluate(0.0f);
}

Vec2 BeakerController::levelPosition(int level, float tiltDegrees) const {
    const TubeLevelCurves& c = config().Level(level);
    Vec2 l = lip();
    // distance is lip minus centre for the left lip, hence negative when the centre is to its
    // right. Upright with a 0.9 glass it is -0.45: side 1 gives -0.45 + 0.45 = 0 and side -1 gives
    // 0.45 - 0.45 = 0.
    return {l.x - static_cast<float>(side) * c.distance.Evaluate(tiltDegrees),
            l.y - c.depth.Evaluate(tiltDegrees)};
}

// The node turns about its own origin, so it is shifted by the distance the lip would have moved,
// which pins the lip. For a lip at (-0.45, 1.78) and 90 degrees the lip turns to (-1.78, -0.45),
// and the shift of (1.33, 2.23) brings it back.
void BeakerController::setTilt(float degrees) {
    Vec2 l = lip();
    Vec2 turned = rotate(l, degrees);
    glass->setLocalPosition({l.x - turned.x, l.y - turned.y, 0.0f});
    glass->setLocalRotation(degrees);
}

Vec2 BeakerController::lipWorld() const {
    // The tilt does not matter here, because setTilt keeps the lip at the same point of Body.
    return body->transformPoint(lip());
}

Vec2 BeakerController::tapWorld() const {
    return tapNode->worldPosition().xy();
}

// Moves Body so that the lip lands on a world point. A plain subtraction is enough because Body is
// moved but not turned or scaled.
void BeakerController::placeBodyForLip(Vec2 world) {
    Vec2 local = node().inverseTransformPoint(world);
    Vec2 l = lip();
    body->setLocalPosition({local.x - l.x, local.y - l.y, 0.0f});
}

// The tap is fixed to the glass, so this subtraction holds while the glass is upright, as it is
// during a drain.
void BeakerController::placeBodyForTap(Vec2 world) {
    Vec2 local = node().inverseTransformPoint(world);
    const Vec2 t = services.skin->drainTap;
    body->setLocalPosition({local.x - t.x, local.y - t.y, 0.0f});
}

Vec2 BeakerController::PourPointWorld() const {
    // Taken from the beaker's own node and not from Body, so the aim stays put when the target is
    // lifted.
    return node().transformPoint(services.skin->pourPoint);
}

float BeakerController::surfaceY() const {
    return surface->node().localPosition().y;
}

// Places the units for the present tilt, so it has to follow setTilt. Unit i is put at level i +
// 1, the top of its band, and its height is the gap between the two upright levels around it.
void BeakerController::Relayout() {
    if (!bound()) return;
    const BeakerConfig& cfg = config();
    float t = tilt();
    float largest = cfg.largestScale.Evaluate(t);
    for (std::size_t i = 0; i < units.size(); ++i) {
        int level = static_cast<int>(i) + 1;
        Vec2 p = levelPosition(level, t);
        float sx = bandWidth(cfg.Level(level).width.Evaluate(t) / cfg.widthDivisor, t);
        ColorObject& u = units[i]->unit();
        u.node().setLocalPosition({p.x, p.y, 0.0f});
        u.SetScale(sx, std::min(sx, largest));
        u.SetUnitHeight(levelHeight(level) - levelHeight(level - 1));
    }
    UpdateSurface();
}

void BeakerController::UpdateSurface() {
    if (units.empty()) {
        surface->visible = false;
        // The reset leaves surfaceY at 0, which is not the bottom of the glass; updateStream
        // therefore treats an empty target separately.
        surface->node().setLocalPosition({0.0f, 0.0f, 0.0f});
        surface->node().setLocalScale(1.0f);
        return;
    }
    setSurfaceColourFromTop();
    const ColorObject& top = units.back()->unit();
    surface->node().setLocalPosition(top.node().localPosition());
    // Just the width is taken from the top unit; the strip keeps its own height.
    surface->node().setLocalScale(Vec3{top.node().localScale().x, 1.0f, 1.0f});
    surface->visible = true;
}

void BeakerController::setSurfaceColourFromTop() {
    if (units.empty()) return;
    const ColorObject& top = units.back()->unit();
    // A hidden top unit must not give its colour away through the surface, and a unit without an
    // entry has no colour to offer.
    if (top.hidden() || top.entry() == nullptr) {
        surface->setColour(ColorConfig::kHiddenSurfaceColor);
    } else {
        surface->setColour(top.entry()->surfaceColor);
    }
}

// ---- drawing order --------------------------------------------------------------------

void BeakerController::SetSortBase(int b) {
    // The layers of a tube span b - 100 to b + 2. Bases at rest are negative and 1000 apart, so
    // neighbouring tubes do not mix, and a pouring tube uses the positive value of its base to
    // come in front of the resting ones.
    base = b;
    back->sortingOrder = b - 100;
    surface->sortingOrder = b - 98;
    // With capOrder set the cap lies behind the units and the front glass; otherwise it is drawn
    // above the front glass.
    cap->sortingOrder = config().capOrder ? b - 60 : b;
    front->sortingOrder = b - 2;
    canMark->sortingOrder = cannotMark->sortingOrder = b - 1;
    drainStream->sortingOrder = b;
    tap->sortingOrder = b + 1;
    effect->sortingOrder = b + 2;
    applyUnitOrders();
}

void BeakerController::applyUnitOrders() {
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i]->unit().SetOrder(base - 20 - static_cast<int>(i));
}

// ---- units ----------------------------------------------------------------------------

void BeakerController::addUnit(int k, bool emptyBody) {
    auto* pooled = services.pool->SpawnAs<PooledUnit>(*services.unitTemplate);
    // When the pool gives nothing the unit is skipped, so units can be shorter than the model.
    // Loops over views therefore go by units.size().
    if (pooled == nullptr) return;
    Node& n = pooled->node();
    n.setParent(unitsParent);
    ColorObject& u = pooled->unit();
    u.SetMask(inside);
    u.FadeQuestion(false, false);
    // The step through unsigned char stops a negative char from being sign-extended: byte 0xE9
    // stays 0x00E9 and does not become 0xFFE9.
    u.SetEntry(services.colours->Lookup(static_cast<char16_t>(
        static_cast<unsigned char>(model().units()[static_cast<std::size_t>(k)]))));
    u.SetFilled();
    u.SetOrder(base - k - 20);
    // New units are placed for an upright glass; callers run Relayout afterwards, which takes the
    // tilt into account.
    Vec2 p = levelPosition(k + 1, 0.0f);
    n.setLocalPosition({p.x, p.y, 0.0f});
    float sx = bandWidth(config().Level(k + 1).width.Evaluate(0.0f) / config().widthDivisor, 0.0f);
    u.SetScale(sx, std::min(sx, config().largestScale.Evaluate(0.0f)));
    // An emptied body starts without liquid, and receive uncovers it by clipping at the rising
    // surface.
    if (emptyBody) u.SetEmptyBody();
    units.push_back(pooled);
}

void BeakerController::returnUnit(std::size_t i) {
    PooledUnit* pooled = units[i];
    // Taken off the list before the despawn, so units does not hold a view that is back in the
    // pool.
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
    services.pool->Despawn(*pooled);
}

// Matches the number of views to the model without moving or recolouring those that stay. With 4
// views and a model of 2, two are returned: from the top after a pour, from the bottom after a
// drain.
void BeakerController::SyncUnits(bool emptyBodies, bool fromBottom) {
    if (!bound()) return;
    int d = model().count() - static_cast<int>(units.size());
    if (d > 0) {
        for (int k = static_cast<int>(units.size()); k < model().count(); ++k)
            addUnit(k, emptyBodies);
    } else if (d < 0) {
        for (int i = 0; i < -d; ++i) returnUnit(fromBottom ? 0 : units.size() - 1);
    }
    // Removing from the bottom shifts the indices, and the drawing orders are derived from them.
    applyUnitOrders();
}

void BeakerController::recolour() {
    // Both sizes are checked because views and model can differ in length.
    for (std::size_t i = 0; i < units.size() && i < model().units().size(); ++i) {
        ColorObject& u = units[i]->unit();
        u.SetEntry(services.colours->Lookup(
            static_cast<char16_t>(static_cast<unsigned char>(model().units()[i]))));
        u.StopFades();
    }
}

void BeakerController::ApplyHidden(bool animate) {
    if (!special || units.empty()) return;
    // Just the top run of one colour is shown on a special level. With 4 units and a top run of 2,
    // units 0 and 1 are hidden and 2 and 3 are shown.
    int visibleFrom = static_cast<int>(units.size()) - model().topRun();
    for (std::size_t i = 0; i < units.size(); ++i) {
        ColorObject& u = units[i]->unit();
        if (static_cast<int>(i) < visibleFrom) {
            u.Hide();
        } else if (u.hidden()) {
            u.Show();
            if (!animate) u.StopFades();
        }
    }
    setSurfaceColourFromTop();
}

void BeakerController::ShowQuestionMarks(bool visible, bool animate) {
    if (!special) return;
    for (PooledUnit* u : units) u->unit().FadeQuestion(visible, animate);
}

// ---- set-up and resets ----------------------------------------------------------------

platform::Tween BeakerController::track(platform::Tween tween) {
    // The node is set as target so that killTweensOf can find the tween. Ended tweens are dropped
    // from the list here, which keeps it from growing; callers go on to set the ease and the
    // completion on the returned value.
    tween.target(node());
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(),
                                [](const platform::Tween& t) { return !t.active(); }),
                 tweens.end());
    tweens.push_back(tween);
    return tween;
}

void BeakerController::stopMotions() {
    // Raised before the kills: completion callbacks hold the older number, so one that still runs
    // finds a mismatch and does nothing.
    ++generation;
    liftTween.kill();
    for (platform::Tween& t : tweens) t.kill();
    tweens.clear();
    if (node().scene()) node().scene()->tweens().killTweensOf(node());
}

void BeakerController::setTouch(bool on) {
    touchOn = on;
}

void BeakerController::removeFrom(BeakerController* target) {
    if (target == nullptr) return;
    auto& list = target->incomingViews;
    // Removes every entry of this view, and does nothing when there is none, so a second call does
    // no harm.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Cuts every tie before the beaker goes back to the pool. The pour link is undone from both ends,
// so that no other beaker keeps a pointer to this one.
void BeakerController::Silence() {
    stopMotions();
    hooks = {};
    removeFrom(pourTarget);
    pourTarget = nullptr;
    // These beakers go on with their own motion; the pour steps check pourTarget for null, and
    // updateStream then uses a fixed length.
    for (BeakerController* pourer : incomingViews)
        if (pourer->pourTarget == this) pourer->pourTarget = nullptr;
    incomingViews.clear();
    progress = 0.0f;
    while (!units.empty()) returnUnit(units.size() - 1);
    stream->visible = drainStream->visible = false;
    effect->stop();
    effect->clear();
    viewState = BeakerViewState::Idle;
    board = nullptr;
}

void BeakerController::Bind(const core::Board& b, int i, int sortBaseIn, bool isSpecial) {
    // Motions stop first, so no tween of the previous tube can move the nodes while they are set
    // up again.
    stopMotions();
    removeFrom(pourTarget);
    pourTarget = nullptr;
    incomingViews.clear();
    while (!units.empty()) returnUnit(units.size() - 1);
    board = &b;
    tubeIndex = i;
    special = isSpecial;
    viewState = BeakerViewState::Idle;
    progress = 0.0f;
    side = 1;
    body->setLocalPosition({0.0f, 0.0f, 0.0f});
    setTilt(0.0f);
    // Index 0 gives -1000 and index 3 gives -4000, so later tubes lie further back. It is set
    // ahead of addUnit, which derives its orders from base.
    SetSortBase(sortBaseIn * -1000 - 1000);
    capNode->setActive(false);
    ApplyShowTops();
    canMark->visible = cannotMark->visible = false;
    effect->stop();
    effect->clear();
    SetBright(true);
    for (int k = 0; k < model().count(); ++k) addUnit(k, false);
    ApplyHidden(false);
    Relayout();
    // On special levels this call may run ApplyHidden again, so it comes after the units have been
    // added and laid out.
    SetDrainMode(false);
    ShowQuestionMarks(true, false);
    setTouch(true);
}

// Drops any motion and shows the model as it stands, keeping the binding and the pooled units that
// still fit. It is the way back from a pour cut short at any stage, so it undoes tilt, streams,
// links, clipping and drawing order.
void BeakerController::ResetToModel() {
    if (!bound()) return;
    stopMotions();
    puttingDown = false;
    progress = 0.0f;
    removeFrom(pourTarget);
    pourTarget = nullptr;
    incomingViews.clear();
    side = 1;
    body->setLocalPosition({0.0f, 0.0f, 0.0f});
    setTilt(0.0f);
    stream->visible = drainStream->visible = false;
    // A receive that was interrupted leaves the units clipped, so they are filled again before the
    // count is matched.
    for (PooledUnit* u : units) u->unit().SetFilled();
    SyncUnits(false, false);
    Relayout();
    recolour();
    ApplyHidden(false);
    UpdateSurface();
    setTouch(true);
    RefreshCap();
    canMark->visible = cannotMark->visible = false;
    SetBright(true);
    ShowQuestionMarks(true, false);
    // A pour raises the base to its positive value; the negative one puts the tube back among the
    // resting ones.
    SetSortBase(-std::abs(base));
    viewState = BeakerViewState::Idle;
}

// A lighter update than ResetToModel: motions, position, links and touch stay as they are.
void BeakerController::RefreshFromModel() {
    if (!bound()) return;
    SyncUnits(false, false);
    Relayout();
    recolour();
    ApplyHidden(false);
    setSurfaceColourFromTop();
    ShowQuestionMarks(true, false);
}

void BeakerController::RefreshCap() {
    if (!bound()) return;
    // All three conditions are needed to show the cap: the tube is done, full and not empty.
    bool done = model().isDone() && model().isFull() && !model().isEmpty();
    capNode->setActive(done);
    if (done) capNode->setLocalPosition({0.0f, services.skin->capY, 0.0f});
    if (cap) cap->setColour(cap->colour().withAlpha(1.0f));  // a fade cut short ends here
}

void BeakerController::ApplyShowTops() {
    // The setting is read through a pointer at the time of the call, so a change shows after the
    // next call. Without a pointer the caps are shown.
    cap->visible = services.showTops == nullptr || *services.showTops;
}

bool BeakerController::capShown() const {
    return capNode && capNode->activeSelf();
}
bool BeakerController::drainTapShown() const {
    return tapNode && tapNode->activeSelf();
}
bool BeakerController::canReceiveShown() const {
    return canMark && canMark->visible;
}
bool BeakerController::cannotReceiveShown() const {
    return cannotMark && cannotMark->visible;
}

bool BeakerController::IsSelectable() const {
    // A tube that is still being poured into cannot be picked, since its view lags behind the
    // model.
    return bound() && !model().isDone() && incomingViews.empty();
}

// ---- simple motions -------------------------------------------------------------------

void BeakerController::Lift() {
    // Lifting has its own tween outside the tracked list, so it can be replaced without stopping
    // anything else.
    liftTween.kill();
    // Lifted again while still being lowered: the lowering is over, so the tube is at rest
    // (Idle) in the player's hand, like any lifted tube.
    if (viewState == BeakerViewState::Returning && puttingDown) viewState = BeakerViewState::Idle;
    puttingDown = false;
    platform::Node* b = body;
    // Starts from where the body is now, so a lift during the lowering does not jump.
    Vec3 from = b->localPosition();
    liftTween = node()
                    .scene()
                    ->tweens()
                    .value(from, Vec3{0.0f, services.skin->liftHeight, 0.0f},
                           paced(services.skin->liftTime), [b](Vec3 p) { b->setLocalPosition(p); })
                    .target(node());
}

void BeakerController::PutDown() {
    liftTween.kill();
    viewState = BeakerViewState::Returning;
    // Returning is also the state of the way home from a pour; this flag marks the lowering, which
    // Lift may break off.
    puttingDown = true;
    platform::Node* b = body;
    unsigned gen = generation;
    liftTween = node()
                    .scene()
                    ->tweens()
                    .value(b->localPosition(), Vec3{}, paced(services.skin->liftTime),
                           [b](Vec3 p) { b->setLocalPosition(p); })
                    .target(node())
                    .onComplete([this, gen] {
                        if (gen != generation) return;
                        // Another action may have changed the state in the meantime, and that
                        // state must not be overwritten with Idle.
                        if (viewState == BeakerViewState::Returning)
                            viewState = BeakerViewState::Idle;
                        puttingDown = false;
                    });
}

// Ends a lift at once, with no animation: the tube is at rest in the same call.
void BeakerController::Drop() {
    liftTween.kill();
    puttingDown = false;
    body->setLocalPosition({0.0f, 0.0f, 0.0f});
    viewState = BeakerViewState::Idle;
}

void BeakerController::SlideIn() {
    viewState = BeakerViewState::SlidingIn;
    // No touch until the tube has arrived; the completion below turns it on again, unless the
    // motion was cancelled.
    setTouch(false);
    body->setLocalPosition({services.skin->slideInFromX, 0.0f, 0.0f});
    platform::Node* b = body;
    unsigned gen = generation;
    track(node().scene()->tweens().value(services.skin->slideInFromX, 0.0f,
                                         paced(services.skin->slideInTime),
                                         [b](float x) {
                                             b->setLocalPosition({x, 0.0f, 0.0f});
                                         }))
        .onComplete([this, gen] {
            if (gen != generation) return;
            setTouch(true);
            viewState = BeakerViewState::Idle;
        });
}

void BeakerController::SetDrainMode(bool on) {
    if (!bound()) return;
    // A finished tube and one of a single colour get no tap, even when drain mode is on.
    bool show = on && !model().isDone() && !model().isSingleColor();
    drainTapOn = show;
    tapNode->setActive(show);
    if (special && !model().isSingleColor() && !units.empty()) {
        ColorObject& bottom = units.front()->unit();
        // The bottom unit is the one that would leave through the tap, so a special level reveals
        // it while the tap shows. Turning the mode off applies the usual hiding again.
        if (show) {
            bottom.Show();
            bottom.StopFades();
            bottom.FadeQuestion(false, false);
        } else {
            ApplyHidden(false);
            ShowQuestionMarks(true, false);
        }
        setSurfaceColourFromTop();
    }
}

// Switching the mark on also lifts a dimming; switching it off leaves the glass colour alone.
void BeakerController::ShowCanReceive(bool on) {
    canMark->visible = on;
    if (on) SetBright(true);
}

void BeakerController::ShowCannotReceive(bool on) {
    // Switching this mark off does not brighten the glass again; SetBright(true) does that.
    cannotMark->visible = on;
    if (on) {
        back->setColour(services.skin->dimColour);
        front->setColour(services.skin->dimColour);
    }
}

void BeakerController::SetBright(bool on) {
    Colour c = on ? Colour::white() : services.skin->dimColour;
    back->setColour(c);
    front->setColour(c);
}

// ---- pouring --------------------------------------------------------------------------

void BeakerController::PourTo(TubeView& targetView, int count) {
    auto& target = static_cast<BeakerController&>(targetView);
    SetSortBase(std::abs(base));
    liftTween.kill();
    puttingDown = false;
    viewState = BeakerViewState::MovingToPour;
    pourTarget = &target;
    target.incomingViews.push_back(this);
    // Set to the full count before the flight, so the target keeps its surface at the old level
    // until the liquid arrives.
    progress = static_cast<float>(count);
    pourCount = count;

    Vec2 aim = target.PourPointWorld();
    setTouch(false);
    float sourceX = node().worldPosition().x;
    // A target near the centre line has no left or right of its own, so the source's position
    // decides. An aim of 1.5 compares with 0 and gives side -1: the right lip pours and the tilt
    // is negative.
    float pivot = std::fabs(aim.x) < 0.1f ? sourceX : 0.0f;
    // Turning about the lip nearer the middle keeps the tilted tube on the board.
    side = aim.x > pivot ? -1 : 1;
    setTilt(0.0f);

    // The fill before the pour: with 2 left in the model and 2 to pour, the tube flies at the
    // start angle of level 4, where the liquid just reaches the lip.
    int before = count + model().count();
    motionFromTilt = 0.0f;
    motionToTilt = static_cast<float>(side) * config().Level(before).pourStartAngle;
    motionFrom = lipWorld();
    motionTo = aim;
    float duration = paced(MoveDuration(distance(motionFrom, motionTo)));
    ShowQuestionMarks(false, false);
    unsigned gen = generation;
    track(node().scene()->tweens().value(0.0f, 1.0f, duration,
                                         [this](float t) {
                                             setTilt(lerp(motionFromTilt, motionToTilt, t));
                                             placeBodyForLip(lerp(motionFrom, motionTo, t));
                                             // Comes last because it lays the units out for the
                                             // tilt set just before.
                                             Relayout();
                                         }))
        .ease(platform::Ease::InOutSine)
        .onComplete([this, gen] {
            if (gen == generation) beginPour();
        });
}

void BeakerController::beginPour() {
    if (hooks.playPourSound) hooks.playPourSound(pourCount);
    viewState = BeakerViewState::Pouring;
    // The poured views are still on the list, so the last one has the colour that leaves.
    if (!units.empty() && units.back()->unit().entry())
        stream->setColour(units.back()->unit().entry()->liquidColor);
    stream->visible = true;
    if (pourTarget) {
        // Puts the stream in front of the target's back glass and surface but behind its units and
        // front glass, so it seems to fall inside.
        stream->sortingOrder = -std::abs(pourTarget->base) - 90;
        pourTarget->setSurfaceColourFromTop();
    }
    updateStream(*stream, lipWorld(), pourTarget);
    // The tilt goes from the start angle of the old level to that of the level left over. Pouring
    // 2 out of 4 turns the glass from the angle of level 4 to that of level 2.
    float from =
        static_cast<float>(side) * config().Level(pourCount + model().count()).pourStartAngle;
    float to = static_cast<float>(side) * config().Level(model().count()).pourStartAngle;
    motionFromTilt = from;
    motionToTilt = to;
    // From here on the lip is held at this point, and the glass turns about it.
    motionTo = lipWorld();
    unsigned gen = generation;
    float seconds = paced(static_cast<float>(pourCount) * services.skin->pourTimePerUnit);
    track(node().scene()->tweens().value(
              static_cast<float>(pourCount), 0.0f, seconds,
              [this](float p) {
                  progress = p;
                  // Share already poured: with 2 units and p = 0.5 it is 0.75. A count of 0 goes
                  // straight to the final tilt.
                  float t = pourCount > 0 ? 1.0f - p / static_cast<float>(pourCount) : 1.0f;
                  setTilt(lerp(motionFromTilt, motionToTilt, t));
                  placeBodyForLip(motionTo);
                  Relayout();
                  updateStream(*stream, lipWorld(), pourTarget);
              }))
        .ease(platform::Ease::Linear)
        .onComplete([this, gen] {
            if (gen == generation) endPour();
        });
}

void BeakerController::endPour() {
    progress = 0.0f;
    // The emptied views are taken from the top now that they have left the glass.
    SyncUnits(false, false);
    Relayout();
    // Leaving the target's list is what tells its receive that this pour is over. pourTarget
    // itself is kept until atRest.
    removeFrom(pourTarget);
    stream->visible = false;
    returnHome(BeakerViewState::Returning);
}

void BeakerController::DrainTo(TubeView& targetView, int count) {
    auto& target = static_cast<BeakerController&>(targetView);
    SetSortBase(std::abs(base));
    liftTween.kill();
    puttingDown = false;
    viewState = BeakerViewState::MovingToDrain;
    pourTarget = &target;
    target.incomingViews.push_back(this);
    // The sign of count is dropped, so progress starts at a positive amount.
    pourCount = std::abs(count);
    progress = static_cast<float>(pourCount);
    setTouch(false);
    tapNode->setActive(true);

    Vec2 aim = target.PourPointWorld();
    motionFrom = tapWorld();
    motionTo = aim;
    float duration = distance(motionFrom, motionTo) / services.skin->moveSpeed;
    ShowQuestionMarks(false, false);
    unsigned gen = generation;
    track(node().scene()->tweens().value(
              0.0f, 1.0f, duration,
              [this](float t) { placeBodyForTap(lerp(motionFrom, motionTo, t)); }))
        .ease(platform::Ease::InOutSine)
        .onComplete([this, gen] {
            if (gen == generation) beginDrain();
        });
}

void BeakerController::beginDrain() {
    if (hooks.playPourSound) hooks.playPourSound(pourCount);
    viewState = BeakerViewState::Draining;
    // Draining takes from the bottom, so the first unit gives the colour.
    if (!units.empty() && units.front()->unit().entry())
        drainStream->setColour(units.front()->unit().entry()->liquidColor);
    drainStream->visible = true;
    if (pourTarget) {
        drainStream->sortingOrder = -std::abs(pourTarget->base) - 90;
        pourTarget->setSurfaceColourFromTop();
    }
    // The bottom run is seen while it leaves, even on a special level.
    if (special && !units.empty()) {
        units.front()->unit().Show();
        units.front()->unit().StopFades();
    }
    updateStream(*drainStream, drainStream->node().worldPosition().xy(), pourTarget);
    unsigned gen = generation;
    float seconds = paced(static_cast<float>(pourCount) * services.skin->pourTimePerUnit);
    track(node().scene()->tweens().value(
              static_cast<float>(pourCount), 0.0f, seconds,
              [this](float p) {
                  progress = p;
                  float done = pourCount > 0 ? 1.0f - p / static_cast<float>(pourCount) : 1.0f;
                  for (std::size_t i = 0; i < units.size(); ++i) {
                      int level = static_cast<int>(i) + 1;
                      // Any level at or below 0 is the bottom point, however many units drain.
                      float from = levelHeight(level);
                      // With 2 units draining, level 3 sinks to level 1 while levels 1 and 2 both
                      // sink to the bottom.
                      float to = levelHeight(std::max(level - pourCount, 0));
                      ColorObject& u = units[i]->unit();
                      Vec3 at = u.node().localPosition();
                      u.node().setLocalPosition({at.x, lerp(from, to, done), 0.0f});
                  }
                  // The surface rides on the top unit, so it is updated after the units have
                  // moved.
                  UpdateSurface();
                  updateStream(*drainStream, drainStream->node().worldPosition().xy(), pourTarget);
              }))
        .ease(platform::Ease::Linear)
        .onComplete([this, gen] {
            if (gen == generation) endDrain();
        });
}

void BeakerController::endDrain() {
    progress = 0.0f;
    // Removes the drained views from the bottom. The others have already sunk to the levels of
    // their new indices, so the Relayout that follows does not make them jump.
    SyncUnits(false, true);
    Relayout();
    removeFrom(pourTarget);
    tapNode->setActive(false);
    drainStream->visible = false;
    returnHome(BeakerViewState::ReturningFromDrain);
}

void BeakerController::returnHome(BeakerViewState returning) {
    viewState = returning;
    Vec3 start = body->localPosition();
    // The signed angle is kept, so the glass turns back the right way from either side.
    float startTilt = glass->localRotation();
    // As the game always did: the time runs from the body's distance to the world origin.
    Vec3 world = body->worldPosition();
    float seconds = paced(std::hypot(world.x, world.y) / services.skin->moveSpeed);
    unsigned gen = generation;
    track(node().scene()->tweens().value(0.0f, 1.0f, seconds, [this, start, startTilt](float t) {
        setTilt(lerp(startTilt, 0.0f, t));
        body->setLocalPosition({lerp(start.x, 0.0f, t), lerp(start.y, 0.0f, t), 0.0f});
        Relayout();
    })).onComplete([this, gen] {
        if (gen == generation) atRest();
    });
}

void BeakerController::atRest() {
    // Sets the exact rest pose, then the resting order and the touch. The hook is called last, so
    // a listener finds the tube idle, unlinked and with its cap up to date.
    setTilt(0.0f);
    body->setLocalPosition({0.0f, 0.0f, 0.0f});
    Relayout();
    SetSortBase(-std::abs(base));
    setTouch(true);
    viewState = BeakerViewState::Idle;
    pourTarget = nullptr;
    // With the poured units gone, another run may now be on top; on a special level it is shown
    // here with a fade.
    ApplyHidden(true);
    ShowQuestionMarks(true, true);
    // A hint may have poured out of a capped tube: the cap follows the model again.
    RefreshCap();
    if (hooks.onPourFinished) hooks.onPourFinished(*this);
}

void BeakerController::updateStream(platform::Sprite& sprite, Vec2 fromWorld,
                                    BeakerController* into) {
    // Without a target the stream gets a fixed length of 2 units.
    float bottomY = fromWorld.y - 2.0f;
    if (into != nullptr) bottomY = into->unitsParent->transformPoint({0.0f, into->surfaceY()}).y;
    // An empty target has its surface parked at 0, so the stream runs down to the bottom of the
    // glass.
    if (into != nullptr && into->units.empty())
        bottomY = into->unitsParent->transformPoint({0.0f, into->levelHeight(0)}).y;
    Vec2 local = sprite.node().parent()->inverseTransformPoint(fromWorld);
    sprite.node().setLocalPosition({local.x, local.y, 0.0f});
    // Cancels the turn of the parent so that the stream falls straight down.
    sprite.node().setLocalRotation(-sprite.node().parent()->worldRotation());
    // The width is kept. The height has a floor of 0.05, because the surface can rise as high as
    // the start of the stream.
    sprite.setSize({sprite.size().x, std::max(fromWorld.y - bottomY, 0.05f)});
}

// ---- receiving ------------------------------------------------------------------------

void BeakerController::receive() {
    if (!incomingViews.empty()) {
        viewState = BeakerViewState::Receiving;
        float s = 0.0f;
        for (const BeakerController* v : incomingViews) s += v->progress;
        // With nothing left to come a would be 0 and the division below would fail; without units
        // there is no top to read.
        if (s == 0.0f || units.empty()) return;
        int count = static_cast<int>(units.size());
        float a = std::ceil(s);
        float fromLevel = levelHeight(0);
        // The surface lies between the top level and the level a whole units below it. With 4
        // units and s = 1.5, a is 2, fromLevel is level 2, and 1.5 / 2 = 0.75 of the way down from
        // level 4 gives level 2.5 for equal units.
        int fromUnit = count - static_cast<int>(a) - 1;
        // If less than one whole unit is in place, fromLevel stays at the bottom of the glass.
        if (static_cast<float>(count) - s >= 1.0f && fromUnit >= 0)
            fromLevel = levelHeight(fromUnit + 1);
        float topHeight = levelHeight(count);
        float height = lerp(topHeight, fromLevel, s / a);
        const ColorObject& top = units.back()->unit();
        surface->node().setLocalPosition({top.node().localPosition().x, height, 0.0f});
        surface->visible = true;
        // All units are cut at the same height, so those above it stay empty until the surface
        // passes them.
        for (PooledUnit* u : units) u->unit().ClipBody(height);
        return;
    }
    if (viewState == BeakerViewState::Receiving) {
        // Leaving Receiving here makes the completion below happen once per fill, however many
        // beakers poured.
        viewState = BeakerViewState::Idle;
        for (PooledUnit* u : units) u->unit().SetFilled();
        UpdateSurface();
        if (model().isDone() && model().isFull() && !model().isEmpty()) {
            ++completionCount;
            effect->clear();
            if (services.vibrate) services.vibrate();
            const BeakerSkin& skin = *services.skin;
            capNode->setActive(true);
            if (services.reduceMotion && *services.reduceMotion) {
                // No sparks, no bounce: the cap fades in where it rests.
                capNode->setLocalPosition({0.0f, skin.capY, 0.0f});
                // The tint is captured so that the fade changes the alpha alone. RefreshCap
                // restores full alpha if the fade is stopped halfway.
                platform::Sprite* capPicture = cap;
                const platform::Colour tint = capPicture->colour();
                track(node().scene()->tweens().value(0.0f, 1.0f, 0.4f, [capPicture, tint](float a) {
                    capPicture->setColour(tint.withAlpha(a));
                }));
                return;
            }
            effect->emit(28);
            platform::Node* c = capNode;
            // The cap is put at the top of its drop before the tween starts, so it is not seen at
            // its resting place first.
            c->setLocalPosition({0.0f, skin.capY + skin.capDropHeight, 0.0f});
            track(node().scene()->tweens().value(skin.capY + skin.capDropHeight, skin.capY,
                                                 skin.capDropTime,
                                                 [c](float y) {
                                                     c->setLocalPosition({0.0f, y, 0.0f});
                                                 }))
                .ease(platform::Ease::OutBounce);
        }
    }
}

void BeakerController::update() {
    // A beaker resting in the pool has no board, so it does nothing here.
    if (!bound()) return;
    receive();
}

}  // namespace tt::play
