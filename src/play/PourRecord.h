#pragma once

#include <cstdint>

namespace tt::play {

// One history entry: a pour has a positive count, a drain a negative one, so TakeBack undoes both.
struct PourRecord {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t count = 0;
    friend bool operator==(const PourRecord&, const PourRecord&) = default;
};

}  // namespace tt::play
