#pragma once

// What the components that follow the language share: the Text they act on (the node's own
// unless set), the language last applied, and, with listener on, a subscription to language
// changes while enabled. Without a listener a component catches up the next time it is enabled.

#include "localisation/Language.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "sdk/game/Signal.h"

namespace tt::localisation {

class LanguageFollower : public platform::Component {
public:
    bool listener = true;
    Language systemLanguage = kFirstLanguage;  // the language last applied
    platform::WeakRef<platform::Text> text;

    void remapReferences(const platform::CloneMap& map) override { map.remap(text); }

protected:
    LanguageFollower() = default;
    explicit LanguageFollower(bool listener) : listener(listener) {}
    // A copy keeps the settings and the text, not the language applied or the subscription.
    LanguageFollower(const LanguageFollower& other)
        : Component(other), listener(other.listener), text(other.text) {}

    // Applies a language: when created, when enabled after the language changed, and on every
    // change while listening.
    virtual void followLanguage(Language language) = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    sdk::SignalSubscription<Language> subscription;
};

}  // namespace tt::localisation
