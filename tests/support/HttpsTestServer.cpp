/*
 * Makes a throw-away certificate chain with OpenSSL and serves HTTPS with it on the loopback
 * address. The constructor writes the PEM files into the server's own temp folder and gives their
 * paths to httplib, so handlers can be registered before start(). start() binds first and then
 * listens on a second thread, which stop() ends and joins; the destructor goes through stop() too.
 * Certificate trouble surfaces as an exception from the constructor, a failed start as false.
 */
#include "support/HttpsTestServer.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace tt::test {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key newKey() {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");
    return key;
}

// The context carries subject and issuer because "hash" and "keyid:always" are computed from those
// certificates, not from the value string. X509_add_ext stores a copy, so the extension made here
// is still ours to free.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer makes the certificate its own signer, and issuerKey must then be the certificate's
// own key.
Cert newCert(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey,
             bool isCa) {
    Cert cert(X509_new());
    check(cert != nullptr, "X509_new");
    // X.509 versions count from zero: 2 means v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago to seven days ahead, so a slightly slow clock doesn't reject a new
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    // The public key has to be in place before the extensions, since the subject key identifier is
    // a hash of it.
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (isCa) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage,
                     "critical,digitalSignature,keyEncipherment");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        // Copied from the issuer's subject key identifier, so the CA certificate must have been
        // built with one first.
        addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature's length, hence the test for more than 0.
    check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "sign");
    return cert;
}

void writeCert(const std::filesystem::path& path, X509* cert) {
    FILE* file = std::fopen(path.c_str(), "wb");
    check(file != nullptr, "open cert file");
    bool ok = PEM_write_X509(file, cert) == 1;
    // Closed before the check, which may throw and would otherwise leak the handle.
    std::fclose(file);
    check(ok, "write cert");
}

void writeKey(const std::filesystem::path& path, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "wb");
    check(file != nullptr, "open key file");
    // No cipher and no passphrase: the key is written unencrypted, so the server can load it
    // without a prompt.
    bool ok = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    check(ok, "write key");
}

}  // namespace

TestCertificates makeTestCertificates(const std::filesystem::path& dir) {
    Key caKey = newKey();
    Cert ca = newCert(caKey.get(), "Timber Tubes Test CA", 1, nullptr, caKey.get(), true);
    Key serverKey = newKey();
    Cert server = newCert(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get(), false);
    TestCertificates out{dir / "ca.pem", dir / "server.pem", dir / "server-key.pem"};
    writeCert(out.caCert, ca.get());
    writeCert(out.serverCert, server.get());
    writeKey(out.serverKey, serverKey.get());
    return out;
}

// The certificates are written into dir, which therefore has to stay declared before them in the
// class.
HttpsTestServer::HttpsTestServer() : certificates(makeTestCertificates(dir.path())) {
    ssl = std::make_unique<httplib::SSLServer>(certificates.serverCert.c_str(),
                                               certificates.serverKey.c_str());
    // Keep-alive connections would hold server threads after the client is gone.
    ssl->set_keep_alive_max_count(1);
}

HttpsTestServer::~HttpsTestServer() {
    stop();
}

bool HttpsTestServer::start() {
    if (!ssl->is_valid()) return false;
    // Binding here, before the thread starts, makes the port known to baseUrl() as soon as start()
    // returns.
    boundPort = ssl->bind_to_any_port("127.0.0.1");
    if (boundPort <= 0) return false;
    listener = std::thread([this] { ssl->listen_after_bind(); });
    // cpp-httplib 0.11 has no wait_until_ready: poll, bounded.
    for (int i = 0; i < 3000 && !ssl->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // False after about 15 s (3000 polls of 5 ms) without a running server. The thread is then
    // still joinable and is left for stop().
    return ssl->is_running();
}

void HttpsTestServer::stop() {
    // Not joinable before start() or after an earlier stop(), so calling this twice does nothing
    // the second time.
    if (listener.joinable()) {
        ssl->stop();
        listener.join();
    }
}

std::string HttpsTestServer::baseUrl() const {
    return "https://127.0.0.1:" + std::to_string(boundPort);
}

std::string HttpsTestServer::url(const std::string& path) const {
    return baseUrl() + path;
}

}  // namespace tt::test
