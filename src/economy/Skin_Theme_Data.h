#pragma once

// The catalogue of tube skins and background themes: which exist (the catalogue tables), which
// the player owns or has unlocked (id lists in the store), which are in use, and where their
// pictures are. Skins and themes are twins that differ only in keys, files and paths.
// One instance, made by the app after the DataManager; it owns skin 1 and theme 1 from the
// start. Main thread only.

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "economy/RewardTables.h"
#include "platform/foundation/resources/ResourcePath.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::platform {
class KeyValueStore;
class Resources;
}  // namespace tt::platform

namespace tt::economy {

class DataManager;
using core::TypeOfState;

inline constexpr std::string_view kSkinOwnKey = "KEY_DATA_ID_SKIN_OWN";
inline constexpr std::string_view kSkinUnlockKey = "KEY_DATA_ID_SKIN_UNLOCK";
inline constexpr std::string_view kCurrentSkinKey = "KEY_DATA_ID_CURRENT_SKIN";
inline constexpr std::string_view kThemeOwnKey = "KEY_DATA_ID_THEME_OWN";
inline constexpr std::string_view kThemeUnlockKey = "KEY_DATA_ID_THEME_UNLOCK";
inline constexpr std::string_view kCurrentThemeKey = "KEY_DATA_ID_CURRENT_THEME";
inline constexpr std::string_view kCsvCardIdKey = "CSV_CARD_ID";

class Skin_Theme_Data : public sdk::SingletonDontDestroy<Skin_Theme_Data> {
public:
    // Loads both catalogues, then claims skin 1 and theme 1 (each saved at once).
    Skin_Theme_Data(platform::KeyValueStore& store, DataManager& data,
                    const platform::Resources& resources);
    ~Skin_Theme_Data();
    Skin_Theme_Data(const Skin_Theme_Data&) = delete;
    Skin_Theme_Data& operator=(const Skin_Theme_Data&) = delete;

    // All items of the catalogue files, sorted by card number.
    std::vector<DataUnlockLevel> dataSkinTube;
    std::vector<DataUnlockLevel> dataThemes;

    void LoadCSVDataSkinTube();
    void LoadCSVDataTheme();

    // Claiming or selecting writes the id into the own list when the list lacks it, so an item
    // got through a free rule stays owned when the remote settings change later.
    void ClaimSkinTube(int id, bool save);
    void ClaimThemeByID(int id, bool save);
    bool CheckOwnSkinKeyTube(int id) const;
    bool CheckOwnThemeKeyByID(int id) const;
    bool CheckOwnSkinTube(int id) const;
    bool CheckOwnThemeByID(int id) const;
    void UnlockSkinTube(int id);
    void UnlockThemeByID(int id);
    bool CheckUnlockSkinTube(int id) const;
    bool CheckUnlockThemeByID(int id) const;
    int GetCurrentSkinEquip() const;
    int GetCurrentThemeSelected() const;
    void SetCurrentSkinEquip(int id);
    // Raises ThemeChanged with the id before storing it.
    void SetCurrentThemeSelected(int id);
    // The item the reward card number n unlocks now, or -1.
    int GetIDSkinTubeUnlock(int n);
    int GetIDThemeUnlock(int n);
    TypeOfState GetStatByID(int id) const;
    TypeOfState GetStatThemeByID(int id) const;

    // Picture files: the skin's display model "SkinTube/{id}", the theme picture "Theme/bg{id}"
    // (bg1_A / bg1_B for theme 1) and the board picture "ThemeGamePlay/bg{id}", which falls back
    // to the theme picture. nullopt when missing (logged once per picture).
    std::optional<std::filesystem::path> LoadSkinByID(int id) const;
    std::optional<std::filesystem::path> LoadThemeByID(int id) const;
    std::optional<std::filesystem::path> LoadThemeGamePlayByID(int id) const;
    platform::ResourcePath ThemePicturePath(int id) const;

    // The catalogue variant; writing it reloads both lists.
    int CSV_CARD_ID() const;
    void CSV_CARD_ID(int value);

private:
    struct Kind;
    static const Kind& skins();
    static const Kind& themes();
    std::vector<DataUnlockLevel> load(const Kind& kind) const;
    void claim(const Kind& kind, int id, bool save);
    bool ownKey(const Kind& kind, int id) const;
    bool own(const Kind& kind, int id) const;
    void unlock(const Kind& kind, int id);
    bool unlocked(const Kind& kind, int id) const;
    void setCurrent(const Kind& kind, int id);
    int idUnlockedByCard(const Kind& kind, const std::vector<DataUnlockLevel>& list, int n);
    TypeOfState state(const Kind& kind, int id) const;
    std::optional<std::filesystem::path> picture(const platform::ResourcePath& path) const;

    platform::KeyValueStore& store;
    DataManager& data;
    const platform::Resources& resources;
    mutable std::set<std::string> missingLogged;
};

}  // namespace tt::economy
