#pragma once

#include <cstring>
#include <memory>

#include <SDL.h>

#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform::test {

// A small scene drawn offscreen: width x height pixels, a camera of the given half height at
// the origin, and a plain background.
struct RenderTestScene {
    RenderTestScene(int width, int height, float cameraSize) {
        ScreenInfo info;
        info.width = width;
        info.height = height;
        info.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        scene.setScreen(info);
        target = RenderTarget::createHeadless(width, height);
        Node& cam = scene.createNode("Camera");
        camera = &cam.addComponent<Camera>();
        camera->setOrthographicSize(cameraSize);
        camera->setBackground(Colour::fromBytes(20, 20, 20));
    }

    SurfacePtr draw() {
        scene.frame(1.0 / 60.0);
        renderer.render(scene, *target);
        return target->readPixels();
    }

    Scene scene;
    std::unique_ptr<RenderTarget> target;
    SceneRenderer renderer;
    Camera* camera = nullptr;
};

// Pixel (x, y) of an ARGB8888 picture, y down from the top.
inline SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    const Uint32 p =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
            static_cast<Uint8>(p >> 24)};
}

// Two pictures byte for byte.
inline bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    return a != nullptr && b != nullptr && a->h == b->h && a->pitch == b->pitch &&
           std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)) == 0;
}

inline bool near(SDL_Color c, int r, int g, int b, int tolerance = 8) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

}  // namespace tt::platform::test
