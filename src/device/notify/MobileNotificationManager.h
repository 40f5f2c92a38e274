#pragma once

// Keeps a week of reminders scheduled while the game is away: every departure (background or
// quit) schedules notificationDays days of notificationTimes, each with a message drawn at
// random, and every return cancels them and clears those shown. Built on a
// LocalNotificationService (the desktop's stored schedule, or a recording one in tests).
// Main thread only.

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/notify/LocalNotifications.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::device {

// Only the first is used; its name is the channel id and every notification's group.
enum class NotificationGroup { Reminder = 0, Event = 1, Offer = 2 };
std::string_view nameOf(NotificationGroup group);

struct NotificationMessage {
    std::string title;
    std::string body;
};

// A time of day, kept as two floats; both are truncated to whole numbers when used.
struct NotificationTime {
    float hour = 0.0f;
    float minute = 0.0f;
};

// The instant of the reminder at hour:minute on the local date of `departure` plus `day` days.
// A wall time that does not exist that day (the clock springs forward over it) moves to the
// next minute that does; one shown twice (the clock falls back) is its first instant.
platform::Instant ReminderDeliveryTime(platform::LocalTime departure, int day, int hour,
                                       int minute);

// "HH:MM[,HH:MM...]" into times of day; nullopt for anything else (an empty text is no times).
std::optional<std::vector<NotificationTime>> ParseNotificationTimes(std::string_view text);

class MobileNotificationManager : public sdk::SingletonDontDestroy<MobileNotificationManager> {
public:
    static constexpr std::string_view SMALL_ICON = "icon_0";
    static constexpr std::string_view LARGE_ICON = "icon_1";

    // texts turns each message's title and body (localisation keys) into the player's
    // language at the moment of scheduling; random draws the messages.
    MobileNotificationManager(platform::LocalNotificationService& service,
                              std::function<std::string(std::string_view)> texts,
                              std::uint32_t randomSeed = std::random_device{}());

    int notificationDays = 7;
    std::vector<NotificationTime> notificationTimes;
    std::vector<NotificationMessage> notificationMessages;
    // The channel's display title (a setting); its description is the title + " notifications".
    std::string channelTitle = "Timber Tubes";

    void InitializeNotifications();
    void ScheduleOne(const std::string& title, const std::string& body,
                     platform::Instant deliveryTime, NotificationGroup group,
                     std::optional<int> badge, bool reschedule, std::string_view smallIcon,
                     std::string_view largeIcon);
    void ScheduleAll();

    // The app's lifecycle, as the host component hands it on.
    void OnFirstFrame();
    void OnFocus(bool focused);
    void OnPause();
    void OnResume();
    void OnQuit();
    // Every frame: lets a service that shows its own notifications show the due ones.
    void Update();

private:
    void cancelAndDismiss();

    platform::LocalNotificationService& service;
    std::function<std::string(std::string_view)> texts;
    std::mt19937 random;
};

}  // namespace tt::device
