#pragma once

// The clip names of resources/Sound/sounds.json (written by `tubes synth-sounds`): a name maps
// to one clip ("click": "Sound/click") or to a list of variants ("pour": [...]).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/resources/ResourcePath.h"

namespace tt::platform {
class Resources;
}

namespace tt::device {

class SoundClips {
public:
    // Reads "Sound/sounds.json"; empty (logged) when it is missing or unreadable.
    static SoundClips load(const platform::Resources& resources);
    // From the file's text. Entries outside "Sound/" or with odd names are refused and logged.
    static SoundClips parse(std::string_view json, std::string_view origin);

    // The clip of name (variant-th of a list, counting from 0); nullopt when there is none.
    std::optional<platform::ResourcePath> clip(std::string_view name, int variant = 0) const;
    int variants(std::string_view name) const;
    bool empty() const { return clips.empty(); }

private:
    std::map<std::string, std::vector<platform::ResourcePath>, std::less<>> clips;
};

}  // namespace tt::device
