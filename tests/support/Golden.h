#pragma once

#include <filesystem>
#include <string_view>

#include <SDL.h>
#include <gtest/gtest.h>

namespace tt::test {

// How far a rendered picture may drift from its golden. Frames are bit-identical from run to
// run, so the default is none: a golden that needs an allowance passes one at its call, with a
// comment saying why.
struct GoldenTolerance {
    int channel = 0;   // per-channel difference (0..255) that still counts as equal
    long pixels = 0;   // pixels allowed to differ by more than that
};

// Compares a picture with tests/golden/<name>.png (converted to ARGB8888 first), bit for bit
// unless a tolerance says otherwise.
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
