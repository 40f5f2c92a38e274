#include "sdk/TesselNetUtils.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "sdk/TesselLogUtils.h"

namespace tt::sdk {

namespace {

std::mutex configMutex;
std::string caFile;
std::atomic<std::uint64_t> cancelEpoch{0};
std::atomic<bool> refusing{false};

// The one client of the run: every request shares its DNS cache and TLS sessions, so repeated
// sends to the warehouse skip most of the handshake. Each call still has its own easy handle.
struct SharedClient {
    CURLSH* share = nullptr;
    std::mutex locks[CURL_LOCK_DATA_LAST];

    SharedClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        share = curl_share_init();
        if (!share) return;
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lock);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlock);
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    // Lives for the whole process: requests may still run while statics are torn down.

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<SharedClient*>(self)->locks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* self) {
        static_cast<SharedClient*>(self)->locks[data].unlock();
    }
};

CURLSH* sharedClient() {
    static SharedClient* client = new SharedClient();
    return client->share;
}

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

bool startsWithHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    return true;
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Called by libcurl at least once a second while a transfer runs: a quit aborts it.
int checkCancelled(void* startEpoch, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return cancelEpoch.load() != *static_cast<std::uint64_t*>(startEpoch) ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

TesselHttpResult failure(TesselHttpResult::Outcome outcome, std::string message) {
    TesselHttpResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

}  // namespace

std::string TesselNetUtils::StatusName(long status) {
    switch (status) {
    case 100:
        return "Continue";
    case 101:
        return "SwitchingProtocols";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 203:
        return "NonAuthoritativeInformation";
    case 204:
        return "NoContent";
    case 205:
        return "ResetContent";
    case 206:
        return "PartialContent";
    case 300:
        return "MultipleChoices";
    case 301:
        return "MovedPermanently";
    case 302:
        return "Found";
    case 303:
        return "SeeOther";
    case 304:
        return "NotModified";
    case 305:
        return "UseProxy";
    case 307:
        return "TemporaryRedirect";
    case 308:
        return "PermanentRedirect";
    case 400:
        return "BadRequest";
    case 401:
        return "Unauthorized";
    case 402:
        return "PaymentRequired";
    case 403:
        return "Forbidden";
    case 404:
        return "NotFound";
    case 405:
        return "MethodNotAllowed";
    case 406:
        return "NotAcceptable";
    case 407:
        return "ProxyAuthenticationRequired";
    case 408:
        return "RequestTimeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 411:
        return "LengthRequired";
    case 412:
        return "PreconditionFailed";
    case 413:
        return "RequestEntityTooLarge";
    case 414:
        return "RequestUriTooLong";
    case 415:
        return "UnsupportedMediaType";
    case 416:
        return "RequestedRangeNotSatisfiable";
    case 417:
        return "ExpectationFailed";
    case 421:
        return "MisdirectedRequest";
    case 422:
        return "UnprocessableEntity";
    case 423:
        return "Locked";
    case 424:
        return "FailedDependency";
    case 426:
        return "UpgradeRequired";
    case 428:
        return "PreconditionRequired";
    case 429:
        return "TooManyRequests";
    case 431:
        return "RequestHeaderFieldsTooLarge";
    case 451:
        return "UnavailableForLegalReasons";
    case 500:
        return "InternalServerError";
    case 501:
        return "NotImplemented";
    case 502:
        return "BadGateway";
    case 503:
        return "ServiceUnavailable";
    case 504:
        return "GatewayTimeout";
    case 505:
        return "HttpVersionNotSupported";
    case 506:
        return "VariantAlsoNegotiates";
    case 507:
        return "InsufficientStorage";
    case 508:
        return "LoopDetected";
    case 510:
        return "NotExtended";
    case 511:
        return "NetworkAuthenticationRequired";
    default:
        return std::to_string(status);
    }
}

void TesselNetUtils::SetCaFile(std::string path) {
    std::lock_guard lock(configMutex);
    caFile = std::move(path);
}

std::string TesselNetUtils::CaFile() {
    std::lock_guard lock(configMutex);
    return caFile;
}

void TesselNetUtils::CancelAll() {
    refusing = true;
    ++cancelEpoch;
}

void TesselNetUtils::AllowRequests() {
    refusing = false;
}

TesselHttpResult TesselNetUtils::DoRequest(std::string_view method, std::string_view url,
                                           const std::optional<std::string>& jsonBody,
                                           std::chrono::milliseconds timeout) {
    return DoRequest(method, url, Headers{}, jsonBody, timeout);
}

TesselHttpResult TesselNetUtils::DoRequest(std::string_view method, std::string_view url,
                                           const Headers& headers,
                                           const std::optional<std::string>& jsonBody,
                                           std::chrono::milliseconds timeout) {
    using Outcome = TesselHttpResult::Outcome;
    if (!startsWithHttps(url)) return failure(Outcome::Refused, "Only https addresses are allowed");
    std::uint64_t startEpoch = cancelEpoch.load();
    if (refusing.load()) return failure(Outcome::Cancelled, "Requests are stopped");

    CURLSH* share = sharedClient();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return failure(Outcome::Network, "curl_easy_init failed");
    CURL* handle = easy.get();

    std::string address(url);
    std::string verb(method);
    std::string ca = CaFile();
    std::string responseBody;
    char errorText[CURL_ERROR_SIZE] = {};
    long timeoutMs = timeout.count() > 0 ? static_cast<long>(timeout.count())
                                         : static_cast<long>(kDefaultTimeout.count());

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    if (share) curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &responseBody);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &startEpoch);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    curl_slist* rawList = nullptr;
    bool withBody = jsonBody && !blank(*jsonBody);
    if (verb == "GET" && !withBody) {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    } else if (verb == "HEAD" && !withBody) {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else {
        // Always send a length (0 without a body) so servers do not wait for one.
        static const char kEmpty[] = "";
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, withBody ? jsonBody->data() : kEmpty);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(withBody ? jsonBody->size() : 0));
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, verb.c_str());
        // libcurl's default form content type is dropped; JSON only with a body.
        rawList = curl_slist_append(
            rawList, withBody ? "Content-Type: application/json; charset=utf-8" : "Content-Type:");
    }
    for (const auto& [name, value] : headers) {
        std::string line = name + ": " + value;
        rawList = curl_slist_append(rawList, line.c_str());
    }
    std::unique_ptr<curl_slist, ListDeleter> headerList(rawList);
    if (rawList) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, rawList);

    CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
        switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return failure(Outcome::TimedOut, "Request timed out: " + text);
        case CURLE_ABORTED_BY_CALLBACK:
            return failure(Outcome::Cancelled, "Request cancelled");
        case CURLE_UNSUPPORTED_PROTOCOL:
            return failure(Outcome::Refused, text);
        default:
            return failure(Outcome::Network, text);
        }
    }

    TesselHttpResult result;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(responseBody);
    if (result.status >= 200 && result.status < 300) {
        result.outcome = Outcome::Ok;
    } else {
        result.outcome = Outcome::HttpStatus;
        result.message = StatusName(result.status) + result.body;
    }
    return result;
}

}  // namespace tt::sdk
