#include "modes/LevelTextSource.h"

#include "core/LevelLoader.h"
#include "play/BoardLayout.h"

namespace tt::modes {

std::optional<std::string> PlayableCampaignText(const LevelTextSource& texts, int n,
                                                std::string* why) {
    const std::string name = "Level/" + std::to_string(n);
    std::optional<std::string> text = texts.CampaignText(n);
    if (!text) {
        *why = name + ": no such file";
        return std::nullopt;
    }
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

std::optional<std::string> ResourceLevelTexts::CampaignText(int n) const {
    return resources.text(platform::ResourcePath("Level") / n);
}

}  // namespace tt::modes
