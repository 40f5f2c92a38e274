/*
 * Covers three hooks to the device: the network state read from the kernel's route tables, the
 * opening of links, and the address of the store page. The network tests write small tables to a
 * temp folder and point Reachability at them, so the machine's own network plays no part. The link
 * tests go from the bare check to an opener that only records, then to the desktop one, which
 * starts a small script in place of a browser. The store page is worked out from settings in a
 * memory store.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "platform/foundation/links/LinkOpener.h"
#include "platform/foundation/links/StorePage.h"
#include "platform/foundation/net/Reachability.h"
#include "platform/foundation/store/MemoryStore.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Gives one row in the layout of Linux's /proc/net/route, with tabs between the fields. The cases
// vary only what matters to them: a default route has an all-zero destination and mask, and the
// lowest flag bit says the route is up, so 0003 is up and 0002 is not.
std::string ipv4Route(const char* iface, const char* destination, const char* flags,
                      const char* mask) {
    return std::string(iface) + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t100\t" +
           mask + "\t0\t0\t0\n";
}
// Gives one row in the layout of /proc/net/ipv6_route. It has no header line, the prefix length is
// in hex, and the flags and interface come last.
std::string ipv6Route(const char* destination, const char* length, const char* flags,
                      const char* iface) {
    return std::string(destination) + " " + length +
           " 00000000000000000000000000000000 00 fe800000000000000000000000000001 00000400 "
           "00000001 00000000 " +
           flags + " " + iface + "\n";
}
// 128 zero bits as hex digits; with the length 00 this is the IPv6 default route.
const std::string kAny6(32, '0');

TEST(Reachability, TheDefaultRouteDecidesTheState) {
    struct Case {
        const char* what;
        std::string ipv4, ipv6;
        NetworkReachability expected;
    };
    // A route to the local net alone does not count as a connection, nor does a default route that
    // is down or leads to the loopback interface. With the modem and wifi both up the local
    // network wins, although the modem's row comes first, so taking the first match would fail
    // here.
    const Case cases[] = {
        {"no tables", "", "", NetworkReachability::NotReachable},
        {"only the local net",
         std::string(kIpv4Header) + ipv4Route("eth0", "0001A8C0", "0001", "00FFFFFF"), "",
         NetworkReachability::NotReachable},
        {"default route up",
         std::string(kIpv4Header) + ipv4Route("eth0", "00000000", "0003", "00000000"), "",
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"default route down",
         std::string(kIpv4Header) + ipv4Route("eth0", "00000000", "0002", "00000000"), "",
         NetworkReachability::NotReachable},
        {"through a modem",
         std::string(kIpv4Header) + ipv4Route("wwan0", "00000000", "0003", "00000000"), "",
         NetworkReachability::ReachableViaCarrierDataNetwork},
        {"modem and wifi",
         std::string(kIpv4Header) + ipv4Route("ppp0", "00000000", "0003", "00000000") +
             ipv4Route("wlan0", "00000000", "0003", "00000000"),
         "", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"IPv6 only", "", ipv6Route(kAny6.c_str(), "00", "00450003", "eth0"),
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"IPv6 loopback only", "", ipv6Route(kAny6.c_str(), "00", "00200001", "lo"),
         NetworkReachability::NotReachable},
        {"garbage", "not a table\n\n\t\t", "zz\n", NetworkReachability::NotReachable},
    };
    tt::test::TempDir dir;
    test::ScopedEnv noOverride(std::string(Reachability::kOverrideVariable).c_str(), std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeFile(dir / "route", c.ipv4);
        test::writeFile(dir / "ipv6_route", c.ipv6);
        Reachability check(dir / "route", dir / "ipv6_route");
        EXPECT_EQ(check.Current(), c.expected);
        EXPECT_EQ(check.IsReachable(), c.expected != NetworkReachability::NotReachable);
    }
    // Tables that cannot be opened count the same as empty ones.
    Reachability missing(dir / "none", dir / "none6");
    EXPECT_EQ(missing.Current(), NetworkReachability::NotReachable);
}

TEST(Reachability, TheSettingOverridesTheRoutesByName) {
    tt::test::TempDir dir;
    test::writeFile(dir / "route",
                    std::string(kIpv4Header) + ipv4Route("eth0", "00000000", "0003", "00000000"));
    Reachability check(dir / "route", dir / "none");
    const char* var = "TIMBERTUBES_NETWORK";
    // The table on disk says local area network throughout, so another name read back can only
    // come from the setting.
    for (std::string_view name : kNetworkReachabilityNames) {
        test::ScopedEnv forced(var, std::string(name));
        EXPECT_EQ(nameOf(check.Current()), name);
    }
    // A name that is not in the list is ignored and the routes decide again.
    test::ScopedEnv wrong(var, std::string("offline"));
    EXPECT_EQ(check.Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(LinkOpener, OnlyPlainLinksAreHandedOn) {
    for (const char* good : {"https://play.google.com/store/apps/details?id=com.timbertubes.game",
                             "http://example.org/a?b=c&d=e", "market://details?id=x"})
        EXPECT_TRUE(isOpenableLink(good)) << good;
    // Texts with a leading dash would reach the opening program as options. Blanks and control
    // characters are refused anywhere in the link, and a scheme with nothing behind it is no link.
    for (const char* bad :
         {"", "https://", "file:///etc/passwd", "--help", "-https://x", "javascript:alert(1)",
          "https://a b", "https://a\nb", "https://a\tb", "HTTPS//x", "https://x;\x7f"})
        EXPECT_FALSE(isOpenableLink(bad)) << bad;
    // Each character here is allowed, so only the length, 3008 in all, can be the reason for the
    // refusal.
    EXPECT_FALSE(isOpenableLink("https://" + std::string(3000, 'a')));

    RecordingLinkOpener recorder;
    EXPECT_TRUE(recorder.OpenURL("https://example.org/$(touch%20x)"));
    // The recorder applies the same check as a real opener, so a refused link does not show up in
    // its list.
    EXPECT_FALSE(recorder.OpenURL("file:///etc/passwd"));
    EXPECT_EQ(recorder.opened(), std::vector<std::string>{"https://example.org/$(touch%20x)"});
}

TEST(LinkOpener, TheDesktopOpenerPassesTheLinkAsOneArgumentWithoutAShell) {
    tt::test::TempDir dir;
    // Stands in for xdg-open: writes each argument it got on a line of its own.
    const auto program = dir / "fake-open";
    const auto out = dir / "args";
    // The script writes to a .tmp name and then renames it. A rename within one folder happens in
    // one step, so once the file exists it is complete and the waiting loop below cannot read half
    // of it.
    test::writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out.string() + ".tmp'\nmv '" +
                                 out.string() + ".tmp' '" + out.string() + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    XdgLinkOpener opener(program.string());
    // A shell would act on the $( ), the backticks and the quotes. The link has to arrive byte for
    // byte, with its %20 still encoded.
    const std::string link = "https://example.org/a?x=$(touch%20pwned)&y='`id`'";
    ASSERT_TRUE(opener.OpenURL(link));
    // The program may still be running when OpenURL returns. The loop gives it up to 500 x 20 ms,
    // ten seconds, and ends as soon as the file is there.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(test::readFile(out), link + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(opener.OpenURL("--version"));
    // A program that cannot be started is reported to the caller as a failure, even though the
    // link itself is good.
    EXPECT_FALSE(XdgLinkOpener((dir / "no-such-program").string()).OpenURL("https://x.org"));
}

TEST(StorePage, TheSettingWinsWhenItIsALinkElseThePackagesDetailsPage) {
    MemoryStore store;
    EXPECT_EQ(StorePageUrl(store),
              "https://play.google.com/store/apps/details?id=com.timbertubes.game");
    store.setText("APP_PACKAGE_ID", "org.example.tubes");
    EXPECT_EQ(StorePageUrl(store),
              "https://play.google.com/store/apps/details?id=org.example.tubes");
    // The package id from above is still set, which shows that the full link goes before it.
    store.setText("STORE_PAGE_URL", "https://apps.example.org/tubes");
    EXPECT_EQ(StorePageUrl(store), "https://apps.example.org/tubes");
    // Not a link that may be opened, so the setting is passed over and the package's page is used
    // instead.
    store.setText("STORE_PAGE_URL", "rm -rf /");
    EXPECT_EQ(StorePageUrl(store),
              "https://play.google.com/store/apps/details?id=org.example.tubes");
}

}  // namespace
}  // namespace tt::platform
