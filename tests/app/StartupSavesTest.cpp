// How the game starts on its saves, run as the player would run it: a store the player may not
// open stops the start (exit 1, one line naming the file and the cause) and is never renamed;
// one game holds a data folder at a time, and a killed game never blocks the next start.

#include <csignal>
#include <iostream>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using tt::test::ProcessResult;
using tt::test::shellQuoted;

constexpr uid_t kPlayerId = 65534;  // "nobody": a user who is not the owner of root's files

ProcessResult run(const std::string& binary, const tt::test::TempDir& scratch,
                  const std::vector<std::string>& args, const std::string& prefix = "") {
    return tt::test::runProgram(binary, args, scratch.path(),
                                {"SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + prefix, ""});
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool anyCorruptCopy(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// Root passes every permission check, so as root the game runs as another user through setpriv.
class StartupPermissions : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root, to run the game as a user who does not own the store";
        }
        // The player must reach the folders under the (private) temp dir.
        ::chmod(root.path().c_str(), 0755);
        ::chmod(scratch.path().c_str(), 0777);
        std::filesystem::create_directory(saves);
        ProcessResult set = run(TT_TUBES_BINARY, scratch,
                                {"store", "set", "COIN_IN_GAME", "4321", "--type", "int",
                                 "--data-dir", saves.string()});
        ASSERT_EQ(set.exitCode, 0) << set.err;
    }
    void giveToPlayer(const std::filesystem::path& path) {
        ASSERT_EQ(::chown(path.c_str(), kPlayerId, kPlayerId), 0);
    }
    tt::test::TempDir root, scratch;
    std::filesystem::path saves = root / "saves";
};

TEST_F(StartupPermissions, AHealthyStoreThePlayerCannotOpenStopsTheStartAndIsNotRenamed) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string names;  // the file or folder the line must name
    };
    const std::filesystem::path store = saves / "store.db";
    const Case cases[] = {
        {"owned by another user",
         [&] { giveToPlayer(saves); },  // store.db stays root's
         store.string()},
        {"a read-only file",
         [&] {
             giveToPlayer(saves);
             giveToPlayer(store);
             ::chmod(store.c_str(), 0400);
         },
         store.string()},
        {"a read-only folder",
         [&] {
             giveToPlayer(saves);
             giveToPlayer(store);
             ::chmod(saves.c_str(), 0500);
         },
         saves.string()},
    };
    const std::string before = readAll(store);
    ASSERT_FALSE(before.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(saves.c_str(), 0700);
        ::chown(saves.c_str(), 0, 0);
        ::chown(store.c_str(), 0, 0);
        ::chmod(store.c_str(), 0600);
        c.arrange();
        const std::string asPlayer = "setpriv --reuid=" + std::to_string(kPlayerId) +
                                     " --regid=" + std::to_string(kPlayerId) + " --clear-groups";
        ProcessResult game = run(TT_GAME_BINARY, scratch,
                                 {"--headless", "--fixed-step", "--frames", "2", "--data-dir",
                                  saves.string()},
                                 asPlayer);
        EXPECT_EQ(game.exitCode, 1) << game.out << game.err;
        EXPECT_NE(game.err.find(c.names), std::string::npos) << game.err;
        EXPECT_NE(game.err.find("Permission denied"), std::string::npos) << game.err;
        EXPECT_EQ(readAll(store), before) << "the player's saves must stay as they were";
        EXPECT_FALSE(anyCorruptCopy(saves)) << "a healthy store is never moved aside";
    }
    // Once the player may open it again, the saves are all there.
    ::chmod(saves.c_str(), 0700);
    ProcessResult get =
        run(TT_TUBES_BINARY, scratch, {"store", "get", "COIN_IN_GAME", "--data-dir", saves.string()});
    EXPECT_EQ(get.out, "4321\n");
}

// A game started in the background and left running until killed.
class RunningGame {
public:
    RunningGame(const std::filesystem::path& saves, const std::filesystem::path& scratch) {
        const std::string out = (scratch / "holder.out").string();
        std::vector<std::string> words = {TT_GAME_BINARY, "--headless", "--data-dir",
                                          saves.string(), "--frames", "100000000"};
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&files, 2, out.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        posix_spawn(&pid, TT_GAME_BINARY, &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // The game writes its id into the lock file once it holds the folder.
        const auto lock = saves / "timbertubes.lock";
        for (int i = 0; i < 6000 && readAll(lock) != std::to_string(pid) + "\n"; ++i)
            ::usleep(10000);
    }
    ~RunningGame() { kill(); }
    void kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    pid_t pid = -1;
};

TEST(StartupLock, OneGameHoldsTheDataFolderAndAKilledOneNeverBlocksTheNext) {
    tt::test::TempDir saves, scratch;
    RunningGame holder(saves.path(), scratch.path());
    ASSERT_GT(holder.pid, 0);
    const std::string held = "process " + std::to_string(holder.pid);

    ProcessResult second = run(TT_GAME_BINARY, scratch,
                               {"--headless", "--frames", "1", "--data-dir", saves.path().string()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("in use by another Timber Tubes (" + held + ")"), std::string::npos)
        << second.err;

    // The tool refuses to write under a running game unless told to.
    ProcessResult set = run(TT_TUBES_BINARY, scratch,
                            {"store", "set", "LEVEL_UNLOCK", "50", "--type", "int", "--data-dir",
                             saves.path().string()});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_EQ(set.out, "");
    EXPECT_NE(set.err.find(held), std::string::npos) << set.err;
    EXPECT_NE(set.err.find("--force"), std::string::npos) << set.err;
    ProcessResult forced = run(TT_TUBES_BINARY, scratch,
                               {"store", "set", "LEVEL_UNLOCK", "50", "--type", "int", "--force",
                                "--data-dir", saves.path().string()});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    // Reading never needs the folder.
    EXPECT_EQ(run(TT_TUBES_BINARY, scratch,
                  {"store", "get", "LEVEL_UNLOCK", "--data-dir", saves.path().string()})
                  .out,
              "50\n");

    holder.kill();
    ProcessResult next = run(TT_GAME_BINARY, scratch,
                             {"--headless", "--fixed-step", "--frames", "2", "--data-dir",
                              saves.path().string()});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(run(TT_TUBES_BINARY, scratch,
                  {"store", "set", "LEVEL_UNLOCK", "51", "--type", "int", "--data-dir",
                   saves.path().string()})
                  .exitCode,
              0);
}

// Started at once on a new folder: every game either runs on its saves or stops naming the
// game that holds the folder, and every tool write lands.
TEST(StartupLock, StartsAtOnceOnANewFolderEachRunWithSavesOrSayWhy) {
    tt::test::TempDir root, scratch;
    const std::string dir = (root / "new").string();
    std::string script = "cd " + shellQuoted(scratch.path().string()) + "; ";
    for (int i = 0; i < 3; ++i)
        script += "(SDL_AUDIODRIVER=dummy " + shellQuoted(TT_GAME_BINARY) +
                  " --headless --fixed-step --frames 30 --data-dir " + shellQuoted(dir) + " >game" +
                  std::to_string(i) + ".out 2>&1; echo $? >game" + std::to_string(i) +
                  ".code) & ";
    for (int i = 0; i < 40; ++i)
        script += "(" + shellQuoted(TT_TUBES_BINARY) + " store set K" + std::to_string(i) + " " +
                  std::to_string(i) + " --type int --force --data-dir " + shellQuoted(dir) +
                  " >tool" + std::to_string(i) + ".out 2>&1; echo $? >tool" + std::to_string(i) +
                  ".code) & ";
    script += "wait";
    ASSERT_EQ(std::system(("bash -c " + shellQuoted(script)).c_str()), 0);
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string code = readAll(scratch / ("game" + std::to_string(i) + ".code"));
        const std::string out = readAll(scratch / ("game" + std::to_string(i) + ".out"));
        if (code == "0\n") {
            ++ran;
        } else {
            EXPECT_EQ(code, "1\n") << out;
            EXPECT_NE(out.find("in use by another Timber Tubes"), std::string::npos) << out;
        }
    }
    EXPECT_GE(ran, 1);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(readAll(scratch / ("tool" + std::to_string(i) + ".code")), "0\n")
            << readAll(scratch / ("tool" + std::to_string(i) + ".out"));
        EXPECT_EQ(run(TT_TUBES_BINARY, scratch,
                      {"store", "get", "K" + std::to_string(i), "--data-dir", dir})
                      .out,
                  std::to_string(i) + "\n");
    }
}

}  // namespace
