#pragma once

#include <functional>
#include <string>

namespace tt::platform {
class Scene;
class RenderTarget;
}  // namespace tt::platform

namespace tt::play {

// The engine's show-case: rotated sprites, tubes of liquid (one tilting, its surface staying
// level), drawing masked to the glass, a tween sequence, particles, fill-amount images,
// buttons and a greeting in each of the eleven languages, in the wooden look. Everything moves
// by the scene's clock only, so a fixed-step run draws the same frames every time.
// onButton is told the label of a button when it is clicked.
void buildDemoScene(platform::Scene& scene, platform::RenderTarget& target,
                    std::function<void(const std::string&)> onButton = {});

}  // namespace tt::play
