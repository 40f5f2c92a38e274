#pragma once

// Gives an animated element the animation data of the language in use each time it is
// enabled (a per-language title). The element is a component on the same node that takes
// skeleton data; the engine's skeletal view implements SkeletonDataTarget.

#include "platform/engine/scene/Component.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tt::localisation {

class SkeletonDataTarget {
public:
    virtual ~SkeletonDataTarget() = default;
    // The data file to show, or none.
    virtual void setSkeletonData(const std::optional<std::filesystem::path>& data) = 0;
    // Rebuilds the element from its data (tracks cleared, pose reset).
    virtual void initializeSkeleton() = 0;
};

class LocalizeSkeleton : public platform::ClonableComponent<LocalizeSkeleton> {
public:
    LocalizeSkeleton() = default;
    explicit LocalizeSkeleton(std::string path) : path(std::move(path)) {}

    // Under "Skeleton/", with "{0}" for the language name: "Title_{0}".
    std::string path;

protected:
    void onEnable() override;
};

} // namespace tt::localisation
