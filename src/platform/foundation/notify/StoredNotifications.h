#pragma once

// The desktop's notification centre. The schedule is kept in the store under
// "KEY_NOTIFICATION_SCHEDULE" (so it outlives a quit and `tubes reminders` can list it); a
// notification is shown through a DesktopNotifier once it has fallen due while the game runs.
// Nothing shows one while the game is not running. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/notify/LocalNotifications.h"

namespace tt::platform {

class KeyValueStore;

// Puts one notification on the desktop. Show gives the id to close it by, or nullopt when it
// could not be shown (logged by the notifier).
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual std::optional<std::uint32_t> Show(const NotificationChannel& channel,
                                              const LocalNotification& notification) = 0;
    virtual void Close(std::uint32_t id) = 0;
};

// Only writes a log line: a headless run has nobody to show a notification to.
class LoggingNotifier final : public DesktopNotifier {
public:
    std::optional<std::uint32_t> Show(const NotificationChannel& channel,
                                      const LocalNotification& notification) override;
    void Close(std::uint32_t id) override;

private:
    std::uint32_t next = 1;
};

class StoredNotifications final : public LocalNotificationService {
public:
    static constexpr std::string_view kScheduleKey = "KEY_NOTIFICATION_SCHEDULE";

    // Reads the schedule a previous run left (an unreadable one counts as empty, logged).
    StoredNotifications(KeyValueStore& store, DesktopNotifier& notifier);

    // Told the earliest delivery time whenever the schedule changes (nullopt: nothing left),
    // so a timer can wake the loop for it.
    void SetNextDueHook(std::function<void(std::optional<Instant>)> hook);

    bool Initialized() const override { return initialized; }
    void Initialize(const std::vector<NotificationChannel>& given) override;
    bool Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void DismissAllShown() override;
    // Shows every notification due by now, earliest first, and drops it from the schedule.
    void DeliverDue(Instant now) override;

    const std::vector<LocalNotification>& scheduled() const { return schedule; }
    std::optional<Instant> nextDue() const;

    // The stored schedule, in delivery order; nullopt when the key holds no JSON list. Entries
    // that are not notifications are left out (logged).
    static std::optional<std::vector<LocalNotification>> ReadSchedule(const KeyValueStore& store);
    static std::string EncodeSchedule(const std::vector<LocalNotification>& notifications);

private:
    bool write();
    void tellNextDue();

    KeyValueStore& store;
    DesktopNotifier& notifier;
    std::function<void(std::optional<Instant>)> nextDueHook;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> schedule;
    std::vector<std::uint32_t> shownIds;
    bool initialized = false;
};

}  // namespace tt::platform
