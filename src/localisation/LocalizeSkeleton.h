#pragma once

// Gives the skeletal animation on its node the data of the language in use each time it is
// enabled (a per-language title), then re-initialises it.

#include <string>

#include "platform/engine/scene/Component.h"

namespace tt::localisation {

class LocalizeSkeleton : public platform::ClonableComponent<LocalizeSkeleton> {
public:
    LocalizeSkeleton() = default;
    explicit LocalizeSkeleton(std::string path) : path(std::move(path)) {}

    // Under "Skeleton/", with "{0}" for the language name: "Title_{0}".
    std::string path;

protected:
    void onEnable() override;
};

}  // namespace tt::localisation
