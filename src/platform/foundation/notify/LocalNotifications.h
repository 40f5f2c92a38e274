#pragma once

// The local-notification service the reminders are built on: channels, notifications
// scheduled for a moment, cancelling what is scheduled and dismissing what is shown. On a phone
// the system delivers them; on the desktop StoredNotifications keeps the schedule and shows
// each one when it falls due. RecordingNotifications serves the tests.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/time/WallClock.h"

namespace tt::platform {

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string body;
    Instant deliveryTime{};
    std::string group;  // the channel id
    std::optional<int> badge;
    bool reschedule = false;
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const LocalNotification&) const = default;
};

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    virtual bool Initialized() const = 0;
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // False (nothing scheduled) when the service cannot take it: not initialised, an unknown
    // channel, or a schedule that could not be kept.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissAllShown() = 0;
    // Shows what has fallen due by now; for services that deliver by themselves, nothing.
    virtual void DeliverDue(Instant now) { (void)now; }
};

// Keeps everything in memory and shows nothing: what a test looks at.
class RecordingNotifications final : public LocalNotificationService {
public:
    bool Initialized() const override { return initialized; }
    void Initialize(const std::vector<NotificationChannel>& given) override;
    bool Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void DismissAllShown() override;
    void DeliverDue(Instant now) override;

    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> shown;
    int cancels = 0;
    int dismissals = 0;

private:
    bool initialized = false;
};

}  // namespace tt::platform
