/*
 * Runs the tool's store commands as separate processes against a temporary save folder and checks
 * exit codes, stdout and stderr. The fixture's helper adds the save folder to each command, so a
 * value set by one process is read back by the next through store.db alone. Results go to stdout
 * and messages to stderr; exit 0 means done, 1 a missing key or failed write, 2 bad input.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/wait.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ToolRun = tt::test::ProcessResult;

// Runs the real tubes binary; env is put in front of the command ("NAME=value").
ToolRun tubes(const tt::test::TempDir& scratch, const std::vector<std::string>& args,
              const std::string& env = "") {
    return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path(), {env, ""});
}

class StoreCommands : public testing::Test {
protected:
    // Takes the arguments by value because it edits them: {"get", "K"} runs as store get K
    // --data-dir <saves>.
    ToolRun store(std::vector<std::string> args) {
        args.insert(args.begin(), "store");
        args.push_back("--data-dir");
        args.push_back(saves.path().string());
        return tubes(scratch, args);
    }
    tt::test::TempDir saves, scratch;
};

TEST_F(StoreCommands, SetThenGetAndListEachKind) {
    EXPECT_EQ(store({"set", "COIN_IN_GAME", "1250", "--type", "int"}).out,
              "{\"key\":\"COIN_IN_GAME\",\"type\":\"int\",\"value\":1250}\n");
    EXPECT_EQ(store({"set", "VOLUME", "0.3", "--type", "float"}).exitCode, 0);
    EXPECT_EQ(store({"set", "KEY_LANGUGE", "Japanese \"ja\"", "--type", "text"}).exitCode, 0);
    EXPECT_EQ(store({"set", "DEBT", "-5", "--type", "int"}).exitCode, 0);

    ToolRun get = store({"get", "COIN_IN_GAME"});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.out, "1250\n");
    // get prints the bare value as JSON, so a number has no quotes while a text comes back quoted
    // and with its inner quotes escaped.
    EXPECT_EQ(store({"get", "VOLUME"}).out, "0.3\n");
    EXPECT_EQ(store({"get", "KEY_LANGUGE"}).out, "\"Japanese \\\"ja\\\"\"\n");

    ToolRun list = store({"list"});
    // Stops here on failure, since parsing output that is not JSON would throw and hide the tool's
    // own message.
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(nlohmann::json::parse(list.out), nlohmann::json::parse(R"({
        "COIN_IN_GAME": {"type": "int", "value": 1250},
        "DEBT": {"type": "int", "value": -5},
        "KEY_LANGUGE": {"type": "text", "value": "Japanese \"ja\""},
        "VOLUME": {"type": "float", "value": 0.3}})"));
}

TEST_F(StoreCommands, AMissingKeyExitsOneWithNothingOnStdout) {
    ToolRun get = store({"get", "NOPE"});
    EXPECT_EQ(get.exitCode, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_EQ(store({"list"}).out, "{}\n");
}

TEST_F(StoreCommands, BadInputIsOneLineOnStderrAndExitTwo) {
    // The numbers fail for different reasons: 1.5 is no integer, 99999999999 is above the 32-bit
    // limit of 2147483647, and 1e999 is beyond a double's range of about 1.8e308.
    const std::vector<std::vector<std::string>> cases = {
        {"set", "K", "abc", "--type", "int"},
        {"set", "K", "1.5", "--type", "int"},
        {"set", "K", "99999999999", "--type", "int"},
        {"set", "K", "nan", "--type", "float"},
        {"set", "K", "1e999", "--type", "float"},
        {"set", "K", "1", "--type", "bool"},
        {"set", "K", "1"},
        {"set", "", "1", "--type", "int"},
        {"get"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        ToolRun run = store(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_EQ(store({"list"}).out, "{}\n") << "nothing was stored";
}

// Another program holding the store's write lock past the busy timeout: the set fails, says
// so and exits 1, and the value is not there afterwards.
TEST_F(StoreCommands, ASetThatCannotBeWrittenExitsOne) {
    ASSERT_EQ(store({"set", "COIN_IN_GAME", "10", "--type", "int"}).exitCode, 0);
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open((saves / "store.db").c_str(), &holder));
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement and leave
    // the store free.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
    ToolRun set = store({"set", "COIN_IN_GAME", "99", "--type", "int", "--force"});
    // The lock must go before the last get, which has to read the store and find 10, not 99.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(set.exitCode, 1) << set.out << set.err;
    EXPECT_EQ(set.out, "");
    EXPECT_NE(set.err, "");
    EXPECT_EQ(store({"get", "COIN_IN_GAME"}).out, "10\n");
}

TEST_F(StoreCommands, TheEnvironmentPicksTheFolderWithoutDataDir) {
    std::string env = "TIMBERTUBES_DATA_DIR=" + tt::test::shellQuoted(saves.path().string());
    // Calls tubes directly because store() would add --data-dir; the get below does use it, which
    // proves that both ways reach the same folder.
    EXPECT_EQ(tubes(scratch, {"store", "set", "LEVEL_UNLOCK", "7", "--type", "int"}, env).exitCode,
              0);
    EXPECT_EQ(store({"get", "LEVEL_UNLOCK"}).out, "7\n");
    EXPECT_TRUE(std::filesystem::exists(saves / "store.db"));
}

TEST_F(StoreCommands, ADamagedStoreIsKeptAsideAndReadsEmpty) {
    // The temporary stream closes at the end of this statement, so all 4096 bytes are on disk
    // before the tool starts. They lack the header of an SQLite file.
    std::ofstream(saves / "store.db") << std::string(4096, '#');
    ToolRun list = store({"list"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, "{}\n");
    EXPECT_NE(list.err.find("damaged"), std::string::npos) << list.err;
    bool kept = false;
    // Only the start of the kept file's name is fixed, so the folder is searched for the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(saves.path()))
        kept |= entry.path().filename().string().starts_with("store.db.corrupt-");
    EXPECT_TRUE(kept);
}

}  // namespace
