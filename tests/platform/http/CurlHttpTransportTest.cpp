/*
 * Exercises CurlHttpTransport against real sockets on this machine: a local HTTP server, a
 * listener that does not answer and a TLS server with a self-signed certificate. A request starts
 * with Post, and its completion runs when the test thread drains the queue, so the tests alternate
 * between posting and draining. Server handlers run on other threads and share recorded data with
 * the test under a mutex. The cases cover form encoding, reply mapping, parallel requests, size
 * and encoding limits, refusals, timeouts and certificate checks.
 */
#include "platform/http/CurlHttpTransport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <asio/ip/tcp.hpp>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tests/platform/TestSupport.h"
#include "tests/platform/http/LocalHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::DrainUntil;
using testing::LocalHttpServer;

// What the echo handler received. contentType is optional so that an absent header differs from an
// empty one; the other two header fields read "" when the header is missing.
struct SeenRequest {
    std::string method;
    std::string body;
    std::optional<std::string> contentType;
    std::string contentLength;
    std::string authorization;
};

// Runs a local server and a transport for each test. mutex_ guards seen_ and arrived_, which
// handlers change on server threads; queue_ is drained by the test thread, so completions can
// touch test locals without a lock.
class CurlHttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& server = http_.server();
        server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            seen_.push_back({request.method, request.body,
                             request.has_header("Content-Type")
                                 ? std::optional(request.get_header_value("Content-Type"))
                                 : std::nullopt,
                             request.get_header_value("Content-Length"),
                             request.get_header_value("Authorization")});
            response.set_content("echoed", "text/plain");
        });
        server.Post(
            R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                // The path chooses the status: /status/404 answers 404 with the body "body of
                // 404".
                response.status = std::stoi(request.matches[1]);
                response.set_content("body of " + std::string(request.matches[1]), "text/plain");
            });
        server.Post("/latin1", [](const httplib::Request&, httplib::Response& response) {
            // 0xE9 is é in Latin-1, but in UTF-8 it opens a three-byte sequence, so this body is
            // not valid.
            response.set_content("caf\xe9", "text/plain");
        });
        server.Post(R"(/size/(\d+))", [](const httplib::Request& request,
                                         httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'a'), "text/plain");
        });
        server.Post("/together", [this](const httplib::Request&, httplib::Response& response) {
            // Answers only once every request of the batch is in, so a serial client fails.
            std::unique_lock lock(mutex_);
            ++arrived_;
            allArrived_.notify_all();
            // wait_for releases mutex_ while it sleeps, which lets the other handlers in to count
            // themselves. The predicate also covers the last arrival, which finds the count
            // complete and does not wait.
            bool together = allArrived_.wait_for(lock, 3s, [this] { return arrived_ >= kBatch; });
            response.set_content(together ? "together" : "alone", "text/plain");
        });
        // Started after the routes are registered, so no request can meet a half-filled table.
        ASSERT_TRUE(http_.Start());
    }

    // Posts one request and drains until its completion has run, for up to five seconds. If none
    // arrives, the test is marked failed and the caller gets a NetworkError saying "no
    // completion", so its own checks can go on.
    HttpResponse PostAndWait(HttpRequest request) {
        std::optional<HttpResponse> result;
        transport_.Post(std::move(request),
                        [&](HttpResponse response) { result = std::move(response); });
        // Holds for refused requests too: even those must report through the queue and not from
        // inside Post.
        EXPECT_FALSE(result) << "completion ran inside Post";
        EXPECT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
        return result.value_or(
            HttpResponse{HttpOutcome::NetworkError, 0, {}, {}, 0, "no completion"});
    }

    // Copies under the lock, so the caller can inspect the list while the server is still running.
    std::vector<SeenRequest> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // Both the number of requests posted and the count that releases the waiting handlers, so the
    // two must stay equal.
    static constexpr int kBatch = 4;
    // Declared ahead of the server, as are the fields below that the handlers use, so these are
    // destroyed after it has stopped.
    std::mutex mutex_;
    std::condition_variable allArrived_;
    int arrived_ = 0;
    std::vector<SeenRequest> seen_;
    LocalHttpServer<> http_;
    engine::MainThreadQueue queue_;
    // Destroyed first: closing its kept-alive connections lets the server stop at once.
    CurlHttpTransport transport_{queue_, {}};
};

TEST_F(CurlHttpTransportTest, SendsOrderedFormEscapedWithItsContentType) {
    HttpRequest request{
        http_.Url("http", "/echo"),
        FormFields{{"u", "a b&c=d"}, {"p", "\xc3\xbc/+%~"}, {"e", "x@y.z"}, {"key [1]", ""}},
        {{"Authorization", "Bearer tok-123"}}};
    HttpResponse response = PostAndWait(request);

    EXPECT_EQ(response.outcome, HttpOutcome::Reply) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "echoed");
    auto seen = Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // Fields keep their order. A space becomes +, so a real + must become %2B; ü is escaped byte
    // by byte as %C3%BC, ~ stays as it is, and an empty value keeps its equals sign.
    EXPECT_EQ(seen[0].body, "u=a+b%26c%3Dd&p=%C3%BC%2F%2B%25~&e=x%40y.z&key+%5B1%5D=");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].authorization, "Bearer tok-123");
}

TEST_F(CurlHttpTransportTest, KeepsNoBodyApartFromAnEmptyForm) {
    // No form at all and an empty form both send an empty body; the difference on the wire is the
    // Content-Type header, which just the empty form carries.
    PostAndWait({http_.Url("http", "/echo"), std::nullopt, {}});
    PostAndWait({http_.Url("http", "/echo"), FormFields{}, {}});

    auto seen = Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[0].contentType, std::nullopt);
    // A POST without a body still states its length, as zero.
    EXPECT_EQ(seen[0].contentLength, "0");
    EXPECT_EQ(seen[0].authorization, "");
    EXPECT_EQ(seen[1].body, "");
    EXPECT_EQ(seen[1].contentType, "application/x-www-form-urlencoded");
}

TEST_F(CurlHttpTransportTest, ReportsStatusReasonBodyAndTimeOnTheMainThread) {
    struct Case {
        int status;
        std::string reason;
    };
    // 404 and 500 count as replies: the outcome says whether an answer came, and the status says
    // what it was.
    for (const Case& c :
         {Case{200, "OK"}, Case{404, "Not Found"}, Case{500, "Internal Server Error"}}) {
        auto mainThread = std::this_thread::get_id();
        std::optional<HttpResponse> result;
        std::thread::id ranOn;
        transport_.Post(
            {http_.Url("http", "/status/" + std::to_string(c.status)), FormFields{}, {}},
            [&](HttpResponse response) {
                // Recorded inside the completion, to show that it runs on the thread that drains
                // the queue.
                ranOn = std::this_thread::get_id();
                result = std::move(response);
            });
        ASSERT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
        EXPECT_EQ(ranOn, mainThread);
        EXPECT_EQ(result->outcome, HttpOutcome::Reply);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->reason, c.reason);
        EXPECT_EQ(result->body, "body of " + std::to_string(c.status));
        EXPECT_GE(result->elapsedMilliseconds, 0);
        EXPECT_LT(result->elapsedMilliseconds, 5000);
    }
}

TEST_F(CurlHttpTransportTest, CarriesManyRequestsAtOnce) {
    // One request first: the packaged server library sets up its own statics on first use in a
    // way the thread sanitizer cannot follow, since the library is not built with it.
    PostAndWait({http_.Url("http", "/echo"), std::nullopt, {}});
    std::vector<std::string> bodies;
    for (int i = 0; i < kBatch; ++i) {
        // The completions run one at a time inside Drain on this thread, so the vector needs no
        // lock.
        transport_.Post({http_.Url("http", "/together"), std::nullopt, {}},
                        [&](HttpResponse response) { bodies.push_back(response.body); });
    }
    ASSERT_TRUE(DrainUntil(queue_, [&] { return bodies.size() == kBatch; }));
    // A single "alone" means that its handler waited three seconds without seeing the full batch.
    EXPECT_EQ(bodies, std::vector<std::string>(kBatch, "together"));
}

TEST_F(CurlHttpTransportTest, FailsOnBodiesThatAreNotUtf8OrTooLarge) {
    // The limit itself is allowed: a body of exactly kMaxBodyBytes arrives whole, and one byte
    // more fails.
    const auto limit = std::to_string(CurlHttpTransport::kMaxBodyBytes);
    const auto over = std::to_string(CurlHttpTransport::kMaxBodyBytes + 1);

    EXPECT_EQ(PostAndWait({http_.Url("http", "/latin1"), std::nullopt, {}}).outcome,
              HttpOutcome::BodyNotUtf8);
    EXPECT_EQ(PostAndWait({http_.Url("http", "/size/" + over), std::nullopt, {}}).outcome,
              HttpOutcome::BodyTooLarge);
    HttpResponse atLimit = PostAndWait({http_.Url("http", "/size/" + limit), std::nullopt, {}});
    EXPECT_EQ(atLimit.outcome, HttpOutcome::Reply);
    EXPECT_EQ(atLimit.body.size(), CurlHttpTransport::kMaxBodyBytes);
}

TEST_F(CurlHttpTransportTest, RefusesWhatItMustNotSend) {
    const std::string local = http_.Url("http", "/echo");
    // In order: plain HTTP to another host, a scheme other than HTTP, a URL without scheme or
    // host, a header value with a line break that would start a second header, a colon in a header
    // name, and a timeout of zero.
    const HttpRequest refused[] = {
        {"http://example.com/v1/user/login", FormFields{}, {}},
        {"ftp://127.0.0.1/file", FormFields{}, {}},
        {"/v1/user/login", FormFields{}, {}},
        {local, FormFields{}, {{"X-Test", "a\r\nInjected: yes"}}},
        {local, FormFields{}, {{"Bad:Name", "x"}}},
        {local, FormFields{}, {}, 0ms},
    };
    for (const HttpRequest& request : refused) {
        HttpResponse response = PostAndWait(request);
        EXPECT_EQ(response.outcome, HttpOutcome::Refused) << request.url;
        EXPECT_FALSE(response.error.empty());
    }
    // The last three requests name the running echo server, so an empty list shows that they were
    // stopped before being sent.
    EXPECT_TRUE(Seen().empty());
}

TEST(CurlHttpTransportSettingsTest, PlainHttpToOtherHostsOnlyInTheLocalEnvironment) {
    engine::MainThreadQueue queue;
    const HttpRequest request{"http://0.0.0.0:1/v1/user/login", FormFields{}, {}, 2000ms};
    auto outcomeWith = [&](bool local) {
        // The setting is fixed at construction, so each call builds its own transport. The drain
        // completes before outcome goes out of scope.
        CurlHttpTransport transport(queue, {.localEnvironment = local});
        std::optional<HttpOutcome> outcome;
        transport.Post(request, [&](HttpResponse response) { outcome = response.outcome; });
        EXPECT_TRUE(DrainUntil(queue, [&] { return outcome.has_value(); }));
        return outcome;
    };
    EXPECT_EQ(outcomeWith(false), HttpOutcome::Refused);
    auto local = outcomeWith(true);
    // Either failure shows that a connection was tried; which one occurs depends on how the system
    // answers.
    EXPECT_TRUE(local == HttpOutcome::NetworkError || local == HttpOutcome::TimedOut);
}

// Returns true once the peer has closed: everything it sent is read, then end of stream.
bool ClosedByPeer(asio::ip::tcp::socket& socket, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd descriptor{socket.native_handle(), POLLIN, 0};
        // Waits at most 50 ms per round, so the deadline is checked again soon. Without the poll,
        // read_some could block past it on a silent connection.
        if (::poll(&descriptor, 1, 50) <= 0)
            continue;
        std::error_code error;
        socket.read_some(asio::buffer(buffer), error);
        // End of stream is an orderly close, and a reset is also the peer letting go. Any other
        // error is not taken as proof of closing.
        if (error)
            return error == asio::error::eof || error == asio::error::connection_reset;
    }
    return false;
}

TEST(CurlHttpTransportTimeoutTest, ServerThatNeverAnswersTimesOutAndIsLetGo) {
    // A listening socket that accepts nothing: the kernel completes the handshake, nobody answers.
    asio::io_context io;
    // Port 0 lets the system pick a free port, which is read back for the URL below.
    asio::ip::tcp::acceptor silent(io, {asio::ip::make_address("127.0.0.1"), 0});
    engine::MainThreadQueue queue;
    CurlHttpTransport transport(queue, {});
    std::optional<HttpResponse> result;
    const std::string url =
        "http://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/x";

    transport.Post({url, FormFields{{"a", "1"}}, {}, 300ms},
                   [&](HttpResponse r) { result = std::move(r); });
    ASSERT_TRUE(DrainUntil(queue, [&] { return result.has_value(); }));

    EXPECT_EQ(result->outcome, HttpOutcome::TimedOut) << result->error;
    // 10 ms below the requested 300, which leaves room for timer and rounding differences.
    EXPECT_GE(result->elapsedMilliseconds, 290);
    EXPECT_LT(result->elapsedMilliseconds, 3000);
    // The connection has been waiting in the listen queue since the handshake, so accept returns
    // it even though the request has already timed out. The request bytes are read first, then the
    // close.
    asio::ip::tcp::socket connection = silent.accept();
    EXPECT_TRUE(ClosedByPeer(connection, 2s)) << "the timed-out connection was kept open";
}

// A throw-away certificate for 127.0.0.1 that no authority signed.
struct SelfSignedCertificate {
    SelfSignedCertificate() : key(EVP_EC_gen("P-256")), certificate(X509_new()) {
        // X.509 counts versions from zero, so 2 means version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Offsets are in seconds from now, so the certificate is valid for one hour.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as issuer is what makes it self-signed. Signing comes last because the
        // signature covers the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    // Both objects are owned here and freed in the destructor. key is declared first, matching the
    // initializer order.
    EVP_PKEY* key;
    X509* certificate;
};

TEST(CurlHttpTransportTlsTest, RefusesAServerWithAnUntrustedCertificate) {
    SelfSignedCertificate identity;
    LocalHttpServer<httplib::SSLServer> https(identity.certificate, identity.key);
    ASSERT_TRUE(https.server().is_valid());
    // Atomic because the handler counts on a server thread while the test reads the value.
    std::atomic<int> answered{0};
    https.server().Post("/v1/user/login",
                        [&](const httplib::Request&, httplib::Response& response) {
                            ++answered;
                            response.set_content("{}", "application/json");
                        });
    ASSERT_TRUE(https.Start());

    // The server itself works for a client that skips verification.
    httplib::SSLClient lenient("127.0.0.1", https.Port());
    lenient.enable_server_certificate_verification(false);
    auto direct = lenient.Post("/v1/user/login");
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->status, 200);

    engine::MainThreadQueue queue;
    CurlHttpTransport transport(queue, {});
    std::optional<HttpResponse> result;
    transport.Post(
        {https.Url("https", "/v1/user/login"), FormFields{}, {{"Authorization", "Bearer secret"}}},
        [&](HttpResponse r) { result = std::move(r); });
    ASSERT_TRUE(DrainUntil(queue, [&] { return result.has_value(); }));

    EXPECT_EQ(result->outcome, HttpOutcome::NetworkError);
    // A refused connection would give the same outcome, so the error text must name the
    // certificate as the cause.
    EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
    // The one answer belongs to the lenient client. The transport has to fail during the TLS
    // handshake, before its request and Authorization header are sent.
    EXPECT_EQ(answered, 1) << "the request reached the untrusted server";
}

}  // namespace
}  // namespace platform
