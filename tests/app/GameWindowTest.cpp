#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command, collecting stdout and stderr.
CommandResult runCommand(const std::string& command) {
    CommandResult run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string quoted(const std::string& s) {
    return tt::test::shellQuoted(s);
}

std::string game() {
    return quoted(TT_GAME_BINARY);
}

// Distinct colours in a picture, as a cheap "something was drawn" measure.
std::size_t distinctColours(SDL_Surface* picture) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 4) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x += 4) colours.insert(row[x] & 0xffffffu);
    }
    SDL_FreeSurface(s);
    return colours.size();
}

TEST(GameWindow, HelpListsTheRunOptions) {
    const CommandResult run = runCommand(game() + " --help");
    EXPECT_EQ(0, run.exitCode);
    for (const char* option : {"--headless", "--frames", "--screenshot", "--script", "--size",
                               "--fixed-step", "--data-dir", "--demo"}) {
        EXPECT_NE(std::string::npos, run.output.find(option)) << option << " missing from:\n"
                                                              << run.output;
    }
}

TEST(GameWindow, BadSizeIsRefused) {
    tt::test::TempDir dir;
    const CommandResult run = runCommand(game() + " --headless --frames 1 --size 10 --data-dir " +
                                         quoted(dir.path().string()));
    EXPECT_EQ(2, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("--size")) << run.output;
}

// The program's own headless path draws the demo frame of the golden.
TEST(GameWindow, HeadlessDemoMatchesTheGolden) {
    tt::test::TempDir dir;
    const std::string shot = (dir / "demo.png").string();
    const CommandResult run =
        runCommand("SDL_AUDIODRIVER=dummy " + game() +
                   " --headless --demo --fixed-step --frames 90 --screenshot " + quoted(shot) +
                   " --data-dir " + quoted((dir / "data").string()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(nullptr, picture);
    EXPECT_TRUE(tt::test::matchesGolden(picture, "demo"));
    SDL_FreeSurface(picture);
}

// A real window on a virtual X display: it opens, draws a frame with the real renderer,
// takes a scripted click on the demo's Play button and closes cleanly when the script quits.
TEST(GameWindow, OpensUnderXvfbTakesAClickAndCloses) {
    if (runCommand("command -v xvfb-run").exitCode != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    tt::test::TempDir dir;
    const std::string shot = (dir / "window.png").string();
    const std::string script = (dir / "click.txt").string();
    // The demo's Play button: left of the centre, 84 points above the bottom edge.
    std::ofstream(script) << "0.4 tap 210 1196\n1.0 quit\n";
    // The GL driver the window loads keeps allocations past exit in a library it has unloaded
    // by then, which no suppression can name; our own code's leaks are checked headless.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 timeout 120 "
        "xvfb-run -a -s '-screen 0 720x1280x24' " +
        game() + " --demo --fixed-step --no-vsync --script " + quoted(script) + " --screenshot " +
        quoted(shot) + " --data-dir " + quoted((dir / "data").string());
    const CommandResult run = runCommand(command);
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("button: Play")) << run.output;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(nullptr, picture) << run.output;
    EXPECT_GT(picture->w, 0);
    EXPECT_GT(distinctColours(picture), 50u) << "the frame looks blank";
    SDL_FreeSurface(picture);
}

// A real window on a virtual X display and the machine's own sound setup (none in most test
// machines): the log names the video driver and the audio driver, or says in one line that
// there is no sound device; the sound libraries' own complaints stay off stderr.
TEST(GameWindow, StartUpLogsTheDriversAndKeepsSoundNoiseOffStderr) {
    if (runCommand("command -v xvfb-run").exitCode != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    tt::test::TempDir dir;
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER= timeout 120 "
        "xvfb-run -a -s '-screen 0 720x1280x24' " +
        game() + " --fixed-step --no-vsync --frames 3 --data-dir " +
        quoted((dir / "data").string());
    const CommandResult run = runCommand(command);
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("ALSA lib")) << run.output;
    std::ifstream in(dir / "data" / "timbertubes.log");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("[info] video driver x11")) << text;
    const bool sound = text.find("[info] audio driver ") != std::string::npos;
    const bool silent = text.find("[info] no sound device (") != std::string::npos;
    EXPECT_TRUE(sound != silent) << text;
    // Without a graphics device the window is drawn by SDL's own software renderer, as the
    // offscreen pictures are, instead of through a software GL stack.
    std::error_code ec;
    bool device = std::filesystem::exists("/dev/nvidia0", ec);
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        device = device || name.starts_with("renderD") || name.starts_with("card");
    }
    EXPECT_NE(std::string::npos,
              text.find(device ? "[info] renderer " : "[info] renderer software (no graphics device)"))
        << text;
}

}  // namespace
