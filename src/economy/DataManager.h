#pragma once

// The game's long-lived data holder: the tunable settings (each one a store key spelled like
// the property), the parsed list settings, the run-time flags shared by the screens, and the
// power-up inventory. One instance, made by the app at start-up; tests make fresh ones.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ClaimEffects.h"
#include "economy/EconomyTypes.h"
#include "economy/ResourceLog.h"
#include "economy/RewardTables.h"
#include "platform/foundation/resources/ResourcePath.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/game/Signal.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::platform {
class LinkOpener;
class Resources;
}  // namespace tt::platform

namespace tt::economy {

// Integer settings read straight from the store: name (= key), built-in value, written by the
// remote configuration.
#define TT_DATA_MANAGER_INT_SETTINGS(X)                                                            \
    X(NUMBER_UNDO_DEFAULT, 5, true)                                                                \
    X(NUMBER_HINT_DEFAULT, 4, true)                                                                \
    X(NUMBER_DRAIN_DEFAULT, 2, true)                                                               \
    X(NUMBER_ADD_TUBE_DEFAULT, 2, true)                                                            \
    X(LEVEL_SHOW_POWERUP, 5, true)                                                                 \
    X(LEVEL_TUT_HINT, 5, false)                                                                    \
    X(LEVEL_TUT_ADD_TUBE, 8, false)                                                                \
    X(REMOVE_NUMBER_RESTART_GAME_SHOW_BTN_SKIP, 3, true)                                           \
    X(REMOVE_NUMBER_UNDO_IN_GET_ITEM_PANEL, 8, true)                                               \
    X(REMOVE_NUMBER_HINT_IN_GET_ITEM_PANEL, 5, true)                                               \
    X(REMOVE_NUMBER_DRAIN_IN_GET_ITEM_PANEL, 2, true)                                              \
    X(REMOVE_NUMBER_ADDTUBE_IN_GET_ITEM_PANEL, 1, true)                                            \
    X(REMOVE_COIN_BUY_ITEM_IN_GET_ITEM_PANEL, 200, true)                                           \
    X(LEVEL_SHOW_GIFT_BOX, 6, true)                                                                \
    X(DELTA_LEVEL_SHOW_GIFT_BOX, 3, true)                                                          \
    X(TIME_DELAY_SHOW_GIFT_BOX, 15, true)                                                          \
    X(TIME_SHOW_GIFT_BOX, 30, true)                                                                \
    X(COIN_VICTORY, 0, true)                                                                       \
    X(X_COIN, 3, true)                                                                             \
    X(REMOVE_MIN_COIN_IN_REWARD_CARD, 100, true)                                                   \
    X(REMOVE_MAX_COIN_IN_REWARD_CARD, 110, true)                                                   \
    X(REMOVE_STEP_COIN_IN_REWARD_CARD, 5, true)                                                    \
    X(REMOVE_LEVEL_SHOW_CHEST_CARD_WIN, 3, true)                                                   \
    X(REMOVE_LEVEL_SHOW_X2_REWARD, 5, true)                                                        \
    X(REMOVE_SHOW_SPIN_PANEL_IF_HAVE_FREE_SPIN, 1, true)                                           \
    X(SHOW_LEVEL_BUTTON_PLAY, 0, true)                                                             \
    X(LEVEL_UNLOCK_DAILY_CHALLENGE, 12, true)                                                      \
    X(VIDEO_PLAY_DAILY_CHALLENGE_MISS, 0, true)                                                    \
    X(LEVEL_CHECK_INTERNET_WIN, 1000000, true)                                                     \
    X(USE_CARD_LEGACY, 0, true)                                                                    \
    X(CSV_UNLOCK_ID, 0, true)                                                                      \
    X(CSV_CHEST_WIN_ID, 0, true)                                                                   \
    X(VIDEO_GET_SKIN, 1, true)                                                                     \
    X(LEVEL_UNLOCK_SKIN_FREE, 0, true)                                                             \
    X(LEVEL_UNLOCK_THEME_FREE, 0, true)                                                            \
    X(REMOVE_AB_TEST_BG_DEFAULT, 0, true)

// The challenge settings, which keep an in-memory copy (starting at -1, "not read yet").
#define TT_DATA_MANAGER_CACHED_SETTINGS(X)                                                         \
    X(COST_UNLOCK_LEVEL_CHALLENGE, 50)                                                             \
    X(REWARD_LEVEL_CHALLENGE, 100)                                                                 \
    X(TIME_MODE_CHALLENGE, 300)                                                                    \
    X(TIME_BONUS_CHALLENGE, 3)                                                                     \
    X(COUNT_NORMAL_UNLOCK_HARD, 12)                                                                \
    X(STEP_SHOW_UNLOCK_CHALLENGE, 20)

// Comma-separated list settings, stored as text.
#define TT_DATA_MANAGER_TEXT_SETTINGS(X)                                                           \
    X(REMOVE_LIST_MAX_PROGRESSION_CHESS, "8,10")                                                   \
    X(REMOVE_LIST_MAX_PROGRESSION_CARD, "3,4")                                                     \
    X(REMOVE_LEVEL_SHOW_RATE_PANEL, "5,20,60,100")                                                 \
    X(REMOVE_LIST_NUMBER_COIN_REWARD_SPIN, "10,20,50,100,150,200,250,500")

// Power-up counts and counters, each with an in-memory copy starting at -1.
#define TT_DATA_MANAGER_COUNTERS(X)                                                                \
    X(countUseUndo, "countUseUndo")                                                                \
    X(countUseHint, "countUseHint")                                                                \
    X(countUseDrain, "countUseDrain")                                                              \
    X(countUseAddTube, "countUseAddTube")                                                          \
    X(countOpenRewardCard, "countOpenRewardCard")                                                  \
    X(countOpenRewardChest, "countOpenRewardChest")

// The progression counters, read and written straight through the store: property, key.
#define TT_DATA_MANAGER_PROGRESSION_KEYS(X)                                                        \
    X(numberProcessChestWin, "numberProcessChestWin")                                              \
    X(numberCardWin, "JIG_SAW")                                                                    \
    X(currentIndexListMaxProgressionChest, "currentIndexListMaxProgressionChest")                  \
    X(currentIndexListMaxProgressionCard, "currentIndexListMaxProgressionCard")                    \
    X(numberGiftBoxOpen, "numberGiftBoxOpen")

// What the progression rewards reach outside the economy; each piece may be missing (tests,
// tools), and the operation that needs it then does nothing.
struct ProgressionHooks {
    const platform::Resources* resources = nullptr;  // the reward tables
    std::function<bool()> networkReachable;          // unset: online
    std::function<void()> openRatePanel;
    // Called just before the store page opens: the return to the game is not a fresh start
    // for the app-open ad.
    std::function<void()> markPauseByStoreLink;
    platform::LinkOpener* links = nullptr;
};

class DataManager : public sdk::SingletonDontDestroy<DataManager> {
public:
    static constexpr int MAX_CSV_LEVEL_CHALLENGE = 443;
    static constexpr int LOOP_CSV_LEVEL_CHALLENGE = 50;

    struct IntSetting {
        std::string_view key;
        int initial;
        bool remote;
        bool cached;
    };
    struct TextSetting {
        std::string_view key;
        std::string_view initial;
    };
    // Every setting with its built-in value, in table order (for the remote configuration and tools).
    static const std::vector<IntSetting>& IntSettings();
    static const std::vector<TextSetting>& TextSettings();

    // Builds the parsed lists and, when given, listens to the remote-configuration loaded event.
    explicit DataManager(platform::KeyValueStore& store,
                         sdk::Signal<>* loadConfigSuccess = nullptr);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Settings: read returns the stored value or the built-in one; write stores it.
#define TT_DECLARE_INT(name, initial, remote)                                                      \
    int name() const;                                                                              \
    void name(int value);
    TT_DATA_MANAGER_INT_SETTINGS(TT_DECLARE_INT)
#undef TT_DECLARE_INT
#define TT_DECLARE_CACHED(name, initial)                                                           \
    int name() const;                                                                              \
    void name(int value);
    TT_DATA_MANAGER_CACHED_SETTINGS(TT_DECLARE_CACHED)
#undef TT_DECLARE_CACHED
#define TT_DECLARE_TEXT(name, initial)                                                             \
    std::string name() const;                                                                      \
    void name(std::string_view value);
    TT_DATA_MANAGER_TEXT_SETTINGS(TT_DECLARE_TEXT)
#undef TT_DECLARE_TEXT

    // The tube-tops switch, 0 or 1; eventChangeShowTop is raised by the settings screen.
    float showTops() const;
    void showTops(float value);
    sdk::Signal<> eventChangeShowTop;

    // Parsed list settings, rebuilt at creation and on every remote load.
    const std::vector<int>& listMaxProgressionChest() const {
        return maxProgressionChest;
    }
    const std::vector<int>& listMaxProgressionCard() const {
        return maxProgressionCard;
    }
    const std::vector<int>& listLevelShowRatePanel() const {
        return levelShowRatePanel;
    }
    void InitDataRemote();
    void GetListMaxProgressionFromData();
    void GetListLevelShowRatePanel();

    // The challenge level file for challenge level `level` of a mode whose files run start..end.
    static int GetLevelChallengeCsv(int level, int start, int end);

    // Run-time values, reset at each launch.
    int numberRestartCache = 0;
    bool isPlayLastLevelUnlock = false;
    bool isWatchTutorial = false;

    // The level of the current game mode, or the highest unlocked campaign level when that is
    // 0 or less (or no mode is wired yet).
    int levelPlay() const;
    void setCurrentModeLevel(std::function<int()> source) {
        currentModeLevel = std::move(source);
    }

    // Power-up inventory: counts default to the NUMBER_*_DEFAULT setting at their first read.
    int numberUndo() const;
    void numberUndo(int value);
    int numberHint() const;
    void numberHint(int value);
    int numberDrain() const;
    void numberDrain(int value);
    int numberAddTube() const;
    void numberAddTube(int value);
#define TT_DECLARE_COUNTER(name, key)                                                              \
    int name() const;                                                                              \
    void name(int value);
    TT_DATA_MANAGER_COUNTERS(TT_DECLARE_COUNTER)
#undef TT_DECLARE_COUNTER

    // Count of a power-up by kind (0 for None); writing None does nothing.
    int GetNumberBuff(TypeBuff type) const;
    void SetNumberBuff(TypeBuff type, int value);
    int GetCountUseBuff(TypeBuff type) const;

    // Adds to a count, raises powerUpsChanged and logs "LogResource".
    void AddBuff(TypeBuff typebuff, int numberBuff, EarnSourceFrom earnSourceFrom);
    // The grant of every power-up reward: plays the claim badge and adds at once.
    void CallClaimBuff(TypeBuff typeBuff, int numberBuff, Position3 posStart,
                       EarnSourceFrom earnSourceFrom);
    // Spends one power-up after it has taken effect: count - 1, its use counter + 1, logged as
    // "InGameplay". False (nothing changed) when none is owned: the screen offers more instead.
    bool UseBuff(TypeBuff type);

    static TypeResource GetTypeResourceByString(std::string_view data);
    static TypeBuff GetTypeBuffByTypeResource(TypeResource data);

    void setResourceLog(ResourceLog sink) {
        resourceLog = std::move(sink);
    }
    void setClaimEffects(ClaimEffects* effects) {
        claimEffects = effects;
    }

    // At app shutdown: flushes the store.
    void OnDisable();

    // ---- progression rewards: chest and card bars, reward tables, gift box, unlocks, rating

#define TT_DECLARE_PROGRESSION(name, key)                                                          \
    int name() const;                                                                              \
    void name(int value);
    TT_DATA_MANAGER_PROGRESSION_KEYS(TT_DECLARE_PROGRESSION)
#undef TT_DECLARE_PROGRESSION

    void SetProgressionHooks(ProgressionHooks hooks);
    bool isCardLegacy() const { return USE_CARD_LEGACY() == 1; }
    // The campaign progress "LEVEL_UNLOCK" (at least 1).
    int levelUnlock() const;

    // Bar targets: the list entry at the stored index (clamped into the list), and the step to
    // the next entry, which stops at the last.
    int GetCurrentMaxProgressionChest() const;
    int GetCurrentMaxProgressionCard() const;
    void AddIndexMaxProgressionChest();
    void AddIndexMaxProgressionCard();
    // Fills a bar to one short of its target, so the next counted win opens it.
    void FaceChestProgress();
    void FaceCardProgress();

    // The tables, read on first use and kept for the run. The chest table follows card or level
    // mode as USE_CARD_LEGACY is at that first read.
    const std::vector<DataGiftBox>& dataRewardChests() const;
    const std::vector<DataGiftBox>& dataGiftBoxs() const;
    const LevelUnlockMap& levelSkinUnlock() const;
    const LevelUnlockMap& levelThemeUnlock() const;
    // A box table: "{path} {id}" when id > 0 and it holds a box, else the plain file.
    std::vector<DataGiftBox> LoadCSVDataGiftBoxPath(const platform::ResourcePath& pathDefault,
                                                    int id) const;
    void LoadCSVDataUnlockProgress() const;

    // The chest to open now (cycling through the table by countOpenRewardChest); nullopt when
    // the table is empty, and then no chest opens.
    std::optional<DataGiftBox> GetCurrentIndexRewardChest() const;

    // Gift box of the gameplay screen: whether level L offers one, and the box it would pay
    // (cycling by numberGiftBoxOpen; nullopt when there is no gift box at all).
    bool IsShowGiftBox(int level) const;
    std::optional<DataGiftBox> GetGiftBoxToOpen() const;

    UnlockStep GetDataUnlockSkinByLevel(int level) const;
    UnlockStep GetDataUnlockThemeByLevel(int level) const;
    bool IsUnlockSkinFreeByLevel(int level) const;
    bool IsUnlockThemeFreeByLevel(int level) const;
    bool IsUnlockSkinFreeByLevelMax() const { return IsUnlockSkinFreeByLevel(levelUnlock()); }
    bool IsUnlockThemeFreeByLevelMax() const { return IsUnlockThemeFreeByLevel(levelUnlock()); }
    // The catalogue tells which items are owned (set by Skin_Theme_Data).
    void setOwnChecks(std::function<bool(int)> skin, std::function<bool(int)> theme) {
        ownSkin = std::move(skin);
        ownTheme = std::move(theme);
    }

    // A win past LEVEL_CHECK_INTERNET_WIN while the device is offline.
    bool IsOffLineWin() const;
    // Opens the rating panel when `level` is one of the rating levels.
    void ShowRatePanel(int level);
    // The app's store page through the link hook; false when there is none or it was refused.
    bool GoToStore();

private:
    int cachedRead(int& copy, std::string_view key, int initial) const;
    int counterRead(int& copy, std::string_view key, int initial) const;
    void counterWrite(int& copy, std::string_view key, int value);
    int* buffCopy(TypeBuff type) const;
    void logResource(std::string_view flow, std::string_view item, int amount, int before,
                     int after) const;

    platform::KeyValueStore& store;
    sdk::SignalSubscription<> loadConfigSubscription;
    std::function<int()> currentModeLevel;
    ResourceLog resourceLog;
    ClaimEffects* claimEffects = nullptr;
    ProgressionHooks progression;
    std::function<bool(int)> ownSkin, ownTheme;
    mutable std::optional<std::vector<DataGiftBox>> rewardChests, giftBoxes;
    mutable std::optional<UnlockProgressTables> unlockTables;

    std::vector<int> maxProgressionChest;
    std::vector<int> maxProgressionCard;
    std::vector<int> levelShowRatePanel;

    // In-memory copies; -1 means the store has not been read yet.
#define TT_DECLARE_COPY(name, initial) mutable int name##Copy = -1;
    TT_DATA_MANAGER_CACHED_SETTINGS(TT_DECLARE_COPY)
#undef TT_DECLARE_COPY
    mutable int numberUndoCopy = -1;
    mutable int numberHintCopy = -1;
    mutable int numberDrainCopy = -1;
    mutable int numberAddTubeCopy = -1;
#define TT_DECLARE_COUNTER_COPY(name, key) mutable int name##Copy = -1;
    TT_DATA_MANAGER_COUNTERS(TT_DECLARE_COUNTER_COPY)
#undef TT_DECLARE_COUNTER_COPY
};

}  // namespace tt::economy
