#include "modes/CampaignMode.h"

#include "core/LevelNumber.h"
#include "sdk/game/GameLog.h"

namespace tt::modes {

CampaignMode::CampaignMode(play::PlayAnalytics& analytics, platform::KeyValueStore& store,
                           LevelUnlock& unlock, const LevelTextSource& texts, VictoryFlow& victory,
                           CampaignHooks hooks)
    : GameMode(analytics),
      store(store),
      unlock(unlock),
      texts(texts),
      victory(victory),
      hooks(std::move(hooks)) {}

int CampaignMode::FallbackLevel(int n) {
    return ((n % kCycleLength) + kCycleLength) % kCycleLength + kCycleFirstLevel;
}

std::string CampaignMode::LoadCampaignLevelText(int n, const LevelTextSource& texts) {
    // A file that cannot be played is treated like a missing one: the campaign must never
    // stop at a level nobody can pass.
    std::string why;
    if (auto text = PlayableCampaignText(texts, n, &why)) return *text;
    const int cycled = FallbackLevel(n);
    std::string fallbackWhy;
    if (cycled != n) {
        if (auto text = PlayableCampaignText(texts, cycled, &fallbackWhy)) {
            sdk::GameLog::Warning(why + "; playing Level/" + std::to_string(cycled) + " instead");
            return *text;
        }
    }
    sdk::GameLog::Error("No playable level for campaign level " + std::to_string(n) + ": " + why +
                        (fallbackWhy.empty() ? "" : "; " + fallbackWhy));
    return {};
}

bool CampaignMode::IsSpecialLevel() const {
    std::string special = store.getText(kLevelSpecialKey, "");
    // g++ 12 at -O2 and above: a false -Wrestrict inside "literal" + std::string (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return special.find(";" + std::to_string(level) + ";") != std::string::npos;
#pragma GCC diagnostic pop
}

void CampaignMode::ShowVictory(std::function<void()> callback) {
    // Progress first: the flow may start the next level as soon as it closes.
    if (hooks.resetRestartCount) hooks.resetRestartCount();
    if (level == unlock.get()) {
        unlock.Advance(level < core::kMaxLevelNumber ? level + 1 : level);
        analytics.SetUserPropertyLevel(unlock.get());
    }
    victory.ActiveVictoryPanel(level,
                               [after = hooks.afterWinEffect, callback = std::move(callback)] {
                                   if (after) after();
                                   if (callback) callback();
                               });
}

}  // namespace tt::modes
