/*
 * Holds the one text source shared by the whole program and answers key lookups and font requests
 * from it. Installing a source raises TextsChanged, and a LocalizeBridge raises it again on each
 * language change, so enabled labels ask anew. Nothing is cached here: each lookup reads the
 * source as it stands at that moment.
 */
#include "ui/UiText.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/render/Text.h"

namespace tt::ui {
namespace {

struct State {
    TextSource source;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void InstallTextSource(TextSource source) {
    state().source = std::move(source);
    TextsChanged().Invoke();
}

sdk::Signal<>& TextsChanged() {
    static sdk::Signal<> signal;
    return signal;
}

std::string LocalizeKey(std::string_view key) {
    const auto& lookup = state().source.lookup;
    return lookup ? lookup(key) : localisation::missingKeyText(key);
}

std::string LocalizeFormat(std::string_view key, int argument) {
    return localisation::formatText(LocalizeKey(key), std::to_string(argument));
}

std::string LocalizeFormat(std::string_view key, std::string_view argument) {
    return localisation::formatText(LocalizeKey(key), argument);
}

void ApplyFont(platform::Text& text) {
    if (const auto& apply = state().source.applyFont) apply(text);
}

struct LocalizeBridge::Subscription {
    sdk::SignalSubscription<localisation::Language> changed;
};

LocalizeBridge::LocalizeBridge(localisation::LocalizeManager& manager)
    : subscription(std::make_unique<Subscription>()) {
    localisation::LocalizeManager* m = &manager;
    // Both functions keep a plain pointer, so the manager must outlive the bridge.
    InstallTextSource({[m](std::string_view key) { return m->LocalizeByKey(key); },
                       [m](platform::Text& text) { m->ChangeFont(m->currentLanguge(), &text); }});
    subscription->changed =
        manager.changeLanguage.Subscribe([](localisation::Language) { TextsChanged().Invoke(); });
}

// Runs before the subscription member is released; labels refreshed by it fall back to the
// missing-key text.
LocalizeBridge::~LocalizeBridge() {
    InstallTextSource({});
}

}  // namespace tt::ui
