/*
 * Starts and resumes levels. The entry points settle the level number, the automatic hint delay
 * and, where it applies, the last-level hook; StartLevel then selects the mode object, gives it
 * the level, makes it the controller's rules and builds the board. currentMode points into the
 * modes map, whose entries are not removed, so it stays valid while modes are switched.
 */
#include "modes/ModeTable.h"

#include "core/LevelNumber.h"
#include "sdk/game/GameLog.h"

namespace tt::modes {
namespace {

// What plays while no factory is registered for the campaign: nothing.
class NoMode : public GameMode {
public:
    using GameMode::GameMode;
};

}  // namespace

ModeTable::ModeTable(play::GamePlayManager& manager, LevelUnlock& unlock,
                     play::PlayAnalytics& analytics)
    : manager(manager), unlock(unlock), analytics(analytics) {}

void ModeTable::Register(Mode mode, Factory factory) {
    factories[mode] = std::move(factory);
}

// Reuses the mode's object or makes it through its factory. A missing factory, an empty one and
// one that returns null are treated alike: the campaign falls back to NoMode, which has no level
// text, and other modes are refused with currentMode unchanged.
bool ModeTable::SelectMode(Mode mode) {
    auto found = modes.find(mode);
    if (found == modes.end()) {
        auto factory = factories.find(mode);
        std::unique_ptr<GameMode> made =
            factory != factories.end() && factory->second ? factory->second() : nullptr;
        if (!made) {
            sdk::GameLog::Error("No game mode " + std::string(core::nameOf(mode)));
            if (mode != Mode::Campaign) return false;
            made = std::make_unique<NoMode>(analytics);
        }
        found = modes.emplace(mode, std::move(made)).first;
    }
    currentMode = found->second.get();
    return true;
}

GameMode& ModeTable::GetCurrentMode() {
    // This cannot leave currentMode null, because selecting the campaign succeeds even without a
    // factory.
    if (currentMode == nullptr) SelectMode(Mode::Campaign);
    return *currentMode;
}

bool ModeTable::IsChallengeMode() {
    Mode mode = GetCurrentMode().GetMode();
    return mode == Mode::ChallenegeNormal || mode == Mode::ChallenegeHard;
}

bool ModeTable::StartLevel(Mode mode, int level) {
    if (!SelectMode(mode)) return false;
    // The level goes in before the board is built, because the mode's LoadLevelText works from the
    // number the mode holds.
    currentMode->SetLevel(level);
    manager.SetRules(currentMode);
    bool built = manager.SetUpLevel();
    // Logged whether or not the board was built; the caller learns of a failure from the result.
    analytics.LogLevelStart(level);
    return built;
}

bool ModeTable::PlayCampaignLevel(int level) {
    if (level < 1) {
        sdk::GameLog::Warning("Campaign level " + std::to_string(level) +
                              " refused, playing level 1");
        level = 1;
    }
    if (level > core::kMaxLevelNumber) {
        sdk::GameLog::Warning("Campaign level " + std::to_string(level) +
                              " refused, playing level " + std::to_string(core::kMaxLevelNumber));
        level = core::kMaxLevelNumber;
    }
    // Comes after the clamping above, as the delay is looked up by the level that will really be
    // played.
    manager.SetAutoHintDelay(static_cast<float>(manager.settings().AutoHintDelayFor(level)));
    if (playLastLevelUnlock) playLastLevelUnlock(level == unlock.get());
    return StartLevel(Mode::Campaign, level);
}

bool ModeTable::PlayDailyChallenge() {
    if (!daily) {
        sdk::GameLog::Error("No daily record; the daily level is not started");
        return false;
    }
    manager.SetAutoHintDelay(-1.0f);
    return StartLevel(Mode::DailyChallenege, daily->dayDailyChallenge());
}

bool ModeTable::PlayChallengeNormal(int level) {
    manager.SetAutoHintDelay(-1.0f);
    // A challenge level always pays its win.
    if (playLastLevelUnlock) playLastLevelUnlock(true);
    return StartLevel(Mode::ChallenegeNormal, level);
}

bool ModeTable::PlayChallengeHard(int level) {
    manager.SetAutoHintDelay(-1.0f);
    if (playLastLevelUnlock) playLastLevelUnlock(true);
    return StartLevel(Mode::ChallenegeHard, level);
}

bool ModeTable::SkipLevel() {
    if (manager.victoryStarted() || manager.views().empty()) return false;
    // Logged before the victory starts, so the skip is reported for the level the mode holds now.
    GetCurrentMode().LogSkip();
    manager.StartVictory();
    return true;
}

bool ModeTable::PlayNextCampaignLevel(int played, bool watchingTutorial) {
    // With progress at 30, rewatching the tutorial leads back to 30, whereas an ordinary win of
    // level 1 leads to 2.
    return PlayCampaignLevel(watchingTutorial ? unlock.get() : played + 1);
}

bool ModeTable::StartAtLevel(int level) {
    if (!core::IsLevelNumber(level)) return false;
    // Progress is raised before the level starts, so the hook in PlayCampaignLevel compares with
    // the new value: from 5, starting at 20 passes true, while starting at 3 passes false.
    if (level > unlock.get()) unlock.Advance(level);
    return PlayCampaignLevel(level);
}

bool ModeTable::ResumeLevel(Mode mode, int level, const std::function<bool()>& build) {
    if (mode == Mode::Campaign && !core::IsLevelNumber(level)) return false;
    if (mode == Mode::Campaign) {
        manager.SetAutoHintDelay(static_cast<float>(manager.settings().AutoHintDelayFor(level)));
        if (playLastLevelUnlock) playLastLevelUnlock(level == unlock.get());
    } else {
        manager.SetAutoHintDelay(-1.0f);
        if (mode != Mode::DailyChallenege && playLastLevelUnlock) playLastLevelUnlock(true);
    }
    // A refusal here comes after the hint delay and the hook were already set; StartFresh sets
    // them again through the entry point it calls.
    if (!SelectMode(mode)) return false;
    currentMode->SetLevel(level);
    manager.SetRules(currentMode);
    return build();
}

// The level is ignored for a daily start, which takes its number from the daily record.
bool ModeTable::StartFresh(Mode mode, int level) {
    switch (mode) {
    case Mode::Campaign:
        return PlayCampaignLevel(level);
    case Mode::DailyChallenege:
        return PlayDailyChallenge();
    case Mode::ChallenegeNormal:
        return PlayChallengeNormal(level);
    case Mode::ChallenegeHard:
        return PlayChallengeHard(level);
    }
    return false;
}

}  // namespace tt::modes
