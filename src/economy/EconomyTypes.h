#pragma once

// The kinds the economy trades in. Their value names go letter for letter into analytics
// parameters and warehouse texts, so the name functions below must not be "prettified".

#include <string_view>

namespace tt::economy {

enum class TypeBuff { Undo = 0, Hint = 1, Drain = 2, AddTube = 3, None = 4 };

enum class TypeResource {
    None = 0,
    Undo = 1,
    Hint = 2,
    Drain = 3,
    AddTube = 4,
    Coin = 5,
    SkinTube = 6,
    Theme = 7
};

enum class EarnSourceFrom {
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

std::string_view nameOf(TypeBuff value);
std::string_view nameOf(TypeResource value);
std::string_view nameOf(EarnSourceFrom value);

// Where a claim effect starts, in world units (the scene's own vector type stays above us).
struct Position3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace tt::economy
