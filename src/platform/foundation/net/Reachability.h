#pragma once

// Whether the device can reach the network, in the three states the analytics texts name.
// On the desktop a default route (IPv4 or IPv6) that is up means reachable: through a mobile
// modem (wwan, ppp, rmnet, wwp interfaces) it is the carrier network, otherwise the local
// network. TIMBERTUBES_NETWORK (one of the three names) overrides the check, for tests and
// for trying the offline paths by hand. Safe from any thread.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tt::platform {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

inline constexpr std::array<std::string_view, 3> kNetworkReachabilityNames{
    "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};

constexpr std::string_view nameOf(NetworkReachability value) {
    const auto index = static_cast<std::size_t>(static_cast<int>(value));
    return index < kNetworkReachabilityNames.size() ? kNetworkReachabilityNames[index]
                                                    : kNetworkReachabilityNames[0];
}
std::optional<NetworkReachability> reachabilityFromName(std::string_view name);

class Reachability {
public:
    static constexpr std::string_view kOverrideVariable = "TIMBERTUBES_NETWORK";

    // The system's routing tables; tests give their own files.
    Reachability();
    Reachability(std::filesystem::path ipv4Routes, std::filesystem::path ipv6Routes);

    // Checks again on every call (the tables are small files).
    NetworkReachability Current() const;
    bool IsReachable() const { return Current() != NetworkReachability::NotReachable; }

    // The state the routing tables give, without the override.
    NetworkReachability FromRoutes() const;

private:
    std::filesystem::path ipv4, ipv6;
};

}  // namespace tt::platform
