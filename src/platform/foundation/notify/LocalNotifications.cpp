/*
 * Keeps notifications in memory and moves them from scheduled to shown when the caller supplies a
 * time; no clock or timer runs here.
 */
#include "platform/foundation/notify/LocalNotifications.h"

#include <algorithm>

namespace tt::platform {

void RecordingNotifications::Initialize(const std::vector<NotificationChannel>& given) {
    channels = given;
    initialized = true;
}

bool RecordingNotifications::Schedule(const LocalNotification& notification) {
    const bool known = std::any_of(channels.begin(), channels.end(), [&](const auto& channel) {
        return channel.id == notification.group;
    });
    // Refused before initialization or when the group matches no channel id.
    if (!initialized || !known) return false;
    scheduled.push_back(notification);
    return true;
}

void RecordingNotifications::CancelAllScheduled() {
    ++cancels;
    scheduled.clear();
}

void RecordingNotifications::DismissAllShown() {
    ++dismissals;
    shown.clear();
}

void RecordingNotifications::DeliverDue(Instant now) {
    // Moves due entries to the front, keeping their order: times 5, 20, 10 at now 10 become 5, 10,
    // 20, and the first two are delivered. A time equal to now is due.
    auto due = std::stable_partition(scheduled.begin(), scheduled.end(),
                                     [now](const auto& n) { return n.deliveryTime <= now; });
    shown.insert(shown.end(), scheduled.begin(), due);
    scheduled.erase(scheduled.begin(), due);
}

}  // namespace tt::platform
