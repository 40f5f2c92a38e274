/*
 * Turns buff, resource and earn-source enumerators into the text of their own names, through three
 * overloads of nameOf that differ only in the enum they take. Each is a plain switch over string
 * literals, so the returned views stay valid for the whole run and nothing is allocated.
 */
#include "economy/EconomyTypes.h"

namespace tt::economy {

std::string_view nameOf(TypeBuff value) {
    switch (value) {
    case TypeBuff::Undo:
        return "Undo";
    case TypeBuff::Hint:
        return "Hint";
    case TypeBuff::Drain:
        return "Drain";
    case TypeBuff::AddTube:
        return "AddTube";
    case TypeBuff::None:
        return "None";
    }
    // Reached when the value matches no case above, such as an odd number cast to the enum. With
    // no default label, compilers can warn about an enumerator that lacks its case.
    return "None";
}

std::string_view nameOf(TypeResource value) {
    switch (value) {
    case TypeResource::None:
        return "None";
    case TypeResource::Undo:
        return "Undo";
    case TypeResource::Hint:
        return "Hint";
    case TypeResource::Drain:
        return "Drain";
    case TypeResource::AddTube:
        return "AddTube";
    case TypeResource::Coin:
        return "Coin";
    case TypeResource::SkinTube:
        return "SkinTube";
    case TypeResource::Theme:
        return "Theme";
    }
    return "None";
}

std::string_view nameOf(EarnSourceFrom value) {
    switch (value) {
    case EarnSourceFrom::SpinReward:
        return "SpinReward";
    case EarnSourceFrom::InGameplay:
        return "InGameplay";
    case EarnSourceFrom::InShop:
        return "InShop";
    case EarnSourceFrom::Chest:
        return "Chest";
    case EarnSourceFrom::BuyCoin:
        return "BuyCoin";
    case EarnSourceFrom::VideoAds:
        return "VideoAds";
    case EarnSourceFrom::Victory:
        return "Victory";
    case EarnSourceFrom::Win:
        return "Win";
    case EarnSourceFrom::GiftBox:
        return "GiftBox";
    case EarnSourceFrom::Card:
        return "Card";
    }
    // No case here yields "None", so that text marks a source the switch does not list.
    return "None";
}

}  // namespace tt::economy
