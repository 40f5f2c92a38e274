#pragma once

// Opening a web or store link outside the game. The desktop opener hands the link to
// xdg-open as one argument (no shell), and only links that are plainly a URL: an http, https
// or market scheme, no spaces or control characters, nothing that reads as an option. The
// recording opener keeps the links instead, for tests and headless runs, and logs them.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tt::platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the link is refused or could not be handed on.
    virtual bool OpenURL(std::string_view url) = 0;
};

// Whether a link is one the openers pass on.
bool isOpenableLink(std::string_view url);

class XdgLinkOpener : public LinkOpener {
public:
    explicit XdgLinkOpener(std::string program = "xdg-open") : program(std::move(program)) {}
    bool OpenURL(std::string_view url) override;

private:
    std::string program;
};

class RecordingLinkOpener : public LinkOpener {
public:
    bool OpenURL(std::string_view url) override;
    std::vector<std::string> opened() const;

private:
    mutable std::mutex lock;
    std::vector<std::string> links;
};

}  // namespace tt::platform
