#pragma once

#include <functional>
#include <string>

namespace tt::platform {
class Scene;
class RenderTarget;
}  // namespace tt::platform

namespace tt::app {

// The placeholder front screen until the campaign is wired in: the wooden backdrop, the sign,
// three tubes on a shelf and a Play button. onButton hears the label of a clicked button.
void buildTitleScene(platform::Scene& scene, platform::RenderTarget& target,
                     std::function<void(const std::string&)> onButton);

}  // namespace tt::app
