#pragma once

#include <filesystem>
#include <string_view>

#include <SDL.h>
#include <gtest/gtest.h>

namespace tt::test {

// How far a rendered picture may drift from its golden.
struct GoldenTolerance {
    int channel = 6;                // per-channel difference (0..255) that still counts as equal
    double differingShare = 0.002;  // share of pixels allowed to differ by more than that
};

// Compares a picture with tests/golden/<name>.png (converted to ARGB8888 first).
// On a mismatch it writes <name>.actual.png and <name>.diff.png (differences in red over a
// dimmed copy) into golden-failures/ next to the test binary, and says where.
// Regenerate goldens with TT_UPDATE_GOLDENS=1 in the environment: the picture is then
// written as the new golden and the comparison passes.
::testing::AssertionResult matchesGolden(SDL_Surface* actual, std::string_view name,
                                         GoldenTolerance tolerance = {});

std::filesystem::path goldenPath(std::string_view name);
// golden-failures/ next to the running test binary (created on demand).
std::filesystem::path goldenFailureDir();

}  // namespace tt::test
