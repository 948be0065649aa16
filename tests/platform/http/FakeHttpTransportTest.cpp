/*
 * Runs a scripted HTTP transport on a clock that the tests move by hand. A test scripts replies by
 * URL suffix, posts requests and then calls Frame, which moves now_ forward, lets the transport
 * pump and drains the main-thread queue so that the callbacks run. The callbacks append to done_,
 * so its size and order show what was delivered and when. Nothing here sleeps: a delay or a
 * time-out is reached by adding seconds to now_.
 */
#include "platform/http/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

class FakeHttpTransportTest : public ::testing::Test {
protected:
    // Advances the clock, pumps and drains, as one engine frame does.
    void Frame(double seconds) {
        now_ += seconds;
        transport_.Pump();
        queue_.Drain();
    }

    void Post(const std::string& url, std::chrono::milliseconds timeout = 30s) {
        // The URL is captured by value because the callback runs in a later Frame, after this call
        // has returned.
        transport_.Post({url, FormFields{}, {}, timeout}, [this, url](HttpResponse response) {
            done_.push_back({url, std::move(response)});
        });
    }

    struct Done {
        std::string url;
        HttpResponse response;
    };

    double now_ = 100;
    engine::MainThreadQueue queue_;
    // Built from queue_ and a clock that reads now_, so both are declared above it and outlive it.
    FakeHttpTransport transport_{queue_, [this] { return now_; }};
    std::vector<Done> done_;
};

TEST_F(FakeHttpTransportTest, RecordsRequestsAndRepliesAfterTheScriptedDelay) {
    transport_.Script("/v2/user/profile", {HttpOutcome::Reply, 401, "Unauthorized", "no", 0.5});
    HttpRequest request{"https://backend/v2/user/profile",
                        FormFields{{"b", "2"}, {"a", "1"}},
                        {{"Authorization", "Bearer t"}}};
    transport_.Post(request, [this](HttpResponse r) {
        done_.push_back({"profile", std::move(r)});
    });
    transport_.Post({"https://backend/glimmets", std::nullopt, {}}, nullptr);

    ASSERT_EQ(transport_.Requests().size(), 2u);
    EXPECT_EQ(transport_.Requests()[0].url, request.url);
    EXPECT_EQ(transport_.Requests()[0].form, request.form);
    EXPECT_EQ(transport_.Requests()[0].headers, request.headers);
    EXPECT_FALSE(transport_.Requests()[1].form.has_value());

    // The reply falls due at 100 + 0.5, so nothing may arrive at 100.4, and the next frame reaches
    // 100.5.
    Frame(0.4);
    EXPECT_TRUE(done_.empty());
    Frame(0.1);
    ASSERT_EQ(done_.size(), 1u);
    const HttpResponse& r = done_[0].response;
    EXPECT_EQ(r.outcome, HttpOutcome::Reply);
    EXPECT_EQ(r.status, 401);
    EXPECT_EQ(r.reason, "Unauthorized");
    EXPECT_EQ(r.body, "no");
    EXPECT_EQ(r.elapsedMilliseconds, 500);
    EXPECT_EQ(transport_.PendingCount(), 1u);  // the unscripted one, waiting for its time-out
}

TEST_F(FakeHttpTransportTest, MatchesRepliesByUrlSuffixInScriptedOrder) {
    transport_.Script("/a", {.body = "a1"});
    transport_.Script("/a", {.body = "a2"});
    transport_.Script("", {.body = "any"});
    // This URL does not end in "/a", so it skips the first two scripts. The two "/a" posts then
    // use up one script each, a1 before a2.
    Post("http://h/b");
    Post("http://h/a");
    Post("http://h/a");
    // A script without a delay is due at once, so pumping without moving the clock is enough.
    Frame(0);

    ASSERT_EQ(done_.size(), 3u);
    EXPECT_EQ(done_[0].response.body, "any");
    EXPECT_EQ(done_[1].response.body, "a1");
    EXPECT_EQ(done_[2].response.body, "a2");
}

TEST_F(FakeHttpTransportTest, TimesOutWhatIsUnansweredOrTooSlow) {
    struct Case {
        std::string name;
        std::optional<FakeHttpReply> reply;
        double arrives;
        HttpOutcome outcome;
    };
    const Case cases[] = {
        {"unscripted", std::nullopt, 2.0, HttpOutcome::TimedOut},
        {"scripted time-out", FakeHttpReply{.outcome = HttpOutcome::TimedOut}, 2.0,
         HttpOutcome::TimedOut},
        {"slower than the limit", FakeHttpReply{.delaySeconds = 5}, 2.0, HttpOutcome::TimedOut},
        {"network error", FakeHttpReply{.outcome = HttpOutcome::NetworkError, .delaySeconds = 0.25},
         0.25, HttpOutcome::NetworkError},
    };
    for (const Case& c : cases) {
        done_.clear();
        if (c.reply)
            transport_.Script("/" + c.name, *c.reply);
        // The case name makes the URL unique, so a script can only answer its own case.
        Post("http://h/" + c.name, 2s);
        // Stops just short of the due time, 1.99 for a limit of 2 s, to show that the answer does
        // not come early.
        Frame(c.arrives - 0.01);
        EXPECT_TRUE(done_.empty()) << c.name;
        Frame(0.01);
        ASSERT_EQ(done_.size(), 1u) << c.name;
        EXPECT_EQ(done_[0].response.outcome, c.outcome) << c.name;
        EXPECT_EQ(done_[0].response.status, 0) << c.name;
        EXPECT_FALSE(done_[0].response.error.empty()) << c.name;
    }
}

TEST_F(FakeHttpTransportTest, DeliversEarliestReplyFirstWithinOnePump) {
    transport_.Script("/slow", {.body = "slow", .delaySeconds = 0.3});
    transport_.Script("/fast", {.body = "fast", .delaySeconds = 0.1});
    Post("http://h/slow");
    Post("http://h/fast");
    // Both replies are overdue by now, so the order must come from their due times, 100.1 and
    // 100.3, and not from the order of posting. The elapsed time is likewise the scripted 300 ms,
    // not the full second of this frame.
    Frame(1);

    ASSERT_EQ(done_.size(), 2u);
    EXPECT_EQ(done_[0].url, "http://h/fast");
    EXPECT_EQ(done_[1].url, "http://h/slow");
    EXPECT_EQ(done_[1].response.elapsedMilliseconds, 300);
}

}  // namespace
}  // namespace platform
