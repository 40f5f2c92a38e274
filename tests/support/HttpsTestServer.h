#pragma once

// A real HTTPS server on 127.0.0.1 for tests, with a throw-away CA made by the test.
// Register handlers on server() before start(); point the client at caFile().
//
//   tt::test::HttpsTestServer https;
//   https.server().Post("/x", [](const httplib::Request&, httplib::Response& res) { ... });
//   ASSERT_TRUE(https.start());
//   post(https.url("/x")) ...  with TesselNetUtils::SetCaFile(https.caFile().string())

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "support/TempDir.h"

namespace tt::test {

struct TestCertificates {
    std::filesystem::path caCert;      // PEM, the CA to trust
    std::filesystem::path serverCert;  // PEM, for 127.0.0.1 and localhost (subjectAltName)
    std::filesystem::path serverKey;   // PEM
};

// Makes a fresh CA and a server certificate signed by it, as PEM files in dir.
// Throws std::runtime_error when OpenSSL fails.
TestCertificates makeTestCertificates(const std::filesystem::path& dir);

class HttpsTestServer {
public:
    HttpsTestServer();
    ~HttpsTestServer();  // stops and joins
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    httplib::SSLServer& server() { return *ssl; }

    // Listens on 127.0.0.1 at a free port in its own thread; waits (bounded) until it accepts.
    bool start();
    void stop();

    int port() const { return boundPort; }
    std::string baseUrl() const;                     // "https://127.0.0.1:<port>"
    std::string url(const std::string& path) const;  // baseUrl() + path
    const std::filesystem::path& caFile() const { return certificates.caCert; }
    const TestCertificates& certs() const { return certificates; }

private:
    TempDir dir;
    TestCertificates certificates;
    std::unique_ptr<httplib::SSLServer> ssl;
    std::thread listener;
    int boundPort = -1;
};

}  // namespace tt::test
