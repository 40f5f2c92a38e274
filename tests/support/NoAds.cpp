/*
 * Prepares saves for end-to-end tests by running the tubes program once for each setting, with the
 * same `store set` command a user could type. Both presets are only lists of key, value and type
 * handed to one helper.
 */
#include "support/NoAds.h"

#include <vector>

#include "support/ProcessRun.h"

namespace tt::test {

namespace {

struct Setting {
    const char* key;
    const char* value;
    const char* type;
};

// Stops at the first setting the tool refuses; those stored before it stay in dataDir, so a false
// result can leave a partly prepared folder.
bool store(const std::string& tubesBinary, const std::filesystem::path& dataDir,
           const std::filesystem::path& scratch, const std::vector<Setting>& settings) {
    for (const Setting& s : settings) {
        if (runProgram(tubesBinary,
                       {"store", "set", s.key, s.value, "--type", s.type, "--data-dir",
                        dataDir.string()},
                       scratch)
                .exitCode != 0)
            return false;
    }
    return true;
}

}  // namespace

bool PresetNoAds(const std::string& tubesBinary, const std::filesystem::path& dataDir,
                 const std::filesystem::path& scratch) {
    return store(tubesBinary, dataDir, scratch,
                 {{"GDPR_Consent", "0", "int"}, {"ADS_STANDIN_FILL_RATE", "0", "float"}});
}

bool PresetRewardedOnly(const std::string& tubesBinary, const std::filesystem::path& dataDir,
                        const std::filesystem::path& scratch) {
    // Rewarded videos have a fill rate of their own, so 1 for them can stand beside 0 for the
    // rest.
    return store(tubesBinary, dataDir, scratch,
                 {{"GDPR_Consent", "0", "int"},
                  {"MIN_LEVEL_NOT_SHOWINTERTITIAL", "1000000000", "int"},
                  {"MIN_LEVEL_NOT_BANNER", "1000000000", "int"},
                  {"OPEN_ADS_ENABLE", "0", "int"},
                  {"ADS_STANDIN_FILL_RATE", "0", "float"},
                  {"ADS_STANDIN_FILL_RATE_REWARDED", "1", "float"}});
}

}  // namespace tt::test
