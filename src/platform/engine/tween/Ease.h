#pragma once

#include <optional>
#include <string_view>

namespace tt::platform {

// The standard named eases (Penner's), as the game names them.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in 0..1 (t is clamped). 0 maps to 0 and 1 to 1; Back and Elastic
// overshoot in between.
float evaluateEase(Ease ease, float t);

// "OutBack" -> Ease::OutBack; nullopt for unknown names.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace tt::platform
