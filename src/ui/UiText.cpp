#include "ui/UiText.h"

#include <array>
#include <map>

#include "platform/engine/render/Text.h"

namespace tt::ui {
namespace {

// English, Japanese, Russian: the stand-in until the language tables are installed.
struct BuiltIn {
    std::string_view key;
    std::array<std::string_view, 3> texts;
};

constexpr BuiltIn kBuiltIn[] = {
    {"level_x", {"Level {0}", "レベル {0}", "Уровень {0}"}},
    {"more_undo", {"More Undo", "戻すを追加", "Больше отмен"}},
    {"more_hint", {"More Hints", "ヒントを追加", "Больше подсказок"}},
    {"more_drain", {"More Drains", "排水を追加", "Больше сливов"}},
    {"more_tube", {"More Tubes", "チューブを追加", "Больше пробирок"}},
    {"desc_undo", {"Take your last pour back", "最後の一手を戻します", "Отменяет последний ход"}},
    {"desc_hint", {"Shows the next good pour", "次の一手を教えます", "Показывает следующий ход"}},
    {"desc_drain",
     {"Pour out from a tube's bottom", "チューブの底から注ぎます", "Сливает снизу пробирки"}},
    {"desc_tube", {"Adds an empty tube", "空のチューブを追加します", "Добавляет пустую пробирку"}},
    {"x_minutes", {"+{0} minutes", "+{0}分", "+{0} мин."}},
    {"tube_limit", {"No room for another tube", "これ以上追加できません", "Больше не поместится"}},
    {"no_step_back", {"No pour to take back", "戻せる手がありません", "Нечего отменять"}},
    {"hint_fail", {"No way out from here", "ここからは解けません", "Отсюда решения нет"}},
    {"video_unavailable", {"No video right now", "今は動画がありません", "Видео сейчас нет"}},
    {"powerup_undo", {"Undo", "戻す", "Отмена"}},
    {"powerup_hint", {"Hint", "ヒント", "Подсказка"}},
    {"powerup_drain", {"Drain", "排水", "Слив"}},
    {"powerup_tube", {"Tube", "チューブ", "Пробирка"}},
    {"free_video", {"Free", "無料", "Бесплатно"}},
    {"time_up", {"Time's up!", "時間切れ！", "Время вышло!"}},
    {"add_time", {"Add time", "時間を追加", "Ещё время"}},
    {"no_thanks", {"No, thanks", "いいえ", "Нет, спасибо"}},
    {"not_enough_coin", {"Not enough coins", "コインが足りません", "Не хватает монет"}},
    {"tap_to_close", {"Tap to close", "タップで閉じる", "Нажмите, чтобы закрыть"}},
    {"tut_powerup_hint",
     {"Stuck? Tap the bulb for a hint", "電球をタップしてヒント", "Нажмите на лампочку"}},
    {"tut_powerup_tube",
     {"Need room? Add an empty tube", "空のチューブを追加しよう", "Добавьте пустую пробирку"}},
    {"skip", {"Skip", "スキップ", "Пропуск"}},
    {"paused", {"Paused", "一時停止", "Пауза"}},
    {"resume", {"Resume", "再開", "Продолжить"}},
    {"play", {"Play", "プレイ", "Играть"}},
    {"video_reward_in", {"Reward in {0}", "報酬まで {0}", "Награда через {0}"}},
    {"video_ad", {"Video", "動画", "Видео"}},
    {"tab_home", {"Home", "ホーム", "Главная"}},
    {"tab_daily", {"Daily", "デイリー", "День"}},
    {"tab_collection", {"Cups", "カップ", "Кубки"}},
    {"tab_skin", {"Skins", "スキン", "Скины"}},
    {"coming_soon", {"Coming soon", "近日公開", "Скоро"}},
};

struct State {
    TextSource source;
    int builtInColumn = 0;
};

State& state() {
    static State s;
    return s;
}

std::string builtInLookup(std::string_view key) {
    for (const auto& entry : kBuiltIn) {
        if (entry.key == key)
            return std::string(entry.texts[static_cast<std::size_t>(state().builtInColumn)]);
    }
    return "_" + std::string(key) + "_";
}

std::string replaceArgument(std::string pattern, std::string_view argument) {
    constexpr std::string_view kSlot = "{0}";
    for (std::size_t at = pattern.find(kSlot); at != std::string::npos;
         at = pattern.find(kSlot, at + argument.size())) {
        pattern.replace(at, kSlot.size(), argument);
    }
    return pattern;
}

}  // namespace

void InstallTextSource(TextSource source) {
    state().source = std::move(source);
    TextsChanged().Invoke();
}

void SetBuiltInLanguage(std::string_view languageName) {
    state().builtInColumn = languageName == "Japanese" ? 1 : languageName == "Russian" ? 2 : 0;
    TextsChanged().Invoke();
}

sdk::Signal<>& TextsChanged() {
    static sdk::Signal<> signal;
    return signal;
}

std::string LocalizeKey(std::string_view key) {
    const auto& lookup = state().source.lookup;
    return lookup ? lookup(key) : builtInLookup(key);
}

std::string LocalizeFormat(std::string_view key, int argument) {
    return replaceArgument(LocalizeKey(key), std::to_string(argument));
}

std::string LocalizeFormat(std::string_view key, std::string_view argument) {
    return replaceArgument(LocalizeKey(key), argument);
}

void ApplyFont(platform::Text& text) {
    if (const auto& apply = state().source.applyFont) {
        apply(text);
        return;
    }
    static constexpr std::array<std::string_view, 3> kCodes{"en", "ja", "ru"};
    text.setLanguage(kCodes[static_cast<std::size_t>(state().builtInColumn)]);
}

}  // namespace tt::ui

#include "localisation/LocalizeManager.h"

namespace tt::ui {

struct LocalizeBridge::Subscription {
    sdk::SignalSubscription<localisation::Language> changed;
};

LocalizeBridge::LocalizeBridge(localisation::LocalizeManager& manager)
    : subscription(std::make_unique<Subscription>()) {
    localisation::LocalizeManager* m = &manager;
    InstallTextSource({[m](std::string_view key) { return m->LocalizeByKey(key); },
                       [m](platform::Text& text) { m->ChangeFont(m->currentLanguge(), &text); }});
    subscription->changed =
        manager.changeLanguage.Subscribe([](localisation::Language) { TextsChanged().Invoke(); });
}

LocalizeBridge::~LocalizeBridge() {
    InstallTextSource({});
}

}  // namespace tt::ui
