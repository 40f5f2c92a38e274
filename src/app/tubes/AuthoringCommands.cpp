#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tubes/Commands.h"
#include "platform/foundation/resources/Resources.h"
#include "tools/LevelCodes.h"
#include "tools/picture/Texture2DPixelTool.h"

namespace tt::tubes {

namespace {

using Json = nlohmann::ordered_json;

void printReport(const Json& object) {
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// The settings file: given, else the one shipped for the game's own screenshots.
tools::Texture2DPixelTool readSettings(const std::string& given) {
    std::filesystem::path file = given;
    if (file.empty()) {
        const auto shipped = platform::Resources::locate().file(
            platform::ResourcePath("Tools/PictureToLevel"), ".json");
        if (!shipped) throw BadInput{"no --settings given and no shipped Tools/PictureToLevel.json"};
        file = *shipped;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BadInput{"can't read the settings " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto tool = tools::Texture2DPixelTool::FromJson(text.str(), &error);
    if (!tool) throw BadInput{"bad settings " + file.string() + ": " + error};
    return *tool;
}

tools::Picture readPicture(const std::string& file) {
    std::string error;
    auto picture = tools::Picture::Load(file, &error);
    if (!picture) throw BadInput{error};
    return *picture;
}

Json rowJson(const tools::RowReading& row) {
    Json columns = Json::array();
    for (const auto& column : row.columns) {
        Json units = Json::array();
        for (const auto& unit : column.units) {
            units.push_back({{"row", unit.row},
                             {"code", std::string(1, tools::CodeOf(unit.index))},
                             {"distance", unit.distance}});
        }
        columns.push_back({{"x", column.x}, {"text", column.text}, {"units", units}});
    }
    return Json{{"text", row.text}, {"columns", columns}};
}

struct PictureArgs {
    std::string picture;
    std::string settings;
    int level = 0;
    bool write = false;
    std::string out;
};

struct PickArgs {
    std::string picture;
    std::string settings;
    float x = 0, y = 0;
};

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
    picture->callback([] {
        const tools::Texture2DPixelTool tool = readSettings(pictureArgs.settings);
        const tools::Picture shot = readPicture(pictureArgs.picture);
        int number = pictureArgs.level;
        if (number <= 0) {
            const auto named = tools::LevelNumberOfName(shot.name);
            if (!named) {
                throw BadInput{"no level number in the name '" + shot.name +
                               "' (the number after its first two characters); pass --level"};
            }
            number = *named;
        }
        const auto level = tool.ReadPicture(shot, number);
        Json out;
        out["level"] = number;
        out["text"] = level.text;
        out["layout"] = tool.layout;
        Json rows = Json::array();
        for (const auto& row : level.rows) rows.push_back(rowJson(row));
        out["rows"] = rows;
        if (pictureArgs.write) {
            const std::string folder = pictureArgs.out.empty() ? tool.outputFolder : pictureArgs.out;
            if (folder.empty()) throw BadInput{"--write needs --out or an outputFolder setting"};
            const auto file = std::filesystem::path(folder) / (std::to_string(number) + ".txt");
            if (!tools::WriteText(level.text, file)) throw BadInput{"can't write " + file.string()};
            out["file"] = file.string();
        }
        printReport(out);
    });

    static PickArgs pickArgs;
    auto* pick = app.add_subcommand(
        "pick-colour", "add the colour under a point of a picture to the settings' palette");
    pick->add_option("picture", pickArgs.picture, "PNG file")->required();
    pick->add_option("x", pickArgs.x, "point on the picture as shown at displaySize")->required();
    pick->add_option("y", pickArgs.y, "")->required();
    pick->add_option("--settings", pickArgs.settings, "settings JSON to update")->required();
    pick->callback([] {
        tools::Texture2DPixelTool tool = readSettings(pickArgs.settings);
        const tools::Picture shot = readPicture(pickArgs.picture);
        const bool added = tool.PickPaletteColor(shot, pickArgs.x, pickArgs.y);
        if (added && !tools::WriteText(tool.ToJson(), pickArgs.settings)) {
            throw BadInput{"can't write " + pickArgs.settings};
        }
        Json palette = Json::array();
        for (const auto& colour : tool.palette) palette.push_back(tools::ToHex(colour));
        printReport({{"added", added}, {"palette", palette}});
    });

    static TextArgs compactArgs;
    auto* compact = app.add_subcommand(
        "compact-codes", "renumber a level's colour codes so that it uses the lowest ones");
    compact->add_option("level", compactArgs.text, "level text")->required();
    compact->callback([] { printReport({{"text", tools::CompactCodes(compactArgs.text)}}); });

    static TextArgs splitArgs;
    auto* split = app.add_subcommand("split-rows", "spread a level's tubes over 1 to 3 rows");
    split->add_option("level", splitArgs.text, "level text")->required();
    split->add_option("--rows", splitArgs.rows, "number of rows, 1 to 3")->required();
    split->callback([] {
        const auto text = tools::SplitRows(splitArgs.text, splitArgs.rows);
        if (!text) {
            throw BadInput{"--rows must be 1 to 3, not " + std::to_string(splitArgs.rows)};
        }
        printReport({{"text", *text}});
    });
}

}  // namespace tt::tubes
