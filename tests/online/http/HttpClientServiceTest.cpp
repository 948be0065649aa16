/*
 * Checks how HttpClientService sends requests and reports their outcome through callbacks, against
 * a scripted backend whose time moves only when a test steps it. An Outcome collects what the
 * callbacks of a request were given, so a test scripts replies, sends requests, steps and then
 * reads the Outcome. A success carries the reply text and a failure carries a code, a reason and a
 * message, each with a time. The last two tests cover which backend addresses and session settings
 * are accepted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "online/http/HttpClientService.h"
#include "online/user/UserDataService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;

// What the callbacks of one request saw.
struct Outcome {
    // Lists and not single values, so a callback that ran twice would show in the comparison.
    std::vector<std::string> replies;
    std::vector<int> codes;
    std::vector<std::string> reasons;
    std::vector<std::string> messages;
    std::vector<std::int64_t> times;

    // The callback keeps a pointer to this Outcome, so the Outcome must stay in place and alive
    // until the last step that may deliver a result.
    HttpSuccessCallback Success() {
        return [this](const std::string& reply, std::int64_t time) {
            replies.push_back(reply);
            times.push_back(time);
        };
    }
    HttpFailureCallback Failure() {
        return [this](const HttpFailedException& e, std::int64_t time) {
            codes.push_back(e.responseCode);
            reasons.push_back(e.reasonPhrase);
            messages.push_back(e.what());
            // Both callbacks add to the same list, so a time alone does not tell success from
            // failure.
            times.push_back(time);
        };
    }
};

class HttpClientServiceTest : public ::testing::Test {
protected:
    void Start() {
        // Records are cleared after the start, so the tests count only requests of their own.
        backend.Start(false);
        backend.ClearRecords();
    }
    HttpClientService& Client() { return backend.Get<HttpClientService>(); }
    // Sends one request with both callbacks bound to the Outcome. Without an owner the callbacks
    // are not tied to the life of any object.
    void Request(const std::string& path, RequestParameters form, Outcome& outcome,
                 const engine::Object* owner = nullptr) {
        Client().HttpClientRequestAsync(path, std::move(form), outcome.Success(), outcome.Failure(),
                                        owner);
    }

    testing::BackendWorld backend;
};

// No form and an empty form are different requests, and the difference must survive to the HTTP
// layer.
TEST_F(HttpClientServiceTest, SendsNoBodyOrAnEmptyFormAndTheTokenOnceKnown) {
    Start();
    Outcome outcome;
    Request("/a", std::nullopt, outcome);
    Request("/b", platform::FormFields{}, outcome);
    // Set between requests, which shows that the token is looked up for each request: the first
    // two have no header and the third has.
    backend.Get<UserDataService>().userData.userInfoData = UserInfoData{"tok-9", 86400, "", {}};
    Request("/c", platform::FormFields{{"u", "x y&z"}, {"p", "1"}}, outcome);

    // An empty path selects all requests. They are recorded as soon as they are sent, so no step
    // is needed.
    auto requests = backend.RequestsTo("");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, "http://127.0.0.1:8080/a");
    EXPECT_FALSE(requests[0].form.has_value());
    ASSERT_TRUE(requests[1].form.has_value());
    EXPECT_TRUE(requests[1].form->empty());
    EXPECT_TRUE(requests[0].headers.empty());
    EXPECT_TRUE(requests[1].headers.empty());
    // The fields arrive with their space and ampersand unchanged, so encoding is not the client's
    // task at this point.
    EXPECT_EQ(requests[2].form, (platform::FormFields{{"u", "x y&z"}, {"p", "1"}}));
    EXPECT_EQ(requests[2].headers, (platform::HttpHeaders{{"Authorization", "Bearer tok-9"}}));
    EXPECT_EQ(requests[2].timeout, std::chrono::milliseconds(30000));
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Http Request: /c"));
    EXPECT_FALSE(backend.world.log().Contains("tok-9"));
}

TEST_F(HttpClientServiceTest, ReportsEachOutcomeThroughOneCallback) {
    Start();
    backend.Reply("/ok", "[1]");
    // Replies after a quarter of a second, which must reach the callback as 250 milliseconds. A
    // 204 without text counts as a success.
    backend.http->Script("/slow-ok", {platform::HttpOutcome::Reply, 204, "No Content", "", 0.25});
    backend.Reply("/denied", "bad token", 401, "Unauthorized");
    backend.NoReply("/down");
    Outcome ok, slow, denied, down, silent;
    Request("/ok", std::nullopt, ok);
    Request("/slow-ok", std::nullopt, slow);
    Request("/denied", std::nullopt, denied);
    Request("/down", std::nullopt, down);
    // Nothing is scripted for this path, so the request stays open until the client's time limit.
    Request("/silent", std::nullopt, silent);
    backend.Step(1);

    EXPECT_EQ(ok.replies, std::vector<std::string>{"[1]"});
    EXPECT_EQ(slow.replies, std::vector<std::string>{""});
    EXPECT_EQ(slow.times, std::vector<std::int64_t>{250});
    EXPECT_TRUE(denied.replies.empty());
    EXPECT_EQ(denied.codes, std::vector<int>{401});
    EXPECT_EQ(denied.reasons, std::vector<std::string>{"Unauthorized"});
    // The reply's body becomes the exception's message, while the status text is kept as the
    // reason.
    EXPECT_EQ(denied.messages, std::vector<std::string>{"bad token"});
    // With no reply there is no HTTP status, so the code is 2 with empty texts and a time of 0.
    EXPECT_EQ(down.codes, std::vector<int>{2});
    EXPECT_EQ(down.reasons, std::vector<std::string>{""});
    EXPECT_EQ(down.messages, std::vector<std::string>{""});
    EXPECT_EQ(down.times, std::vector<std::int64_t>{0});
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Error, "ERROR (http://127.0.0.1:8080/down)"));
    EXPECT_TRUE(silent.codes.empty());

    // Brings the total to 31 seconds, past the limit of 30. A timeout gives the same code as a
    // lost connection, and only the log tells the two apart.
    backend.Step(30);
    EXPECT_EQ(silent.codes, std::vector<int>{2});
    EXPECT_EQ(silent.times, std::vector<std::int64_t>{0});
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Error, "Timed out (http://127.0.0.1:8080/silent)"));
}

// An exception from a callback is caught and logged with the address, so it does not reach the
// code that steps the world. A success callback that throws must not cause the failure callback to
// run, or one request would report twice. That is why failures ends at 1, which comes from
// /denied.
TEST_F(HttpClientServiceTest, AThrowingCallbackIsLoggedAndTriggersNothingElse) {
    Start();
    backend.Reply("/ok", "{}");
    backend.Reply("/denied", "", 500, "Server Error");
    int failures = 0;
    Client().HttpClientRequestAsync(
        "/ok", std::nullopt,
        [](const std::string&, std::int64_t) { throw std::runtime_error("bad reply"); },
        [&](const HttpFailedException&, std::int64_t) { ++failures; });
    Client().HttpClientRequestAsync("/denied", std::nullopt, nullptr,
                                    [&](const HttpFailedException&, std::int64_t) {
                                        ++failures;
                                        throw std::runtime_error("bad failure");
                                    });
    Client().HttpClientRequestAsync("/ok", std::nullopt, nullptr, nullptr);
    backend.Step(1);

    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Error,
                                             "ERROR (http://127.0.0.1:8080/ok): bad reply"));
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Error,
                                             "ERROR (http://127.0.0.1:8080/denied): bad failure"));
}

TEST_F(HttpClientServiceTest, CallbacksOfADestroyedOwnerAreDropped) {
    Start();
    backend.Reply("/ok", "{}");
    engine::GameObject& owner = backend.world.Create("Caller");
    Outcome outcome;
    Request("/ok", std::nullopt, outcome, &owner);
    // Destroyed after sending and before the step that would deliver the reply, so a result that
    // arrives finds its owner gone. Neither callback may run then.
    engine::DestroyImmediate(&owner);
    backend.Step(1);
    EXPECT_TRUE(outcome.replies.empty());
    EXPECT_TRUE(outcome.codes.empty());
}

TEST_F(HttpClientServiceTest, RefusesPathsThatCouldLeaveTheBackend) {
    Start();
    Outcome outcome;
    Request("@evil.example/x", std::nullopt, outcome);
    backend.Frames(2);
    EXPECT_TRUE(backend.RequestsTo("").empty());
    EXPECT_EQ(outcome.codes, std::vector<int>{2});
}

struct AddressCase {
    UrlVersions environment;
    const char* address;
    bool allowed;
};

// An address is a scheme and a host with an optional port, and nothing more, since request paths
// are appended to it. Plain http passes for Local only. The refused Local rows each break one
// rule: a path, a user name, a query, an empty host and a missing scheme.
TEST(UrlVersionsTest, BaseAddressesMustBeSchemeAndHostWithHttpsOutsideLocal) {
    const AddressCase cases[] = {
        {UrlVersions::Local, "http://127.0.0.1:8080", true},
        {UrlVersions::Local, "https://localhost:8443", true},
        {UrlVersions::QA, "https://qa.glimmets.example", true},
        {UrlVersions::Prod, "https://api.glimmets.example:443", true},
        {UrlVersions::Prod, "http://api.glimmets.example", false},
        {UrlVersions::TF, "ftp://tf.glimmets.example", false},
        {UrlVersions::Local, "http://127.0.0.1:8080/api", false},
        {UrlVersions::Local, "http://user@127.0.0.1", false},
        {UrlVersions::Local, "http://127.0.0.1?x", false},
        {UrlVersions::Local, "http://", false},
        {UrlVersions::Local, "127.0.0.1:8080", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedBaseAddress(c.environment, c.address), c.allowed) << c.address;
}

// Validate returns an empty string for good settings and an error text otherwise.
TEST(OnlineSettingsTest, ValidatesTheAddressAndTheSessionSecrets) {
    engine::LogCapture log;
    OnlineSettings good;
    good.environment = UrlVersions::QA;
    good.backendUrl = "https://qa.example.org/";
    EXPECT_EQ(good.Validate(), "");
    // The closing slash is removed, because request paths bring their own. Asking for an
    // environment other than the configured one gives that environment's built-in address.
    EXPECT_EQ(good.BaseAddress(UrlVersions::QA), "https://qa.example.org");
    EXPECT_EQ(good.BaseAddress(UrlVersions::Local), "http://127.0.0.1:8080");

    OnlineSettings shortKey;
    shortKey.sessionKey = "short";
    OnlineSettings letterIv;
    // This has the 16 characters of an AES block, so its length is right and the letters are what
    // is refused.
    letterIv.sessionIv = "12345678901234ab";
    EXPECT_NE(shortKey.Validate(), "");
    EXPECT_NE(letterIv.Validate(), "");
    EXPECT_FALSE(OnlineSettings::Set(letterIv));
    // The refusal may be logged, but never with the rejected value in it.
    EXPECT_FALSE(log.Contains("12345678901234ab"));
    EXPECT_EQ(ParseUrlVersion("Prod"), UrlVersions::Prod);
    EXPECT_EQ(ParseUrlVersion("prod"), std::nullopt);
    // Set changes settings shared by the whole process, so the defaults are put back for the tests
    // that follow.
    OnlineSettings::Set(OnlineSettings{});
}

}  // namespace
}  // namespace Glimmets
