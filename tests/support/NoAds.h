#pragma once

#include <filesystem>
#include <string>

namespace tt::test {

// Prepares a saves folder (through the designers' tool at `tubesBinary`) whose player answered
// the privacy question earlier and where no ad ever fills: the game shows no prompt, no banner
// and no interstitial, for end-to-end tests about something else. False when the tool failed.
bool PresetNoAds(const std::string& tubesBinary, const std::filesystem::path& dataDir,
                 const std::filesystem::path& scratch);

// As PresetNoAds, but rewarded videos fill (every load, at the stand-in's default timing: 1 s
// to load, 5 s to watch, paid at the end): tests of what a watched video unlocks. The game
// never asks for an interstitial, a banner or an app-open ad (their level gates are past any
// level and app-open ads are off), and were one asked for, it would not fill.
bool PresetRewardedOnly(const std::string& tubesBinary, const std::filesystem::path& dataDir,
                        const std::filesystem::path& scratch);

}  // namespace tt::test
