/*
 * Places colliders on scene nodes and asks the scene's physics world which of them lie under a
 * point or along a ray. Shapes are given in local units, so the expected answers depend on the
 * position, rotation and scale of the node and its parents. Queries run straight after the nodes
 * are changed, with no scene update in between.
 */
#include <gtest/gtest.h>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform {
namespace {

TEST(Collider, OverlapPointThroughRotatedAndScaledParents) {
    Scene scene;
    Node& board = scene.createNode("board");
    board.setLocalPosition({10, 0, 0});
    board.setLocalRotation(90);
    board.setLocalScale(Vec3{2, 1, 1});
    Node& tube = *board.createChild("tube");
    // The parent scales x by 2, giving (2, 0), turns it by 90 degrees to (0, 2) and adds (10, 0),
    // which puts the tube at (10, 2).
    tube.setLocalPosition({1, 0, 0});
    // A 1 x 4 box: after the parent it is 2 wide along world y... see the cases.
    auto& box = tube.addComponent<BoxCollider2D>(Vec2{1, 4});
    Node& ball = scene.createNode("ball");
    ball.setLocalPosition({-5, -5, 0});
    // Unequal scale turns the circle into an ellipse reaching 2 along x and 0.5 along y, so about
    // (-5, -5) it spans -7 to -3 and -5.5 to -4.5.
    ball.setLocalScale(Vec3{2, 0.5f, 1});
    auto& circle = ball.addComponent<CircleCollider2D>(1.0f);
    Node& tri = scene.createNode("tri");
    // The slope is the line x + y = 14: (1, 11) adds up to 12 and is inside, (3, 13) adds up to 16
    // and is outside.
    auto& poly = tri.addComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 10}, {4, 10}, {0, 14}});

    // A null want means that nothing may be hit. The box covers x from 8 to 12 and y from 1 to 3,
    // and its cases sit 0.1 to either side of those edges.
    struct Case {
        const char* what;
        Vec2 world;
        const Collider2D* want;
    };
    // The box: centre at world (10, 2); its local x (1 wide) scaled by 2 runs along world y,
    // its local y (4 tall) runs along world -x.
    const Case cases[] = {
        {"box centre", {10, 2}, &box},
        {"box along its length", {8.1f, 2}, &box},
        {"box past its length", {7.9f, 2}, nullptr},
        {"box across its scaled width", {10, 2.9f}, &box},
        {"box past its width", {10, 3.1f}, nullptr},
        {"ellipse wide axis", {-6.9f, -5}, &circle},
        {"ellipse narrow axis", {-5, -5.6f}, nullptr},
        {"triangle inside", {1, 11}, &poly},
        {"triangle outside the slope", {3, 13}, nullptr},
        {"triangle edge", {2, 10}, &poly},
        {"nothing", {100, 100}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(scene.physics().overlapPoint(c.world), c.want) << c.what;

    tube.setActive(false);
    EXPECT_EQ(scene.physics().overlapPoint({10, 2}), nullptr)
        << "inactive colliders leave the world";
}

TEST(Collider, RaycastDistanceAndFrontToBackOrder) {
    Scene scene;
    Node& a = scene.createNode("a");
    a.setLocalPosition({5, 0, 0});
    a.addComponent<BoxCollider2D>(Vec2{2, 2});
    Node& b = scene.createNode("b");
    b.setLocalPosition({10, 0, 0});
    b.setLocalRotation(45);
    b.addComponent<CircleCollider2D>(1.0f);
    auto hit = scene.physics().raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->node(), &a);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 4.0f, 1e-4f);
    // The direction has length 2, yet the circle must be reported at 9, its near side (10 - 1),
    // and not at 4.5: distances are in world units, not multiples of the direction.
    const auto all = scene.physics().raycastAll({0, 0}, {2, 0}, 20.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[1].distance, 9.0f, 1e-4f);
    // The box's near face is 4 away, beyond the limit of 3.
    EXPECT_FALSE(scene.physics().raycast({0, 0}, {1, 0}, 3.0f));
    EXPECT_FALSE(scene.physics().raycast({0, 5}, {1, 0}));

    // Overlapping colliders: the one nearer the camera (lower z) first.
    Node& front = scene.createNode("front");
    front.setLocalPosition({5, 0, -1});
    front.addComponent<BoxCollider2D>(Vec2{1, 1});
    EXPECT_EQ(&scene.physics().overlapPoint({5, 0})->node(), &front);
    EXPECT_EQ(scene.physics().overlapPointAll({5, 0}).size(), 2u);
}

}  // namespace
}  // namespace tt::platform
