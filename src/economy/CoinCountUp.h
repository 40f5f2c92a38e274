#pragma once

// The number a coin display shows. It only ever animates what is drawn: the balance itself is
// written once, at the moment coins are credited or spent.

namespace tt::economy {

class CoinCountUp {
public:
    static constexpr float kDurationSeconds = 1.0f;

    // Shows `value` at once and stops any count-up.
    void snapTo(int value);
    // Counts from the shown number to `value` over `seconds` of unscaled time.
    void countTo(int value, float seconds = kDurationSeconds);
    // A new end for a running count-up (its remaining time is kept); at rest, a snap.
    void retarget(int value);
    // Steps the count-up; true when the shown number changed.
    bool advance(float unscaledSeconds);

    int shown() const { return shownValue; }
    int target() const { return to; }
    bool running() const { return isRunning; }

private:
    int shownValue = 0;
    int from = 0;
    int to = 0;
    float elapsed = 0.0f;
    float duration = kDurationSeconds;
    bool isRunning = false;
};

}  // namespace tt::economy
