/*
 * Compares a rendered picture with a stored PNG, pixel by pixel and within a tolerance, and
 * reports the outcome as a gtest assertion result. matchesGolden brings both pictures to one pixel
 * format, then either rewrites the golden, when the environment asks for it, or compares. On a
 * mismatch it leaves pictures in a failure folder for a person to look at.
 */
#include "support/Golden.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <SDL_image.h>

namespace tt::test {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A null surface gives an empty result, so callers test one pointer for both a missing picture and
// a failed conversion.
Surface toArgb(SDL_Surface* s) {
    return Surface(s != nullptr ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)
                                : nullptr);
}

Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
    // x counts whole pixels.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

bool wantsUpdate() {
    const char* v = std::getenv("TT_UPDATE_GOLDENS");
    // Unset, empty and "0" all mean no; anything else means yes.
    return v != nullptr && std::strcmp(v, "0") != 0 && *v != '\0';
}

}  // namespace

std::filesystem::path goldenPath(std::string_view name) {
    return std::filesystem::path(TT_SOURCE_DIR) / "tests" / "golden" / (std::string(name) + ".png");
}

std::filesystem::path goldenFailureDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The folder sits beside the test executable, or in the temporary directory if the link cannot
    // be read.
    std::filesystem::path dir = ec ? std::filesystem::temp_directory_path() : exe.parent_path();
    dir /= "golden-failures";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

::testing::AssertionResult matchesGolden(SDL_Surface* picture, std::string_view name,
                                         GoldenTolerance tolerance) {
    Surface actual = toArgb(picture);
    if (!actual) {
        return ::testing::AssertionFailure() << "no picture to compare for golden '" << name << "'";
    }
    const std::filesystem::path golden = goldenPath(name);
    // Update mode returns before any comparison, so a passing run in this mode says nothing about
    // the picture.
    if (wantsUpdate()) {
        std::error_code ec;
        std::filesystem::create_directories(golden.parent_path(), ec);
        if (IMG_SavePNG(actual.get(), golden.c_str()) != 0) {
            return ::testing::AssertionFailure() << "cannot write golden " << golden;
        }
        return ::testing::AssertionSuccess() << "golden " << golden << " rewritten";
    }
    const std::filesystem::path failDir = goldenFailureDir();
    const std::filesystem::path actualPath = failDir / (std::string(name) + ".actual.png");
    const Surface loaded(IMG_Load(golden.c_str()));
    Surface expected = toArgb(loaded.get());
    if (!expected) {
        IMG_SavePNG(actual.get(), actualPath.c_str());
        return ::testing::AssertionFailure()
               << "missing golden " << golden << " (picture written to " << actualPath
               << "; run with TT_UPDATE_GOLDENS=1 to create it)";
    }
    // Sizes must match before the loop, which uses one x and y for both pictures.
    if (expected->w != actual->w || expected->h != actual->h) {
        IMG_SavePNG(actual.get(), actualPath.c_str());
        return ::testing::AssertionFailure()
               << "golden " << name << " is " << expected->w << "x" << expected->h
               << " but the picture is " << actual->w << "x" << actual->h;
    }
    Surface diff(
        SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_ARGB8888));
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < actual->h; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(diff->pixels) + y * diff->pitch);
        for (int x = 0; x < actual->w; ++x) {
            const Uint32 a = pixelAt(actual.get(), x, y);
            const Uint32 e = pixelAt(expected.get(), x, y);
            int delta = 0;
            // The difference of a pixel is the largest over its four channels, alpha included:
            // 0xff102030 against 0xff10242a differs by 0, 0, 4 and 6, so delta is 6.
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = std::abs(static_cast<int>((a >> shift) & 0xff) -
                                       static_cast<int>((e >> shift) & 0xff));
                delta = std::max(delta, d);
            }
            // Also counts pixels within the tolerance, so it can be above 0 when none differ.
            worst = std::max(worst, delta);
            if (delta > tolerance.channel) {
                ++differing;
                // Red starts at 96 so that small differences still show: a delta of 6 gives 102,
                // and from 159 on it stays at 255.
                out[x] = 0xff000000u | (static_cast<Uint32>(std::min(255, 96 + delta)) << 16);
            } else {
                // Dividing the sum by 9 gives a third of the average, so white becomes 85 and
                // matching areas stay darker than any red mark.
                const Uint32 grey = (((a >> 16) & 0xff) + ((a >> 8) & 0xff) + (a & 0xff)) / 9;
                out[x] = 0xff000000u | (grey << 16) | (grey << 8) | grey;
            }
        }
    }
    // A count equal to the allowance still passes.
    if (differing > tolerance.pixels) {
        const std::filesystem::path diffPath = failDir / (std::string(name) + ".diff.png");
        IMG_SavePNG(actual.get(), actualPath.c_str());
        IMG_SavePNG(diff.get(), diffPath.c_str());
        return ::testing::AssertionFailure()
               << "picture differs from golden " << name << ": " << differing
               << " pixels beyond " << tolerance.channel << " (allowed " << tolerance.pixels
               << "), worst " << worst
               << "; see " << actualPath << " and " << diffPath
               << " (TT_UPDATE_GOLDENS=1 accepts it)";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tt::test
