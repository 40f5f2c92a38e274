#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/resources/ResourcePath.h"

namespace tt::platform {

// The shipped content under resources/, read by ResourcePath. Files carry an extension by
// kind, which the path leaves out:
//   text (level strings, CSV tables, text tables)  .txt    "Level/12" -> Level/12.txt
//   picture                                         .png, then .svg
//   font                                            .ttf, then .otf, then .ttc
//   sound                                           .ogg, then .wav
// A missing resource is nullopt (logged at debug level: callers probe variants on purpose).
// Immutable after construction, so safe from any thread.
class Resources {
public:
    // No root: every lookup is empty.
    Resources() = default;
    explicit Resources(std::filesystem::path root);

    // $TIMBERTUBES_RESOURCES, else resources/ next to the running binary, else the source
    // tree's resources/. An empty Resources (logged) when none is a folder.
    static Resources locate();

    const std::optional<std::filesystem::path>& root() const { return base; }

    std::optional<std::string> text(const ResourcePath& path) const;
    std::optional<std::filesystem::path> picture(const ResourcePath& path) const;
    std::optional<std::filesystem::path> font(const ResourcePath& path) const;
    std::optional<std::filesystem::path> sound(const ResourcePath& path) const;
    // Any other kind: extension is ".json", ".xml"... (a dot and letters or digits).
    std::optional<std::filesystem::path> file(const ResourcePath& path,
                                              std::string_view extension) const;

private:
    std::optional<std::filesystem::path> base;
};

}  // namespace tt::platform
