/*
 * Checks nodes as a tree of transforms, as a hierarchy of active flags and as something that can
 * be cloned. Transform tests compare world results with values worked out by hand and also go back
 * from world to local. Clone tests build a Template, instantiate it into a scene and follow the
 * handles kept by Holder to see whether they point into the copy or stay on the outside. The last
 * tests cover weak handles across deferred destruction and the camera's mapping between pixels and
 * world units.
 */
#include "platform/engine/scene/Node.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Template.h"

namespace tt::platform {
namespace {

// The tolerance leaves room for float rounding in sines and cosines; a right angle does not give
// an exact 0.
void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

TEST(NodeTransform, WorldPointThroughRotatedAndScaledParents) {
    struct Case {
        const char* what;
        Vec3 parentPos;
        float parentRot;
        Vec3 parentScale;
        Vec3 childPos;
        float childRot;
        Vec2 local;
        Vec2 world;
    };
    // Scale is applied first, then rotation, then position. In "scale then turn" the local point
    // (0, 1) becomes (1, 1) in the parent, (2, 2) after scaling, (-2, 2) after the quarter turn
    // and (3, 2) after the move by 5.
    const Case cases[] = {
        {"identity", {}, 0, {1, 1, 1}, {1, 2}, 0, {0, 0}, {1, 2}},
        {"parent moved", {10, -5}, 0, {1, 1, 1}, {1, 2}, 0, {0, 0}, {11, -3}},
        {"parent turned 90 ccw", {}, 90, {1, 1, 1}, {1, 0}, 0, {0, 0}, {0, 1}},
        {"parent scaled", {}, 0, {2, 3, 1}, {1, 1}, 0, {1, 0}, {4, 3}},
        {"scale then turn", {5, 0}, 90, {2, 2, 1}, {1, 0}, 0, {0, 1}, {5 - 2, 2}},
        {"child turned too", {}, 90, {1, 1, 1}, {0, 0}, 90, {1, 0}, {-1, 0}},
        {"mirror", {}, 0, {-1, 1, 1}, {2, 0}, 0, {0, 0}, {-2, 0}},
    };
    for (const Case& c : cases) {
        Scene scene;
        Node& p = scene.createNode("p");
        p.setLocalPosition(c.parentPos);
        p.setLocalRotation(c.parentRot);
        p.setLocalScale(c.parentScale);
        Node& ch = *p.createChild("c");
        ch.setLocalPosition(c.childPos);
        ch.setLocalRotation(c.childRot);
        expectNear(ch.transformPoint(c.local), c.world, c.what);
        // The same row read backwards, which also proves that the inverse undoes rotation and
        // scale in the opposite order.
        expectNear(ch.inverseTransformPoint(c.world), c.local, c.what);
    }
}

TEST(NodeTransform, WorldSettersAndReparentKeepingWorld) {
    Scene scene;
    Node& a = scene.createNode("a");
    a.setLocalPosition({3, 4, 1});
    a.setLocalRotation(30);
    a.setLocalScale(2.0f);
    Node& b = scene.createNode("b");
    b.setLocalPosition({-1, 7, 2});
    b.setLocalRotation(-45);

    b.setWorldPosition({0, 0, 5});
    EXPECT_NEAR(b.worldPosition().x, 0, 1e-5f);
    EXPECT_NEAR(b.worldPosition().z, 5, 1e-5f);

    // Restores the position, so the reparenting below starts from one that is off the origin on
    // every axis.
    b.setLocalPosition({-1, 7, 2});
    const Vec3 before = b.worldPosition();
    const float rotBefore = b.worldRotation();
    // The second argument keeps the world transform, so the local values of b have to be
    // recomputed against a parent that is moved, turned and scaled.
    ASSERT_TRUE(b.setParent(&a, true));
    EXPECT_NEAR(b.worldPosition().x, before.x, 1e-4f);
    EXPECT_NEAR(b.worldPosition().y, before.y, 1e-4f);
    EXPECT_NEAR(b.worldPosition().z, before.z, 1e-4f);
    EXPECT_NEAR(b.worldRotation(), rotBefore, 1e-3f);
    // The parent doubles everything, so the world scale stays 1 only if the local scale was
    // halved.
    EXPECT_NEAR(b.lossyScale().x, 1.0f, 1e-4f);
    // Moving the parent now moves the child.
    a.setLocalPosition({4, 4, 1});
    // The parent went from x = 3 to x = 4. Its own position is added last, so the child moves by
    // exactly 1 whatever the parent's rotation and scale.
    EXPECT_NEAR(b.worldPosition().x, before.x + 1, 1e-4f);
}

TEST(NodeTree, ParentingRulesSiblingOrderAndFind) {
    Scene scene;
    Node& a = scene.createNode("a");
    Node& b = *a.createChild("b");
    Node& c = *b.createChild("c");
    // c lies two levels below a, so the check has to walk up the ancestors and not just compare
    // the direct parent.
    EXPECT_FALSE(a.setParent(&c)) << "no cycles";
    EXPECT_FALSE(a.setParent(&a));
    // A path is followed child by child from this node, while findInDescendants takes a bare name
    // and searches at any depth.
    EXPECT_EQ(a.find("b/c"), &c);
    EXPECT_EQ(a.find("b/x"), nullptr);
    EXPECT_EQ(a.findInDescendants("c"), &c);

    Node& d = *a.createChild("d");
    Node& e = *a.createChild("e");
    e.setAsFirstSibling();
    EXPECT_EQ(a.child(0), &e);
    EXPECT_EQ(a.child(1), &b);
    EXPECT_EQ(a.child(2), &d);
    // An index past the end is clamped to the last place: the order e, b, d becomes e, d, b, which
    // puts b at 2.
    b.setSiblingIndex(99);
    EXPECT_EQ(b.siblingIndex(), 2u);
}

TEST(NodeTree, ActiveInHierarchyFollowsAncestors) {
    Scene scene;
    Node& a = scene.createNode("a");
    Node& b = *a.createChild("b");
    // Switched off before c exists, so c is born under an inactive parent. Its own flag stays on,
    // and it becomes active without being touched once b is switched on.
    b.setActive(false);
    Node& c = *b.createChild("c");
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    b.setActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
    a.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    // Moving under an active parent reactivates.
    Node& other = scene.createNode("other");
    // The old parent chain is still inactive through a; the move alone changes the result.
    c.setParent(&other);
    EXPECT_TRUE(c.activeInHierarchy());
}

// A component that keeps handles into its own template, to check that clones get remapped.
class Holder : public ClonableComponent<Holder> {
public:
    NodeHandle part;
    NodeHandle outside;
    WeakRef<Holder> peer;
    int value = 0;
    int awakes = 0;
    // Called for the copy, whose handles at first still point into the template. Handles to nodes
    // or components that were cloned are redirected to their copies, and others stay as they are.
    // A new handle member must be added here, or clones would keep pointing at the template.
    void remapReferences(const CloneMap& map) override {
        map.remap(part);
        map.remap(outside);
        map.remap(peer);
    }

protected:
    // Template components never wake, so the copied count is 0 and a clone's count shows only its
    // own wakes.
    void awake() override { ++awakes; }
};

TEST(Clone, TemplateSubtreeWithComponentsAndRemappedHandles) {
    Scene scene;
    Node& world = scene.createNode("world");
    Template tpl("Beaker");
    Node& body = *tpl.root().createChild("Body");
    Node& glass = *body.createChild("Glass");
    glass.setLocalPosition({0, 2, 0});
    glass.setLocalRotation(15);
    auto& h = tpl.root().addComponent<Holder>();
    h.part = glass.handle();
    // Not part of the template, so there is no copy to redirect to.
    h.outside = world.handle();
    h.value = 7;
    auto& peer = glass.addComponent<Holder>();
    h.peer = &peer;
    body.addComponent<Camera>();  // any clonable built-in
    EXPECT_EQ(h.awakes, 0) << "templates run no hooks";

    Node& a = scene.instantiate(tpl.root(), &world, {5, 0, 0});
    // The second clone shows that each instance gets its own set of remapped handles.
    Node& b = scene.instantiate(tpl.root(), &world, {-5, 0, 0});
    auto* ha = a.getComponent<Holder>();
    auto* hb = b.getComponent<Holder>();
    ASSERT_TRUE(ha && hb);
    EXPECT_EQ(ha->value, 7);
    EXPECT_EQ(ha->awakes, 1);
    EXPECT_EQ(ha->part.get(), a.find("Body/Glass"));
    EXPECT_NE(ha->part.get(), hb->part.get());
    EXPECT_EQ(ha->outside.get(), &world) << "outside references stay";
    EXPECT_EQ(ha->peer.get(), a.find("Body/Glass")->getComponent<Holder>());
    EXPECT_NE(a.find("Body")->getComponent<Camera>(), nullptr);
    // The clone was placed at x = 5 under an unmoved parent, and the inner nodes add nothing to x.
    EXPECT_NEAR(a.find("Body/Glass")->worldPosition().x, 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(a.find("Body/Glass")->localRotation(), 15.0f);
    EXPECT_EQ(tpl.root().find("Body/Glass"), &glass) << "the template is untouched";
}

TEST(Clone, InactiveTemplateCloneWakesOnFirstActivation) {
    Scene scene;
    Template tpl("Panel");
    // The flag is copied along, so the clone arrives inactive and its components sleep until it is
    // activated.
    tpl.root().setActive(false);
    tpl.root().addComponent<Holder>();
    Node& p = scene.instantiate(tpl.root());
    auto* h = p.getComponent<Holder>();
    EXPECT_EQ(h->awakes, 0);
    p.setActive(true);
    // Activation wakes the component straight away; no frame has run in this test.
    EXPECT_EQ(h->awakes, 1);
}

TEST(WeakHandles, EmptyAfterDestructionAndForComponents) {
    Scene scene;
    NodeHandle none;
    EXPECT_FALSE(none);
    Node& n = scene.createNode("n");
    auto& h = n.addComponent<Holder>();
    NodeHandle hn = n.handle();
    WeakRef<Holder> hr(&h);
    EXPECT_EQ(hn.get(), &n);
    EXPECT_EQ(hr.get(), &h);
    scene.destroy(n);
    // Destroying only marks the node, so handles keep working until the flush, then both the
    // node's and the component's become empty.
    EXPECT_TRUE(hn) << "deferred";
    scene.flushDestroyed();
    EXPECT_FALSE(hn);
    EXPECT_FALSE(hr);
}

TEST(Camera, ScreenWorldRoundTripAndMainCamera) {
    Scene scene;
    scene.setScreen({720, 1280, 1.0f, {0, 0, 720, 1280}});
    Node& n = scene.createNode("camera");
    n.setLocalPosition({1, 2, -10});
    auto& cam = n.addComponent<Camera>();
    cam.setOrthographicSize(8);
    EXPECT_EQ(scene.mainCamera(), &cam);
    // The orthographic size is half the visible height: 1280 pixels show 2 * 8 = 16 units, which
    // makes 80 pixels per unit.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 80.0f);
    expectNear(cam.screenToWorld({360, 640}), {1, 2}, "centre");
    // 80 pixels right of and above the centre (360, 640) is one unit on each axis from the camera
    // at (1, 2). Screen y grows upwards here.
    expectNear(cam.screenToWorld({440, 720}), {2, 3}, "one unit up-right");
    expectNear(cam.worldToScreen({2, 3}), {440, 720}, "back");
    n.setActive(false);
    // A camera on an inactive node does not count, and with no other camera the result is null.
    EXPECT_EQ(scene.mainCamera(), nullptr);
}

}  // namespace
}  // namespace tt::platform
