/*
 * Holds a tube's units bottom first and carries out moves between two tubes. The move rules read
 * flags and run lengths that Refresh derives from the units, so every change to the units must end
 * with Refresh on each tube touched. Pour and Drain return the number of units moved; TakeBack
 * reverses a move from that count, which the caller must negate for a drain.
 */
#include "core/BeakerModel.h"

#include <algorithm>

#include "core/Board.h"

namespace tt::core {

BeakerModel::BeakerModel(std::string_view text, std::uint8_t capacity) : capacity_(capacity) {
    units_.reserve(text.size());
    for (char c : text) {
        if (c != '-') {
            units_.push_back(c);
        }
    }
    Refresh();
}

// For units AAB with capacity 4 this gives two segments, a top run of 1 and a bottom run of 2,
// neither full nor done.
void BeakerModel::Refresh() {
    code_.assign(units_.begin(), units_.end());
    const int n = count();
    isEmpty_ = n == 0;
    // The constructor does not limit the units to the capacity, so an overfilled tube must count
    // as full too.
    isFull_ = n >= capacity_;
    segmentCount_ = n == 0 ? 0 : 1;
    for (int k = 1; k < n; ++k) {
        if (units_[static_cast<std::size_t>(k)] != units_[static_cast<std::size_t>(k - 1)]) {
            ++segmentCount_;
        }
    }
    isSingleColor_ = segmentCount_ < 2;
    isDone_ = isEmpty_ || (isFull_ && isSingleColor_);
    topRun_ = n == 0 ? 0 : 1;
    for (int k = n - 2;
         k >= 0 && units_[static_cast<std::size_t>(k)] == units_[static_cast<std::size_t>(k + 1)];
         --k) {
        ++topRun_;
    }
    bottomRun_ = n == 0 ? 0 : 1;
    for (int k = 1;
         k < n && units_[static_cast<std::size_t>(k)] == units_[static_cast<std::size_t>(k - 1)];
         ++k) {
        ++bottomRun_;
    }
}

BeakerModel::Unit BeakerModel::Top() const {
    return units_.empty() ? Unit{} : units_.back();
}

BeakerModel::Unit BeakerModel::Bottom() const {
    return units_.empty() ? Unit{} : units_.front();
}

// A tube never pours or drains into itself: the move would change nothing (or rotate it).
bool BeakerModel::CanPour(const BeakerModel& target) const {
    return &target != this && !isEmpty_ && !target.isFull_ &&
           (target.isEmpty_ || target.Top() == Top());
}

std::int32_t BeakerModel::Pour(BeakerModel& target) {
    if (!CanPour(target)) {
        return 0;
    }
    // CanPour has ruled out a full target, so room is at least 1. A top run of 3 with room for 2
    // moves 2 and leaves 1 behind.
    const int room = static_cast<int>(target.capacity_) - target.count();
    const int moved = std::min(topRun_, room);
    target.units_.insert(target.units_.end(), units_.end() - moved, units_.end());
    units_.resize(units_.size() - static_cast<std::size_t>(moved));
    Refresh();
    target.Refresh();
    return moved;
}

bool BeakerModel::CanDrain(const BeakerModel& target) const {
    return &target != this && !isEmpty_ && !target.isFull_ &&
           (target.isEmpty_ || target.Top() == Bottom());
}

std::int32_t BeakerModel::Drain(BeakerModel& target) {
    if (!CanDrain(target)) {
        return 0;
    }
    const int room = static_cast<int>(target.capacity_) - target.count();
    const int moved = std::min(bottomRun_, room);
    // The units are copied before the erase, which would invalidate these iterators.
    target.units_.insert(target.units_.end(), units_.begin(), units_.begin() + moved);
    units_.erase(units_.begin(), units_.begin() + moved);
    Refresh();
    target.Refresh();
    return moved;
}

void BeakerModel::TakeBack(BeakerModel& other, std::int32_t count) {
    if (count == 0 || &other == this) {
        return;
    }
    // Undo trusts the history, but never takes more units than this tube holds.
    const auto moved = static_cast<std::ptrdiff_t>(
        std::min<std::int64_t>(count > 0 ? count : -static_cast<std::int64_t>(count),
                               static_cast<std::int64_t>(units_.size())));
    // Both kinds of move put their units on the receiver's top, so both are taken back from there.
    auto first = units_.end() - moved;
    if (count > 0) {
        other.units_.insert(other.units_.end(), first, units_.end());
    } else {
        other.units_.insert(other.units_.begin(), first, units_.end());
    }
    units_.erase(first, units_.end());
    Refresh();
    other.Refresh();
}

Board BeakerModel::ParseLevel(std::string_view text) {
    return tt::core::ParseLevel(text);
}

}  // namespace tt::core
