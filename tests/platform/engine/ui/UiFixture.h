/*
 * Gives UI tests a scene with a canvas and lets them act as a finger on it. tap and drag run a
 * frame after each touch event, so that press, moves and release are handled one by one and their
 * effects can be read as soon as the call returns.
 */
#pragma once

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform::test {

// A 720 x 1280 screen with one canvas at the reference resolution (1 canvas unit = 1 pixel).
struct UiFixture {
    static constexpr double kStep = 1.0 / 60.0;
    Scene scene;
    Node* canvas = nullptr;

    explicit UiFixture(int width = 720, int height = 1280) {
        // The screen is set before the canvas is created, so the canvas never meets another screen
        // size first.
        scene.setScreen({width, height, 1.0f, {0, 0, float(width), float(height)}});
        canvas = &scene.createNode("Canvas");
        canvas->addComponent<Canvas>();
    }

    // A hit-testable element: RectTransform placed at an anchor of the parent, plus a Blocker.
    Node& element(const char* name, Vec2 anchor, Vec2 size, Vec2 pos = {}, Node* parent = nullptr) {
        Node& n = *(parent ? parent : canvas)->createChild(name);
        n.addComponent<RectTransform>().place(anchor, size, pos);
        n.addComponent<Blocker>();
        return n;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) scene.frame(kStep);
    }
    void tap(Vec2 p) {
        scene.input().touchDown(0, p);
        frame();
        scene.input().touchUp(0, p);
        frame();
    }
    void drag(Vec2 from, Vec2 to, int steps) {
        scene.input().touchDown(0, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            // i runs from 1 to steps, so the last move arrives at the end point before the
            // release; a drag takes steps + 2 frames.
            scene.input().touchMove(0, Vec2::lerp(from, to, float(i) / float(steps)));
            frame();
        }
        scene.input().touchUp(0, to);
        frame();
    }
};

}  // namespace tt::platform::test
