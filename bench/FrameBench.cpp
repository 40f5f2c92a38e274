// One frame of update + draw of a board of 20 tilting tubes, drawn by the software renderer
// offscreen at 720x1280: the cost of the engine side of a busy gameplay frame; beside it the
// update alone and a frame in which nothing changed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "play/demo/DemoWidgets.h"
#include "play/view/WoodArt.h"

namespace {

using namespace tt::platform;
using tt::play::buildTube;
using tt::play::LiquidTube;

// Tilts its tube back and forth, each with its own phase, so every tube's liquid is rebuilt
// and re-clipped every frame.
class Tilt : public Component {
public:
    explicit Tilt(float phase) : phase(phase) {}

protected:
    void update() override {
        const auto t = static_cast<float>(time().time());
        node().setLocalRotation(30.0f * std::sin(t * 2.0f + phase));
    }

private:
    float phase;
};

// p50 and p99 of the per-iteration times, in milliseconds.
void reportPercentiles(benchmark::State& state, std::vector<double>& millis) {
    if (millis.empty()) {
        return;
    }
    std::sort(millis.begin(), millis.end());
    state.counters["p50_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
}

// What the benchmarks below measure of one frame.
enum class Part { Whole, LogicOnly, UnchangedFrame };

void runFrames(benchmark::State& state, Part part) {
    Scene scene;
    ScreenInfo info;
    scene.setScreen(info);
    auto target = RenderTarget::createHeadless(info.width, info.height);
    if (!target) {
        state.SkipWithError("no offscreen target");
        return;
    }
    SceneRenderer renderer;
    auto& camera = scene.createNode("Camera").addComponent<Camera>();
    camera.setOrthographicSize(6.4f);
    const float ppu = 100.0f;
    Node& bg = scene.createNode("Background");
    auto& sprite = bg.addComponent<Sprite>(
        target->textures().getSvgText("bg", tt::play::art::woodBackground(720, 1280), 720, 1280));
    sprite.setSize({7.2f, 12.8f});
    sprite.sortingOrder = -100000;

    const Colour palette[] = {Colour::fromBytes(226, 76, 60), Colour::fromBytes(58, 132, 222),
                              Colour::fromBytes(246, 196, 64), Colour::fromBytes(96, 182, 84)};
    Node& board = scene.createNode("Board");
    board.setLocalScale(0.7f);
    for (int i = 0; i < 20; ++i) {
        std::vector<LiquidTube::Layer> layers;
        for (int u = 0; u < 4; ++u) layers.push_back({palette[(i + u) % 4], 1});
        Node& tube = buildTube(scene, *target, board, "Tube" + std::to_string(i), layers,
                               -1000 * (i + 1) - 1000, ppu);
        tube.setLocalPosition({-3.6f + 1.8f * static_cast<float>(i % 5),
                               5.4f - 4.2f * static_cast<float>(i / 5), 0.0f});
        tube.addComponent<Tilt>(0.3f * static_cast<float>(i));
    }
    scene.frame(1.0 / 60.0);
    renderer.render(scene, *target);

    std::vector<double> millis;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        switch (part) {
        case Part::Whole:
            scene.frame(1.0 / 60.0);
            renderer.render(scene, *target);
            break;
        case Part::LogicOnly:
            scene.frame(1.0 / 60.0);
            break;
        case Part::UnchangedFrame:
            // Nothing moves: the frame is recorded, found equal to the one drawn, and skipped.
            scene.frame(0.0);
            renderer.render(scene, *target, true);
            break;
        }
        benchmark::ClobberMemory();
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    reportPercentiles(state, millis);
    state.counters["drawables"] = renderer.lastDrawables();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Update and draw: the tubes tilt, so every frame differs and is drawn.
void BM_FrameWithTwentyTubes(benchmark::State& state) {
    runFrames(state, Part::Whole);
}
// The scene's update alone, with the 20 tubes animating.
void BM_FrameLogicOnly(benchmark::State& state) {
    runFrames(state, Part::LogicOnly);
}
// A frame that changes nothing: what a woken idle loop pays.
void BM_UnchangedFrame(benchmark::State& state) {
    runFrames(state, Part::UnchangedFrame);
}
BENCHMARK(BM_FrameWithTwentyTubes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLogicOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
