/*
 * Loads two maps from level number to par out of CSV files and picks the one that fits the mode in
 * play. Daily levels are first turned into a campaign number and challenge levels into a challenge
 * file number. A missing file, column or row ends as an empty optional, which callers must handle.
 */
#include "modes/ParTable.h"

#include <fstream>
#include <sstream>
#include <string>

#include "modes/CampaignMode.h"
#include "modes/DailyChallengeMode.h"
#include "platform/foundation/csv/CsvReader.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::modes {

namespace {

std::optional<std::string> readCsvFile(const platform::Resources& resources,
                                       const platform::ResourcePath& path) {
    const auto file = resources.file(path, ".csv");
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed without end of file and counts as
    // missing; an empty file still gives an empty text.
    if (!in.good() && !in.eof()) return std::nullopt;
    return text.str();
}

}  // namespace

ParTable::ParTable(const platform::Resources& resources) {
    if (auto text = readCsvFile(resources, platform::ResourcePath("Level/par")))
        campaign = Parse(*text, "Level/par.csv");
    else
        platform::log().warn("Level/par.csv: missing; the victory screens show no par");
    if (auto text = readCsvFile(resources, platform::ResourcePath("Challenge/par")))
        challenge = Parse(*text, "Challenge/par.csv");
}

std::map<int, int> ParTable::Parse(std::string_view csv, std::string_view origin) {
    std::map<int, int> pars;
    const platform::CsvTable table = platform::readCsv(csv, origin);
    // Columns are found by their header names, so their order is free and other columns are
    // ignored; -1 means not found yet.
    int levelColumn = -1, parColumn = -1;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const platform::CsvRow& row = table.rows[r];
        if (r == 0) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const std::string_view name = platform::trimCell(row[c]);
                if (name == "level") levelColumn = static_cast<int>(c);
                if (name == "par") parColumn = static_cast<int>(c);
            }
            if (levelColumn < 0 || parColumn < 0) {
                platform::log().warn("{}: no level and par columns; no par is shown", origin);
                return pars;
            }
            continue;
        }
        const auto cell = [&](int c) -> std::optional<int> {
            // A row may be shorter than the header; a cell past its end counts as no number. The
            // column is not negative here, since the header check has returned otherwise.
            if (c >= static_cast<int>(row.size())) return std::nullopt;
            return platform::csvInt(row[static_cast<std::size_t>(c)]);
        };
        const auto level = cell(levelColumn);
        const auto par = cell(parColumn);
        // A par below 1 is treated like a missing one, so the maps built here hold positive pars.
        if (!level || !par || *par < 1) {
            // Rows are reported counting from 1 with the header included: the first data row, r =
            // 1, is named row 2.
            platform::log().warn("{}: row {} skipped (no level and par)", origin, r + 1);
            continue;
        }
        // When a level is listed twice, the later row wins.
        pars[*level] = *par;
    }
    return pars;
}

std::optional<int> ParTable::ForCampaign(int n) const {
    if (auto found = campaign.find(n); found != campaign.end()) return found->second;
    // Tried whenever the level has no entry of its own, whatever the reason.
    if (auto found = campaign.find(CampaignMode::FallbackLevel(n)); found != campaign.end())
        return found->second;
    return std::nullopt;
}

std::optional<int> ParTable::ForLevel(const GameMode& mode) const {
    const int level = mode.GetLevel();
    switch (mode.GetMode()) {
    case Mode::Campaign:
        return ForCampaign(level);
    case Mode::DailyChallenege:
        // The translation to a campaign number belongs to DailyChallengeMode; another class that
        // reports the same Mode gets no par.
        if (const auto* daily = dynamic_cast<const DailyChallengeMode*>(&mode))
            return ForCampaign(daily->CampaignNumberFor(level));
        return std::nullopt;
    case Mode::ChallenegeNormal:
    case Mode::ChallenegeHard: {
        // Without a mapping the level number itself is taken as the file number.
        const int file = challengeFile ? challengeFile(mode.GetMode(), level) : level;
        if (auto found = challenge.find(file); found != challenge.end()) return found->second;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Fills the first "{0}" of each text; a text without one is kept as it is. "{0} moves" with 12 and
// "best {0}" with 9 give "12 moves · best 9".
std::string ParLine(std::string_view movesText, std::string_view bestText, int moves, int par) {
    auto filled = [](std::string_view pattern, int value) {
        std::string text(pattern);
        if (const std::size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(value));
        return text;
    };
    return filled(movesText, moves) + " · " + filled(bestText, par);
}

}  // namespace tt::modes
