/*
 * Registers four subcommands on the CLI11 app: two that read pictures and two that rewrite level
 * text. Their options are bound to static structs, because CLI11 fills them and runs the callbacks
 * during parsing, after this function has returned. The picture pair just passes its struct to
 * runPictureToLevel or runPickColour, while the text pair computes its answer here and prints it
 * as one line of JSON.
 */
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tubes/Commands.h"
#include "app/tubes/EngineCommands.h"
#include "tools/LevelCodes.h"
#include "tools/picture/Texture2DPixelTool.h"

namespace tt::tubes {

namespace {

using Json = nlohmann::ordered_json;

// Indent -1 keeps the report on one line. The replace handler puts U+FFFD in place of bytes that
// are not valid UTF-8, where the default handler would throw.
void printReport(const Json& object) {
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

struct TextArgs {
    std::string text;
    int rows = 0;
};

}  // namespace

void addAuthoringCommands(CLI::App& app) {
    static PictureArgs pictureArgs;
    auto* picture = app.add_subcommand(
        "picture-to-level",
        "read a screenshot of a level: its level text and what was found along the scan lines");
    picture->add_option("picture", pictureArgs.picture, "PNG file")->required();
    picture->add_option("--settings", pictureArgs.settings,
                        "settings JSON (default: the shipped Tools/PictureToLevel.json)");
    picture->add_option("--level", pictureArgs.level,
                        "level number (default: the number after the name's first two characters)");
    picture->add_flag("--write", pictureArgs.write, "write N.txt into the output folder");
    picture->add_option("--out", pictureArgs.out, "output folder (default: outputFolder)");
    // The static struct needs no capture, so the lambda reads the parsed values and not those
    // present at registration.
    picture->callback([] { runPictureToLevel(pictureArgs); });

    static PickArgs pickArgs;
    auto* pick = app.add_subcommand(
        "pick-colour", "add the colour under a point of a picture to the settings' palette");
    pick->add_option("picture", pickArgs.picture, "PNG file")->required();
    pick->add_option("x", pickArgs.x, "point on the picture as shown at displaySize")->required();
    pick->add_option("y", pickArgs.y, "")->required();
    pick->add_option("--settings", pickArgs.settings, "settings JSON to update")->required();
    pick->callback([] { runPickColour(pickArgs); });

    static TextArgs compactArgs;
    auto* compact = app.add_subcommand(
        "compact-codes", "renumber a level's colour codes so that it uses the lowest ones");
    compact->add_option("level", compactArgs.text, "level text")->required();
    compact->callback([] { printReport({{"text", tools::CompactCodes(compactArgs.text)}}); });

    static TextArgs splitArgs;
    auto* split = app.add_subcommand("split-rows", "spread a level's tubes over 1 to 3 rows");
    split->add_option("level", splitArgs.text, "level text")->required();
    split->add_option("--rows", splitArgs.rows, "number of rows, 1 to 3")->required();
    // The row count has no check on the option itself: an empty result from SplitRows is what
    // turns into the range error.
    split->callback([] {
        const auto text = tools::SplitRows(splitArgs.text, splitArgs.rows);
        if (!text) {
            throw BadInput{"--rows must be 1 to 3, not " + std::to_string(splitArgs.rows)};
        }
        printReport({{"text", *text}});
    });
}

}  // namespace tt::tubes
