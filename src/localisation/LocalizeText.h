#pragma once

// Shows the text of a fixed key on the Text of its node, in the font of the language.
// With listener on it follows language changes while enabled; without, it catches up the
// next time it is enabled.

#include <string>

#include "localisation/Language.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "sdk/game/Signal.h"

namespace tt::localisation {

class LocalizeText : public platform::ClonableComponent<LocalizeText> {
public:
    LocalizeText() = default;
    explicit LocalizeText(std::string key, bool listener = true)
        : key(std::move(key)), listener(listener) {}
    LocalizeText(const LocalizeText& other)
        : ClonableComponent(other), key(other.key), listener(other.listener), text(other.text) {}

    std::string key;
    bool listener = true;
    Language systemLanguage = kFirstLanguage;  // the language last applied
    platform::WeakRef<platform::Text> text;    // the Text of this node unless set

    void Update(Language language);
    // A new key, shown at once when the component is live.
    void setKey(std::string value);

    void remapReferences(const platform::CloneMap& map) override { map.remap(text); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    sdk::SignalSubscription<Language> subscription;
};

}  // namespace tt::localisation
