/*
 * Keeps track of which skins and themes the player owns, has unlocked and uses, and finds their
 * catalogue entries and pictures. The public methods are thin pairs that pass a Kind, skins() or
 * themes(), to one shared private routine, so a rule changed there changes for both. Ownership
 * lives in the key-value store as id lists; the level rules come from the DataManager and are
 * worked out on each question. Both of those and the resources are held by reference and must
 * outlive this object.
 */
#include "economy/Skin_Theme_Data.h"

#include "economy/DataManager.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/game/GameLog.h"
#include "sdk/game/GameSignals.h"

namespace tt::economy {

using platform::ResourcePath;

// Everything in which skins and themes differ for the shared routines: three store keys, the table
// path, and two DataManager members giving the unlock levels and the free rule. They are pointers
// to members because the Kind objects are static and belong to no DataManager.
struct Skin_Theme_Data::Kind {
    std::string_view ownKey, unlockKey, currentKey;
    ResourcePath table;
    const LevelUnlockMap& (DataManager::*levels)() const;
    bool (DataManager::*free)(int) const;
};

const Skin_Theme_Data::Kind& Skin_Theme_Data::skins() {
    static const Kind kind{kSkinOwnKey,
                           kSkinUnlockKey,
                           kCurrentSkinKey,
                           ResourcePath("CSV/DataSkinTube"),
                           &DataManager::levelSkinUnlock,
                           &DataManager::IsUnlockSkinFreeByLevel};
    return kind;
}

const Skin_Theme_Data::Kind& Skin_Theme_Data::themes() {
    static const Kind kind{kThemeOwnKey,
                           kThemeUnlockKey,
                           kCurrentThemeKey,
                           ResourcePath("CSV/DataThemeUI"),
                           &DataManager::levelThemeUnlock,
                           &DataManager::IsUnlockThemeFreeByLevel};
    return kind;
}

Skin_Theme_Data::Skin_Theme_Data(platform::KeyValueStore& kv, DataManager& dataManager,
                                 const platform::Resources& files)
    : store(kv), data(dataManager), resources(files) {
    LoadCSVDataSkinTube();
    LoadCSVDataTheme();
    ClaimSkinTube(1, true);
    ClaimThemeByID(1, true);
    // These checks look just at the stored own lists, without the free rules that own() adds. They
    // capture this, so the destructor has to take them back.
    data.setOwnChecks([this](int id) { return CheckOwnSkinKeyTube(id); },
                      [this](int id) { return CheckOwnThemeKeyByID(id); });
}

Skin_Theme_Data::~Skin_Theme_Data() {
    // The DataManager must still be alive here; leaving the checks in place would let it call into
    // a destroyed object.
    data.setOwnChecks(nullptr, nullptr);
}

std::vector<DataUnlockLevel> Skin_Theme_Data::load(const Kind& kind) const {
    std::optional<std::string> text;
    ResourcePath used = kind.table;
    // A variant above 0 has its own table, with a space and the number after the plain name, as in
    // "CSV/DataSkinTube 2". If that one is missing, the plain table is used; used follows along so
    // that log lines name the right file.
    if (const int variant = CSV_CARD_ID(); variant > 0) {
        used = kind.table + " " + variant;
        text = resources.text(used);
    }
    if (!text) {
        used = kind.table;
        text = resources.text(used);
    }
    if (!text) {
        sdk::GameLog::Error(used.str() + ": catalogue missing");
        return {};
    }
    return ParseCatalogue(*text, used.str());
}

void Skin_Theme_Data::LoadCSVDataSkinTube() {
    dataSkinTube = load(skins());
}

void Skin_Theme_Data::LoadCSVDataTheme() {
    dataThemes = load(themes());
}

int Skin_Theme_Data::CSV_CARD_ID() const {
    return store.getInt(kCsvCardIdKey, 1);
}

void Skin_Theme_Data::CSV_CARD_ID(int value) {
    // Stored before the reloads, because load() reads the variant back from the store.
    store.setInt(kCsvCardIdKey, value);
    LoadCSVDataSkinTube();
    LoadCSVDataTheme();
}

bool Skin_Theme_Data::ownKey(const Kind& kind, int id) const {
    return idlist::Contains(store.getText(kind.ownKey, idlist::kEmpty), id);
}

// The own test keeps an id from being appended twice. With save true the store is flushed even
// when the id was there already.
void Skin_Theme_Data::claim(const Kind& kind, int id, bool save) {
    if (!ownKey(kind, id))
        store.setText(kind.ownKey, idlist::Append(store.getText(kind.ownKey, idlist::kEmpty), id));
    if (save) store.flush();
}

// An id in the stored list is unlocked whatever the level says. Otherwise, outside card legacy
// mode, the item's level must lie strictly below levelUnlock(): an item of level 10 opens when
// that value is 11, not 10. An id without a level stays locked.
bool Skin_Theme_Data::unlocked(const Kind& kind, int id) const {
    if (idlist::Contains(store.getText(kind.unlockKey, idlist::kEmpty), id)) return true;
    if (data.isCardLegacy()) return false;
    const int* level = (data.*kind.levels)().find(id);
    return level != nullptr && *level < data.levelUnlock();
}

// A stored claim is enough by itself. Without one, the item must be unlocked and its unlock level
// must pass the free rule, and card legacy mode rules that way out.
bool Skin_Theme_Data::own(const Kind& kind, int id) const {
    if (ownKey(kind, id)) return true;
    if (data.isCardLegacy() || !unlocked(kind, id)) return false;
    const int* level = (data.*kind.levels)().find(id);
    return level != nullptr && (data.*kind.free)(*level);
}

void Skin_Theme_Data::unlock(const Kind& kind, int id) {
    if (unlocked(kind, id)) return;
    store.setText(kind.unlockKey,
                  idlist::Append(store.getText(kind.unlockKey, idlist::kEmpty), id));
    store.flush();
}

void Skin_Theme_Data::setCurrent(const Kind& kind, int id) {
    store.setInt(kind.currentKey, id);
    // Claims without saving, so that the current id and the own list go out with the single flush
    // below.
    claim(kind, id, false);
    store.flush();
}

// This changes state: the item found is unlocked and saved, so asking again with the same n gives
// -1. Just the first entry with card number n is considered; if it is already unlocked or owned,
// later entries with that number are not tried.
int Skin_Theme_Data::idUnlockedByCard(const Kind& kind, const std::vector<DataUnlockLevel>& list,
                                      int n) {
    for (const DataUnlockLevel& entry : list) {
        if (entry.level != n) continue;
        if (unlocked(kind, entry.id) || own(kind, entry.id)) return -1;
        unlock(kind, entry.id);
        return entry.id;
    }
    return -1;
}

// The order of the tests is the ranking: a selected item is also owned, and an owned one may also
// be unlocked, so the strongest state has to be asked first. With nothing stored, id 1 counts as
// selected.
TypeOfState Skin_Theme_Data::state(const Kind& kind, int id) const {
    if (store.getInt(kind.currentKey, 1) == id) return TypeOfState::Selected;
    if (own(kind, id)) return TypeOfState::Own;
    if (unlocked(kind, id)) return TypeOfState::Unlock;
    return TypeOfState::Lock;
}

void Skin_Theme_Data::ClaimSkinTube(int id, bool save) {
    claim(skins(), id, save);
}
void Skin_Theme_Data::ClaimThemeByID(int id, bool save) {
    claim(themes(), id, save);
}
bool Skin_Theme_Data::CheckOwnSkinKeyTube(int id) const {
    return ownKey(skins(), id);
}
bool Skin_Theme_Data::CheckOwnThemeKeyByID(int id) const {
    return ownKey(themes(), id);
}
bool Skin_Theme_Data::CheckOwnSkinTube(int id) const {
    return own(skins(), id);
}
bool Skin_Theme_Data::CheckOwnThemeByID(int id) const {
    return own(themes(), id);
}
void Skin_Theme_Data::UnlockSkinTube(int id) {
    unlock(skins(), id);
}
void Skin_Theme_Data::UnlockThemeByID(int id) {
    unlock(themes(), id);
}
bool Skin_Theme_Data::CheckUnlockSkinTube(int id) const {
    return unlocked(skins(), id);
}
bool Skin_Theme_Data::CheckUnlockThemeByID(int id) const {
    return unlocked(themes(), id);
}
int Skin_Theme_Data::GetCurrentSkinEquip() const {
    return store.getInt(kCurrentSkinKey, 1);
}
int Skin_Theme_Data::GetCurrentThemeSelected() const {
    return store.getInt(kCurrentThemeKey, 1);
}
void Skin_Theme_Data::SetCurrentSkinEquip(int id) {
    setCurrent(skins(), id);
}
void Skin_Theme_Data::SetCurrentThemeSelected(int id) {
    // Listeners run before the id is stored: they use the id they are given.
    sdk::GameSignals::ThemeChanged().Invoke(id);
    setCurrent(themes(), id);
}
int Skin_Theme_Data::GetIDSkinTubeUnlock(int n) {
    return idUnlockedByCard(skins(), dataSkinTube, n);
}
int Skin_Theme_Data::GetIDThemeUnlock(int n) {
    return idUnlockedByCard(themes(), dataThemes, n);
}
TypeOfState Skin_Theme_Data::GetStatByID(int id) const {
    return state(skins(), id);
}
TypeOfState Skin_Theme_Data::GetStatThemeByID(int id) const {
    return state(themes(), id);
}

std::optional<std::filesystem::path> Skin_Theme_Data::picture(const ResourcePath& path) const {
    auto file = resources.picture(path);
    // insert reports true just the first time a path goes in, which limits the log to one line per
    // picture. The set is mutable so that the const loaders can use it.
    if (!file && missingLogged.insert(path.str()).second)
        sdk::GameLog::Error(path.str() + ": picture missing");
    return file;
}

std::optional<std::filesystem::path> Skin_Theme_Data::LoadSkinByID(int id) const {
    return picture(ResourcePath("SkinTube/") + id);
}

ResourcePath Skin_Theme_Data::ThemePicturePath(int id) const {
    ResourcePath path = ResourcePath("Theme/bg") + id;
    if (id != 1) return path;
    // Theme 1 has two pictures: a setting of 0 picks the one ending in _A, any other value the one
    // ending in _B.
    if (data.REMOVE_AB_TEST_BG_DEFAULT() != 0) return path + "_B";
    return path + "_A";
    return path;
}

std::optional<std::filesystem::path> Skin_Theme_Data::LoadThemeByID(int id) const {
    return picture(ThemePicturePath(id));
}

std::optional<std::filesystem::path> Skin_Theme_Data::LoadThemeGamePlayByID(int id) const {
    // The board picture is optional: only its absence together with the theme picture is news.
    if (auto board = resources.picture(ResourcePath("ThemeGamePlay/bg") + id)) return board;
    return LoadThemeByID(id);
}

}  // namespace tt::economy
