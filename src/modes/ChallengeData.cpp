/*
 * Reads challenge settings from the key-value store, mostly through in-memory copies, and derives
 * from them the base and step of each ChallengeProgress, the range per mode and the badge state.
 * The hard base builds on the normal settings plus a count from DataManager, which also supplies
 * price and reward. Levels are started through the mode table, and Play returns false while none
 * is set.
 */
#include "modes/ChallengeData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "economy/DataManager.h"
#include "modes/ModeTable.h"
#include "sdk/game/GameLog.h"

namespace tt::modes {

namespace {

// Narrows 64-bit results by saturating at the int limits instead of wrapping.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

// A copy at or above readBelow is returned without touching the store. Below it the store is read
// on each call: with a limit of 1 a stored 0 is fetched every time, with a limit of 0 it is kept.
int ChallengeSettings::cached(int& copy, std::string_view key, int initial, int readBelow) {
    if (copy >= readBelow) return copy;
    copy = store.getInt(key, initial);
    return copy;
}

// Copy and store change together, so the next cached call sees the new value.
void ChallengeSettings::write(int& copy, std::string_view key, int value) {
    copy = value;
    store.setInt(key, value);
}

// The unlock level and the normal step are read again while below 1, the others while below 0.
int ChallengeSettings::LEVEL_UNLOCK_CHALLENGE_NORMAL() {
    return cached(levelUnlockNormal, "LEVEL_UNLOCK_CHALLENGE_NORMAL", 20, 1);
}
void ChallengeSettings::LEVEL_UNLOCK_CHALLENGE_NORMAL(int value) {
    write(levelUnlockNormal, "LEVEL_UNLOCK_CHALLENGE_NORMAL", value);
}
int ChallengeSettings::DELTA_UNLOCK_CHALLENGE_NORMAL() {
    return cached(deltaNormal, "DELTA_UNLOCK_CHALLENGE_NORMAL", kNormalStep, 1);
}
void ChallengeSettings::DELTA_UNLOCK_CHALLENGE_NORMAL(int value) {
    write(deltaNormal, "DELTA_UNLOCK_CHALLENGE_NORMAL", value);
}
int ChallengeSettings::DELTA_UNLOCK_CHALLENGE_HARD() {
    return cached(deltaHard, "DELTA_UNLOCK_CHALLENGE_HARD", kHardStep, 0);
}
void ChallengeSettings::DELTA_UNLOCK_CHALLENGE_HARD(int value) {
    write(deltaHard, "DELTA_UNLOCK_CHALLENGE_HARD", value);
}
int ChallengeSettings::CHALLENGE_NORMAL_CSV_START() {
    return cached(normalStart, "CHALLENGE_NORMAL_CSV_START", kNormalRange.start, 0);
}
int ChallengeSettings::CHALLENGE_NORMAL_CSV_END() {
    return cached(normalEnd, "CHALLENGE_NORMAL_CSV_END", kNormalRange.end, 0);
}
int ChallengeSettings::CHALLENGE_HARD_CSV_START() {
    return cached(hardStart, "CHALLENGE_HARD_CSV_START", kHardRange.start, 0);
}
int ChallengeSettings::CHALLENGE_HARD_CSV_END() {
    return cached(hardEnd, "CHALLENGE_HARD_CSV_END", kHardRange.end, 0);
}
// This value has no in-memory copy; it holds a count of passed requirements, not a level number.
int ChallengeSettings::LEVEL_CHALLENGE_LAST_NOTI() const {
    return store.getInt("LEVEL_CHALLENGE_LAST_NOTI", 0);
}
void ChallengeSettings::LEVEL_CHALLENGE_LAST_NOTI(int value) {
    store.setInt("LEVEL_CHALLENGE_LAST_NOTI", value);
}

int ChallengeSettings::NormalStep() {
    const int step = DELTA_UNLOCK_CHALLENGE_NORMAL();
    // PassedRequirementCount divides by this step, so a stored 0 or negative value must not get
    // through.
    return step > 0 ? step : kNormalStep;
}

int ChallengeSettings::HardStep() {
    const int step = DELTA_UNLOCK_CHALLENGE_HARD();
    return step > 0 ? step : kHardStep;
}

int ChallengeSettings::HardBase(int countNormalUnlockHard) {
    // The first count adds nothing: with a base of 20 and a step of 5, counts 0 and 1 give 20 and
    // count 3 gives 20 + 5 * 2 = 30. The 64-bit arithmetic keeps large settings from overflowing
    // before the clamp.
    const std::int64_t count = std::max<std::int64_t>(0, std::int64_t{countNormalUnlockHard} - 1);
    return clampToInt(std::int64_t{LEVEL_UNLOCK_CHALLENGE_NORMAL()} +
                      std::int64_t{NormalStep()} * count);
}

ChallengeRange ChallengeSettings::Range(ModeChallenge mode) {
    if (mode == ModeChallenge::Hard) return {CHALLENGE_HARD_CSV_START(), CHALLENGE_HARD_CSV_END()};
    return {CHALLENGE_NORMAL_CSV_START(), CHALLENGE_NORMAL_CSV_END()};
}

ChallengeData::ChallengeData(platform::KeyValueStore& store, economy::DataManager& data)
    : store(store), data(data), challengeSettings(store) {}

// Each progress object is built on first request with the base and step of that moment and then
// kept. Changing the settings or the hard count later does not rebuild it.
ChallengeProgress& ChallengeData::Progress(ModeChallenge mode) {
    if (mode == ModeChallenge::Hard) {
        if (!hard)
            hard = std::make_unique<ChallengeProgress>(
                store, "HARD", challengeSettings.HardBase(CountNormalUnlockHard()),
                challengeSettings.HardStep());
        return *hard;
    }
    if (!normal)
        normal = std::make_unique<ChallengeProgress>(
            store, "NORMAL", challengeSettings.LEVEL_UNLOCK_CHALLENGE_NORMAL(),
            challengeSettings.NormalStep());
    return *normal;
}

bool ChallengeData::Play(ModeChallenge mode, int level) {
    if (!table) return false;
    const bool built = mode == ModeChallenge::Hard ? table->PlayChallengeHard(level)
                                                   : table->PlayChallengeNormal(level);
    if (!built) {
        // A failed start may leave the mode selected, so its level is cleared before the failure
        // is reported.
        table->GetCurrentMode().ClearLevel();
        sdk::GameLog::Error(std::string(core::nameOf(mode)) + " challenge level " +
                            std::to_string(level) + " could not be started");
    }
    return built;
}

int ChallengeData::PassedRequirementCount(int levelUnlock) {
    const int base = challengeSettings.LEVEL_UNLOCK_CHALLENGE_NORMAL();
    if (base >= levelUnlock) return 0;
    // Counts the requirement levels base, base + step and so on that lie strictly below
    // levelUnlock. With base 20 and step 5, level 20 gives 0, level 21 gives 0 / 5 + 1 = 1 and
    // level 31 gives 10 / 5 + 1 = 3.
    const std::int64_t passed =
        (std::int64_t{levelUnlock} - base - 1) / challengeSettings.NormalStep() + 1;
    return clampToInt(passed);
}

bool ChallengeData::ShowBadge(int levelUnlock) {
    return challengeSettings.LEVEL_CHALLENGE_LAST_NOTI() < PassedRequirementCount(levelUnlock);
}

void ChallengeData::ClearBadge(int levelUnlock) {
    // Storing the present count turns ShowBadge off until levelUnlock passes a further
    // requirement.
    challengeSettings.LEVEL_CHALLENGE_LAST_NOTI(PassedRequirementCount(levelUnlock));
}

int ChallengeData::CountNormalUnlockHard() const {
    return data.COUNT_NORMAL_UNLOCK_HARD();
}

int ChallengeData::Price() const {
    // A negative configured cost counts as free; Reward passes its value on unchanged.
    return std::max(0, data.COST_UNLOCK_LEVEL_CHALLENGE());
}

int ChallengeData::Reward() const {
    return data.REWARD_LEVEL_CHALLENGE();
}

}  // namespace tt::modes
