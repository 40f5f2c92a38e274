// Every localisation key the code and layouts use must be in all eleven tables.
// Keys are found where code writes them (see localisation/LocalizeKey.h): a string literal
// right inside LocalizeKey(...), LocalizeFormat(...), LocalizeKeyName(...),
// addComponent<LocalizeText>(...), setKey/SetKey(...), ShowNoti(...) or ActiveTutorial(...), or
// as the key argument of a screen kit's localize(text, "key", ...);
// layouts under resources/ give "localizeKey": "..." fields.

#include "LocalisationTestSupport.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tt::localisation::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void collect(const fs::path& root, const std::set<std::string>& extensions, const std::regex& pattern,
             std::map<std::string, std::string>& keys) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
        const std::string text = readAll(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
            keys.emplace((*it)[1].str(), fs::relative(entry.path(), root).string());
        }
    }
}

// The keys the game asks for by name; the rest come from the code and layouts.
const std::set<std::string> kGameKeys = {
    "level_x",   "reach_level_x", "unlock_level_x", "claim_x",    "x_minutes",    "complete_x_unlock",
    "require_normal_completion",  "more_undo",      "more_hint",  "more_drain",   "more_tube",
    "video_unavailable",          "tube_limit",     "no_step_back", "hint_fail",  "tut_1.1",
    "tut_1.2",   "tut_2",
};

// key -> where it was first seen.
std::map<std::string, std::string> usedKeys() {
    std::map<std::string, std::string> keys;
    const fs::path source = fs::path(TT_SOURCE_DIR);
    const std::regex inCode(
        R"re((?:LocalizeKey|LocalizeFormat|LocalizeKeyName|LocalizeText>|setKey|SetKey|ShowNoti|ActiveTutorial)\s*\(\s*"([^"\\]+)")re");
    collect(source / "src", {".h", ".cpp"}, inCode, keys);
    const std::regex kitLocalize(R"re(\blocalize\([^;"]*?,\s*"([^"\\]+)")re");
    collect(source / "src", {".h", ".cpp"}, kitLocalize, keys);
    const std::regex inLayout(R"re("localizeKey"\s*:\s*"([^"\\]+)")re");
    collect(source / "resources", {".json"}, inLayout, keys);
    for (const auto& key : kGameKeys) keys.emplace(key, "the game's named keys");
    return keys;
}

LocalizeTable shippedTable(Language language, LogCapture& log) {
    const fs::path file = shippedResources() / "Localize" / (std::string(languageName(language)) + ".txt");
    EXPECT_TRUE(fs::exists(file)) << file;
    const std::size_t before = log.lines.size();
    LocalizeTable table = LocalizeManager::parseTable(readAll(file), file.string());
    EXPECT_EQ(before, log.lines.size()) << "warnings while reading " << file;
    return table;
}

TEST(KeyCoverage, TheScanFindsTheKeysOfTheCode) {
    auto keys = usedKeys();
    // Written by the language screen; if these vanish the scan is broken, not the tables.
    EXPECT_TRUE(keys.contains("language"));
    EXPECT_TRUE(keys.contains("ok"));
    EXPECT_GE(keys.size(), kGameKeys.size() + 2);
}

TEST(KeyCoverage, NoKeyIsMissingInAnyLanguage) {
    LogCapture log;
    const auto keys = usedKeys();
    for (Language language : supportedLanguages()) {
        const LocalizeTable table = shippedTable(language, log);
        for (const auto& [key, where] : keys) {
            auto found = table.find(key);
            EXPECT_TRUE(found != table.end() && !found->second.empty())
                << languageName(language) << " lacks \"" << key << "\" (used in " << where << ")";
        }
    }
}

TEST(KeyCoverage, EveryTableHasTheEnglishKeysWithTheSameArguments) {
    LogCapture log;
    const LocalizeTable english = shippedTable(Language::English, log);
    for (Language language : supportedLanguages()) {
        const LocalizeTable table = shippedTable(language, log);
        EXPECT_EQ(english.size(), table.size()) << languageName(language);
        for (const auto& [key, text] : english) {
            auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << languageName(language) << " lacks " << key;
                continue;
            }
            EXPECT_EQ(text.find("{0}") != std::string::npos, found->second.find("{0}") != std::string::npos)
                << languageName(language) << " " << key << ": " << found->second;
            EXPECT_EQ(std::string::npos, found->second.find("{1}")) << languageName(language) << " " << key;
        }
    }
}

} // namespace
} // namespace tt::localisation::test
