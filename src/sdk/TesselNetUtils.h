#pragma once

// The SDK's one HTTP class: blocking JSON requests over libcurl, HTTPS only, with certificate and
// host verification always on. Redirects are never followed: a 3xx answer is an error status. Call it only from worker threads (never the main thread): each
// call blocks until the answer, the timeout, or cancellation at quit. Safe from several threads
// at once.

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tt::sdk {

struct TesselHttpResult {
    enum class Outcome {
        Ok,          // 2xx; body is the response text
        HttpStatus,  // another status (3xx included); message = status name + body excerpt
        TimedOut,    // the timeout ran out
        Cancelled,   // cancelled at quit (TesselNetUtils::CancelAll)
        Refused,     // not an https address, or a redirect to another scheme
        Network,     // anything else libcurl reported; message is libcurl's text
    };
    Outcome outcome = Outcome::Network;
    long status = 0;
    std::string body;
    std::string message;

    bool ok() const { return outcome == Outcome::Ok; }
    // The time-out and quit cases, which the warehouse client retries later.
    bool isCancellation() const {
        return outcome == Outcome::TimedOut || outcome == Outcome::Cancelled;
    }
};

class TesselNetUtils {
public:
    using Headers = std::map<std::string, std::string>;
    static constexpr std::chrono::milliseconds kDefaultTimeout{100000};

    // The body is sent (UTF-8, "application/json") only when present and not blank after
    // trimming. A zero timeout means 100 s.
    static TesselHttpResult DoRequest(std::string_view method, std::string_view url,
                                      const Headers& headers,
                                      const std::optional<std::string>& jsonBody,
                                      std::chrono::milliseconds timeout);
    static TesselHttpResult DoRequest(std::string_view method, std::string_view url,
                                      const std::optional<std::string>& jsonBody,
                                      std::chrono::milliseconds timeout);

    // The CA bundle to trust instead of the system's (tests use their own CA). Empty = system.
    static void SetCaFile(std::string path);
    static std::string CaFile();

    // Aborts every request in flight and refuses new ones (quit). AllowRequests undoes it.
    static void CancelAll();
    static void AllowRequests();

    // "NotFound", "InternalServerError", ...; the number as text for unknown codes.
    static std::string StatusName(long status);

    // At most this much of a response body is read; the rest is not received.
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    // At most this many characters of a body go into a log line or failure message.
    static constexpr std::size_t kMaxLoggedChars = 512;
    // The body cut to kMaxLoggedChars (whole UTF-8 characters), with "..." when cut.
    static std::string LogExcerpt(std::string_view body);
};

}  // namespace tt::sdk
