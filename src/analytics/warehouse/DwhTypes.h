#pragma once

#include <string_view>

namespace tt::analytics {

// Kinds sent as warehouse texts: the value names go out letter for letter.
enum class AdType { Interstitial = 0, Reward = 1 };
enum class FlowType { Source = 0, Sink = 1 };
enum class LevelStatus { Fail = 0, Pass = 1 };

constexpr std::string_view toText(AdType type) {
    return type == AdType::Reward ? "Reward" : "Interstitial";
}

constexpr std::string_view toText(FlowType type) {
    return type == FlowType::Sink ? "Sink" : "Source";
}

constexpr std::string_view toText(LevelStatus status) {
    return status == LevelStatus::Pass ? "Pass" : "Fail";
}

// Which queue of the client a record goes to.
enum class DwhQueue { Waiting, NoWaiting, None };

// Every record kind, used to index the per-kind running numbers.
enum class DwhKind { Ads, InApp, Level, Resource, Retention, Session, Funnel, Property };
inline constexpr int kDwhKindCount = 8;

}  // namespace tt::analytics
