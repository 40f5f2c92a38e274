#pragma once

#include <filesystem>
#include <string>

namespace tt::test {

// Prepares a saves folder (through the designers' tool at `tubesBinary`) whose player answered
// the privacy question earlier and where no ad ever fills: the game shows no prompt, no banner
// and no interstitial, for end-to-end tests about something else. False when the tool failed.
bool PresetNoAds(const std::string& tubesBinary, const std::filesystem::path& dataDir,
                 const std::filesystem::path& scratch);

}  // namespace tt::test
