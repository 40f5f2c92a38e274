// tubes daily and tubes spin: what the daily challenge and the lucky spin will do, before a
// designer ships a change.
//   daily [--data-dir DIR]        {"dayDailyChallenge":3,"campaignLevel":23,"levelText":"..",
//                                 "today":"2024-05-15","todayComplete":false}: the level the
//                                 next daily play uses (it follows the days won, not the date)
//   spin --draws N --seed S       {"draws":N,"seed":S,"slots":[{"slot":0,"numberCoin":10,
//                                 "rate":25,"wins":..,"share":..,"expected":..},..]}: the
//                                 shipped wheel drawn N times, slots numbered as the wheel shows
//                                 them; exit 1 when the table cannot drive the wheel
#include <memory>

#include "app/CommandLine.h"
#include "app/tubes/Commands.h"
#include "app/tubes/EngineCommands.h"

namespace tt::tubes {

void addDailySpinCommands(CLI::App& app) {
    auto daily = std::make_shared<DailyOptions>();
    CLI::App* dailyCommand = app.add_subcommand(
        "daily", "Print the level the next daily play uses, the days won and whether today is won");
    dailyCommand->add_option("--data-dir", daily->dataDir, "Folder of the saves (default: as the game)")
        ->check(app::nonEmptyFolder());
    dailyCommand->callback([daily] { runDaily(*daily); });

    auto spin = std::make_shared<SpinOptions>();
    CLI::App* spinCommand =
        app.add_subcommand("spin", "Draw the shipped lucky wheel N times and print each slot's share");
    spinCommand->add_option("--draws", spin->draws, "How many draws")->required();
    spinCommand->add_option("--seed", spin->seed, "Random seed of the draws (default 1)");
    spinCommand->callback([spin] { runSpin(*spin); });
}

}  // namespace tt::tubes
