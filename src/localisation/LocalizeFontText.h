#pragma once

// Keeps the font of its node's Text right for the language; the text itself is left alone.

#include "localisation/Language.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "sdk/game/Signal.h"

namespace tt::localisation {

class LocalizeFontText : public platform::ClonableComponent<LocalizeFontText> {
public:
    LocalizeFontText() = default;
    explicit LocalizeFontText(bool listener) : listener(listener) {}
    LocalizeFontText(const LocalizeFontText& other)
        : ClonableComponent(other), listener(other.listener), text(other.text) {}

    bool listener = true;
    Language systemLanguage = kFirstLanguage;
    platform::WeakRef<platform::Text> text;

    void UpdateFont(Language language);

    void remapReferences(const platform::CloneMap& map) override { map.remap(text); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    sdk::SignalSubscription<Language> subscription;
};

}  // namespace tt::localisation
