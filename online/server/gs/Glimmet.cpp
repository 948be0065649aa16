/*
 * Sends the creature calls through the facade. Loading the catalogue is a loop: RequestAll posts,
 * and both a failed call and an unreadable reply go to RetryAll, which posts again after a pause.
 * The selection reports its outcome through an event, while the upgrades hand the caller's
 * callbacks and owner straight to the facade.
 */
#include "online/server/gs/Glimmet.h"

#include "engine/Log.h"
#include "online/events/OnlineEvents.h"
#include "online/http/RetryPause.h"
#include "online/protocol/Json.h"
#include "online/server/GameServerService.h"
#include "online/user/UserData.h"

namespace Glimmets::GS {

void Glimmet::All(UserData& userData, const engine::Object* owner) {
    // The liveness handle is shared, so it can still be read after the owner itself is gone. A
    // null handle means that no owner limits the call.
    RequestAll(userData, owner ? owner->Liveness() : nullptr, 0);
}

// userData is captured by reference through every retry, so it must outlive the whole loop. The
// facade owns the post; the caller's owner is tested by hand.
void Glimmet::RequestAll(UserData& userData, Liveness owner, int attempt) {
    facade_.Post(
        "/glimmets", std::nullopt,
        [this, &userData, owner, attempt](const std::string& reply, std::int64_t) {
            if (owner && !owner->alive)
                return;
            try {
                // When parsing throws, the assignment does not happen and allGlimmets keeps its
                // earlier content.
                userData.allGlimmets = Json::ParseArray<Glimmy>(reply);
            } catch (const Json::ParseError& e) {
                engine::Log::Info(std::string("All Glimmets failed. Retrying.. Error: ") +
                                  e.what());
                RetryAll(userData, owner, attempt);
            }
        },
        [this, &userData, owner, attempt](const HttpFailedException& e, std::int64_t) {
            engine::Log::Info("All Glimmets failed. Retrying.. Error: " + e.ToString());
            RetryAll(userData, owner, attempt);
        },
        &facade_);
}

void Glimmet::RetryAll(UserData& userData, Liveness owner, int attempt) {
    ScheduleRetry(attempt, facade_, [this, &userData, owner, attempt] {
        // The owner may die during the pause, so it is tested just before the next post, not when
        // the retry is scheduled.
        if (!owner || owner->alive)
            RequestAll(userData, owner, attempt + 1);
    });
}

void Glimmet::SetSelected(int id, SelectedGlimmetChangeSuccessEvent* e) {
    engine::Ref<SelectedGlimmetChangeSuccessEvent> event(e);
    // Only success or failure counts here; the reply text is ignored and a failed selection is not
    // retried.
    facade_.Post(
        "/v1/user/set/glimmy", platform::FormFields{{"id", std::to_string(id)}},
        [event](const std::string&, std::int64_t) {
            if (event)
                event->Fire(true);
        },
        [event](const HttpFailedException&, std::int64_t) {
            if (event)
                event->Fire(false);
        },
        &facade_);
}

void Glimmet::UpgradeLevel(int id, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                           const engine::Object* owner) {
    facade_.Post("/v1/glimmy/level/upgrade", platform::FormFields{{"p", std::to_string(id)}},
                 std::move(onSuccess), std::move(onFailed), owner);
}

void Glimmet::UpgradeEvolution(int id, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                               const engine::Object* owner) {
    facade_.Post("/v1/glimmy/evolution/upgrade", platform::FormFields{{"p", std::to_string(id)}},
                 std::move(onSuccess), std::move(onFailed), owner);
}

}  // namespace Glimmets::GS
