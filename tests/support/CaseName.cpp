/*
 * Turns free text or a number into a test name part made of letters, digits and underscores.
 */
#include "support/CaseName.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace tt::test {

std::string caseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) != 0) {
            // Added only when another character follows, so no underscore leads or trails.
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += static_cast<char>(c);
        } else if (c == '-' && i + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
            if (!name.empty()) name += '_';
            gap = false;
            name += "minus";
        } else {
            gap = true;
        }
    }
    return name.empty() ? "empty" : name;
}

std::string caseName(double number) {
    if (std::isnan(number)) return "NaN";
    char buffer[32];
    // Small numbers come out in exponent form: 0.00001 prints as 1e-05 and becomes "1e_minus05".
    std::snprintf(buffer, sizeof buffer, "%g", number);
    return caseName(std::string_view(buffer));
}

}  // namespace tt::test
