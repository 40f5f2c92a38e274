/*
 * Builds a table from clip names to resource paths out of a JSON object and answers lookups in it.
 * load reads the file and hands its text to parse, which drops unusable entries one by one and
 * keeps the rest. A single string and a list are stored in the same form, a vector per name, so
 * clip and variants need no special case.
 */
#include "device/audio/SoundClips.h"

#include <fstream>
#include <sstream>

#include "platform/foundation/json/Json.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::device {
namespace {

std::optional<platform::ResourcePath> soundPath(std::string_view text) {
    constexpr std::string_view kFolder = "Sound/";
    if (text.substr(0, kFolder.size()) != kFolder) return std::nullopt;
    return platform::ResourcePath("Sound").child(text.substr(kFolder.size()));
}

}  // namespace

SoundClips SoundClips::load(const platform::Resources& resources) {
    auto file = resources.file(platform::ResourcePath("Sound/sounds"), ".json");
    if (!file) {
        platform::log().warn("Sound/sounds.json is missing: the game is silent");
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file->string());
}

SoundClips SoundClips::parse(std::string_view json, std::string_view origin) {
    SoundClips out;
    auto document = platform::parseJson(json, origin);
    if (!document || !document->is_object()) return out;
    auto add = [&](const std::string& name, const nlohmann::json& value) {
        // Values of other types are dropped without a log line, unlike a string that is no sound
        // path.
        if (!value.is_string()) return;
        const auto& text = value.get_ref<const std::string&>();
        if (auto path = soundPath(text)) {
            // The name is created only with its first accepted path, so a name in the table has at
            // least one variant. A refused list entry leaves no gap: if the second of three is
            // refused, the third becomes variant 1.
            out.clips[name].push_back(*path);
        } else {
            platform::log().warn("{}: clip '{}' of '{}' is not a sound resource", origin, text,
                                 name);
        }
    };
    for (const auto& [name, value] : document->items()) {
        if (value.is_array()) {
            for (const auto& entry : value) add(name, entry);
        } else {
            add(name, value);
        }
    }
    return out;
}

std::optional<platform::ResourcePath> SoundClips::clip(std::string_view name, int variant) const {
    auto found = clips.find(name);
    if (found == clips.end() || variant < 0 ||
        static_cast<std::size_t>(variant) >= found->second.size()) {
        return std::nullopt;
    }
    return found->second[static_cast<std::size_t>(variant)];
}

int SoundClips::variants(std::string_view name) const {
    auto found = clips.find(name);
    return found == clips.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace tt::device
