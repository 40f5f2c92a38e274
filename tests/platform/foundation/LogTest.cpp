#include "platform/foundation/log/Log.h"

#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

TEST(Log, TheFileInTheDataFolderGetsTheLinesAtTheChosenLevel) {
    tt::test::TempDir dir;
    log().info("before the file: stderr only");
    ASSERT_TRUE(logToFile(dir.path()));
    ASSERT_TRUE(setLogLevel("warn"));
    log().info("quiet info");
    log().warn("loud warning {}", 7);
    setLogLevel(spdlog::level::info);
    log().info("back to info");
    stopLogFile();
    log().error("after the file");

    std::filesystem::path file = dir / std::string(kLogFileName);
    std::string text = test::readFile(file);
    EXPECT_EQ(text.find("before the file"), std::string::npos);
    EXPECT_EQ(text.find("quiet info"), std::string::npos);
    EXPECT_NE(text.find("[warning] loud warning 7"), std::string::npos) << text;
    EXPECT_NE(text.find("back to info"), std::string::npos);
    EXPECT_EQ(text.find("after the file"), std::string::npos);
    EXPECT_EQ(test::permissions(file), 0600u);
    EXPECT_FALSE(setLogLevel("loud"));
}

TEST(Log, AFolderThatCannotHoldTheFileLeavesStderr) {
    tt::test::TempDir dir;
    test::writeFile(dir / "file", "");
    EXPECT_FALSE(logToFile(dir / "file" / "deeper"));
    log().warn("still logging");
    stopLogFile();
}

}  // namespace
}  // namespace tt::platform
