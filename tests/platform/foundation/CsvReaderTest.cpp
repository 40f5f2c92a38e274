/*
 * Feeds literal texts to readCsv and compares the table's rows and error text, then checks the
 * helpers that read a number out of one cell. A table carries both results at once: a malformed
 * row costs only itself and adds its line number to the error, while the good rows around it still
 * arrive. The table-driven tests name the current case in a trace, so a failure shows which input
 * caused it.
 */
#include "platform/foundation/csv/CsvReader.h"

#include <gtest/gtest.h>

namespace tt::platform {
namespace {

using Rows = std::vector<CsvRow>;

TEST(CsvReader, AQuotedCellHoldsCommasDoubledQuotesAndLineBreaks) {
    for (const char* newline : {"\n", "\r\n", "\r", "\r\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(newline)));
        // With "\n" the text is key,"a, ""b""\nc"\nnext,row\n. The break inside the quotes is
        // expected back as one "\n" for all four newline forms, so "\r\r\n" counts as a single
        // break too.
        std::string text =
            std::string("key,\"a, \"\"b\"\"") + newline + "c\"" + newline + "next,row" + newline;
        CsvTable table = readCsv(text, "test");
        EXPECT_TRUE(table.ok()) << table.error;
        EXPECT_EQ(table.rows, (Rows{{"key", "a, \"b\"\nc"}, {"next", "row"}}));
    }
}

TEST(CsvReader, RowShapes) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"one cell", "only", {{"only"}}},
        {"blank lines give no row", "a,b\n\n\r\n\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"nothing at all", "", {}},
        {"only blank lines", "\n\r\n\n", {}},
        {"spaces are kept", " a , b ", {{" a ", " b "}}},
        {"empty cells", ",,\n", {{"", "", ""}}},
        {"no newline at the end", "a,b\nc", {{"a", "b"}, {"c"}}},
        {"bare CR rows", "a\rb\r", {{"a"}, {"b"}}},
        {"byte order mark dropped", "\xEF\xBB\xBFkey,text", {{"key", "text"}}},
        {"utf-8 untouched", "k,\xe6\x97\xa5\xe6\x9c\xac", {{"k", "\xe6\x97\xa5\xe6\x9c\xac"}}},
        {"empty quoted cell", "\"\",x", {{"", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CsvTable table = readCsv(c.text, "test");
        EXPECT_TRUE(table.ok()) << table.error;
        EXPECT_EQ(table.rows, c.rows);
    }
}

TEST(CsvReader, AMalformedRowIsSkippedWithItsLineAndTheRestIsRead) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
        const char* error;
    };
    const Case cases[] = {
        {"unclosed quote", "a,b\nc,\"never closed\nd\n", {{"a", "b"}, {"d"}}, "line 2"},
        {"text after a closing quote", "a,b\n\"x\"y,z\nc,d\n", {{"a", "b"}, {"c", "d"}},
         "line 2"},
        {"quote inside a bare cell", "a\"b\n", {}, "line 1"},
        {"a stray quote on the first line", "\"key,text\nplay,Play\nquit,\"Quit\"\n",
         {{"play", "Play"}, {"quit", "Quit"}}, "line 1"},
        {"after blank lines", "a,b\n\n\r\nx\"y\nc,d", {{"a", "b"}, {"c", "d"}}, "line 4"},
        {"two bad rows", "x\"\nok,1\ny\"\nok,2\n", {{"ok", "1"}, {"ok", "2"}},
         "line 1: malformed CSV (a quote in the wrong place); line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CsvTable table = readCsv(c.text, "CSV/Test");
        EXPECT_FALSE(table.ok());
        EXPECT_NE(table.error.find(c.error), std::string::npos) << table.error;
        EXPECT_EQ(table.rows, c.rows);
    }
}

TEST(CsvReader, NumbersInCells) {
    EXPECT_EQ(csvInt(" 42 "), 42);
    EXPECT_EQ(csvInt("+7"), 7);
    EXPECT_EQ(csvInt("-3\r"), -3);
    EXPECT_FALSE(csvInt(""));
    EXPECT_FALSE(csvInt("12abc"));
    EXPECT_FALSE(csvInt("1 2"));
    // Too large for a 32-bit int: the result is no value, not a wrapped or clamped one.
    EXPECT_FALSE(csvInt("99999999999"));
    EXPECT_EQ(csvFloat("0.25"), 0.25f);
    EXPECT_FALSE(csvFloat("x"));
    EXPECT_EQ(trimCell("\t a b \r"), "a b");
}

}  // namespace
}  // namespace tt::platform
