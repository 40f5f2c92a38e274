/*
 * Checks the wrappers around nlohmann::json that give an empty result or a default where the
 * library would throw. Texts go in through parseJson, single fields come out through jsonField or
 * jsonValue, and dumpJson writes a value back as text.
 */
#include "platform/foundation/json/Json.h"

#include <gtest/gtest.h>

namespace tt::platform {
namespace {

TEST(Json, BadTextIsEmptyNotAThrow) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseJson(text, "test"));
    }
    EXPECT_EQ(parseJson(R"({"a":[1,2]})", "test"), nlohmann::json::parse(R"({"a":[1,2]})"));
}

TEST(Json, VeryDeepNestingIsRefused) {
    std::string deep(100000, '[');
    // The brackets balance, so this is valid JSON and only its depth can be the reason for the
    // refusal.
    EXPECT_FALSE(parseJson(deep + std::string(100000, ']'), "test"));
    std::string inString = "\"" + std::string(1000, '[') + "\"";
    EXPECT_TRUE(parseJson(inString, "test")) << "brackets inside a string do not count";
}

TEST(Json, FieldsOfTheWrongTypeFallBack) {
    auto object = *parseJson(
        R"({"n": 5, "big": 5000000000, "neg": -2, "f": 0.5, "s": "text", "b": true})", "test");
    EXPECT_EQ(jsonField<int>(object, "n"), 5);
    EXPECT_FALSE(jsonField<int>(object, "big")) << "out of int's range";
    EXPECT_EQ(jsonField<std::int64_t>(object, "big"), 5000000000);
    EXPECT_EQ(jsonField<int>(object, "neg"), -2);
    // A fraction is not cut down to 0, while the whole number read as a double below is accepted,
    // since nothing is lost.
    EXPECT_FALSE(jsonField<int>(object, "f"));
    EXPECT_EQ(jsonField<double>(object, "n"), 5.0);
    EXPECT_EQ(jsonField<float>(object, "f"), 0.5f);
    EXPECT_EQ(jsonField<std::string>(object, "s"), "text");
    EXPECT_FALSE(jsonField<std::string>(object, "n"));
    EXPECT_EQ(jsonField<bool>(object, "b"), true);
    EXPECT_FALSE(jsonField<int>(object, "missing"));
    EXPECT_FALSE(jsonField<int>(nlohmann::json::array(), "n"));

    // The default's type decides what is read: with 9 the field would have to be an int, so the
    // text falls back, while the literal "d" further down asks for a string and gets it.
    EXPECT_EQ(jsonValue(object, "s", 9, "test"), 9);
    EXPECT_EQ(jsonValue(object, "missing", std::string("d"), "test"), "d");
    EXPECT_EQ(jsonValue(object, "s", "d", "test"), "text");
    EXPECT_EQ(jsonValue(nlohmann::json(3), "n", 1, "test"), 1);
}

TEST(Json, WritingInvalidUtf8ReplacesInsteadOfThrowing) {
    nlohmann::json value = {{"k", std::string("bad \xff byte")}};
    // The byte 0xFF cannot occur in UTF-8. It is written as U+FFFD, the bytes EF BF BD, and the
    // text around it is kept.
    EXPECT_EQ(dumpJson(value), "{\"k\":\"bad \xef\xbf\xbd byte\"}");
}

}  // namespace
}  // namespace tt::platform
