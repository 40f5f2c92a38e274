#pragma once

// Readable names for the cases of parameterised tests, so `ctest -R` and `--rerun-failed` find
// the same case in every build.

#include <string>
#include <string_view>

namespace tt::test {

// Letters and digits kept, every run of other characters between them one underscore
// ("0 drag 0 0 1" -> "0_drag_0_0_1", "" -> "empty"); a minus sign before a digit reads "minus".
std::string caseName(std::string_view text);

// A number as a name part: "-6.02" -> "minus6_02".
std::string caseName(double number);

}  // namespace tt::test
