#pragma once

// One language of the language screen: tapping it sets the language at once; its selection
// mark shows while its language is the one in use.

#include <string_view>

#include "localisation/Language.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Button.h"
#include "sdk/game/Signal.h"

namespace tt::localisation {

class LanguageItem : public platform::ClonableComponent<LanguageItem> {
public:
    LanguageItem() = default;
    explicit LanguageItem(Language language) : language(language) {}
    LanguageItem(const LanguageItem& other)
        : ClonableComponent(other),
          language(other.language),
          select(other.select),
          button(other.button),
          text(other.text),
          image(other.image) {}

    Language language = Language::English;
    // Found on the node when left empty: the child "Select", the node's Button, the Text and
    // Image below it.
    platform::NodeHandle select;
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Image> image;

    void OnSelectLanguage();

    // The language's name in itself ("Français", "日本語").
    static std::string_view displayName(Language language);

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void showMark(Language current);

    sdk::SignalSubscription<Language> subscription;
    int clickListener = 0;
};

}  // namespace tt::localisation
