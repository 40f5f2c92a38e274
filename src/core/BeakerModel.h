#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt::core {

struct Board;

// One tube: a stack of colour units, index 0 at the bottom, the last unit on top.
// A unit is one character of the level text (the loader admits only kColourCodes).
// The capacity travels with the tube (every tube of a Board carries the board's capacity),
// so two boards never share or change each other's capacity.
class BeakerModel {
public:
    using Unit = char;

    // An empty tube of capacity 0.
    BeakerModel() = default;
    // From a tube text, bottom first; every '-' is an empty slot and is dropped.
    explicit BeakerModel(std::string_view text, std::uint8_t capacity = 0);

    const std::vector<Unit>& units() const { return units_; }
    std::uint8_t capacity() const { return capacity_; }
    // The units as one string, bottom first.
    const std::string& code() const { return code_; }
    int count() const { return static_cast<int>(units_.size()); }
    bool isFull() const { return isFull_; }  // count >= capacity
    bool isEmpty() const { return isEmpty_; }
    bool isSingleColor() const { return isSingleColor_; }  // segmentCount < 2
    bool isDone() const { return isDone_; }                // empty, or full of one colour
    int topRun() const { return topRun_; }
    int bottomRun() const { return bottomRun_; }
    int segmentCount() const { return segmentCount_; }

    // Top and bottom unit; '\0' for an empty tube (the move rules never ask an empty tube).
    Unit Top() const;
    Unit Bottom() const;

    // Normal pour: the run of equal units on top moves onto `target`, as far as it has room.
    // Returns the units moved; 0 (and nothing changes) when the pour is not allowed.
    bool CanPour(const BeakerModel& target) const;
    std::int32_t Pour(BeakerModel& target);

    // Drain power-up: the run at the bottom leaves through the bottom onto `target`'s top.
    bool CanDrain(const BeakerModel& target) const;
    std::int32_t Drain(BeakerModel& target);

    // Undo, called on the tube that received a move with the tube that gave it:
    // count > 0 undoes a pour, count < 0 undoes a drain (units go back under `other`).
    void TakeBack(BeakerModel& other, std::int32_t count);

    // Recomputes the derived fields from the units.
    void Refresh();

    // Same as the free ParseLevel (Board.h).
    static Board ParseLevel(std::string_view text);

    friend bool operator==(const BeakerModel& a, const BeakerModel& b) {
        return a.capacity_ == b.capacity_ && a.units_ == b.units_;
    }

private:
    std::vector<Unit> units_;
    std::uint8_t capacity_ = 0;
    std::string code_;
    bool isFull_ = true;  // an empty tube of capacity 0 is full
    bool isEmpty_ = true;
    bool isSingleColor_ = true;
    bool isDone_ = true;
    int topRun_ = 0;
    int bottomRun_ = 0;
    int segmentCount_ = 0;
};

}  // namespace tt::core
