// The bodies of picture-to-level and pick-colour (their command line is in AuthoringCommands.cpp):
// they decode pictures through SDL_image, so they run in tubes-engine.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tubes/Commands.h"
#include "app/tubes/EngineCommands.h"
#include "platform/foundation/resources/Resources.h"
#include "tools/LevelCodes.h"
#include "tools/picture/Texture2DPixelTool.h"

namespace tt::tubes {

namespace {

using Json = nlohmann::ordered_json;

// Level text may hold bytes that are not UTF-8; they are replaced in the output instead of making
// dump throw.
void printReport(const Json& object) {
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// The settings file: given, else the one shipped for the game's own screenshots.
tools::Texture2DPixelTool readSettings(const std::string& given) {
    // An empty path selects the shipped file; a given one is used as it stands, relative to the
    // working directory.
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

// The loader's own message becomes the whole error line, so nothing is added to it here.
tools::Picture readPicture(const std::string& file) {
    std::string error;
    auto picture = tools::Picture::Load(file, &error);
    if (!picture) throw BadInput{error};
    return *picture;
}

// Turns one scan line into its text plus its columns, each with its x, its text and the units read
// there. A unit's palette index is shown as the level code that CodeOf gives it.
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

}  // namespace

void runPictureToLevel(const PictureArgs& args) {
    const tools::Texture2DPixelTool tool = readSettings(args.settings);
    const tools::Picture shot = readPicture(args.picture);
    int number = args.level;
    // Zero, the default, and negative values both mean that no level was given, so the number is
    // taken from the picture's name.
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
    // The file is written before the report is printed, so a missing folder or a failed write ends
    // with the error alone and no JSON on stdout.
    if (args.write) {
        // --out wins over the outputFolder of the settings. With level 12 and the folder "levels"
        // the file is levels/12.txt.
        const std::string folder = args.out.empty() ? tool.outputFolder : args.out;
        if (folder.empty()) throw BadInput{"--write needs --out or an outputFolder setting"};
        const auto file = std::filesystem::path(folder) / (std::to_string(number) + ".txt");
        if (!tools::WriteText(level.text, file)) throw BadInput{"can't write " + file.string()};
        out["file"] = file.string();
    }
    printReport(out);
}

// Reads the settings, lets the tool pick the colour, and writes the same file back only if
// PickPaletteColor reports an addition. Otherwise the file stays untouched, and the report still
// lists the whole palette with "added" false. The command line requires --settings, so a designer
// names the file that gets rewritten.
void runPickColour(const PickArgs& args) {
    tools::Texture2DPixelTool tool = readSettings(args.settings);
    const tools::Picture shot = readPicture(args.picture);
    const bool added = tool.PickPaletteColor(shot, args.x, args.y);
    if (added && !tools::WriteText(tool.ToJson(), args.settings)) {
        throw BadInput{"can't write " + args.settings};
    }
    Json palette = Json::array();
    for (const auto& colour : tool.palette) palette.push_back(tools::ToHex(colour));
    printReport({{"added", added}, {"palette", palette}});
}

}  // namespace tt::tubes
