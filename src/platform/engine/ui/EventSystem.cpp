/*
 * Runs once per frame: canvases are laid out, then the frame's touches and wheel movement become
 * handler calls. A beginning touch is hit-tested and stored as a Press with the nodes that will
 * receive its later events; moves and the release look that Press up by touch id. Targets are
 * found by walking up from the hit node, so a child graphic can pass its events to a handler above
 * it.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

namespace {

// Nearest node from `from` upwards with an active, enabled component of handler type H.
template <class H>
Node* findHandler(Node* from) {
    // Disabled or dying handlers are stepped over and the search goes on to the parent, so an
    // inactive inner handler does not swallow the event.
    for (Node* n = from; n; n = n->parent()) {
        for (std::size_t i = 0; i < n->componentCount(); ++i) {
            Component* c = n->component(i);
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled() && !c->destroying()) return n;
        }
    }
    return nullptr;
}

// Calls fn on every live handler of type H on the node (the list may change under the calls).
template <class H, class Fn>
void sendTo(const NodeHandle& target, Fn fn) {
    // Handlers are gathered as weak references before the first call, because a callback may
    // remove components or destroy the node. Each one is checked again just before its turn, so
    // one disabled by an earlier handler gets nothing.
    std::vector<WeakRef<Component>> list;
    if (Node* n = target.get())
        for (std::size_t i = 0; i < n->componentCount(); ++i)
            if (dynamic_cast<H*>(n->component(i))) list.emplace_back(n->component(i));
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || c->destroying()) continue;
        fn(*dynamic_cast<H*>(c));
    }
}

NodeHandle handleOf(Node* n) {
    return n ? n->handle() : NodeHandle{};
}

// A nested canvas is ordered by its own sortingOrder, so its graphics are left to it.
void collectGraphics(Node& node, std::vector<Graphic*>& out, bool top = true) {
    // The top flag exempts the canvas the walk started from, which would otherwise stop at once.
    // Parents are added before their children, which gives back-to-front order.
    if (!node.activeInHierarchy() || (!top && node.getComponent<Canvas>())) return;
    for (Graphic* g : node.getComponents<Graphic>()) out.push_back(g);
    for (std::size_t i = 0; i < node.childCount(); ++i) collectGraphics(*node.child(i), out, false);
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}

void EventSystem::beforeUpdate() {
    // Layout comes first so that hit tests use this frame's rects.
    Canvas::layoutAll(scene_);
    process();
}

void EventSystem::screenChanged() {
    for (Canvas* c : scene_.root().getComponentsInChildren<Canvas>(true)) c->fit();
}

Graphic* EventSystem::raycastUi(Vec2 screen) const {
    std::vector<Canvas*> canvases = scene_.root().getComponentsInChildren<Canvas>(false);
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [](Canvas* c) { return !c->isActiveAndEnabled(); }),
                   canvases.end());
    // A stable sort keeps canvases of equal order as they were collected. With orders 0, 5, 5 the
    // backward loop below tests the third canvas first, then the second, then the first.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<Graphic*> graphics;
    // Front to back: the last canvas and, inside it, the graphic drawn last.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        graphics.clear();
        collectGraphics((*it)->node(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* gr = *g;
            if (!gr->catchesPointer()) continue;
            const auto* rt = gr->node().getComponent<RectTransform>();
            // A graphic clipped away at this point is passed over, and the search continues with
            // those behind it.
            if (rt && rt->containsScreenPoint(screen) && RectClip::passes(gr->node(), screen))
                return gr;
        }
    }
    return nullptr;
}

Vec2 EventSystem::screenToWorld(Vec2 screen) const {
    const Camera* cam = scene_.mainCamera();
    return cam ? cam->screenToWorld(screen) : screen;
}

Collider2D* EventSystem::raycastWorld(Vec2 screen) const {
    return scene_.physics().overlapPoint(screenToWorld(screen));
}

bool EventSystem::isPointerOverUi(int touchId) const {
    const Input& in = const_cast<Scene&>(scene_).input();
    if (touchId >= 0) {
        const Touch* t = in.findTouch(touchId);
        return t && raycastUi(t->position);
    }
    // While there are touches they alone decide; the pointer position is used only when there are
    // none.
    if (in.touchCount() > 0) {
        for (const Touch& t : in.touches())
            if (raycastUi(t.position)) return true;
        return false;
    }
    return raycastUi(in.pointerPosition()) != nullptr;
}

NodeHandle EventSystem::hitAt(Vec2 screen, bool& overUi) const {
    if (Graphic* g = raycastUi(screen)) {
        overUi = true;
        return g->node().handle();
    }
    overUi = false;
    // Colliders are tried only when no UI graphic was hit, so UI blocks the world behind it.
    if (Collider2D* c = raycastWorld(screen)) return c->node().handle();
    return {};
}

EventSystem::Press* EventSystem::findPress(int id) {
    for (Press& p : presses_)
        if (p.touchId == id) return &p;
    return nullptr;
}

void EventSystem::fill(PointerEvent& e, const Press& p, Vec2 position, Vec2 delta) const {
    e.touchId = p.touchId;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = delta;
    e.worldPosition = screenToWorld(position);
    e.pressed = p.pressHandler;
    e.dragging = p.dragging;
    e.eligibleForClick = p.eligibleForClick;
    e.overUi = p.overUi;
}

void EventSystem::process() {
    // Held presses are dropped without an up event. A touch still down when events are turned on
    // again has no Press, so it is ignored until a new touch begins.
    if (!enabled_) {
        presses_.clear();
        return;
    }
    // Copy: handlers may feed input or change the scene.
    const std::vector<Touch> touches = scene_.input().touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
        case TouchPhase::Began: {
            // A leftover press with the same id must go first, since findPress() returns the first
            // match and would keep finding the old one.
            presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                          [&](const Press& p) { return p.touchId == t.id; }),
                           presses_.end());
            Press p{t.id, {}, {}, {}, {}, t.position};
            p.hitAtPress = hitAt(t.position, p.overUi);
            Node* hit = p.hitAtPress.get();
            Node* down = findHandler<PointerDownHandler>(hit);
            Node* click = findHandler<PointerClickHandler>(hit);
            // The up event later goes to this same node. If only a click handler exists it is
            // still recorded, so an up handler on that node is told of the release.
            p.pressHandler = handleOf(down ? down : click);
            p.clickHandler = handleOf(click);
            p.dragHandler = handleOf(findHandler<DragHandler>(hit));
            // Stored before the callback, so the press is already on record while the down
            // handlers run.
            presses_.push_back(p);
            PointerEvent e;
            fill(e, p, t.position, {});
            e.hit = p.hitAtPress;
            if (down)
                sendTo<PointerDownHandler>(p.pressHandler,
                                           [&](PointerDownHandler& h) { h.onPointerDown(e); });
            break;
        }
        case TouchPhase::Moved: {
            Press* p = findPress(t.id);
            if (!p) break;
            // With the default threshold of 10, a press at (100, 100) moved to (106, 108) has
            // travelled exactly 10 and starts a drag. Without a drag handler no distance cancels
            // the click.
            if (!p->dragging && p->dragHandler &&
                Vec2::distance(t.position, p->pressPosition) >= dragThreshold_) {
                p->dragging = true;
                p->eligibleForClick = false;
                PointerEvent e;
                fill(e, *p, t.position, t.deltaPosition);
                sendTo<DragHandler>(p->dragHandler, [&](DragHandler& h) { h.onBeginDrag(e); });
            }
            // Looked up again because a begin-drag handler might re-enter process() and change
            // presses_, which would leave the old pointer dangling. The move that starts a drag
            // also delivers its first onDrag.
            p = findPress(t.id);
            if (p && p->dragging) {
                PointerEvent e;
                fill(e, *p, t.position, t.deltaPosition);
                sendTo<DragHandler>(p->dragHandler, [&](DragHandler& h) { h.onDrag(e); });
            }
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Press* found = findPress(t.id);
            if (!found) break;
            // Copied and erased before any callback, so handlers work on a press that is already
            // over and cannot invalidate it.
            const Press p = *found;
            presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                          [&](const Press& x) { return x.touchId == t.id; }),
                           presses_.end());
            bool overUi = false;
            // A cancelled touch counts as hitting nothing, so its up event has an empty hit and
            // overUi false, replacing the value fill() took from the press.
            const NodeHandle hitNow =
                t.phase == TouchPhase::Ended ? hitAt(t.position, overUi) : NodeHandle{};
            PointerEvent e;
            fill(e, p, t.position, t.deltaPosition);
            e.hit = hitNow;
            e.overUi = overUi;
            // Sent to the node that took the press, wherever the finger is now and on cancel too;
            // Button relies on this to leave its held state.
            sendTo<PointerUpHandler>(p.pressHandler,
                                     [&](PointerUpHandler& h) { h.onPointerUp(e); });
            // A click needs the release to lead to the same click handler node as the press, so
            // pressing a button's label and releasing on its background still counts. The lookup
            // runs after the up handlers, so a handler they disabled is not clicked.
            if (t.phase == TouchPhase::Ended && p.eligibleForClick && p.clickHandler &&
                findHandler<PointerClickHandler>(hitNow.get()) == p.clickHandler.get())
                sendTo<PointerClickHandler>(p.clickHandler,
                                            [&](PointerClickHandler& h) { h.onPointerClick(e); });
            // The drag ends last, after up, and also when the touch was cancelled.
            if (p.dragging)
                sendTo<DragHandler>(p.dragHandler, [&](DragHandler& h) { h.onEndDrag(e); });
            break;
        }
        case TouchPhase::Stationary:
            break;
        }
    }
    const Vec2 notches = scene_.input().wheelThisFrame();
    if (notches.x != 0.0f || notches.y != 0.0f) {
        const Vec2 at = scene_.input().wheelPosition();
        PointerEvent e;
        // The wheel belongs to no touch and creates no Press, so it cannot disturb a press in
        // progress.
        e.touchId = -1;
        e.position = at;
        e.pressPosition = at;
        e.worldPosition = screenToWorld(at);
        e.wheel = notches;
        e.hit = hitAt(at, e.overUi);
        e.eligibleForClick = false;
        if (Node* handler = findHandler<ScrollHandler>(e.hit.get()))
            sendTo<ScrollHandler>(handler->handle(), [&](ScrollHandler& h) { h.onScroll(e); });
    }
}

}  // namespace tt::platform
