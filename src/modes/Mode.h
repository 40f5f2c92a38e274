#pragma once

#include <string_view>

namespace tt::modes {

// The mode of a level. The names (spellings included) are sent as analytics texts.
enum class Mode : int {
    Campaign = 0,
    DailyChallenege = 1,
    ChallenegeNormal = 2,
    ChallenegeHard = 3
};

constexpr std::string_view ModeName(Mode mode) {
    switch (mode) {
    case Mode::Campaign:
        return "Campaign";
    case Mode::DailyChallenege:
        return "DailyChallenege";
    case Mode::ChallenegeNormal:
        return "ChallenegeNormal";
    case Mode::ChallenegeHard:
        return "ChallenegeHard";
    }
    return "Campaign";
}

}  // namespace tt::modes
