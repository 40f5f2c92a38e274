/*
 * Keys are tested before scores, so two entries for one key compare as 0 even when their scores
 * differ.
 */
#include "core/SegmentComparer.h"

namespace tt::core {

std::int32_t SegmentComparer::Compare(const SearchNode& x, const SearchNode& y) const {
    if (x.key == y.key) {
        return 0;
    }
    if (x.segmentScore != y.segmentScore) {
        return x.segmentScore < y.segmentScore ? 1 : -1;
    }
    return 1;
}

}  // namespace tt::core
