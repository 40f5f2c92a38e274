#pragma once

#include <cstdint>

#include "core/SearchNode.h"

namespace tt::core {

// Orders search nodes by segmentScore, lower is better. Compare is 0 for equal keys, positive
// when x has the lower score, negative when x has the higher, and 1 on equal scores with
// different keys. The open set's tie-break (latest insertion first) is the solver's.
class SegmentComparer {
public:
    std::int32_t Compare(const SearchNode& x, const SearchNode& y) const;
};

}  // namespace tt::core
