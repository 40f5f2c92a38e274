/*
 * Keeps pending notifications in memory, sorted by delivery time, and mirrors them as JSON text
 * under one store key. The constructor loads that text; Schedule, CancelAllScheduled and
 * DeliverDue change the list, update the store and then pass the new earliest time to the hook.
 * Because the list stays sorted, its front is the next one due and everything due forms a prefix.
 * Initialize has to come before Schedule, which accepts only known channels, while DeliverDue
 * works without it.
 */
#include "platform/foundation/notify/StoredNotifications.h"

#include <algorithm>

#include "platform/foundation/json/Json.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "platform/foundation/time/DateText.h"

namespace tt::platform {

namespace {

// Stable, so notifications with equal delivery times keep the order they were added in and are
// shown in that order.
void sortByDelivery(std::vector<LocalNotification>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.deliveryTime < b.deliveryTime;
    });
}

// Title, body, delivery and group are required and the date must decode. The other fields fall
// back to no badge, false or an empty string, so an entry without them still loads.
std::optional<LocalNotification> fromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto title = jsonField<std::string>(entry, "title");
    auto body = jsonField<std::string>(entry, "body");
    auto delivery = jsonField<std::string>(entry, "delivery");
    auto group = jsonField<std::string>(entry, "group");
    if (!title || !body || !delivery || !group) return std::nullopt;
    auto when = DecodeDate(*delivery);
    if (!when) return std::nullopt;
    LocalNotification n;
    n.title = std::move(*title);
    n.body = std::move(*body);
    n.deliveryTime = *when;
    n.group = std::move(*group);
    n.badge = jsonField<int>(entry, "badge");
    n.reschedule = jsonField<bool>(entry, "reschedule").value_or(false);
    n.smallIcon = jsonField<std::string>(entry, "smallIcon").value_or("");
    n.largeIcon = jsonField<std::string>(entry, "largeIcon").value_or("");
    return n;
}

}  // namespace

std::optional<std::uint32_t> LoggingNotifier::Show(const NotificationChannel& channel,
                                                   const LocalNotification& notification) {
    log().info("Notification shown on {}: {} - {}", channel.id, notification.title,
               notification.body);
    // Ids count up from 1 and there is always one to return, so this notifier never reports a
    // failed show.
    return next++;
}

void LoggingNotifier::Close(std::uint32_t id) {
    log().info("Notification {} dismissed", id);
}

StoredNotifications::StoredNotifications(KeyValueStore& store, DesktopNotifier& notifier)
    : store(store), notifier(notifier) {
    // An absent key is an ordinary first run and stays silent; only text that is present but
    // unreadable earns the warning.
    if (!store.has(kScheduleKey)) return;
    if (auto stored = ReadSchedule(store)) {
        schedule = std::move(*stored);
    } else {
        log().warn("{} is not a notification list; taken as empty", kScheduleKey);
    }
}

void StoredNotifications::SetNextDueHook(std::function<void(std::optional<Instant>)> hook) {
    nextDueHook = std::move(hook);
    // Called at once, because the constructor may have loaded a schedule before there was a hook
    // to tell.
    tellNextDue();
}

void StoredNotifications::Initialize(const std::vector<NotificationChannel>& given) {
    // Replaces the earlier channels rather than adding to them; notifications already scheduled
    // are not checked again.
    channels = given;
    initialized = true;
}

bool StoredNotifications::Schedule(const LocalNotification& notification) {
    const bool known = std::any_of(channels.begin(), channels.end(), [&](const auto& channel) {
        return channel.id == notification.group;
    });
    if (!initialized || !known) {
        log().warn("Notification not scheduled: the channel \"{}\" is not set up",
                   notification.group);
        return false;
    }
    schedule.push_back(notification);
    sortByDelivery(schedule);
    if (!write()) {
        // Takes the insertion back so that memory matches the store. Sorting may have moved the
        // entry, so it is found by value; if an equal one exists, erasing either leaves the same
        // list.
        schedule.erase(std::find(schedule.begin(), schedule.end(), notification));
        return false;
    }
    tellNextDue();
    return true;
}

void StoredNotifications::CancelAllScheduled() {
    if (!schedule.empty()) log().info("Cancelled {} scheduled notifications", schedule.size());
    schedule.clear();
    // Done even when the list is empty, which also clears stored text that the constructor could
    // not read.
    store.remove(kScheduleKey);
    tellNextDue();
}

void StoredNotifications::DismissAllShown() {
    // Ids live in memory only, so what an earlier run showed is not closed here.
    for (std::uint32_t id : shownIds) notifier.Close(id);
    shownIds.clear();
}

void StoredNotifications::DeliverDue(Instant now) {
    if (schedule.empty() || schedule.front().deliveryTime > now) return;
    // The first entry later than now ends the due prefix: with deliveries at 10, 20 and 30 and now
    // at 20, it points to 30, and 10 and 20 are shown. With nothing later it is end().
    auto due = std::find_if(schedule.begin(), schedule.end(),
                            [now](const auto& n) { return n.deliveryTime > now; });
    std::vector<LocalNotification> showing(schedule.begin(), due);
    schedule.erase(schedule.begin(), due);
    // Off the schedule first: a store that fails to write must not show them again.
    write();
    for (const LocalNotification& n : showing) {
        auto channel = std::find_if(channels.begin(), channels.end(),
                                    [&](const auto& c) { return c.id == n.group; });
        // A restored entry may name a channel this run has not set up. It is still shown, with its
        // group standing in for the id, title and description.
        const NotificationChannel fallback{n.group, n.group, n.group};
        if (auto id = notifier.Show(channel != channels.end() ? *channel : fallback, n))
            shownIds.push_back(*id);
    }
    tellNextDue();
}

std::optional<Instant> StoredNotifications::nextDue() const {
    if (schedule.empty()) return std::nullopt;
    return schedule.front().deliveryTime;
}

bool StoredNotifications::write() {
    if (schedule.empty()) {
        // An empty schedule is stored as no key at all. remove returns no result, so this branch
        // counts as success.
        store.remove(kScheduleKey);
        return true;
    }
    return store.setText(kScheduleKey, EncodeSchedule(schedule));
}

void StoredNotifications::tellNextDue() {
    if (nextDueHook) nextDueHook(nextDue());
}

std::optional<std::vector<LocalNotification>> StoredNotifications::ReadSchedule(
    const KeyValueStore& store) {
    if (!store.has(kScheduleKey)) return std::vector<LocalNotification>{};
    // Quiet: the caller says what an unreadable schedule means to it.
    const auto parsed = nlohmann::json::parse(store.getText(kScheduleKey), nullptr, false);
    // With exceptions off, a failed parse gives a discarded value, which is not an array, so
    // broken text and valid JSON of another kind both end here.
    if (!parsed.is_array()) return std::nullopt;
    std::vector<LocalNotification> out;
    for (const auto& entry : parsed) {
        if (auto n = fromJson(entry)) {
            out.push_back(std::move(*n));
        } else {
            log().warn("{}: an entry that is not a notification is left out", kScheduleKey);
        }
    }
    // nextDue and DeliverDue rely on this order, and the stored text need not have it.
    sortByDelivery(out);
    return out;
}

std::string StoredNotifications::EncodeSchedule(const std::vector<LocalNotification>& list) {
    // Started as an array explicitly: a default json value is null, and an empty list would not
    // read back as a list.
    nlohmann::json out = nlohmann::json::array();
    for (const LocalNotification& n : list) {
        nlohmann::json entry{{"title", n.title},
                             {"body", n.body},
                             {"delivery", EncodeDate(n.deliveryTime)},
                             {"group", n.group},
                             {"reschedule", n.reschedule},
                             {"smallIcon", n.smallIcon},
                             {"largeIcon", n.largeIcon}};
        if (n.badge) entry["badge"] = *n.badge;
        out.push_back(std::move(entry));
    }
    return dumpJson(out);
}

}  // namespace tt::platform
