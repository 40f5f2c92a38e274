/*
 * Runs one row of the language list: finds its parts, sends a tap to the LocalizeManager and shows
 * or hides the selection mark. The tap does not touch the mark; that follows the manager's
 * changeLanguage signal, so the old and the new row both update the same way. The click listener
 * lasts from awake to onDestroy, the signal subscription from onEnable to onDisable.
 */
#include "localisation/LanguageItem.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

// The cases cover the languages of supportedLanguages; others fall back to their English enum
// name.
std::string_view LanguageItem::displayName(Language language) {
    switch (language) {
    case Language::English:
        return "English";
    case Language::Japanese:
        return "日本語";
    case Language::Korean:
        return "한국어";
    case Language::French:
        return "Français";
    case Language::German:
        return "Deutsch";
    case Language::ChineseSimplified:
        return "简体中文";
    case Language::ChineseTraditional:
        return "繁體中文";
    case Language::Spanish:
        return "Español";
    case Language::Portuguese:
        return "Português";
    case Language::Russian:
        return "Русский";
    case Language::Italian:
        return "Italiano";
    default:
        break;
    }
    return languageName(language);
}

void LanguageItem::remapReferences(const platform::CloneMap& map) {
    map.remap(select);
    map.remap(button);
    map.remap(text);
    map.remap(image);
}

void LanguageItem::awake() {
    if (!select) {
        if (platform::Node* mark = node().find("Select")) select = mark->handle();
    }
    if (!button) button = node().getComponent<platform::Button>();
    if (!text) text = node().getComponentInChildren<platform::Text>(true);
    if (!image) image = node().getComponentInChildren<platform::Image>(true);
    if (platform::Button* pressable = button.get()) {
        clickListener = pressable->onClick.addListener([this] { OnSelectLanguage(); });
    }

    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr) return;
    const Language device = manager->device();
    const bool chineseDevice = device == Language::Chinese ||
                               device == Language::ChineseSimplified ||
                               device == Language::ChineseTraditional;
    // A device set to generic Chinese matches neither Chinese item by equality, so both move up
    // for any Chinese device. Each goes to the front as it wakes, so the one waking last ends on
    // top.
    const bool chineseItem =
        language == Language::ChineseSimplified || language == Language::ChineseTraditional;
    if (language == device || (chineseItem && chineseDevice)) node().setAsFirstSibling();
}

void LanguageItem::onDestroy() {
    // 0 means no listener was registered. The listener captures this, so it must go before the
    // item does.
    if (platform::Button* pressable = button.get(); pressable != nullptr && clickListener != 0) {
        pressable->onClick.removeListener(clickListener);
    }
}

void LanguageItem::showMark(Language current) {
    if (platform::Node* mark = select.get()) mark->setActive(current == language);
}

void LanguageItem::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr) return;
    // Changes made while disabled were not heard, so the mark is set from the current language
    // before subscribing.
    showMark(manager->currentLanguge());
    subscription = manager->changeLanguage.Subscribe(
        [this](Language current) { showMark(current); }, &subscription);
}

void LanguageItem::onDisable() {
    subscription.Dispose();
}

void LanguageItem::OnSelectLanguage() {
    if (LocalizeManager* manager = LocalizeManager::Instance())
        manager->setCurrentLanguge(language);
}

}  // namespace tt::localisation
