/*
 * Sends one HTTPS request per DoRequest call through libcurl, blocking the calling thread, and
 * turns the outcome into a TesselHttpResult. Each call builds its own easy and multi handles and
 * shares only a DNS cache with other calls. A global epoch number and the set of running multi
 * handles let CancelAll stop requests from another thread: it raises the epoch, then wakes the
 * waits. After CancelAll, new requests are refused until AllowRequests is called.
 */
#include "sdk/TesselNetUtils.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>

#include <curl/curl.h>

#include "sdk/TesselLogUtils.h"

namespace tt::sdk {

namespace {

std::mutex configMutex;
std::string caFile;
// CancelAll raises this number, and a request that started under another value is cancelled: one
// begun at 3 stops once it reads 4. Unlike a flag, it keeps old requests cancelled even after
// AllowRequests.
std::atomic<std::uint64_t> cancelEpoch{0};
std::atomic<bool> refusing{false};

// The one client of the run: requests share only the DNS cache. TLS sessions are not shared,
// since libcurl 7.88 reuses them across threads unsafely. Each call has its own handles.
struct SharedClient {
    CURLSH* share = nullptr;
    // One mutex per kind of shared data, indexed by the value libcurl passes to the callbacks.
    std::mutex locks[CURL_LOCK_DATA_LAST];

    SharedClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        share = curl_share_init();
        // A null share doesn't stop requests: DoRequest then leaves CURLOPT_SHARE unset and runs
        // without the common cache.
        if (!share) return;
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lock);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlock);
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    // Lives for the whole process: requests may still run while statics are torn down.

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<SharedClient*>(self)->locks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* self) {
        static_cast<SharedClient*>(self)->locks[data].unlock();
    }
};

// Requests in flight, so a quit can wake each one out of its wait at once.
std::mutex inFlightMutex;
// Borrowed pointers: the request owns the handle and takes it out under the mutex before freeing
// it, so CancelAll can't wake a freed one.
std::set<CURLM*> inFlight;

CURLSH* sharedClient() {
    // C++ initialises a local static once even when two first requests race, so the global libcurl
    // set-up in the constructor isn't repeated.
    static SharedClient* client = new SharedClient();
    return client->share;
}

// An empty string counts as blank as well, so DoRequest treats it like a missing body.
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

struct BodyBuffer {
    std::string text;
    bool cut = false;
};

// Keeps at most kMaxBodyBytes; past that the transfer is stopped (libcurl sees a write error).
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<BodyBuffer*>(target);
    const std::size_t bytes = size * count;
    // Can't wrap below zero, since the text never grows past kMaxBodyBytes. With 10 bytes of room,
    // a chunk of 10 is kept whole, while a chunk of 12 is cut to 10 and the function returns 0.
    const std::size_t room = TesselNetUtils::kMaxBodyBytes - body->text.size();
    if (bytes > room) {
        body->text.append(data, room);
        body->cut = true;
        return 0;
    }
    body->text.append(data, bytes);
    return bytes;
}

bool cancelledSince(std::uint64_t startEpoch) {
    return cancelEpoch.load() != startEpoch;
}

// Called by libcurl while a transfer runs: a quit aborts it.
int checkCancelled(void* startEpoch, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    return cancelledSince(*static_cast<std::uint64_t*>(startEpoch)) ? 1 : 0;
}

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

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

// Codes without a case come back as digits: 404 gives NotFound, 418 gives 418.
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

// Returns a copy made under the lock, so a request keeps its path if SetCaFile runs meanwhile.
std::string TesselNetUtils::CaFile() {
    std::lock_guard lock(configMutex);
    return caFile;
}

// The order matters. Refusing is set before the epoch rises, so a request that already reads the
// new epoch also meets the refusal. The epoch rises before the wake-ups, so a woken request finds
// itself cancelled, and one that joins inFlight after this loop sees the change at its first
// check.
void TesselNetUtils::CancelAll() {
    refusing = true;
    ++cancelEpoch;
    std::lock_guard lock(inFlightMutex);
    for (CURLM* multi : inFlight) curl_multi_wakeup(multi);
}

std::string TesselNetUtils::LogExcerpt(std::string_view body) {
    if (body.size() <= kMaxLoggedChars) {
        std::size_t characters = 0;
        for (unsigned char c : body)
            if ((c & 0xC0) != 0x80) ++characters;
        if (characters <= kMaxLoggedChars) return std::string(body);
    }
    std::size_t characters = 0;
    std::size_t end = 0;
    while (end < body.size()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and aren't counted, so the loop
        // breaks only in front of a byte that starts a character and doesn't split one.
        if ((static_cast<unsigned char>(body[end]) & 0xC0) != 0x80) {
            if (characters == kMaxLoggedChars) break;
            ++characters;
        }
        ++end;
    }
    return std::string(body.substr(0, end)) + "...";
}

// Leaves the epoch alone, so requests cancelled earlier stay cancelled while new ones start from
// the current value.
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
    // Read before the refusing test: a CancelAll that comes after this line changes the epoch, and
    // one that finished before it has set refusing, so none slips through between the two.
    std::uint64_t startEpoch = cancelEpoch.load();
    if (refusing.load()) return failure(Outcome::Cancelled, "Requests are stopped");

    // Comes before curl_easy_init so that curl_global_init has run first.
    CURLSH* share = sharedClient();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return failure(Outcome::Network, "curl_easy_init failed");
    CURL* handle = easy.get();

    std::string address(url);
    std::string verb(method);
    std::string ca = CaFile();
    BodyBuffer responseBody;
    char errorText[CURL_ERROR_SIZE] = {};
    // Zero or a negative timeout selects the default; libcurl would take 0 as no limit.
    long timeoutMs = timeout.count() > 0 ? static_cast<long>(timeout.count())
                                         : static_cast<long>(kDefaultTimeout.count());

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    if (share) curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    // Records are never sent on to another address: a 3xx answer is a failed send.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host; VERIFYPEER checks its chain.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca.c_str());
    // Keeps libcurl from using signals for time-outs, which would act on the whole process and not
    // on one request's thread.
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
        // libcurl keeps this pointer without copying; the body outlives the transfer because the
        // call blocks.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, withBody ? jsonBody->data() : kEmpty);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(withBody ? jsonBody->size() : 0));
        // POSTFIELDS alone would send POST; this puts the caller's verb, such as PUT or DELETE, in
        // its place.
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

    // Driven through a multi handle so that a quit can wake the wait at once.
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi) return failure(Outcome::Network, "curl_multi_init failed");
    curl_multi_add_handle(multi.get(), handle);
    {
        std::lock_guard lock(inFlightMutex);
        inFlight.insert(multi.get());
    }
    CURLcode code = CURLE_OK;
    bool finished = false;
    bool cancelled = false;
    while (!finished) {
        // Checked before each step, so a cancel that came before the insert above is noticed
        // without any network work.
        if (cancelledSince(startEpoch)) {
            cancelled = true;
            break;
        }
        int running = 0;
        CURLMcode step = curl_multi_perform(multi.get(), &running);
        if (step != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE) {
                // The transfer's own result, which curl_multi_perform doesn't return; only one
                // handle is attached, so one DONE message ends the loop.
                code = message->data.result;
                finished = true;
            }
        }
        if (finished) break;
        // Waits for socket activity, a wake-up from CancelAll or 100 ms, whichever comes first.
        curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
    }
    {
        std::lock_guard lock(inFlightMutex);
        inFlight.erase(multi.get());
    }
    curl_multi_remove_handle(multi.get(), handle);
    if (cancelled) return failure(Outcome::Cancelled, "Request cancelled");
    // An over-long body is no failure: a 200 answer cut at the limit is still Ok, with the first
    // kMaxBodyBytes bytes kept.
    if (code == CURLE_WRITE_ERROR && responseBody.cut) code = CURLE_OK;  // the rest is not read
    if (code != CURLE_OK) {
        // errorText starts zeroed, so a zero first character means libcurl wrote no detail.
        std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
        switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return failure(Outcome::TimedOut, "Request timed out: " + text);
        // Reached when checkCancelled stopped the transfer inside curl_multi_perform, before the
        // loop's own check saw the change.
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
    result.body = std::move(responseBody.text);
    if (result.status >= 200 && result.status < 300) {
        result.outcome = Outcome::Ok;
    } else {
        // Redirects end here too, for example 302 as Found, since they aren't followed.
        result.outcome = Outcome::HttpStatus;
        result.message = StatusName(result.status) + LogExcerpt(result.body);
    }
    return result;
}

}  // namespace tt::sdk
