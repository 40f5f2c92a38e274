// The game checks the network at start-up and names the state in its log; the setting
// overrides what the routes say.
#include <string>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

TEST(NetworkState, TheGameLogsTheStateTheSettingGives) {
    for (const char* state :
         {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"}) {
        SCOPED_TRACE(state);
        tt::test::TempDir saves, scratch;
        const auto run = tt::test::runProgram(
            TT_GAME_BINARY,
            {"--data-dir", saves.path().string(), "--headless", "--fixed-step", "--frames", "2"},
            scratch.path(),
            {std::string("SDL_AUDIODRIVER=dummy TIMBERTUBES_NETWORK=") + state, ""});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string log = tt::test::readFile(saves.path() / "timbertubes.log");
        EXPECT_NE(log.find(std::string("Network: ") + state + "\n"), std::string::npos) << log;
    }
}

}  // namespace
