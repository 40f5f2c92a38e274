#pragma once

// Level numbers, in every mode and at every way in (command line, store, screens): 1 to
// kMaxLevelNumber. The campaign cycles its shipped texts past the last file, so the cap only
// keeps the counters (the next level, the unlock) and the level sign within bounds.
namespace tt::core {

inline constexpr int kMaxLevelNumber = 99999;

constexpr bool IsLevelNumber(long long number) {
    return number >= 1 && number <= kMaxLevelNumber;
}

// The nearest level number: below 1 reads as 1, past the cap as the cap.
constexpr int ClampLevelNumber(long long number) {
    return number < 1 ? 1 : number > kMaxLevelNumber ? kMaxLevelNumber : static_cast<int>(number);
}

}  // namespace tt::core
