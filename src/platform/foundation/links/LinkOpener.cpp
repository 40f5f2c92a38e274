/*
 * Checks links against a short list of schemes, then either starts an external program with the
 * link or keeps it in a list. Both openers apply the same check first, so a link refused by one is
 * refused by the other.
 */
#include "platform/foundation/links/LinkOpener.h"

#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/foundation/log/Log.h"

extern char** environ;

namespace tt::platform {

bool isOpenableLink(std::string_view url) {
    if (url.size() > 2048) return false;
    bool schemeOk = false;
    for (std::string_view scheme : {"https://", "http://", "market://"})
        if (url.substr(0, scheme.size()) == scheme && url.size() > scheme.size()) schemeOk = true;
    if (!schemeOk) return false;
    for (char c : url) {
        // As a signed char, bytes from 0x80 up would be negative and count as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool XdgLinkOpener::OpenURL(std::string_view url) {
    if (!isOpenableLink(url)) {
        log().warn("Link refused: '{}'", url);
        return false;
    }
    // The argument list needs writable, null-terminated text, which a string_view does not
    // promise.
    std::string link(url);
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log().warn("Could not start {} for a link: error {}", program, error);
        return false;
    }
    // Reaped off the main thread: the opener may take a while to hand the link over.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // Means the program started, not that it opened the link.
    return true;
}

bool RecordingLinkOpener::OpenURL(std::string_view url) {
    if (!isOpenableLink(url)) {
        log().warn("Link refused: '{}'", url);
        return false;
    }
    log().info("Link not opened in this run: {}", url);
    std::lock_guard guard(lock);
    links.emplace_back(url);
    return true;
}

std::vector<std::string> RecordingLinkOpener::opened() const {
    std::lock_guard guard(lock);
    return links;
}

}  // namespace tt::platform
