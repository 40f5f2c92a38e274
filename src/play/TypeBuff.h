#pragma once

#include <string_view>

namespace tt::play {

// A power-up. The names are sent letter for letter as analytics values.
enum class TypeBuff : int { Undo = 0, Hint = 1, Drain = 2, AddTube = 3, None = 4 };

constexpr std::string_view TypeBuffName(TypeBuff buff) {
    switch (buff) {
    case TypeBuff::Undo:
        return "Undo";
    case TypeBuff::Hint:
        return "Hint";
    case TypeBuff::Drain:
        return "Drain";
    case TypeBuff::AddTube:
        return "AddTube";
    case TypeBuff::None:
        break;
    }
    return "None";
}

}  // namespace tt::play
