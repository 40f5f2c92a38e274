/*
 * Turns the command line into options, secures the folder and store for the saves, then runs one
 * of three things in a single application: the demo scene, the level editor or the campaign. Bad
 * option values are refused before the data folder is touched. The folder must be locked before
 * the store is opened, and the store must be open before the window is created, because the
 * window's last place is read from it. After the run the window's place is written back, the store
 * is flushed and the log file is closed.
 */
#include <iostream>
#include <limits>
#include <optional>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/timbertubes/EditorBootstrap.h"
#include "app/timbertubes/GameBootstrap.h"
#include "core/LevelNumber.h"
#include "platform/engine/app/AppOptions.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/InputScript.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/DataDir.h"
#include "platform/foundation/store/DataDirLock.h"
#include "platform/foundation/time/WallClock.h"
#include "play/demo/DemoScene.h"
#include "sdk/game/GameLog.h"
#include "ui/Comfort.h"

namespace {
// Where the window was last left: "X,Y,W,H" in screen points.
constexpr std::string_view kWindowKey = "KEY_WINDOW_RECT";
}  // namespace

// The exit code tells the stages apart: kExitBadInput for a refused option value, 1 when the saves
// cannot be had, kExitFailure when the application does not start, and otherwise the code of the
// run itself.
int main(int argc, char** argv) {
    CLI::App cli{"Timber Tubes: pour the coloured liquid until every tube holds one colour"};
    tt::platform::AppOptions options;
    // Optional, so that an option left out differs from one given; resolveDataDir receives that
    // difference and picks the folder.
    std::optional<std::string> dataDir;
    std::string size;
    bool demo = false;
    bool noVsync = false;
    bool everyFrame = false;
    tt::app::CampaignRunOptions campaign;
    bool editor = false;
    std::optional<std::string> levelsDir;
    cli.add_option("--data-dir", dataDir, "Folder for saves (default $XDG_DATA_HOME/timbertubes)")
        ->check(tt::app::nonEmptyFolder());
    cli.add_flag("--headless", options.headless,
                 "Draw offscreen with the software renderer; no display needed");
    cli.add_option("--frames", options.frames, "Stop after N frames (0: run until closed)")
        ->check(tt::app::wholeNumberIn(0, std::numeric_limits<int>::max()));
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG to PATH");
    cli.add_option("--script", options.script,
                   "Play timed taps, drags and keys from FILE (see InputScript.h)");
    cli.add_option(
        "--size", size,
        "Window size WxH in points, or the headless picture in pixels (default 720x1280)");
    cli.add_flag("--fixed-step", options.fixedStep,
                 "Advance exactly 1/60 s per frame, for repeatable runs");
    cli.add_flag("--demo", demo, "Show the engine demo scene");
    cli.add_flag("--no-vsync", noVsync, "Do not wait for the display between frames");
    cli.add_flag("--every-frame", everyFrame,
                 "Draw every frame, even when nothing on screen changed");
    cli.add_option("--autoplay", campaign.autoplayLevels,
                   "Win N campaign levels by itself through the taps, then quit")
        ->check(tt::app::wholeNumberIn(0, tt::core::kMaxLevelNumber));
    std::optional<std::string> now;
    cli.add_option("--now", now,
                   "Run on this moment, YYYY-MM-DDTHH:MM in local time (the zone of TZ)");
    cli.add_option("--level", campaign.startLevel,
                   "Start at campaign level N (unlocking it if needed)")
        ->check(tt::app::wholeNumberIn(1, tt::core::kMaxLevelNumber));
    cli.add_flag("--editor", editor, "Open the level editor instead of the game");
    cli.add_option("--levels-dir", levelsDir,
                   "The editor's folder of level files (default: resources/Level of the "
                   "checkout, else Level/ in the data folder)");
    cli.add_option("--flash-log", options.flashLog,
                   "Write, per drawn frame, the share of the picture whose brightness swung");
    std::optional<std::string> safeArea;
    cli.add_option("--safe-area", safeArea,
                   "Pixels TOP,RIGHT,BOTTOM,LEFT of the window kept clear, as a phone's cut-outs");
    // The variables bound above hold their command-line values only after this call. A returned
    // code means the program should end now with it.
    if (auto code = tt::app::parseCommandLine(cli, argc, argv, "timbertubes")) return *code;

    // An empty text means the option was not given, and the default width and height stay. For
    // example 720x1280 sets the width to 720 and the height to 1280.
    if (!size.empty()) {
        const auto parsed = tt::platform::parseSize(size);
        if (!parsed) {
            std::cerr << "timbertubes: --size: expected WxH with sides from 16 to 8192, got '"
                      << size << "'\n";
            return tt::app::kExitBadInput;
        }
        options.width = parsed->first;
        options.height = parsed->second;
    }
    if (safeArea) {
        const auto parsed = tt::platform::parseSafeArea(*safeArea);
        if (!parsed) {
            std::cerr << "timbertubes: --safe-area: expected TOP,RIGHT,BOTTOM,LEFT pixels from 0 to "
                         "4096, got '"
                      << *safeArea << "'\n";
            return tt::app::kExitBadInput;
        }
        options.safeArea = *parsed;
    }
    // The test also acts: StartAt moves the clock to the given moment when it accepts the text. It
    // runs before the log file, the store and the application are set up, so they start with the
    // chosen time. Without --now it is not called and the clock is left alone.
    if (now && !tt::platform::WallClock::StartAt(*now, options.fixedStep)) {
        std::cerr << "timbertubes: --now: expected YYYY-MM-DDTHH:MM in local time, got '" << *now
                  << "'\n";
        return tt::app::kExitBadInput;
    }
    if (!options.script.empty()) {
        std::string why;
        // Loaded here only to refuse a bad script early, with its reason; the result is dropped
        // and only the path travels on in the options.
        if (!tt::platform::InputScript::load(options.script, &why)) {
            std::cerr << "timbertubes: --script: " << why << "\n";
            return tt::app::kExitBadInput;
        }
    }
    options.vsync = !noVsync;
    // On-demand drawing is the default; --every-frame turns it off.
    options.onDemand = !everyFrame;
    // Offscreen there is no window to close: without a frame count, a script or the autoplay,
    // draw one frame rather than spin forever.
    if (options.headless && options.frames == 0 && options.script.empty() &&
        campaign.autoplayLevels == 0) {
        // So --headless alone draws one frame, while --headless --autoplay 3 keeps the count at 0
        // and runs until the autoplay quits.
        options.frames = 1;
    }

    // The game's own lines (level play, singletons) go to the one logger, at their level.
    tt::sdk::GameLog::SetSink([](tt::sdk::GameLog::Level level, const std::string& line) {
        using Level = tt::sdk::GameLog::Level;
        auto& logger = tt::platform::log();
        // Any level other than error or warning is logged as debug.
        if (level == Level::Error)
            logger.error("{}", line);
        else if (level == Level::Warning)
            logger.warn("{}", line);
        else
            logger.debug("{}", line);
    });

    // The game never runs without its saves: a folder held by another game or a store that
    // cannot be opened stops the start, in one line (and a message box when there is a window).
    auto cannotStart = [&](const std::string& line) {
        tt::platform::log().error("{}", line);
        // SDL allows this box before it is initialised, which matters because the application does
        // not exist yet at this point. Headless runs skip it, as nobody could dismiss it.
        if (!options.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Timber Tubes", line.c_str(), nullptr);
        // Returned so that each failing step below can log and leave main in a single statement.
        return 1;
    };
    const auto dir = tt::platform::resolveDataDir(dataDir);
    campaign.dataDir = dir;
    if (!dir) return cannotStart("no folder for the saves; give --data-dir DIR");
    // File logging can start only once the folder is known, so the failure just above does not
    // reach the log file, while a failed lock or store does.
    tt::platform::logToFile(*dir);
    std::string why;
    // Declaration order matters here. Locals are destroyed in reverse, so the application goes
    // first, then the store, and the lock is released last. Moving the lock below the store would
    // let another game take the folder while this store is still open.
    std::optional<tt::platform::DataDirLock> held = tt::platform::DataDirLock::acquire(*dir, &why);
    if (!held) return cannotStart(why);
    std::unique_ptr<tt::platform::KeyValueStore> store = tt::platform::openGameStore(*dir, &why);
    if (!store) return cannotStart(why);
    if (now) {
        tt::platform::log().info("Running on {} local time",
                                 tt::platform::FormatLocal(tt::platform::WallClock::NowLocal()));
    }

    // The game is laid out for a portrait phone: a wider window shows it in a portrait column.
    // A window without --size opens where it was last left, or at a size that fits the display.
    options.letterbox = !editor && !demo;
    // Also decides whether the window's place is saved at the end. The editor counts as well as
    // the game; the demo, headless runs and runs with --size do not.
    options.fitToDisplay = size.empty() && !options.headless && !demo;
    if (options.fitToDisplay && store->has(kWindowKey))
        options.placement = tt::platform::ParseWindowRect(store->getText(kWindowKey));
    tt::platform::Application app(options);
    // On failure nothing has run, so the window's place is not written; the store and the lock are
    // released by their destructors.
    if (!app.start()) {
        std::cerr << "timbertubes: " << app.error() << "\n";
        tt::platform::stopLogFile();
        return tt::app::kExitFailure;
    }
    // Used by the demo only. The endl flushes each line, so a program reading the output sees a
    // press at once.
    auto onButton = [](const std::string& label) { std::cout << "button: " << label << std::endl; };
    int code = 0;
    if (demo) {
        tt::play::buildDemoScene(app.scene(), app.target(), onButton);
        code = app.run();
    } else if (editor) {
        // Takes the folder from --levels-dir or a default; the data folder is passed along because
        // it can hold the fallback Level folder.
        const auto folder = tt::app::chooseLevelsDir(levelsDir, dir);
        if (!folder) {
            std::cerr << "timbertubes: no folder for level files; pass --levels-dir\n";
            return 2;
        }
        // The editor reads the same stored switch as the game's settings screen, so the colour
        // symbols look alike in both. It is off when nothing is stored.
        code = tt::app::runEditor(app, {*folder, store->getInt(tt::ui::kColourSymbolsKey, 0) != 0});
    } else {
        code = tt::app::runCampaign(app, *store, campaign);
    }
    // A run with a forced size must not overwrite the place the player left the window in. When
    // the application reports no windowed placement, the stored one is kept.
    if (options.fitToDisplay) {
        if (auto placement = app.windowedPlacement())
            store->setText(kWindowKey, tt::platform::FormatWindowRect(*placement));
    }
    // Comes after the placement write so that this last change is flushed too.
    store->flush();
    tt::platform::stopLogFile();
    return code;
}
