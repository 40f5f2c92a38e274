/*
 * Reads and writes the game's settings, list settings and power-up counts in the key-value store.
 * Macro tables produce most getters and setters; some keep a copy in memory to spare store reads.
 * The lists are parsed at construction and again when the config signal fires. Power-up changes go
 * through AddBuff and UseBuff, which update the count, raise powerUpsChanged and log the change.
 * The setters call no flush; OnDisable does.
 */
#include "economy/DataManager.h"

#include <algorithm>
#include <limits>

#include "core/ChallengeTexts.h"
#include "economy/IntList.h"
#include "platform/foundation/log/Log.h"
#include "sdk/game/GameSignals.h"

namespace tt::economy {
namespace {

// Changing a key leaves the value saved under the old one unread, and the getter falls back to its
// default.
constexpr std::string_view kShowTops = "showTops";
constexpr std::string_view kLevelUnlock =
    "LEVEL_UNLOCK";  // campaign progress, owned by the campaign
constexpr std::string_view kNumberUndo = "numberUndo";
constexpr std::string_view kNumberHint = "numberHint";
constexpr std::string_view kNumberDrain = "numberDrain";
constexpr std::string_view kNumberAddTube = "numberAddTube";

// Progression targets are win counts and rating levels are level numbers: both start at 1.
constexpr int kMinListValue = 1;

}  // namespace

const std::vector<DataManager::IntSetting>& DataManager::IntSettings() {
    // Built once, on the first call, from the same tables that define the accessors, so a new row
    // shows up in both. Plain rows come first with a last flag of false, cached rows after them
    // with true.
    static const std::vector<IntSetting> settings = {
#define TT_ROW(name, initial, remote) {#name, initial, remote, false},
        TT_DATA_MANAGER_INT_SETTINGS(TT_ROW)
#undef TT_ROW
#define TT_ROW(name, initial) {#name, initial, true, true},
            TT_DATA_MANAGER_CACHED_SETTINGS(TT_ROW)
#undef TT_ROW
    };
    return settings;
}

const std::vector<DataManager::TextSetting>& DataManager::TextSettings() {
    // The row's name serves as text here and as the store key in the accessors, so both stay
    // equal.
    static const std::vector<TextSetting> settings = {
#define TT_ROW(name, initial) {#name, initial},
        TT_DATA_MANAGER_TEXT_SETTINGS(TT_ROW)
#undef TT_ROW
    };
    return settings;
}

DataManager::DataManager(platform::KeyValueStore& kv, sdk::Signal<>* loadConfigSuccess)
    : store(kv) {
    // Parsed before subscribing, so the lists are filled even when no signal is given or it never
    // fires.
    GetListMaxProgressionFromData();
    GetListLevelShowRatePanel();
    if (loadConfigSuccess != nullptr)
        loadConfigSubscription = loadConfigSuccess->Subscribe([this] { InitDataRemote(); });
}

DataManager::~DataManager() = default;

// Plain settings go to the store on every read; they are read when screens open.
#define TT_DEFINE_INT(name, initial, remote)                                                       \
    int DataManager::name() const {                                                                \
        return store.getInt(#name, initial);                                                       \
    }                                                                                              \
    void DataManager::name(int value) {                                                            \
        store.setInt(#name, value);                                                                \
    }
// Each row yields a getter and a setter, with the row's name as the store key; renaming a row
// therefore loses sight of the stored value.
TT_DATA_MANAGER_INT_SETTINGS(TT_DEFINE_INT)
#undef TT_DEFINE_INT

#define TT_DEFINE_CACHED(name, initial)                                                            \
    int DataManager::name() const {                                                                \
        return cachedRead(name##Copy, #name, initial);                                             \
    }                                                                                              \
    void DataManager::name(int value) {                                                            \
        name##Copy = value;                                                                        \
        store.setInt(#name, value);                                                                \
    }
TT_DATA_MANAGER_CACHED_SETTINGS(TT_DEFINE_CACHED)
#undef TT_DEFINE_CACHED

#define TT_DEFINE_TEXT(name, initial)                                                              \
    std::string DataManager::name() const {                                                        \
        return store.getText(#name, initial);                                                      \
    }                                                                                              \
    void DataManager::name(std::string_view value) {                                               \
        store.setText(#name, value);                                                               \
    }
TT_DATA_MANAGER_TEXT_SETTINGS(TT_DEFINE_TEXT)
#undef TT_DEFINE_TEXT

#define TT_DEFINE_COUNTER(name, key)                                                               \
    int DataManager::name() const {                                                                \
        return counterRead(name##Copy, key, 0);                                                    \
    }                                                                                              \
    void DataManager::name(int value) {                                                            \
        counterWrite(name##Copy, key, value);                                                      \
    }
TT_DATA_MANAGER_COUNTERS(TT_DEFINE_COUNTER)
#undef TT_DEFINE_COUNTER

// A copy of 0 or less is not trusted: such a value is read from the store again each time.
int DataManager::cachedRead(int& copy, std::string_view key, int initial) const {
    if (copy > 0) return copy;
    // The copy hides later store writes made past the setters for as long as it is above 0.
    copy = store.getInt(key, initial);
    return copy;
}

int DataManager::counterRead(int& copy, std::string_view key, int initial) const {
    // 0 is a valid count and is served from the copy, unlike in cachedRead; only a negative copy
    // leads to the store.
    if (copy >= 0) return copy;
    copy = store.getInt(key, initial);
    return copy;
}

void DataManager::counterWrite(int& copy, std::string_view key, int value) {
    // Copy and store change together; with the store alone, the next read would return the old
    // count.
    copy = value;
    store.setInt(key, value);
}

float DataManager::showTops() const {
    return store.getFloat(kShowTops, 1.0f);
}
void DataManager::showTops(float value) {
    store.setFloat(kShowTops, value);
}

void DataManager::InitDataRemote() {
    // The parsed lists are not tied to their settings: a changed text counts only after this runs.
    GetListMaxProgressionFromData();
    GetListLevelShowRatePanel();
}

void DataManager::GetListMaxProgressionFromData() {
    maxProgressionChest = parseIntList(REMOVE_LIST_MAX_PROGRESSION_CHESS(), "8,10", kMinListValue,
                                       "REMOVE_LIST_MAX_PROGRESSION_CHESS");
    maxProgressionCard = parseIntList(REMOVE_LIST_MAX_PROGRESSION_CARD(), "3,4", kMinListValue,
                                      "REMOVE_LIST_MAX_PROGRESSION_CARD");
}

void DataManager::GetListLevelShowRatePanel() {
    levelShowRatePanel = parseIntList(REMOVE_LEVEL_SHOW_RATE_PANEL(), "5,20,60,100", kMinListValue,
                                      "REMOVE_LEVEL_SHOW_RATE_PANEL");
}

int DataManager::GetLevelChallengeCsv(int level, int start, int end) {
    // Stops the build when this class's limits and the core's differ.
    static_assert(MAX_CSV_LEVEL_CHALLENGE == core::kMaxChallengeText &&
                  LOOP_CSV_LEVEL_CHALLENGE == core::kChallengeTextLoop);
    return core::ChallengeTextNumber(level, start, end);
}

int DataManager::levelPlay() const {
    int level = currentModeLevel ? currentModeLevel() : 0;
    // A level above 0 from the current mode wins: 12 gives 12. With no function set, or a result
    // of 0, the stored campaign level is used, or 1 if there is none.
    if (level > 0) return level;
    return store.getInt(kLevelUnlock, 1);
}

// ---- power-up inventory

int DataManager::numberUndo() const {
    // The starting count comes from another setting. Once read it is kept as the copy, so changing
    // that default later does not alter this object's count. The other three power-ups work the
    // same way.
    return counterRead(numberUndoCopy, kNumberUndo, NUMBER_UNDO_DEFAULT());
}
void DataManager::numberUndo(int value) {
    counterWrite(numberUndoCopy, kNumberUndo, value);
}
int DataManager::numberHint() const {
    return counterRead(numberHintCopy, kNumberHint, NUMBER_HINT_DEFAULT());
}
void DataManager::numberHint(int value) {
    counterWrite(numberHintCopy, kNumberHint, value);
}
int DataManager::numberDrain() const {
    return counterRead(numberDrainCopy, kNumberDrain, NUMBER_DRAIN_DEFAULT());
}
void DataManager::numberDrain(int value) {
    counterWrite(numberDrainCopy, kNumberDrain, value);
}
int DataManager::numberAddTube() const {
    return counterRead(numberAddTubeCopy, kNumberAddTube, NUMBER_ADD_TUBE_DEFAULT());
}
void DataManager::numberAddTube(int value) {
    counterWrite(numberAddTubeCopy, kNumberAddTube, value);
}

int DataManager::GetNumberBuff(TypeBuff type) const {
    switch (type) {
    case TypeBuff::Undo:
        return numberUndo();
    case TypeBuff::Hint:
        return numberHint();
    case TypeBuff::Drain:
        return numberDrain();
    case TypeBuff::AddTube:
        return numberAddTube();
    case TypeBuff::None:
        break;
    }
    return 0;
}

// Only sets the count: the range is not checked, and no signal or log follows. AddBuff and UseBuff
// add those.
void DataManager::SetNumberBuff(TypeBuff type, int value) {
    switch (type) {
    case TypeBuff::Undo:
        numberUndo(value);
        break;
    case TypeBuff::Hint:
        numberHint(value);
        break;
    case TypeBuff::Drain:
        numberDrain(value);
        break;
    case TypeBuff::AddTube:
        numberAddTube(value);
        break;
    case TypeBuff::None:
        break;
    }
}

// How often each power-up was used; UseBuff raises it, and new stock from AddBuff does not change
// it.
int DataManager::GetCountUseBuff(TypeBuff type) const {
    switch (type) {
    case TypeBuff::Undo:
        return countUseUndo();
    case TypeBuff::Hint:
        return countUseHint();
    case TypeBuff::Drain:
        return countUseDrain();
    case TypeBuff::AddTube:
        return countUseAddTube();
    case TypeBuff::None:
        break;
    }
    return 0;
}

// A negative amount is refused with a log line; 0 changes and logs nothing.
static bool acceptableBuffAmount(TypeBuff type, int amount) {
    if (amount >= 0) return amount > 0;
    platform::log().warn("Inventory: refused {} of {}", amount, nameOf(type));
    return false;
}

void DataManager::AddBuff(TypeBuff typebuff, int numberBuff, EarnSourceFrom earnSourceFrom) {
    if (!acceptableBuffAmount(typebuff, numberBuff)) return;
    int before = 0;
    // For None these values stay: nothing is stored, yet the signal fires and an amount of 3 is
    // logged as 0 to 3.
    int after = numberBuff;
    if (typebuff != TypeBuff::None) {
        before = GetNumberBuff(typebuff);
        // Stops at the int limit: with 32-bit ints, 2147483640 plus 10 becomes 2147483647, and the
        // log shows 7 added.
        after = before > std::numeric_limits<int>::max() - numberBuff
                    ? std::numeric_limits<int>::max()
                    : before + numberBuff;
        SetNumberBuff(typebuff, after);
    }
    // Fired after the count is set, so a listener that reads it gets the new value.
    sdk::GameSignals::powerUpsChanged().Invoke();
    logResource(nameOf(earnSourceFrom), nameOf(typebuff), after - before, before, after);
}

void DataManager::CallClaimBuff(TypeBuff typeBuff, int numberBuff, Position3 posStart,
                                EarnSourceFrom earnSourceFrom) {
    // Checked before the effect, so a refused or zero amount shows no badge.
    if (!acceptableBuffAmount(typeBuff, numberBuff)) return;
    // The badge only shows the grant: the count is added here, once.
    if (claimEffects != nullptr) claimEffects->PlayBuffClaim(typeBuff, numberBuff, posStart);
    AddBuff(typeBuff, numberBuff, earnSourceFrom);
}

bool DataManager::UseBuff(TypeBuff type) {
    if (type == TypeBuff::None) return false;
    int count = GetNumberBuff(type);
    if (count <= 0) return false;
    int now = count - 1;
    SetNumberBuff(type, now);
    // With 3 in stock and 7 earlier uses, the stock becomes 2 and the use count 8.
    switch (type) {
    case TypeBuff::Undo:
        countUseUndo(countUseUndo() + 1);
        break;
    case TypeBuff::Hint:
        countUseHint(countUseHint() + 1);
        break;
    case TypeBuff::Drain:
        countUseDrain(countUseDrain() + 1);
        break;
    case TypeBuff::AddTube:
        countUseAddTube(countUseAddTube() + 1);
        break;
    case TypeBuff::None:
        break;
    }
    // Both counters are updated by now, so listeners see the stock and the use count agree.
    sdk::GameSignals::powerUpsChanged().Invoke();
    // now + 1 is the count before the use: 3 to 2 is logged as -1, 3, 2.
    logResource(nameOf(EarnSourceFrom::InGameplay), nameOf(type), -1, now + 1, now);
    return true;
}

// Matches the exact text, case included: "AddTube" and "Addtube" pass, but "addtube" gives None.
TypeResource DataManager::GetTypeResourceByString(std::string_view data) {
    if (data == "Undo") return TypeResource::Undo;
    if (data == "Hint") return TypeResource::Hint;
    if (data == "Drain") return TypeResource::Drain;
    if (data == "AddTube" || data == "Addtube") return TypeResource::AddTube;
    if (data == "Coin") return TypeResource::Coin;
    return TypeResource::None;
}

TypeBuff DataManager::GetTypeBuffByTypeResource(TypeResource data) {
    switch (data) {
    case TypeResource::Undo:
        return TypeBuff::Undo;
    case TypeResource::Hint:
        return TypeBuff::Hint;
    case TypeResource::Drain:
        return TypeBuff::Drain;
    case TypeResource::AddTube:
        return TypeBuff::AddTube;
    // Coin ends here too, since it is no power-up; passing the None on to AddBuff would log but
    // store no count.
    default:
        return TypeBuff::None;
    }
}

void DataManager::logResource(std::string_view flow, std::string_view item, int amount, int before,
                              int after) const {
    // Without a sink the record is not built. The views are copied into strings, so the record
    // does not point at the caller's text.
    if (resourceLog) resourceLog({std::string(flow), std::string(item), amount, before, after});
}

void DataManager::OnDisable() {
    store.flush();
}

}  // namespace tt::economy
