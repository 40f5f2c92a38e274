/*
 * Turns a JSON colour table into a list of entries and finds an entry by its unit code. Loading
 * tries the resource file first and falls back to the built-in table when no usable entry comes
 * out of it. Lookups go through an index built on first use, which is kept, like the list of
 * reported codes, in mutable members of a const object.
 */
#include "play/view/ColorConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::play {

namespace {

// Gives 0 to 15 for a hex digit in either case and -1 for other characters, which callers must
// test before using the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The same table as resources/Config/Colors.json, for a build whose resources are missing.
constexpr const char* kBuiltInTable = R"({"colors":[
{"code":"0","liquid":"#E53935","surface":"#F08C8A"},{"code":"1","liquid":"#1E63D6","surface":"#7CA5E7"},
{"code":"2","liquid":"#FDD835","surface":"#FEE88A"},{"code":"3","liquid":"#2E9E44","surface":"#86C793"},
{"code":"4","liquid":"#7B2FA8","surface":"#B286CD"},{"code":"5","liquid":"#FB8C00","surface":"#FDBC6B"},
{"code":"6","liquid":"#00B8D4","surface":"#6BD6E6"},{"code":"7","liquid":"#F06292","surface":"#F6A4C0"},
{"code":"8","liquid":"#A5EB03","surface":"#CBF36D"},{"code":"9","liquid":"#795748","surface":"#B19E95"},
{"code":"a","liquid":"#021C61","surface":"#6C7BA3"},{"code":"b","liquid":"#90123A","surface":"#BF768D"},
{"code":"c","liquid":"#ECEFF1","surface":"#F4F6F7"},{"code":"d","liquid":"#B39DDB","surface":"#D3C6EA"},
{"code":"e","liquid":"#00695C","surface":"#6BA8A0"}]})";

}  // namespace

// The length check comes first, so reading text[0] and the digit pairs stays in range. "#FF800080"
// gives 1, 128/255 (about 0.5), 0 and about 0.5; with seven characters alpha keeps its initial 1.
std::optional<platform::Colour> ParseHexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return platform::Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<ColorConfig> ColorConfig::Parse(std::string_view json, std::string_view origin) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("colors") ||
        !doc["colors"].is_array()) {
        platform::log().error("{}: not a colour table", origin);
        return std::nullopt;
    }
    std::vector<ColorEntry> entries;
    for (const auto& item : doc["colors"]) {
        if (!item.is_object() || !item.contains("code") || !item["code"].is_string() ||
            !item.contains("liquid") || !item["liquid"].is_string() || !item.contains("surface") ||
            !item["surface"].is_string()) {
            platform::log().error("{}: colour entry skipped (needs code, liquid and surface texts)",
                                  origin);
            continue;
        }
        std::string code = item["code"].get<std::string>();
        auto liquid = ParseHexColour(item["liquid"].get<std::string>());
        auto surface = ParseHexColour(item["surface"].get<std::string>());
        if (code.size() != 1 || !liquid || !surface) {
            platform::log().error(
                "{}: colour entry '{}' skipped (one-character code, #RRGGBB colours)", origin,
                code);
            continue;
        }
        // Going through unsigned char keeps a byte above 127 from being sign-extended: 0xE9
        // becomes 0x00E9, not 0xFFE9.
        char16_t c = static_cast<char16_t>(static_cast<unsigned char>(code[0]));
        // Only accepted entries are compared, so a skipped bad entry does not block a later good
        // one with the same code.
        if (std::any_of(entries.begin(), entries.end(),
                        [c](const ColorEntry& e) { return e.code == c; })) {
            platform::log().error("{}: colour code '{}' given twice, the first is kept", origin,
                                  code);
            continue;
        }
        entries.push_back(ColorEntry{c, *liquid, *surface});
    }
    // The table may be empty here if every entry was skipped; Load treats that as unusable.
    return ColorConfig(std::move(entries));
}

ColorConfig ColorConfig::BuiltIn() {
    // The literal must remain a valid table, because the result is dereferenced directly.
    return *Parse(kBuiltInTable, "built-in colours");
}

ColorConfig ColorConfig::Load(const platform::Resources& resources) {
    auto file = resources.file(platform::ResourcePath("Config/Colors"), ".json");
    if (file) {
        // Stays empty when the file cannot be opened. A file of zero bytes gives an empty text
        // instead, which Parse rejects.
        std::optional<std::string> text;
        if (FILE* f = std::fopen(file->string().c_str(), "rb")) {
            std::string all;
            char buffer[4096];
            std::size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) all.append(buffer, n);
            std::fclose(f);
            text = std::move(all);
        }
        if (text) {
            if (auto parsed = Parse(*text, file->string()); parsed && !parsed->entries().empty())
                return *parsed;
        }
    }
    platform::log().error("Config/Colors: missing or empty, using the built-in colours");
    return BuiltIn();
}

// The returned pointer leads into this object's list, so it must not be used after the config is
// gone. The index stores positions rather than pointers, so a copied config finds entries in its
// own list.
const ColorEntry* ColorConfig::Lookup(char16_t code) const {
    if (!indexed) {
        for (std::size_t i = 0; i < list.size(); ++i) byCode.emplace(list[i].code, i);
        indexed = true;
    }
    auto it = byCode.find(code);
    if (it != byCode.end()) return &list[it->second];
    if (std::find(reported.begin(), reported.end(), code) == reported.end()) {
        reported.push_back(code);
        platform::log().error("ColorConfig: no colour for code {}", static_cast<int>(code));
    }
    return nullptr;
}

}  // namespace tt::play
