/*
 * Fetches a level's text and lets it through only when the level could be played. The public
 * functions supply the resource name and text, and one shared check does the judging for campaign
 * and challenge alike.
 */
#include "modes/LevelTextSource.h"

#include "core/LevelLoader.h"
#include "play/BoardLayout.h"

namespace tt::modes {

namespace {

// The checks stop at the first failure and write its reason to *why; success leaves *why as it
// was. The pointer is used without a test, so callers must pass a real string.
std::optional<std::string> playable(const std::string& name, std::optional<std::string> text,
                                    std::string* why) {
    if (!text) {
        *why = name + ": no such file";
        return std::nullopt;
    }
    // Made on the first call and kept for later ones, since the default configs do not depend on
    // the level.
    static const core::LevelLayoutLimits layout = play::LayoutLimits(play::DefaultCountConfigs());
    const core::LevelLoadResult loaded = core::LoadLevel(name, *text, &layout);
    if (!loaded) {
        *why = loaded.error;
        return std::nullopt;
    }
    if (std::string reason = core::PlayableReason(*loaded.level); !reason.empty()) {
        *why = "level \"" + name + "\": " + reason;
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::string> PlayableCampaignText(const LevelTextSource& texts, int n,
                                                std::string* why) {
    return playable("Level/" + std::to_string(n), texts.CampaignText(n), why);
}

std::optional<std::string> PlayableChallengeText(const LevelTextSource& texts, int n,
                                                 std::string* why) {
    return playable("Challenge/" + std::to_string(n), texts.ChallengeText(n), why);
}

std::optional<std::string> ResourceLevelTexts::CampaignText(int n) const {
    return resources.text(platform::ResourcePath("Level") / n);
}

std::optional<std::string> ResourceLevelTexts::ChallengeText(int n) const {
    return resources.text(platform::ResourcePath("Challenge") / n);
}

}  // namespace tt::modes
