/*
 * Answers posted requests from scripted replies on an injected clock, without a network. Post
 * settles the whole outcome at once through Schedule, so a reply has to be scripted before the
 * request it answers. The result then waits in pending_ until a Pump at or after its due time
 * queues the callback.
 */
#include "platform/http/FakeHttpTransport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

namespace platform {

FakeHttpTransport::FakeHttpTransport(engine::MainThreadQueue& queue, std::function<double()> now)
    : queue_(queue), now_(std::move(now)) {}

void FakeHttpTransport::Post(HttpRequest request, HttpCallback onComplete) {
    // Schedule reads request, so it must run before the move below.
    pending_.push_back(Schedule(request, std::move(onComplete)));
    requests_.push_back(std::move(request));
}

void FakeHttpTransport::Script(std::string urlSuffix, FakeHttpReply reply) {
    scripted_.push_back({std::move(urlSuffix), std::move(reply)});
}

FakeHttpTransport::Pending FakeHttpTransport::Schedule(const HttpRequest& request,
                                                       HttpCallback onComplete) {
    double posted = now_();
    double timeout = std::chrono::duration<double>(request.timeout).count();
    Pending pending{posted + timeout, nextOrder_++, posted, {}, std::move(onComplete)};
    pending.response.outcome = HttpOutcome::TimedOut;
    pending.response.error = "no reply within the time-out";

    auto match = std::find_if(scripted_.begin(), scripted_.end(), [&](const Scripted& s) {
        return request.url.ends_with(s.urlSuffix);
    });
    if (match == scripted_.end())
        return pending;
    FakeHttpReply reply = std::move(match->reply);
    // Each scripted reply serves one request; it is used up even if it becomes a time-out below.
    scripted_.erase(match);
    // A delay equal to the time-out already counts as too late.
    if (reply.outcome == HttpOutcome::TimedOut || reply.delaySeconds >= timeout)
        return pending;

    pending.due = posted + reply.delaySeconds;
    pending.response.outcome = reply.outcome;
    if (reply.outcome == HttpOutcome::Reply) {
        pending.response.error.clear();
        pending.response.status = reply.status;
        pending.response.reason = std::move(reply.reason);
        pending.response.body = std::move(reply.body);
    } else {
        pending.response.error = "scripted failure";
    }
    return pending;
}

void FakeHttpTransport::Pump() {
    double now = now_();
    auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                            [now](const Pending& p) { return p.due <= now; });
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()),
                             std::make_move_iterator(firstLater));
    pending_.erase(pending_.begin(), firstLater);
    // std::sort is not stable, so the order number decides between equal due times.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& p : due) {
        // Uses the due time, not the time of this Pump: posted at 10, due at 10.25 and pumped at
        // 12 gives 250.
        p.response.elapsedMilliseconds = std::llround((p.due - p.posted) * 1000);
        queue_.Enqueue(
            [onComplete = std::move(p.onComplete), response = std::move(p.response)]() mutable {
                if (onComplete)
                    onComplete(std::move(response));
            });
    }
}

}  // namespace platform
