#pragma once

// The kinds the whole game shares. Their value names go letter for letter into analytics
// parameters and warehouse texts (misspellings included), so each enum has exactly one name
// table here and every text of a value comes from it.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tt::core {

// A power-up.
enum class TypeBuff : int { Undo = 0, Hint = 1, Drain = 2, AddTube = 3, None = 4 };

// The game mode of a level.
enum class Mode : int {
    Campaign = 0,
    DailyChallenege = 1,
    ChallenegeNormal = 2,
    ChallenegeHard = 3
};

// The two challenge modes.
enum class ModeChallenge : int { Normal = 0, Hard = 1 };

// The purpose of a rewarded video.
enum class RewardFor : int {
    Spin = 0,
    X2Coin = 1,
    X2Powerup = 2,
    SkipLevel = 3,
    GetSkin = 4,
    GetTheme = 5,
    PlayDailyChallenge = 6,
    GiftBox = 7,
    X2Chest = 8,
    PlayAgainChallenge = 9,
    X2RewardChallenge = 10,
    AddTime = 11,
};

// Where coins or power-ups came from.
enum class EarnSourceFrom : int {
    SpinReward = 0,
    InGameplay = 1,
    InShop = 2,
    Chest = 3,
    BuyCoin = 4,
    VideoAds = 5,
    Victory = 6,
    Win = 7,
    GiftBox = 8,
    Card = 9,
};

// A reward resource.
enum class TypeResource : int {
    None = 0,
    Undo = 1,
    Hint = 2,
    Drain = 3,
    AddTube = 4,
    Coin = 5,
    SkinTube = 6,
    Theme = 7
};

// The state of a skin or theme item.
enum class TypeOfState : int { Unlock = 0, Lock = 1, Selected = 2, Own = 3 };

// The main tabs of the home screen.
enum class TypePanel : int { homePanel = 0, dailyPanel = 1, collectionPanel = 2, skinPanel = 3 };

// The name tables, indexed by value.
inline constexpr std::array<std::string_view, 5> kTypeBuffNames{"Undo", "Hint", "Drain", "AddTube",
                                                                "None"};
inline constexpr std::array<std::string_view, 4> kModeNames{"Campaign", "DailyChallenege",
                                                            "ChallenegeNormal", "ChallenegeHard"};
inline constexpr std::array<std::string_view, 2> kModeChallengeNames{"Normal", "Hard"};
inline constexpr std::array<std::string_view, 12> kRewardForNames{"Spin",
                                                                  "X2Coin",
                                                                  "X2Powerup",
                                                                  "SkipLevel",
                                                                  "GetSkin",
                                                                  "GetTheme",
                                                                  "PlayDailyChallenge",
                                                                  "GiftBox",
                                                                  "X2Chest",
                                                                  "PlayAgainChallenge",
                                                                  "X2RewardChallenge",
                                                                  "AddTime"};
inline constexpr std::array<std::string_view, 10> kEarnSourceFromNames{
    "SpinReward", "InGameplay", "InShop", "Chest",   "BuyCoin",
    "VideoAds",   "Victory",    "Win",    "GiftBox", "Card"};
inline constexpr std::array<std::string_view, 8> kTypeResourceNames{
    "None", "Undo", "Hint", "Drain", "AddTube", "Coin", "SkinTube", "Theme"};
inline constexpr std::array<std::string_view, 4> kTypeOfStateNames{"Unlock", "Lock", "Selected",
                                                                   "Own"};
inline constexpr std::array<std::string_view, 4> kTypePanelNames{"homePanel", "dailyPanel",
                                                                 "collectionPanel", "skinPanel"};

namespace detail {
template <typename E, std::size_t N>
constexpr std::string_view nameIn(const std::array<std::string_view, N>& names, E value,
                                  std::string_view outside) {
    const auto index = static_cast<std::size_t>(static_cast<int>(value));
    return index < N ? names[index] : outside;
}
template <typename E, std::size_t N>
constexpr std::optional<E> valueIn(const std::array<std::string_view, N>& names,
                                   std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(static_cast<int>(i));
    return std::nullopt;
}
}  // namespace detail

// A value outside its enum (a cast from a bad stored number) is named like its first value,
// or "None" where the enum has one, so a text is always one of the table's.
constexpr std::string_view nameOf(TypeBuff v) {
    return detail::nameIn(kTypeBuffNames, v, "None");
}
constexpr std::string_view nameOf(Mode v) {
    return detail::nameIn(kModeNames, v, "Campaign");
}
constexpr std::string_view nameOf(ModeChallenge v) {
    return detail::nameIn(kModeChallengeNames, v, "Normal");
}
constexpr std::string_view nameOf(RewardFor v) {
    return detail::nameIn(kRewardForNames, v, "Spin");
}
constexpr std::string_view nameOf(EarnSourceFrom v) {
    return detail::nameIn(kEarnSourceFromNames, v, "SpinReward");
}
constexpr std::string_view nameOf(TypeResource v) {
    return detail::nameIn(kTypeResourceNames, v, "None");
}
constexpr std::string_view nameOf(TypeOfState v) {
    return detail::nameIn(kTypeOfStateNames, v, "Unlock");
}
constexpr std::string_view nameOf(TypePanel v) {
    return detail::nameIn(kTypePanelNames, v, "homePanel");
}

// The value with this exact name (case and spelling as sent), if there is one.
template <typename E>
constexpr std::optional<E> fromName(std::string_view name);
template <>
constexpr std::optional<TypeBuff> fromName<TypeBuff>(std::string_view n) {
    return detail::valueIn<TypeBuff>(kTypeBuffNames, n);
}
template <>
constexpr std::optional<Mode> fromName<Mode>(std::string_view n) {
    return detail::valueIn<Mode>(kModeNames, n);
}
template <>
constexpr std::optional<ModeChallenge> fromName<ModeChallenge>(std::string_view n) {
    return detail::valueIn<ModeChallenge>(kModeChallengeNames, n);
}
template <>
constexpr std::optional<RewardFor> fromName<RewardFor>(std::string_view n) {
    return detail::valueIn<RewardFor>(kRewardForNames, n);
}
template <>
constexpr std::optional<EarnSourceFrom> fromName<EarnSourceFrom>(std::string_view n) {
    return detail::valueIn<EarnSourceFrom>(kEarnSourceFromNames, n);
}
template <>
constexpr std::optional<TypeResource> fromName<TypeResource>(std::string_view n) {
    return detail::valueIn<TypeResource>(kTypeResourceNames, n);
}
template <>
constexpr std::optional<TypeOfState> fromName<TypeOfState>(std::string_view n) {
    return detail::valueIn<TypeOfState>(kTypeOfStateNames, n);
}
template <>
constexpr std::optional<TypePanel> fromName<TypePanel>(std::string_view n) {
    return detail::valueIn<TypePanel>(kTypePanelNames, n);
}

}  // namespace tt::core
