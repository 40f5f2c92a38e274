#pragma once

// Where level texts come from: the shipped "Level/{n}" and "Challenge/{n}" resources.

#include <optional>
#include <string>

#include "platform/foundation/resources/Resources.h"

namespace tt::modes {

class LevelTextSource {
public:
    virtual ~LevelTextSource() = default;
    // The text of "Level/{n}", none when there is no such resource.
    virtual std::optional<std::string> CampaignText(int n) const = 0;
    // The text of "Challenge/{n}", none when there is no such resource.
    virtual std::optional<std::string> ChallengeText(int n) const {
        (void)n;
        return std::nullopt;
    }
};

// The text of "Level/{n}" when the game can play it: it loads within the board layout, every
// colour fills one tube, and the hint search does not give up on it. Otherwise none, with the
// one-line reason in *why ("Level/12: no such file", "level \"Level/12\": ...").
std::optional<std::string> PlayableCampaignText(const LevelTextSource& texts, int n,
                                                std::string* why);
// The same test for "Challenge/{n}".
std::optional<std::string> PlayableChallengeText(const LevelTextSource& texts, int n,
                                                 std::string* why);

class ResourceLevelTexts : public LevelTextSource {
public:
    explicit ResourceLevelTexts(const platform::Resources& resources) : resources(resources) {}
    std::optional<std::string> CampaignText(int n) const override;
    std::optional<std::string> ChallengeText(int n) const override;

private:
    const platform::Resources& resources;
};

}  // namespace tt::modes
