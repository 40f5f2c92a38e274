#pragma once

// The fewest moves each level can be won in, from the shipped par files ("Level/par.csv" for
// the campaign and the daily levels, which play campaign texts, "Challenge/par.csv" for the
// challenge modes; column "par" by column "level"), and the victory screens' line comparing
// the moves a win kept with it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "modes/GameMode.h"

namespace tt::platform {
class Resources;
}

namespace tt::modes {

class ParTable {
public:
    ParTable() = default;
    explicit ParTable(const platform::Resources& resources);
    // "level,par,..." with a header row; rows without two numbers are logged and skipped.
    static std::map<int, int> Parse(std::string_view csv, std::string_view origin);

    void SetCampaign(std::map<int, int> pars) { campaign = std::move(pars); }
    void SetChallenge(std::map<int, int> pars) { challenge = std::move(pars); }
    // The challenge file a challenge mode's level plays (its modes set it once they exist).
    void SetChallengeFileOf(std::function<int(Mode, int)> fileOf) { challengeFile = std::move(fileOf); }

    // Campaign level n: its own file's par, or for a level past the shipped files the par of the
    // file it cycles to.
    std::optional<int> ForCampaign(int n) const;
    // The level in play of that mode.
    std::optional<int> ForLevel(const GameMode& mode) const;

private:
    std::map<int, int> campaign, challenge;
    std::function<int(Mode, int)> challengeFile;
};

// "{moves} moves · best {par}" in the player's language, from the "par_moves" and "par_best"
// texts (one number each).
std::string ParLine(std::string_view movesText, std::string_view bestText, int moves, int par);

}  // namespace tt::modes
