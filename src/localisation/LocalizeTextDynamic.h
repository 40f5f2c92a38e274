#pragma once

// Shows what a caller's function returns (usually a localised format with a number) and
// keeps the font right for the language. Callers whose argument changed call UpdateText().

#include <functional>
#include <string>

#include "localisation/Language.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "sdk/game/Signal.h"

namespace tt::localisation {

using GetTextLocalize = std::function<std::string()>;

class LocalizeTextDynamic : public platform::ClonableComponent<LocalizeTextDynamic> {
public:
    LocalizeTextDynamic() = default;
    explicit LocalizeTextDynamic(bool listener) : listener(listener) {}
    // The function stays with the original: a copy shows nothing until given its own.
    LocalizeTextDynamic(const LocalizeTextDynamic& other)
        : ClonableComponent(other), listener(other.listener), text(other.text) {}

    bool listener = true;
    Language systemLanguage = kFirstLanguage;
    platform::WeakRef<platform::Text> text;

    // Stores f and shows its text now.
    void SetLocalize(GetTextLocalize f);
    // A literal text, not localised (an empty caption).
    void SetText(std::string value);
    // Shows the function's text again.
    void UpdateText();
    // Switches the font when language differs from the one last applied; true when it did.
    bool UpdateFont(Language language);

    void remapReferences(const platform::CloneMap& map) override { map.remap(text); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    platform::Text* element();

    GetTextLocalize getTextLocalize;
    sdk::SignalSubscription<Language> subscription;
};

}  // namespace tt::localisation
