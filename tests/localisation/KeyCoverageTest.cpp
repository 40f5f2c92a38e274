// Every localisation key the code and layouts use must be in all eleven tables.
// Keys are found where code writes them (see localisation/LocalizeKey.h): a string literal
// right inside LocalizeKey(...), LocalizeFormat(...), LocalizeKeyName(...),
// addComponent<LocalizeText>(...), setKey/SetKey(...), ShowNoti(...) or ActiveTutorial(...), or
// as the key argument of a screen kit's localize(text, "key", ...);
// layouts under resources/ give "localizeKey": "..." fields.

#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "LocalisationTestSupport.h"

namespace tt::localisation::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A hand-written scan (std::regex trips a false warning of g++ 12 in sanitizer builds).
// The literal that starts at text[at] (which must be a quote), without escapes.
std::optional<std::string> literalAt(const std::string& text, std::size_t at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    const std::size_t close = text.find('"', at + 1);
    if (close == std::string::npos) return std::nullopt;
    std::string literal = text.substr(at + 1, close - at - 1);
    if (literal.empty() || literal.find('\\') != std::string::npos ||
        literal.find('\n') != std::string::npos) {
        return std::nullopt;
    }
    return literal;
}

std::size_t skipSpaces(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

bool wordStart(const std::string& text, std::size_t at) {
    return at == 0 ||
           !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
}

// Keys in one source or layout text.
std::vector<std::string> keysIn(const std::string& text, bool layout) {
    std::vector<std::string> out;
    if (layout) {
        for (std::size_t at = text.find("\"localizeKey\""); at != std::string::npos;
             at = text.find("\"localizeKey\"", at + 1)) {
            std::size_t colon = skipSpaces(text, at + 13);
            if (colon < text.size() && text[colon] == ':') {
                if (auto key = literalAt(text, skipSpaces(text, colon + 1))) out.push_back(*key);
            }
        }
        return out;
    }
    // name("key"
    for (std::string_view name :
         {"LocalizeKey", "LocalizeFormat", "LocalizeKeyName", "LocalizeText>", "setKey", "SetKey",
          "ShowNoti", "ActiveTutorial"}) {
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + 1)) {
            if (!wordStart(text, at)) continue;
            std::size_t open = skipSpaces(text, at + name.size());
            if (open >= text.size() || text[open] != '(') continue;
            if (auto key = literalAt(text, skipSpaces(text, open + 1))) out.push_back(*key);
        }
    }
    // A screen kit's localize(text, "key", ...): the first literal of the call, after a comma.
    for (std::size_t at = text.find("localize("); at != std::string::npos;
         at = text.find("localize(", at + 1)) {
        if (!wordStart(text, at)) continue;
        const std::size_t stop = text.find_first_of(";\"", at + 9);
        if (stop == std::string::npos || text[stop] != '"') continue;
        std::size_t before = stop;
        while (before > at && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
        if (text[before - 1] != ',') continue;
        if (auto key = literalAt(text, stop)) out.push_back(*key);
    }
    return out;
}

void collect(const fs::path& root, const std::set<std::string>& extensions, bool layout,
             std::map<std::string, std::string>& keys) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string()))
            continue;
        for (auto& key : keysIn(readAll(entry.path()), layout)) {
            keys.emplace(std::move(key), fs::relative(entry.path(), root).string());
        }
    }
}

// The keys the game asks for by name; the rest come from the code and layouts.
const std::set<std::string> kGameKeys = {
    "level_x",
    "reach_level_x",
    "unlock_level_x",
    "claim_x",
    "x_minutes",
    "complete_x_unlock",
    "require_normal_completion",
    "more_undo",
    "more_hint",
    "more_drain",
    "more_tube",
    "video_unavailable",
    "tube_limit",
    "no_step_back",
    "hint_fail",
    "tut_1.1",
    "tut_1.2",
    "tut_2",
};

// key -> where it was first seen.
std::map<std::string, std::string> usedKeys() {
    std::map<std::string, std::string> keys;
    const fs::path source = fs::path(TT_SOURCE_DIR);
    collect(source / "src", {".h", ".cpp"}, false, keys);
    collect(source / "resources", {".json"}, true, keys);
    for (const auto& key : kGameKeys) keys.emplace(key, "the game's named keys");
    return keys;
}

LocalizeTable shippedTable(Language language, LogCapture& log) {
    const fs::path file =
        shippedResources() / "Localize" / (std::string(languageName(language)) + ".txt");
    EXPECT_TRUE(fs::exists(file)) << file;
    const std::size_t before = log.lines.size();
    LocalizeTable table = LocalizeManager::parseTable(readAll(file), file.string());
    EXPECT_EQ(before, log.lines.size()) << "warnings while reading " << file;
    return table;
}

TEST(KeyCoverage, TheScanReadsTheCallForms) {
    const std::string code = R"(
        LocalizeKey("a"); LocalizeFormat ( "b", 3); node.addComponent<LocalizeText>("c");
        kit.localize(kit.text(n, 30.0f, colours::kInk), "d"); kit.localize(t, name); x = "no";
        MyLocalizeKey("not_a_key"); LocalizeKey(variable); ShowNoti("e"); LocalizeKeyName("f");)";
    EXPECT_EQ((std::vector<std::string>{"a", "b", "f", "c", "e", "d"}), keysIn(code, false));
    EXPECT_EQ((std::vector<std::string>{"g"}), keysIn(R"({"x": 1, "localizeKey" : "g"})", true));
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
            EXPECT_EQ(text.find("{0}") != std::string::npos,
                      found->second.find("{0}") != std::string::npos)
                << languageName(language) << " " << key << ": " << found->second;
            EXPECT_EQ(std::string::npos, found->second.find("{1}"))
                << languageName(language) << " " << key;
        }
    }
}

}  // namespace
}  // namespace tt::localisation::test
