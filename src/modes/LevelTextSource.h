#pragma once

// Where level texts come from: the shipped "Level/{n}" resources.

#include <optional>
#include <string>

#include "platform/foundation/resources/Resources.h"

namespace tt::modes {

class LevelTextSource {
public:
    virtual ~LevelTextSource() = default;
    // The text of "Level/{n}", none when there is no such resource.
    virtual std::optional<std::string> CampaignText(int n) const = 0;
};

class ResourceLevelTexts : public LevelTextSource {
public:
    explicit ResourceLevelTexts(const platform::Resources& resources) : resources(resources) {}
    std::optional<std::string> CampaignText(int n) const override;

private:
    const platform::Resources& resources;
};

}  // namespace tt::modes
