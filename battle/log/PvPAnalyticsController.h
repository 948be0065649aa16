#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "online/analytics/AnalyticsLog.h"

namespace Glimmets {
class AnalyticsService;
}

namespace Glimmets::PvP {

class PlayerRoster;
class PvPCharacterStateMachine;

// "yyyy/MM/dd HH:mm:ss" of a local time point: the battle id of a battle's analytics and of the
// tutorial's hand-over.
std::string FormatBattleId(engine::Clock::TimePoint local);

// The battle's analytics events, each built with its parameters in their fixed order and handed
// to the analytics service when there is one. Main thread only.
class PvPAnalyticsController : public engine::Behaviour {
public:
    // Looks up the services and stamps the battle id with the local time.
    void Awake() override;

    // "battle_id" and "mode".
    static void AddDefaultParameters(AnalyticsLog& log);

    void SendBattleStartAnalytics();
    void SendGlimmetStatAnalyticsAfterFifteenSec();
    // One "glimmet_stats_ai" per localAI character, in roster order; on the host only.
    void SendEnemyGlimmetStatAnalytics();
    void SendGlimmetDeathAnalytics(bool isPlayer, const std::string& deadGlimmetName,
                                   const std::string& killerGlimmetName,
                                   const engine::Vector3& position);
    void SendBattleResultAnalytics(int placement, int gainedTrophy, int totalTrophy,
                                   float battleTime);
    void SendRematchClickedAnalytics();
    void SendPingAnalytics(bool isHighPing);

    // The events as they are sent.
    AnalyticsLog BattleStartLog() const;
    AnalyticsLog GlimmetStatLog() const;
    std::vector<AnalyticsLog> EnemyGlimmetStatLogs() const;
    AnalyticsLog GlimmetDeathLog(bool isPlayer, const std::string& deadGlimmetName,
                                 const std::string& killerGlimmetName,
                                 const engine::Vector3& position) const;
    AnalyticsLog BattleResultLog(int placement, int gainedTrophy, int totalTrophy,
                                 float battleTime) const;
    AnalyticsLog RematchClickedLog() const;
    static AnalyticsLog PingLog(bool isHighPing);

    // The creature name of a character ("" without one).
    static std::string GlimmetName(const PvPCharacterStateMachine* character);

private:
    PvPCharacterStateMachine* LocalPlayer() const;
    void Log(AnalyticsLog log);

    engine::Ref<AnalyticsService> analyticsService_;
};

}  // namespace Glimmets::PvP
