/*
 * Judges the network state from the kernel's routing tables without sending anything. Both table
 * readers feed one shared best result, which starts empty and only ever improves, so the order of
 * files and lines does not matter. An environment variable with a known state name bypasses the
 * tables.
 */
#include "platform/foundation/net/Reachability.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/foundation/log/Log.h"

namespace tt::platform {

namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

// Matches by prefix, so "wwan0" and "wwp0s20" are modems while "wlan0" is not.
bool isModem(std::string_view iface) {
    for (std::string_view prefix : {"wwan", "ppp", "rmnet", "wwp"})
        if (iface.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// The worst of the default routes found so far loses to a better one: local beats carrier.
void consider(std::optional<NetworkReachability>& best, std::string_view iface) {
    const auto found = isModem(iface) ? NetworkReachability::ReachableViaCarrierDataNetwork
                                      : NetworkReachability::ReachableViaLocalAreaNetwork;
    // Relies on the enum's numbers rising with preference: with wwan0 and then eth0, 2 replaces 1;
    // in the other order 2 stays.
    if (!best || static_cast<int>(found) > static_cast<int>(*best)) best = found;
}

// /proc/net/route: "Iface Destination Gateway Flags ... Mask ...", hex fields, one header line.
void readIpv4(const std::filesystem::path& file, std::optional<NetworkReachability>& best) {
    // A file that cannot be opened yields no lines and so counts as having no routes.
    std::ifstream in(file);
    std::string line;
    // Drops the header line; the IPv6 table has none, so its reader starts at once.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >>
              mask))
            continue;
        // Flags are hexadecimal text: "0003" has the up bit set, "0002" does not.
        const unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
        // Destination and mask both zero match every address, which makes this a default route.
        if (destination == "00000000" && mask == "00000000" && (bits & kRouteUp) && iface != "lo")
            consider(best, iface);
    }
}

// /proc/net/ipv6_route: "dest destLen source sourceLen nextHop metric refCount use flags iface".
void readIpv6(const std::filesystem::path& file, std::optional<NetworkReachability>& best) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, length, source, sourceLength, nextHop, metric, refCount, use,
            flags, iface;
        if (!(fields >> destination >> length >> source >> sourceLength >> nextHop >> metric >>
              refCount >> use >> flags >> iface))
            continue;
        const unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
        // All 32 hex digits zero with prefix length 00 is ::/0, the IPv6 default route. Loopback
        // is left out because a default entry there leads nowhere.
        if (destination == std::string(32, '0') && length == "00" && (bits & kRouteUp) &&
            iface != "lo")
            consider(best, iface);
    }
}

}  // namespace

// The position in the name list becomes the enum value, so both must keep the same order.
std::optional<NetworkReachability> reachabilityFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNetworkReachabilityNames.size(); ++i)
        if (kNetworkReachabilityNames[i] == name) return static_cast<NetworkReachability>(i);
    return std::nullopt;
}

Reachability::Reachability() : Reachability("/proc/net/route", "/proc/net/ipv6_route") {}

Reachability::Reachability(std::filesystem::path ipv4Routes, std::filesystem::path ipv6Routes)
    : ipv4(std::move(ipv4Routes)), ipv6(std::move(ipv6Routes)) {}

// Without a usable default route in either table, best stays empty and the answer is NotReachable.
NetworkReachability Reachability::FromRoutes() const {
    std::optional<NetworkReachability> best;
    readIpv4(ipv4, best);
    readIpv6(ipv6, best);
    return best.value_or(NetworkReachability::NotReachable);
}

// Reads the variable on every call, so a change takes effect at once. A variable set to an unknown
// name, even an empty one, falls through to the routes.
NetworkReachability Reachability::Current() const {
    if (const char* forced = std::getenv(std::string(kOverrideVariable).c_str())) {
        if (auto state = reachabilityFromName(forced)) return *state;
        // A static initializer runs once per process, so repeated calls do not fill the log with
        // this warning.
        static const bool warned = [&] {
            log().warn("{} is '{}', not one of NotReachable, ReachableViaCarrierDataNetwork, "
                       "ReachableViaLocalAreaNetwork; the routes decide",
                       kOverrideVariable, forced);
            return true;
        }();
        (void)warned;
    }
    return FromRoutes();
}

}  // namespace tt::platform
