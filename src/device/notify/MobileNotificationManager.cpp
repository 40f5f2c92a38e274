/*
 * Fills the notification service with reminders when the app is left and clears them when the
 * player returns. ScheduleAll goes through the days and times, draws a message for each, converts
 * the local time to an instant and passes it to ScheduleOne, which hands it to the service.
 * OnFirstFrame and OnFocus initialize the service if that has not happened yet, whichever comes
 * first. OnPause and OnQuit schedule, while OnFocus and OnResume clear.
 */
#include "device/notify/MobileNotificationManager.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/foundation/log/Log.h"

namespace tt::device {

using namespace std::chrono;
using platform::Instant;
using platform::LocalTime;

std::string_view nameOf(NotificationGroup group) {
    switch (group) {
    case NotificationGroup::Reminder:
        return "Reminder";
    case NotificationGroup::Event:
        return "Event";
    case NotificationGroup::Offer:
        return "Offer";
    }
    // Reached only by a value that is none of the enumerators.
    return "Reminder";
}

Instant ReminderDeliveryTime(LocalTime departure, int day, int hour, int minute) {
    // The floor drops the departure's time of day: leaving at 20:45 with day 1, hour 9 and minute
    // 5 gives 09:05 on the next date.
    const LocalTime wanted =
        LocalTime{floor<days>(departure)} + days{day} + hours{hour} + minutes{minute};
    // A day has at most a few hours that are skipped; a day's worth of minutes is plenty.
    for (int step = 0; step < 24 * 60; ++step) {
        const LocalTime probe = wanted + minutes{step};
        const Instant at = platform::FromLocal(probe);
        // A skipped wall time does not survive the trip to an instant and back. If the clock jumps
        // from 02:00 to 03:00 and 02:30 is wanted, the probes from 02:30 to 02:59 fail and 03:00,
        // at step 30, is returned.
        if (platform::ToLocal(at) == probe) return at;
    }
    return platform::FromLocal(wanted);
}

std::optional<std::vector<NotificationTime>> ParseNotificationTimes(std::string_view text) {
    std::vector<NotificationTime> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t colon = item.find(':');
        // One or two hour digits and exactly two characters after the colon: "9:05" and "09:05"
        // pass, "9:5" and "123:00" do not.
        if (colon == std::string_view::npos || colon == 0 || colon > 2 ||
            item.size() != colon + 3)
            return std::nullopt;
        // from_chars leaves its variable untouched when it finds no number, so -1 survives and the
        // range test below refuses the item, as with "9::5".
        int hour = -1;
        int minute = -1;
        for (char c : item)
            if (c != ':' && (c < '0' || c > '9')) return std::nullopt;
        std::from_chars(item.data(), item.data() + colon, hour);
        std::from_chars(item.data() + colon + 1, item.data() + item.size(), minute);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
        out.push_back({static_cast<float>(hour), static_cast<float>(minute)});
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.empty()) return std::nullopt;  // a trailing comma
    }
    return out;
}

MobileNotificationManager::MobileNotificationManager(
    platform::LocalNotificationService& service,
    std::function<std::string(std::string_view)> texts, std::uint32_t randomSeed)
    : service(service), texts(std::move(texts)), random(randomSeed) {}

void MobileNotificationManager::InitializeNotifications() {
    // The channel id comes from the same nameOf call that fills notification.group in ScheduleOne;
    // the two must stay equal for a reminder to belong to this channel.
    const std::string id(nameOf(NotificationGroup::Reminder));
    service.Initialize({{id, channelTitle, channelTitle + " notifications"}});
    service.CancelAllScheduled();
    service.DismissAllShown();
}

void MobileNotificationManager::ScheduleOne(const std::string& title, const std::string& body,
                                            Instant deliveryTime, NotificationGroup group,
                                            std::optional<int> badge, bool reschedule,
                                            std::string_view smallIcon,
                                            std::string_view largeIcon) {
    platform::LocalNotification notification;
    notification.title = title;
    notification.body = body;
    notification.deliveryTime = deliveryTime;
    notification.group = std::string(nameOf(group));
    notification.badge = badge;
    notification.reschedule = reschedule;
    notification.smallIcon = std::string(smallIcon);
    notification.largeIcon = std::string(largeIcon);
    // Logged only when the service accepts the notification; callers are not told of a refusal.
    if (service.Schedule(notification)) platform::log().info("ScheduleNotification {}", body);
}

void MobileNotificationManager::ScheduleAll() {
    // Read once, so all reminders of this departure are measured from the same moment.
    const Instant now = platform::WallClock::Now();
    const LocalTime local = platform::ToLocal(now);
    const auto wholeSeconds = floor<seconds>(local);
    // Used for the log only: 20:30:05 gives 73805.
    const long long secondInDay = (wholeSeconds - floor<days>(wholeSeconds)).count();
    platform::log().info("currentSecondInDay {}", secondInDay);
    if (notificationDays <= 0 || notificationTimes.empty()) return;
    // Must come before the distribution is built: with no messages, size() - 1 would wrap to a
    // huge upper bound and the draw would index past the end.
    if (notificationMessages.empty()) {
        platform::log().warn("No reminder messages: no reminders scheduled");
        return;
    }
    // Whole seconds, as the day's offset counts them: leaving at 20:30:00.4 skips 20:30.
    const Instant nowWhole = floor<seconds>(now);
    std::uniform_int_distribution<std::size_t> pick(0, notificationMessages.size() - 1);
    for (int day = 0; day < notificationDays; ++day) {
        for (const NotificationTime& time : notificationTimes) {
            // Drawn before the skip below, so a skipped time still takes its draw.
            const NotificationMessage& message = notificationMessages[pick(random)];
            // A fraction is dropped, not carried into the minutes: hour 9.75 with minute 0 means
            // 09:00.
            const int hour = static_cast<int>(std::trunc(time.hour));
            const int minute = static_cast<int>(std::trunc(time.minute));
            const Instant delivery = ReminderDeliveryTime(local, day, hour, minute);
            // Only the departure date can hold times already past. Leaving at 12:00 with times
            // 09:00 and 20:00 over 7 days schedules 13 reminders, not 14.
            if (day == 0 && delivery <= nowWhole) continue;
            platform::log().info("SendNotification day {},{},{}", day, hour, minute);
            ScheduleOne(texts(message.title), texts(message.body), delivery,
                        NotificationGroup::Reminder, std::nullopt, false, SMALL_ICON,
                        LARGE_ICON);
        }
    }
}

void MobileNotificationManager::cancelAndDismiss() {
    service.CancelAllScheduled();
    service.DismissAllShown();
}

void MobileNotificationManager::OnFirstFrame() {
    if (!service.Initialized()) InitializeNotifications();
}

void MobileNotificationManager::OnFocus(bool focused) {
    if (!focused) return;
    if (!service.Initialized()) {
        InitializeNotifications();
    } else {
        // Only needed in this branch, since InitializeNotifications clears both lists itself.
        cancelAndDismiss();
    }
}

void MobileNotificationManager::OnPause() {
    platform::log().info("RegisterNotification");
    ScheduleAll();
}

void MobileNotificationManager::OnResume() {
    // Before initialization there is nothing to do here; OnFirstFrame or OnFocus will initialize
    // and clear.
    if (!service.Initialized()) return;
    platform::log().info("CancelAllNotifications");
    cancelAndDismiss();
}

void MobileNotificationManager::OnQuit() {
    // A pause may already have scheduled the same reminders, so they are cancelled first to avoid
    // duplicates. Notifications already shown are left in place.
    service.CancelAllScheduled();
    ScheduleAll();
}

void MobileNotificationManager::Update() {
    service.DeliverDue(platform::WallClock::Now());
}

}  // namespace tt::device
