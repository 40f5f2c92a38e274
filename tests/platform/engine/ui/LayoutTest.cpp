/*
 * Checks where rectangles land on screen, given their anchors, pivot, size and parent, and which
 * points then hit them. The tests build nodes under the fixture's canvas and compare world corners
 * with y-up pixel rectangles worked out for a 720 x 1280 screen. Some then resize the screen,
 * clone the node or move it to another parent, and expect its anchored offset to hold.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/ui/EventSystem.h"

namespace tt::platform {
namespace {

using test::UiFixture;

// Corners 0 and 2 are opposite, bottom-left and top-right, so two of them fix an unrotated
// rectangle; a rotated one would need more.
void expectRect(const RectTransform& rt, Rect want, const char* what) {
    Vec2 c[4];
    rt.worldCorners(c);
    EXPECT_NEAR(c[0].x, want.x, 1e-3f) << what;
    EXPECT_NEAR(c[0].y, want.y, 1e-3f) << what;
    EXPECT_NEAR(c[2].x, want.x + want.width, 1e-3f) << what;
    EXPECT_NEAR(c[2].y, want.y + want.height, 1e-3f) << what;
}

TEST(RectLayout, AnchorsPivotAndSizeInScreenPixels) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect screen;  // y-up pixels
    };
    // Size is the anchor span plus sizeDelta: the stretched case is 720 - 40 = 680 wide, and its
    // middle pivot leaves 20 on each side. With both anchors at one point the span is zero and
    // sizeDelta is the size itself.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {310, 615, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {"top-right, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         {610, 1210, 100, 50}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -100},
         {0, 0},
         {20, 50, 680, 1180}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {0, 1160, 720, 120}},
    };
    for (const Case& c : cases) {
        UiFixture ui;
        Node& n = *ui.canvas->createChild(c.what);
        auto& rt = n.addComponent<RectTransform>();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchored);
        expectRect(rt, c.screen, c.what);
        EXPECT_NEAR(rt.anchoredPosition().x, c.anchored.x, 1e-3f) << c.what;
    }
}

TEST(RectLayout, CanvasScalesWithTheWindowAndKeepsAnchoredPositions) {
    UiFixture ui;
    Node& corner = *ui.canvas->createChild("corner");
    auto& rt = corner.addComponent<RectTransform>();
    // The offset runs from the corner to the middle of the element: 720 - 60 - 50 = 610 is the
    // left edge, which leaves a margin of 10.
    rt.place({1, 1}, {100, 100}, {-60, -60});
    Node& bar = *ui.canvas->createChild("bar");
    auto& br = bar.addComponent<RectTransform>();
    br.setAnchors({0, 0}, {1, 0});
    br.setPivot({0.5f, 0});
    br.setSizeDelta({0, 80});
    expectRect(rt, {610, 1170, 100, 100}, "before");

    // Twice the reference size: everything doubles.
    ui.scene.setScreen({1440, 2560, 1.0f, {0, 0, 1440, 2560}});
    expectRect(rt, {1220, 2340, 200, 200}, "doubled");
    EXPECT_NEAR(rt.anchoredPosition().x, -60, 1e-3f);
    // A wider window: the top-right element stays in the top-right corner.
    ui.scene.setScreen({1280, 1280, 1.0f, {0, 0, 1280, 1280}});
    Vec2 c[4];
    rt.worldCorners(c);
    // Width and height no longer grow by the same ratio, so the factor is asked of the canvas. The
    // 10 is the offset of 60 less half of the size of 100.
    EXPECT_NEAR(c[2].x, 1280 - 10 * ui.canvas->getComponent<Canvas>()->scaleFactor(), 1e-2f);
    br.worldCorners(c);
    EXPECT_NEAR(c[0].x, 0, 1e-3f);
    EXPECT_NEAR(c[2].x, 1280, 1e-2f) << "stretched bar spans the new width";
}

TEST(RectLayout, TemplateCloneAndReparentKeepAnchoredPositions) {
    UiFixture ui;
    Template tpl("Panel");
    auto& rt = tpl.root().addComponent<RectTransform>();
    rt.place({1, 0}, {100, 100}, {-60, 60});  // bottom-right corner, 10 px in
    Node& a = ui.scene.instantiate(tpl.root(), ui.canvas);
    expectRect(*a.getComponent<RectTransform>(), {610, 10, 100, 100}, "clone under the canvas");

    Node& half = *ui.canvas->createChild("half");
    half.addComponent<RectTransform>().place({0, 0}, {360, 640}, {180, 320});
    // half covers x 0..360 and y 0..640, so the kept offset of -60 now counts from 360: 360 - 60 -
    // 50 = 250.
    a.setParent(&half);
    ui.frame();
    expectRect(*a.getComponent<RectTransform>(), {250, 10, 100, 100},
               "moved into a smaller parent");
}

TEST(UiHitTest, ThroughRotatedAndScaledParents) {
    UiFixture ui;
    // The panel has no Blocker, so a point off the button finds nothing instead of hitting the
    // panel.
    Node& panel = *ui.canvas->createChild("panel");
    panel.addComponent<RectTransform>().place({0.5f, 0.5f}, {400, 400});
    panel.setLocalRotation(90);
    panel.setLocalScale(Vec3{2, 1, 1});
    // 100 x 20 at the panel centre: after the parent, 200 tall along screen y? No: local x
    // (100, scaled by 2 -> 200) runs along screen y, local y (20) runs along screen -x.
    ui.element("button", {0.5f, 0.5f}, {100, 20}, {}, &panel);
    EventSystem& ev = ui.scene.events();
    struct Case {
        Vec2 screen;
        bool hit;
    };
    // On screen the button covers x 350..370 and y 540..740, so 369 and 739 fall just inside and
    // 371 and 741 just outside.
    const Case cases[] = {
        {{360, 640}, true},  {{360, 739}, true}, {{360, 741}, false}, {{369, 640}, true},
        {{371, 640}, false}, {{351, 541}, true}, {{360, 530}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ev.raycastUi(c.screen) != nullptr, c.hit) << c.screen.x << "," << c.screen.y;
}

}  // namespace
}  // namespace tt::platform
