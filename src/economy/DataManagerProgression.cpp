// The DataManager's progression rewards: bar targets, reward tables, gift box, unlock
// queries, offline wins, rating and the store page.
#include <algorithm>

#include "economy/DataManager.h"
#include "platform/foundation/links/LinkOpener.h"
#include "platform/foundation/links/StorePage.h"
#include "platform/foundation/resources/Resources.h"
#include "sdk/game/GameLog.h"

namespace tt::economy {
namespace {

// The getters here combine settings and counters held in the store with tables parsed from
// resource files. A bar's target is a list entry picked by a stored index, and a reward box is a
// table row picked by a stored count, so the store alone decides where the player stands. Tables
// load on first request and stay in mutable members, which lets const getters fill them. The
// getters never advance a counter; that takes a separate write.
constexpr std::string_view kCampaignProgressKey = "LEVEL_UNLOCK";

// A stored index edited out of range still points into the list.
int clampIndex(int index, std::size_t size) {
    return std::clamp(index, 0, static_cast<int>(size) - 1);
}

// n mod size for a stored count that may have been edited below 0.
std::size_t cycleIndex(int count, std::size_t size) {
    // The caller must rule out an empty table first, since n is the divisor. C++ keeps the sign of
    // count in the remainder, so n is added and the remainder taken again: with 4 boxes, count 5
    // gives 1, and count -1 gives -1, then 3.
    const int n = static_cast<int>(size);
    return static_cast<std::size_t>(((count % n) + n) % n);
}

}  // namespace

// These counters have no in-memory copy: each read goes to the store and gives 0 for an absent
// key. The key can differ from the property, as numberCardWin is kept under "JIG_SAW"; changing a
// key would orphan saved progress.
#define TT_DEFINE_PROGRESSION(name, key)                                                           \
    int DataManager::name() const {                                                                \
        return store.getInt(key, 0);                                                               \
    }                                                                                              \
    void DataManager::name(int value) {                                                            \
        store.setInt(key, value);                                                                  \
    }
TT_DATA_MANAGER_PROGRESSION_KEYS(TT_DEFINE_PROGRESSION)
#undef TT_DEFINE_PROGRESSION

void DataManager::SetProgressionHooks(ProgressionHooks hooks) {
    // Replaces the whole set, so a piece left out becomes unset again. Tables already loaded are
    // kept, so the hooks must be in place before the first table read. The resources and links
    // pointers are borrowed and must outlive their use here.
    progression = std::move(hooks);
}

int DataManager::levelUnlock() const {
    // An absent, zero or negative stored value reads as level 1.
    return std::max(1, store.getInt(kCampaignProgressKey, 1));
}

int DataManager::GetCurrentMaxProgressionChest() const {
    return maxProgressionChest[clampIndex(currentIndexListMaxProgressionChest(),
                                          maxProgressionChest.size())];
}

int DataManager::GetCurrentMaxProgressionCard() const {
    return maxProgressionCard[clampIndex(currentIndexListMaxProgressionCard(),
                                         maxProgressionCard.size())];
}

void DataManager::AddIndexMaxProgressionChest() {
    const int last = static_cast<int>(maxProgressionChest.size()) - 1;
    // The stored index is clamped before the step, so a bad value is repaired on the way: with the
    // list 8,10, index -7 becomes 0 and then 1, while index 1 stays at 1.
    currentIndexListMaxProgressionChest(
        std::min(clampIndex(currentIndexListMaxProgressionChest(), maxProgressionChest.size()) + 1,
                 last));
}

void DataManager::AddIndexMaxProgressionCard() {
    const int last = static_cast<int>(maxProgressionCard.size()) - 1;
    currentIndexListMaxProgressionCard(
        std::min(clampIndex(currentIndexListMaxProgressionCard(), maxProgressionCard.size()) + 1,
                 last));
}

void DataManager::FaceChestProgress() {
    // With a target of 8 this stores 7, overwriting whatever progress the bar had.
    numberProcessChestWin(GetCurrentMaxProgressionChest() - 1);
}

void DataManager::FaceCardProgress() {
    numberCardWin(GetCurrentMaxProgressionCard() - 1);
}

std::vector<DataGiftBox> DataManager::LoadCSVDataGiftBoxPath(
    const platform::ResourcePath& pathDefault, int id) const {
    if (progression.resources == nullptr) return {};
    const platform::Resources& resources = *progression.resources;
    if (id > 0) {
        // For id 2 the name is the plain path followed by " 2". A variant that is absent falls
        // through silently; one that yields no box is logged first.
        const platform::ResourcePath variant = pathDefault + " " + id;
        if (auto text = resources.text(variant)) {
            auto boxes = ParseRewardBoxes(*text, variant.str());
            if (!boxes.empty()) return boxes;
            sdk::GameLog::Error(variant.str() + ": no box; the plain table is used");
        }
    }
    auto text = resources.text(pathDefault);
    auto boxes = text ? ParseRewardBoxes(*text, pathDefault.str()) : std::vector<DataGiftBox>{};
    if (boxes.empty()) sdk::GameLog::Error(pathDefault.str() + ": no box to give");
    return boxes;
}

const std::vector<DataGiftBox>& DataManager::dataRewardChests() const {
    if (!rewardChests) {
        // An empty result also fills the optional, so a failed load is not retried. Card mode
        // passes id 0 and so ignores CSV_CHEST_WIN_ID.
        rewardChests = isCardLegacy()
                           ? LoadCSVDataGiftBoxPath(platform::ResourcePath("CSV/DataRewardChestLegacy"), 0)
                           : LoadCSVDataGiftBoxPath(platform::ResourcePath("CSV/DataRewardChestWin"),
                                                    CSV_CHEST_WIN_ID());
    }
    return *rewardChests;
}

const std::vector<DataGiftBox>& DataManager::dataGiftBoxs() const {
    if (!giftBoxes)
        giftBoxes = LoadCSVDataGiftBoxPath(platform::ResourcePath("CSV/DataRewardChestGamePlay"), 0);
    return *giftBoxes;
}

void DataManager::LoadCSVDataUnlockProgress() const {
    // Filled before any early return, because the two accessors dereference it right after this
    // call. Calling this again destroys the old maps, along with references handed out earlier.
    unlockTables.emplace();
    if (progression.resources == nullptr) return;
    const platform::ResourcePath plain("CSV/UnlockProgress");
    std::optional<std::string> text;
    if (const int id = CSV_UNLOCK_ID(); id > 0) text = progression.resources->text(plain + " " + id);
    // Only an absent variant falls back to the plain table; a variant that exists is used whatever
    // it parses to.
    if (!text) text = progression.resources->text(plain);
    if (!text) {
        sdk::GameLog::Error("CSV/UnlockProgress: missing; nothing unlocks by level");
        return;
    }
    *unlockTables = ParseUnlockProgress(*text);
}

const LevelUnlockMap& DataManager::levelSkinUnlock() const {
    if (!unlockTables) LoadCSVDataUnlockProgress();
    return unlockTables->skins;
}

const LevelUnlockMap& DataManager::levelThemeUnlock() const {
    if (!unlockTables) LoadCSVDataUnlockProgress();
    return unlockTables->themes;
}

std::optional<DataGiftBox> DataManager::GetCurrentIndexRewardChest() const {
    const int count = countOpenRewardChest();
    sdk::GameLog::Debug("countOpenRewardChest " + std::to_string(count));
    const auto& chests = dataRewardChests();
    if (chests.empty()) return std::nullopt;
    return chests[cycleIndex(count, chests.size())];
}

bool DataManager::IsShowGiftBox(int level) const {
    const int first = LEVEL_SHOW_GIFT_BOX();
    // A delta of 0 or less means a single offer, at the first level, and keeps 0 out of the modulo
    // below. With first 6 and delta 3, levels 6, 9 and 12 offer a box; level 8 leaves remainder 2
    // and does not.
    const int delta = std::max(0, DELTA_LEVEL_SHOW_GIFT_BOX());
    if (level < first) return false;
    if (delta == 0) return level == first;
    return (level - first) % delta == 0;
}

std::optional<DataGiftBox> DataManager::GetGiftBoxToOpen() const {
    const auto& boxes = dataGiftBoxs();
    if (boxes.empty()) return std::nullopt;
    // Repeated calls give the same box until numberGiftBoxOpen is written.
    return boxes[cycleIndex(numberGiftBoxOpen(), boxes.size())];
}

UnlockStep DataManager::GetDataUnlockSkinByLevel(int level) const {
    return GetDataUnlockByLevel(levelSkinUnlock(), level, ownSkin);
}

UnlockStep DataManager::GetDataUnlockThemeByLevel(int level) const {
    return GetDataUnlockByLevel(levelThemeUnlock(), level, ownTheme);
}

bool DataManager::IsUnlockSkinFreeByLevel(int level) const {
    // VIDEO_GET_SKIN at 0 frees every level; otherwise levels up to and including the threshold
    // are free. The built-in values 1 and 0 free no level from 1 up.
    return VIDEO_GET_SKIN() == 0 || LEVEL_UNLOCK_SKIN_FREE() >= level;
}

bool DataManager::IsUnlockThemeFreeByLevel(int level) const {
    return VIDEO_GET_SKIN() == 0 || LEVEL_UNLOCK_THEME_FREE() >= level;
}

bool DataManager::IsOffLineWin() const {
    // The campaign level must be strictly above the setting, and the network is queried only then.
    if (LEVEL_CHECK_INTERNET_WIN() >= levelUnlock()) return false;
    return progression.networkReachable && !progression.networkReachable();
}

void DataManager::ShowRatePanel(int level) {
    const auto& levels = listLevelShowRatePanel();
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return;
    if (progression.openRatePanel) progression.openRatePanel();
}

bool DataManager::GoToStore() {
    // Runs before OpenURL so that the mark is already set when the store page takes over from the
    // game.
    if (progression.markPauseByStoreLink) progression.markPauseByStoreLink();
    if (progression.links == nullptr) return false;
    return progression.links->OpenURL(platform::StorePageUrl(store));
}

}  // namespace tt::economy
