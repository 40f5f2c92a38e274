#include "modes/LevelTextSource.h"

namespace tt::modes {

std::optional<std::string> ResourceLevelTexts::CampaignText(int n) const {
    return resources.text(platform::ResourcePath("Level") / n);
}

}  // namespace tt::modes
