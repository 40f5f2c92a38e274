#pragma once

#include <filesystem>

namespace tt::test {

// Fills `root` with the shipped resources (as links) but an unlock table of `skins` skins:
// skin 1 at level 1 and skin k at level 3(k - 1), each drawn with the shipped skin pictures in
// turn; the shipped themes. A skins grid taller than its page, for the scrolling tests.
void WriteResourcesWithManySkins(const std::filesystem::path& root, int skins);

}  // namespace tt::test
