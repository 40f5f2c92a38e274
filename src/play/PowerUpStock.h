#pragma once

// How many of each power-up the player holds. The wallet implements it later; until then
// the app uses CountedPowerUpStock. A power-up is taken only from a success callback.

#include <array>

#include "play/TypeBuff.h"

namespace tt::play {

class PowerUpStock {
public:
    virtual ~PowerUpStock() = default;
    virtual int Count(TypeBuff buff) const = 0;
    virtual void Take(TypeBuff buff) = 0;
    // The player has none: the get-more panel opens here once it exists.
    virtual void OnMissing(TypeBuff buff) { (void)buff; }
};

class CountedPowerUpStock : public PowerUpStock {
public:
    explicit CountedPowerUpStock(int each = 0) { counts.fill(each); }
    int Count(TypeBuff buff) const override { return valid(buff) ? counts[index(buff)] : 0; }
    void Take(TypeBuff buff) override {
        if (valid(buff) && counts[index(buff)] > 0) --counts[index(buff)];
    }
    void Set(TypeBuff buff, int count) {
        if (valid(buff)) counts[index(buff)] = count;
    }
    void OnMissing(TypeBuff buff) override { lastMissing = buff; }
    TypeBuff lastMissing = TypeBuff::None;

private:
    static bool valid(TypeBuff buff) { return buff != TypeBuff::None; }
    static std::size_t index(TypeBuff buff) { return static_cast<std::size_t>(buff); }
    std::array<int, 4> counts{};
};

}  // namespace tt::play
