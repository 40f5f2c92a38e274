#include "analytics/DeviceCheat.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* list;
    const char* device;
    bool listed;
};

TEST(DeviceCheat, WholeIdsBetweenCommasSemicolonsAndWhiteSpace) {
    const Case cases[] = {
        {"abc", "abc", true},     {"x1, abc ;y2", "abc", true},
        {"x1;abc", "abc", true},  {"x1\tabc\ny2", "abc", true},
        {"  abc  ", "abc", true}, {"abcd", "abc", false},  // a longer id that contains it
        {"xabc", "abc", false},   {"ab", "abc", false},    // part of the device's id
        {"ABC", "abc", false},                             // ids are compared exactly
        {"", "abc", false},       {" , ; ", "abc", false},
        {"abc", "", false},                               // an empty id never matches
        {",,", "", false},        {"a b", "a b", false},  // a piece never holds a separator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.listed, tt::analytics::DeviceCheatListed(c.list, c.device))
            << '"' << c.list << "\" / \"" << c.device << '"';
    }
}

}  // namespace
