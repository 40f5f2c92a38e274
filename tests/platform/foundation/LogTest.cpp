/*
 * Checks that log lines reach a file only between logToFile and stopLogFile, at the level chosen
 * at that moment, and that the file and its rotated copies are readable by their owner alone. The
 * logger is shared by the whole process, so each test stops the file again before it ends.
 */
#include "platform/foundation/log/Log.h"

#include <cstdio>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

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
    // Puts the level back for the tests that follow as well, since it belongs to the shared
    // logger.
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

// Enough lines for every rotation the log keeps: the old files and the fresh one are all 0600.
TEST(Log, RotatedFilesAreThePlayersOnly) {
    tt::test::TempDir dir;
    ASSERT_TRUE(logToFile(dir.path()));
    // The same lines go to stderr: kept out of the test's output while they are written.
    std::fflush(stderr);
    // Keeps the real stderr under a second descriptor, so that it can be put back once the lines
    // are written.
    const int savedStderr = ::dup(2);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    const std::string line(1000, 'x');
    // At least 4500 x 1000 bytes, 4.5 million in all. If the log's size limit or its number of
    // kept files grows, this count must grow with it, or the oldest name below will not exist.
    for (int i = 0; i < 4500; ++i) log().info("{} {}", i, line);
    // Both flushes come before stderr is put back; lines still buffered would otherwise land in
    // the test's output.
    log().flush();
    std::fflush(stderr);
    ::dup2(savedStderr, 2);
    ::close(savedStderr);
    ::close(devNull);
    stopLogFile();

    const char* names[] = {"timbertubes.log", "timbertubes.1.log", "timbertubes.2.log",
                           "timbertubes.3.log"};
    for (const char* name : names) {
        ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
        EXPECT_EQ(test::permissions(dir / name), 0600u) << name;
    }
}

TEST(Log, AFolderThatCannotHoldTheFileLeavesStderr) {
    tt::test::TempDir dir;
    test::writeFile(dir / "file", "");
    // The parent is a regular file, so the folder cannot be made. The call returns false, and both
    // the warning and the stop after it have to work with no file open.
    EXPECT_FALSE(logToFile(dir / "file" / "deeper"));
    log().warn("still logging");
    stopLogFile();
}

}  // namespace
}  // namespace tt::platform
