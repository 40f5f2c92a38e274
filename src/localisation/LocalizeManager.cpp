/*
 * Turns keys, languages and font names into texts, animation data and Text styling, reading
 * resources on demand and keeping them in maps. A text lookup goes from LocalizeByKey to table,
 * which asks currentLanguge for the language and loads its table if none is current.
 * setCurrentLanguge drops the current table before it tells the listeners. ChangeFont combines a
 * font group, its FontAsset and a FontMaterial, and leaves the result in a FontBinding on the
 * node, where the next switch starts from.
 */
#include "localisation/LocalizeManager.h"

#include <fstream>
#include <sstream>

#include "localisation/FontBinding.h"
#include "platform/engine/anim/SkeletonData.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Node.h"
#include "platform/foundation/csv/CsvReader.h"
#include "platform/foundation/json/Json.h"
#include "sdk/game/GameLog.h"

namespace tt::localisation {
namespace {

using platform::FontFace;
using platform::ResourcePath;

// Names match exactly, case included; fontAsset refuses a file whose face gives nullopt.
std::optional<FontFace> faceFromName(std::string_view name) {
    if (name == "Latin") return FontFace::Latin;
    if (name == "Japanese") return FontFace::Japanese;
    if (name == "Korean") return FontFace::Korean;
    if (name == "SimplifiedChinese") return FontFace::SimplifiedChinese;
    if (name == "TraditionalChinese") return FontFace::TraditionalChinese;
    return std::nullopt;
}

// The group a text drawn with a face belongs to before any switch gave it one.
std::string_view groupOfFace(FontFace face) {
    // These names must equal the groups in fontLocalize, since ChangeFont compares the two: the
    // Japanese face gives "Japan", not "Japanese".
    switch (face) {
    case FontFace::Japanese:
        return "Japan";
    case FontFace::Korean:
        return "Korean";
    case FontFace::SimplifiedChinese:
        return "ChineseSimplified";
    case FontFace::TraditionalChinese:
        return "ChineseTraditional";
    case FontFace::Latin:
        break;
    }
    return "Latin";
}

// Nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Groups and materials share the Font folder, so both are read here. A missing file is a plain
// nullopt, which fontAsset and ChangeFont report.
std::optional<nlohmann::json> readFontJson(const platform::Resources& resources,
                                           std::string_view name) {
    auto path = ResourcePath("Font").child(name);
    if (!path) {
        sdk::GameLog::Warning("Font name refused: " + std::string(name));
        return std::nullopt;
    }
    auto file = resources.file(*path, ".json");
    if (!file) return std::nullopt;
    auto text = readFile(*file);
    if (!text) return std::nullopt;
    auto json = platform::parseJson(*text, file->string());
    // The callers read named fields, so a JSON value that is not an object is refused.
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

}  // namespace

std::string missingKeyText(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text += '_';
    text += key;
    text += '_';
    return text;
}

std::string formatText(std::string_view pattern, std::string_view argument) {
    std::string out;
    out.reserve(pattern.size() + argument.size());
    std::size_t from = 0;
    while (true) {
        const std::size_t at = pattern.find("{0}", from);
        if (at == std::string_view::npos) break;
        out.append(pattern.substr(from, at - from));
        out.append(argument);
        // The search goes on behind the placeholder in the pattern and never looks at the inserted
        // text, so an argument containing "{0}" is not expanded again. For "Level {0}" and "12",
        // at is 6 and from becomes 9, which gives "Level 12".
        from = at + 3;
    }
    out.append(pattern.substr(from));
    return out;
}

LocalizeManager::LocalizeManager(platform::KeyValueStore& store, platform::Resources resources,
                                 Language device)
    : store(store), resources(std::move(resources)), deviceLanguage_(device) {
    // The generic Language::Chinese has no entry, so fontGroup answers "Latin" for it. Russian has
    // a group of its own but no face of that name, so its font file must name one of the faces
    // faceFromName knows.
    fontLocalize = {
        {Language::English, "Latin"},
        {Language::Japanese, "Japan"},
        {Language::Korean, "Korean"},
        {Language::French, "Latin"},
        {Language::German, "Latin"},
        {Language::ChineseSimplified, "ChineseSimplified"},
        {Language::ChineseTraditional, "ChineseTraditional"},
        {Language::Spanish, "Latin"},
        {Language::Portuguese, "Latin"},
        {Language::Russian, "Russian"},
        {Language::Italian, "Latin"},
    };
}

Language LocalizeManager::currentLanguge() {
    if (loaded != 0) return currentLanguge_;
    Language chosen = Language::English;
    // A stored entry rules out the device language even when its name is unknown: the result is
    // then English.
    if (store.has(KEY_LANGUGE)) {
        // Only a known name may form a table path; anything else is English.
        const std::string stored = store.getText(KEY_LANGUGE);
        if (auto named = languageFromName(stored)) {
            chosen = *named;
        } else {
            sdk::GameLog::Warning("Stored language '" + stored +
                                  "' is not a language name: English");
        }
    } else if (isSupported(deviceLanguage_)) {
        chosen = deviceLanguage_;
    } else if (deviceLanguage_ == Language::Chinese && isSupported(Language::ChineseSimplified)) {
        // A device that reports Chinese without a script gets the simplified table when that is
        // supported.
        chosen = Language::ChineseSimplified;
    }
    currentLanguge_ = chosen;
    loaded = 1;
    return currentLanguge_;
}

void LocalizeManager::setCurrentLanguge(Language language) {
    currentLanguge_ = language;
    loaded = 1;
    store.setText(KEY_LANGUGE, languageName(language));
    // Only the pointer is dropped; parsed tables stay in langueDict. This must come before Invoke,
    // because listeners look up their texts during the call and would otherwise get them from the
    // old table.
    localize = nullptr;
    changeLanguage.Invoke(language);
}

std::optional<std::string> LocalizeManager::readTable(Language language) {
    auto path = ResourcePath("Localize").child(languageName(language));
    if (!path) return std::nullopt;
    auto text = resources.text(*path);
    if (text) ++reads;
    return text;
}

// The reference stays valid when other languages are loaded, since a std::map does not move its
// entries. The language in use must be read through this method again after a switch.
const LocalizeTable& LocalizeManager::table() {
    if (localize != nullptr) return *localize;
    const Language language = currentLanguge();
    if (auto found = langueDict.find(language); found != langueDict.end()) {
        localize = &found->second;
        return *localize;
    }
    std::string origin = "Localize/" + std::string(languageName(language));
    auto text = readTable(language);
    if (!text) {
        // An English table already in memory is pointed to, not copied. Nothing is entered for the
        // missing language, so its file is tried again the next time it is selected.
        if (auto english = langueDict.find(Language::English); english != langueDict.end()) {
            localize = &english->second;
            return *localize;
        }
        // From here the parser's warnings must name the English file, whose text is about to be
        // stored under the requested language.
        origin = "Localize/English";
        text = readTable(Language::English);
        if (!text)
            sdk::GameLog::Warning("No text table for " + std::string(languageName(language)) +
                                  " nor English");
    }
    // With neither file present an empty table is stored, so later lookups return the underscored
    // key without trying the files again.
    auto [slot, inserted] =
        langueDict.insert_or_assign(language, text ? parseTable(*text, origin) : LocalizeTable{});
    (void)inserted;
    localize = &slot->second;
    return *localize;
}

LocalizeTable LocalizeManager::parseTable(std::string_view csv, std::string_view origin) {
    LocalizeTable out;
    const platform::CsvTable rows = platform::readCsv(csv, origin);
    for (const auto& row : rows.rows) {
        if (row.empty() || row[0].empty()) continue;
        if (row.size() < 2) {
            sdk::GameLog::Warning(std::string(origin) + ": key '" + row[0] + "' has no text");
        }
        std::string text = row.size() >= 2 ? row[1] : std::string();
        // emplace leaves an existing entry alone, which is what keeps the first text of a repeated
        // key.
        if (!out.emplace(row[0], std::move(text)).second) {
            sdk::GameLog::Warning(std::string(origin) + ": key '" + row[0] +
                                  "' occurs again; the first text is kept");
        }
    }
    return out;
}

std::string LocalizeManager::LocalizeByKey(std::string_view key) {
    const LocalizeTable& current = table();
    if (auto found = current.find(key); found != current.end()) return found->second;
    sdk::GameLog::Warning("Language " + std::string(languageName(currentLanguge())) + ", Key " +
                          std::string(key));
    return missingKeyText(key);
}

std::optional<std::filesystem::path> LocalizeManager::animationFile(std::string_view pathFormat,
                                                                    Language language) const {
    const std::string formatted = formatText(pathFormat, languageName(language));
    std::optional<ResourcePath> path = ResourcePath("Skeleton");
    std::size_t from = 0;
    // Each part between slashes goes through child on its own, so a refused part stops the loop
    // and the whole path. "UI/Title_English" has 16 characters: "UI" ends at 2, the next part
    // starts at 3 and ends at 16, and from becomes 17, which ends the loop. With <=, an empty last
    // part after a trailing slash reaches child too.
    while (path && from <= formatted.size()) {
        const std::size_t slash = formatted.find('/', from);
        const std::size_t end = slash == std::string::npos ? formatted.size() : slash;
        path = path->child(std::string_view(formatted).substr(from, end - from));
        from = end + 1;
    }
    if (!path) {
        sdk::GameLog::Warning("Animation path refused: " + formatted);
        return std::nullopt;
    }
    return resources.file(*path, ".json");
}

std::shared_ptr<const platform::SkeletonData>
LocalizeManager::loadAnimation(const std::filesystem::path& file) {
    if (auto found = animations.find(file); found != animations.end()) return found->second;
    std::shared_ptr<const platform::SkeletonData> data;
    std::string error;
    if (auto text = readFile(file)) {
        if (auto parsed = platform::SkeletonData::fromJson(*text, &error)) {
            data = std::make_shared<const platform::SkeletonData>(std::move(*parsed));
        }
    }
    if (!data) sdk::GameLog::Warning("Animation " + file.string() + " is unreadable: " + error);
    // A null result is kept as well, so an unreadable file is opened and logged once; later calls
    // return null from the map.
    animations.emplace(file, data);
    return data;
}

// Goes by whether the file is found; its content is not parsed here.
std::optional<std::filesystem::path>
LocalizeManager::LocalizeAnimationFile(std::string_view pathFormat, bool returnMissing) {
    if (auto found = animationFile(pathFormat, currentLanguge())) return found;
    if (returnMissing) return std::nullopt;
    return animationFile(pathFormat, Language::English);
}

std::shared_ptr<const platform::SkeletonData>
LocalizeManager::LocalizeAnimation(std::string_view pathFormat, bool returnMissing) {
    if (auto file = animationFile(pathFormat, currentLanguge())) {
        // A file that exists but cannot be parsed gives null and falls through to the same choice
        // as a missing one.
        if (auto data = loadAnimation(*file)) return data;
    }
    if (returnMissing) return nullptr;
    if (auto file = animationFile(pathFormat, Language::English)) return loadAnimation(*file);
    return nullptr;
}

// The view points into fontLocalize, which is filled in the constructor and not changed
// afterwards.
std::string_view LocalizeManager::fontGroup(Language language) const {
    for (const auto& [known, group] : fontLocalize) {
        if (known == language) return group;
    }
    return "Latin";
}

// Only a complete asset is kept, so a missing or refused one is read and logged again on each
// call. The pointer stays valid while the manager lives, as entries are not removed.
const FontAsset* LocalizeManager::fontAsset(std::string_view group) {
    if (auto found = fonts.find(group); found != fonts.end()) return &found->second;
    auto json = readFontJson(resources, group);
    if (!json) {
        sdk::GameLog::Warning("Font/" + std::string(group) + " is missing");
        return nullptr;
    }
    const std::string origin = "Font/" + std::string(group);
    FontAsset asset;
    asset.name = std::string(group);
    auto face = faceFromName(platform::jsonValue(*json, "face", "", origin));
    asset.file = platform::jsonValue(*json, "file", "", origin);
    asset.faceIndex = platform::jsonValue(*json, "index", 0, origin);
    // A missing face or file defaults to an empty string and is refused here; a missing index
    // defaults to 0 and is accepted.
    if (!face || asset.file.empty() || asset.faceIndex < 0) {
        sdk::GameLog::Warning(origin + " does not name a face, a file and an index");
        return nullptr;
    }
    asset.face = *face;
    return &fonts.emplace(std::string(group), std::move(asset)).first->second;
}

std::optional<FontMaterial> LocalizeManager::fontMaterial(std::string_view name) {
    if (auto found = materials.find(name); found != materials.end()) return found->second;
    std::optional<FontMaterial> material;
    if (auto json = readFontJson(resources, name)) {
        material =
            FontMaterial{std::string(name),
                         platform::jsonValue(*json, "bold", false, "Font/" + std::string(name))};
    }
    // Unlike in fontAsset, a miss is kept too, so an absent material is looked for once.
    materials.emplace(std::string(name), material);
    return material;
}

std::string LocalizeManager::ReplaceFontName(std::string_view current, std::string_view group) {
    const std::size_t underscore = current.find('_');
    if (underscore == std::string_view::npos) return std::string(group);
    return std::string(group) + std::string(current.substr(underscore));
}

// Works in two stages: it finds the current group and material names, then replaces both. Without
// a binding they come from the face and the bold flag: a bold Latin text switched to Korean starts
// as "Latin" and "Latin_Bold" and asks for "Korean_Bold".
void LocalizeManager::ChangeFont(Language language, platform::Text* element) {
    if (element == nullptr) return;
    const std::string group(fontGroup(language));
    FontBinding* binding = element->node().getComponent<FontBinding>();
    std::string fontName = binding ? binding->fontName : std::string(groupOfFace(element->face));
    std::string materialName =
        binding ? binding->materialName : fontName + (element->bold ? "_Bold" : "");
    // The font already belongs to the group, for example when going from English to French, so the
    // text, the style and the binding stay untouched.
    if (fontName.find(group) != std::string::npos) return;

    const FontAsset* asset = fontAsset(group);
    // This return has to come before the text is emptied, or a missing group would leave the
    // element blank.
    if (asset == nullptr) return;
    // The copy is needed because the next line empties the element. A caller that emptied it
    // beforehand gets it back empty and sets its own text afterwards.
    const std::string kept = element->text();
    element->setText({});
    const std::string newMaterial = ReplaceFontName(materialName, group);
    auto material = fontMaterial(newMaterial);
    if (!material) {
        sdk::GameLog::Warning("Font material " + newMaterial +
                              " is missing; the group's own is used");
        // If the group's own material is missing too, bold keeps its value. The binding then
        // records the group name without a suffix, so a later switch no longer asks for the
        // "_Bold" variant.
        material = fontMaterial(group);
    }
    element->face = asset->face;
    if (material) element->bold = material->bold;
    element->setText(kept);
    // The binding remembers what the face cannot tell: groupOfFace has no answer "Russian", so
    // without it a Russian text would count as another group.
    if (binding == nullptr) binding = &element->node().addComponent<FontBinding>();
    binding->fontName = group;
    binding->materialName = material ? material->name : group;
}

}  // namespace tt::localisation
