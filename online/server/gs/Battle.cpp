/*
 * Posts a battle start and, when it fails, posts it again after a pause, passing the attempt
 * number along through the callbacks. The facade is the owner of each call, so callbacks that use
 * this object are dropped when the facade that holds it is destroyed.
 */
#include "online/server/gs/Battle.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "online/events/OnlineEvents.h"
#include "online/http/RetryPause.h"
#include "online/server/GameServerService.h"

namespace Glimmets::GS {

void Battle::Start(int gameModeType, const std::string& roomId, BattleStartReceivedEvent* e) {
    Start(gameModeType, roomId, engine::Ref<BattleStartReceivedEvent>(e), 0);
}

void Battle::Start(int gameModeType, const std::string& roomId,
                   engine::Ref<BattleStartReceivedEvent> e, int attempt) {
    platform::FormFields form{{"gm", std::to_string(gameModeType)}};
    // An empty room id leaves "ri" out of the form altogether.
    if (!roomId.empty())
        form.emplace_back("ri", roomId);
    facade_.Post(
        "/v1/battle/start", std::move(form),
        [e](const std::string& reply, std::int64_t) {
            engine::Log::Info("Start battle success: " + reply);
            if (e)
                e->Fire(reply);
        },
        [this, gameModeType, roomId, e, attempt](const HttpFailedException& failure, std::int64_t) {
            if (!engine::Application::isPlaying())
                return;
            engine::Log::Error(std::string("Failed to start battle: ") + failure.what());
            // Without an event there is nobody to hand a reply to, so the retries end here.
            if (!e)
                return;
            ScheduleRetry(attempt, facade_, [this, gameModeType, roomId, e, attempt] {
                // Play can end during the pause, so it is tested again; attempt 0 is followed by
                // 1, then 2.
                if (engine::Application::isPlaying())
                    Start(gameModeType, roomId, e, attempt + 1);
            });
        },
        &facade_);
}

}  // namespace Glimmets::GS
