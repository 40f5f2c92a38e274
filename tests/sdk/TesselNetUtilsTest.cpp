/*
 * Sends real HTTPS requests through TesselNetUtils::DoRequest to a server inside the test process
 * and checks how each ending is reported: success, error status, timeout, cancellation, refusal or
 * a failed connection. SetUp() registers the routes, starts the server and gives the client its CA
 * file. Handlers run on the server's threads and record what arrived in lists guarded by one
 * mutex, which the tests take before reading them. The same mutex and a condition variable hold
 * requests to /silent until release() is called.
 */
#include "sdk/TesselNetUtils.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/store/MemoryStore.h"
#include "sdk/TesselRuntime.h"
#include "sdk/TesselThreadUtils.h"
#include "support/HttpsTestServer.h"

namespace tt::sdk {
namespace {

using namespace std::chrono_literals;
using Outcome = TesselHttpResult::Outcome;

class TesselNetUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The refusal left by a cancellation is static state that outlasts a test, so it is lifted
        // before each one.
        TesselNetUtils::AllowRequests();
        https.server().Post(
            "/echo", [this](const httplib::Request& request, httplib::Response& response) {
                {
                    // All three lists grow under one lock, so the same index in each belongs to
                    // the same request.
                    std::lock_guard lock(mutex);
                    contentTypes.push_back(request.get_header_value("Content-Type"));
                    bodies.push_back(request.body);
                    tokens.push_back(request.get_header_value("X-Token"));
                }
                response.set_content("{\"ok\":true}", "application/json");
            });
        https.server().Post("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("disk full", "text/plain");
        });
        https.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        https.server().Post("/silent",
                            [this](const httplib::Request&, httplib::Response& response) {
                                std::unique_lock lock(mutex);
                                // Counting the arrival lets a test wait until its request is
                                // really in the server's hands.
                                ++held;
                                heldChanged.notify_all();
                                // The wait gives up the mutex, so release() and other handlers can
                                // take it. Once released is set, later requests pass straight
                                // through.
                                heldChanged.wait(lock, [&] { return released; });
                                response.set_content("late", "text/plain");
                            });
        https.server().Get("/to-http", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("http://127.0.0.1:9/elsewhere");
        });
        // /moved/<status>: that redirect to /echo on this same server.
        https.server().Post(R"(/moved/(\d+))", [this](const httplib::Request& request,
                                                      httplib::Response& response) {
            // The captured digits become the status: /moved/307 answers with 307.
            response.set_redirect(https.url("/echo"), std::stoi(request.matches[1].str()));
        });
        https.server().Post("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            // 1 << 20 is 1048576 bytes, 16 times the 64 KB a client reads.
            response.set_content(std::string(1 << 20, 'x'), "text/plain");
        });
        ASSERT_TRUE(https.start());
        // The client needs this CA to accept the server's certificate.
        TesselNetUtils::SetCaFile(https.caFile().string());
    }

    void TearDown() override {
        // A handler may still be held after its client gave up, so it is let go before the server
        // stops.
        release();
        https.stop();
        // The CA file is static state too, so it is cleared for the tests that follow.
        TesselNetUtils::SetCaFile({});
    }

    void release() {
        {
            // Set under the mutex, so a handler that has just checked the flag and is about to
            // wait cannot miss the wake-up.
            std::lock_guard lock(mutex);
            released = true;
        }
        heldChanged.notify_all();
    }

    tt::test::HttpsTestServer https;
    std::mutex mutex;
    std::condition_variable heldChanged;
    int held = 0;
    bool released = false;
    std::vector<std::string> contentTypes;
    std::vector<std::string> bodies;
    std::vector<std::string> tokens;
};

TEST_F(TesselNetUtilsTest, JsonPostArrivesWithTheJsonContentType) {
    TesselHttpResult result = TesselNetUtils::DoRequest(
        "POST", https.url("/echo"), {{"X-Token", "t1"}}, std::string("{\"level\":3}"), 10s);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "{\"ok\":true}");
    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], "{\"level\":3}");
    // Tests for a prefix, so a charset after the type is allowed.
    EXPECT_EQ(contentTypes[0].rfind("application/json", 0), 0u) << contentTypes[0];
    EXPECT_EQ(tokens[0], "t1");
}

TEST_F(TesselNetUtilsTest, BlankBodySendsNoBodyAndNoContentType) {
    // A body of blanks and no body at all must give the same request.
    for (std::optional<std::string> body :
         {std::optional<std::string>("  "), std::optional<std::string>()}) {
        TesselHttpResult result = TesselNetUtils::DoRequest("POST", https.url("/echo"), body, 10s);
        ASSERT_TRUE(result.ok()) << result.message;
    }
    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(bodies[i], "");
        EXPECT_EQ(contentTypes[i].find("application/json"), std::string::npos);
    }
}

TEST_F(TesselNetUtilsTest, ErrorStatusFailsWithTheStatusNameFollowedByTheBody) {
    TesselHttpResult result =
        TesselNetUtils::DoRequest("POST", https.url("/fail"), std::string("{}"), 10s);
    EXPECT_EQ(result.outcome, Outcome::HttpStatus);
    EXPECT_EQ(result.status, 500);
    // The two literals join without a separator: the status name is followed directly by the body.
    EXPECT_EQ(result.message, "InternalServerError"
                              "disk full");
    EXPECT_FALSE(result.isCancellation());

    result = TesselNetUtils::DoRequest("GET", https.url("/missing"), std::nullopt, 10s);
    // This route sends no body, so the message is the status name alone.
    EXPECT_EQ(result.message, "NotFound");
}

TEST_F(TesselNetUtilsTest, AServerThatNeverAnswersFailsAtTheTimeout) {
    TesselHttpResult result =
        TesselNetUtils::DoRequest("POST", https.url("/silent"), std::string("{}"), 300ms);
    EXPECT_EQ(result.outcome, Outcome::TimedOut) << result.message;
    // A timeout counts as a cancellation as well; only the outcome tells it from CancelAll().
    EXPECT_TRUE(result.isCancellation());
}

TEST_F(TesselNetUtilsTest, CancelAllEndsAWaitingRequestWithoutWaitingForItsTimeout) {
    TesselHttpResult result;
    std::thread caller([&] {
        result = TesselNetUtils::DoRequest("POST", https.url("/silent"), std::string("{}"), 0ms);
    });
    {
        std::unique_lock lock(mutex);
        // Waits until the server holds the request, so the cancellation meets one in flight and
        // not one still to be sent.
        ASSERT_TRUE(heldChanged.wait_for(lock, 30s, [&] { return held == 1; }));
    }
    TesselNetUtils::CancelAll();
    caller.join();  // a zero timeout means 100 s: only the cancellation can end it this soon
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_TRUE(result.isCancellation());
    // CancelAll() also refuses new requests, until AllowRequests() is called.
    EXPECT_EQ(TesselNetUtils::DoRequest("POST", https.url("/echo"), std::nullopt, 10s).outcome,
              Outcome::Cancelled)
        << "refused until allowed again";
    TesselNetUtils::AllowRequests();
    EXPECT_TRUE(TesselNetUtils::DoRequest("POST", https.url("/echo"), std::nullopt, 10s).ok());
}

TEST_F(TesselNetUtilsTest, QuitCancelsASendRunningOnAWorker) {
    platform::MemoryStore store;
    TesselRuntime runtime(store);
    TesselHttpResult result;
    ActionWarpPtr send = TesselThreadUtils::Execute([&] {
        result = TesselNetUtils::DoRequest("POST", https.url("/silent"), std::string("{}"), 0ms);
    });
    runtime.update(1.0);  // the check starts a worker
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(heldChanged.wait_for(lock, 30s, [&] { return held == 1; }));
    }
    runtime.onQuit();  // joins the worker: only the cancellation lets it return before 100 s
    // The quit has joined the worker, so the plain result it wrote can be read without a lock.
    ASSERT_TRUE(send->IsDone());
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    TesselNetUtils::AllowRequests();
}

TEST_F(TesselNetUtilsTest, FourThreadsPostingAtOnceAllSucceed) {
    std::vector<TesselHttpResult> results(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            // Each thread writes its own element of a vector sized beforehand, so the results need
            // no lock.
            results[i] = TesselNetUtils::DoRequest(
                "POST", https.url("/echo"), std::string("{\"n\":" + std::to_string(i) + "}"), 20s);
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_TRUE(result.ok()) << result.message;
    std::lock_guard lock(mutex);
    EXPECT_EQ(bodies.size(), 4u);
}

TEST_F(TesselNetUtilsTest, PlainHttpIsRefused) {
    // Host, port and path are the real ones and only the scheme differs, so the refusal is due to
    // plain HTTP.
    TesselHttpResult result = TesselNetUtils::DoRequest(
        "POST", "http://127.0.0.1:" + std::to_string(https.port()) + "/echo", std::string("{}"),
        10s);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    std::lock_guard lock(mutex);
    EXPECT_TRUE(bodies.empty());
}

// A record is never sent on to another address: any redirect is a failed request.
TEST_F(TesselNetUtilsTest, RedirectsAreNeverFollowed) {
    for (int status : {301, 302, 303, 307, 308}) {
        TesselHttpResult result = TesselNetUtils::DoRequest(
            "POST", https.url("/moved/" + std::to_string(status)), std::string("{\"id\":1}"), 10s);
        EXPECT_EQ(result.outcome, Outcome::HttpStatus) << status;
        EXPECT_EQ(result.status, status);
        EXPECT_FALSE(result.ok());
        // The message has to begin with the status name; what follows is left open.
        EXPECT_EQ(0u, result.message.rfind(TesselNetUtils::StatusName(status), 0))
            << result.message;
    }
    TesselHttpResult toHttp =
        TesselNetUtils::DoRequest("GET", https.url("/to-http"), std::nullopt, 10s);
    EXPECT_EQ(toHttp.outcome, Outcome::HttpStatus) << toHttp.message;
    std::lock_guard lock(mutex);
    // The /moved redirects lead to /echo, which records each body, so an empty list shows that
    // none was followed.
    EXPECT_TRUE(bodies.empty()) << "a redirect reached its target";
}

TEST_F(TesselNetUtilsTest, ABodyIsReadUpTo64KbAndItsMessageHoldsAtMost512Characters) {
    TesselHttpResult result =
        TesselNetUtils::DoRequest("POST", https.url("/huge"), std::string("{}"), 10s);
    EXPECT_EQ(result.outcome, Outcome::HttpStatus);
    EXPECT_EQ(result.status, 500);
    // The body is cut at the byte limit, while the message keeps 512 characters of it and adds
    // dots.
    EXPECT_EQ(result.body.size(), TesselNetUtils::kMaxBodyBytes);
    EXPECT_EQ(result.message, "InternalServerError" + std::string(512, 'x') + "...");
}

TEST(TesselNetUtilsExcerpt, CutsAtWholeCharacters) {
    struct Case {
        std::string body, excerpt;
    } cases[] = {
        {"short", "short"},
        {std::string(512, 'a'), std::string(512, 'a')},
        {std::string(513, 'a'), std::string(512, 'a') + "..."},
        // 512 two-byte characters fit; the 513th is cut whole.
        {[] {
             std::string t;
             // The limit counts characters and not bytes: 513 of these take 1026 bytes, and the
             // excerpt keeps 512 of them, 1024 bytes, before the dots.
             for (int i = 0; i < 513; ++i) t += "\xc3\xa9";
             return t;
         }(),
         [] {
             std::string t;
             for (int i = 0; i < 512; ++i) t += "\xc3\xa9";
             return t + "...";
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(TesselNetUtils::LogExcerpt(c.body), c.excerpt);
}

TEST_F(TesselNetUtilsTest, AServerNotSignedByTheTrustedCaIsRefused) {
    tt::test::TempDir other;
    tt::test::TestCertificates stranger = tt::test::makeTestCertificates(other.path());
    // Replaces the CA from SetUp() with an unrelated one, while the server keeps its own
    // certificate.
    TesselNetUtils::SetCaFile(stranger.caCert.string());
    TesselHttpResult result =
        TesselNetUtils::DoRequest("POST", https.url("/echo"), std::string("{}"), 10s);
    // The connection fails before any handler runs, so this is a network failure and not the
    // refusal that plain HTTP gets.
    EXPECT_EQ(result.outcome, Outcome::Network) << result.message;
    std::lock_guard lock(mutex);
    EXPECT_TRUE(bodies.empty());
}

TEST(TesselNetUtilsNames, StatusNames) {
    struct Case {
        long status;
        const char* name;
    } cases[] = {{400, "BadRequest"},         {404, "NotFound"},
                 {429, "TooManyRequests"},    {500, "InternalServerError"},
                 {503, "ServiceUnavailable"}, {599, "599"}};
    // A status without a known name, such as 599, comes back as its digits.
    for (const auto& c : cases) EXPECT_EQ(TesselNetUtils::StatusName(c.status), c.name);
}

}  // namespace
}  // namespace tt::sdk
