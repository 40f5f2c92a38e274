#pragma once

// Reading what `tubes store get` printed: the end-to-end tests check saves through the tool.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tt::test {

// The whole number in the tool's answer; a test failure and -1 when it holds none.
inline int storedIntFrom(const std::string& answer) {
    auto doc = nlohmann::json::parse(answer, nullptr, false);
    if (doc.is_object() && doc.contains("value") && doc["value"].is_number_integer())
        return doc["value"].get<int>();
    if (doc.is_number_integer()) return doc.get<int>();
    ADD_FAILURE() << "unexpected answer: " << answer;
    return -1;
}

}  // namespace tt::test
