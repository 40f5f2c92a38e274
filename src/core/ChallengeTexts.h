#pragma once

// Which shipped "Challenge/{n}" text a challenge level plays: level + start while that stays
// within the range's end (and 443, the last text a range may name); past it the levels cycle
// through the 50 texts just below the end.
namespace tt::core {

inline constexpr int kMaxChallengeText = 443;
inline constexpr int kChallengeTextLoop = 50;

// Worked in 64 bits: remote ranges are outside input (a text number out of int range is no file).
constexpr int ChallengeTextNumber(int level, int start, int end) {
    const long long last = end < kMaxChallengeText ? end : kMaxChallengeText;
    const long long n = static_cast<long long>(level) + start;
    const long long text =
        n <= last ? n : last - kChallengeTextLoop + (n - last) % kChallengeTextLoop;
    return text < -2147483647LL ? -2147483647 - 1 : text > 2147483647LL ? 2147483647 : static_cast<int>(text);
}

}  // namespace tt::core
