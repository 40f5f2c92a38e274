#pragma once

// Shows notifications through the desktop's notification service (org.freedesktop.Notifications
// on the session bus, over sd-bus). The bus is opened on the first notification; without a
// session bus or a service on it each failure is logged and nothing is shown.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/notify/StoredNotifications.h"

struct sd_bus;

namespace tt::platform {

class FreedesktopNotifier final : public DesktopNotifier {
public:
    // busAddress: a D-Bus address to use instead of the user's session bus (tests).
    explicit FreedesktopNotifier(std::optional<std::string> busAddress = std::nullopt);
    ~FreedesktopNotifier() override;
    FreedesktopNotifier(const FreedesktopNotifier&) = delete;
    FreedesktopNotifier& operator=(const FreedesktopNotifier&) = delete;

    std::optional<std::uint32_t> Show(const NotificationChannel& channel,
                                      const LocalNotification& notification) override;
    void Close(std::uint32_t id) override;

private:
    bool connect();

    std::optional<std::string> address;
    sd_bus* bus = nullptr;
};

}  // namespace tt::platform
