/*
 * Builds the battle's analytics events as ordered name and value pairs and hands them to the
 * analytics service. Each Send method builds its event with the matching builder and passes it to
 * Log, which drops it when Awake found no service. The builders read the roster, the characters
 * and their counters at the moment of the call, so an event shows the battle as it stands then.
 * Awake has to run before them, because it stamps the battle id that all but the ping event carry.
 */
#include "battle/log/PvPAnalyticsController.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/analytics/AnalyticsService.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {
namespace {

// A name's position is the index into the creature's Skills, so reordering this list would send
// one skill's numbers under another's prefix. Index 1 gives "primary_skill_used".
constexpr std::array<const char*, 3> kSkillNames = {"basic", "primary", "secondary"};

// Returns a copy of the counters. A character without a creature, or with an empty skill slot,
// yields default counters, so the event keeps its full set of parameters.
SkillUsageData Usage(const PvPCharacterStateMachine& character, std::size_t index) {
    const auto* glimmet = character.GlimmetController.Get();
    const Skill* skill = glimmet ? glimmet->Skills[index].Get() : nullptr;
    return skill ? skill->SkillUsageData : SkillUsageData{};
}

float DamageTaken(const PvPCharacterStateMachine& character) {
    return character.CombatController ? character.CombatController->DamageTaken : 0.0f;
}

AnalyticsLog Named(const char* eventName) {
    return {{"event_name", std::string(eventName)}};
}

// Empty while no mode is selected; the "mode" parameter is still sent then.
std::string ModeName() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    return mode ? mode->GameModeName : std::string();
}

}  // namespace

std::string FormatBattleId(engine::Clock::TimePoint local) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(local);
    std::tm parts{};
    // gmtime_r splits the time without a zone shift, since the time point already holds local
    // time. localtime_r would add the zone's offset a second time: at two hours ahead, 14:07:09
    // would come out as 16:07:09.
    gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y/%m/%d %H:%M:%S", &parts);
    return text.data();
}

void PvPAnalyticsController::Awake() {
    if (auto* locator = ServiceLocator::Instance())
        analyticsService_ = locator->Get<AnalyticsService>();
    // Stamped whether or not a service was found, because the builders read the id from the scene
    // data. The format ends at seconds, so two battles stamped within the same second share an id.
    PvpPersistentSceneData::BattleId = FormatBattleId(engine::CurrentClock().LocalNow());
    engine::Log::Info("Battle Id Set: " + PvpPersistentSceneData::BattleId);
}

// Appends at the end, so the place of the call fixes where the pair stands: after the creature's
// name in "battle_started" and "battle_result", before it in both stat events.
void PvPAnalyticsController::AddDefaultParameters(AnalyticsLog& log) {
    log.emplace_back("battle_id", PvpPersistentSceneData::BattleId);
    log.emplace_back("mode", ModeName());
}

// Takes null, so callers can pass the result of LocalPlayer or a missing killer without a test of
// their own.
std::string PvPAnalyticsController::GlimmetName(const PvPCharacterStateMachine* character) {
    const auto* glimmet = character ? character->GlimmetController.Get() : nullptr;
    return glimmet ? glimmet->PersistentData.GlimmetName : std::string();
}

// Goes from the controller service to its combat controller to the spawned player. A gap at any
// step gives null, as before the player is spawned, and the builders have to cope with that.
PvPCharacterStateMachine* PvPAnalyticsController::LocalPlayer() const {
    auto* service = PvPControllerService::Current();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    return roster ? roster->InstantiatedPlayer.Get() : nullptr;
}

void PvPAnalyticsController::Log(AnalyticsLog log) {
    if (analyticsService_)
        analyticsService_->LogEvent(std::move(log));
}

AnalyticsLog PvPAnalyticsController::BattleStartLog() const {
    AnalyticsLog log = Named("battle_started");
    log.emplace_back("glimmet_name", GlimmetName(LocalPlayer()));
    AddDefaultParameters(log);
    return log;
}

AnalyticsLog PvPAnalyticsController::GlimmetStatLog() const {
    AnalyticsLog log = Named("glimmet_stats_player");
    AddDefaultParameters(log);
    const auto* player = LocalPlayer();
    log.emplace_back("glimmet_name", GlimmetName(player));
    // Adds nine parameters, three for each skill. Without a player the same names go out with
    // default values, so the shape of the event does not depend on the state of the battle.
    for (std::size_t i = 0; i < kSkillNames.size(); ++i) {
        const SkillUsageData usage = player ? Usage(*player, i) : SkillUsageData{};
        const std::string skill = kSkillNames[i];
        log.emplace_back(skill + "_skill_used", usage.UsageCount);
        log.emplace_back(skill + "_skill_hit_count", usage.HitCount);
        log.emplace_back(skill + "_skill_damage_given", usage.DamageGiven);
    }
    log.emplace_back("glimmet_hit_taken", player ? DamageTaken(*player) : 0.0f);
    return log;
}

std::vector<AnalyticsLog> PvPAnalyticsController::EnemyGlimmetStatLogs() const {
    std::vector<AnalyticsLog> logs;
    auto* service = PvPControllerService::Current();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    if (!roster)
        return logs;
    int index = 0;
    for (const auto& [id, ref] : roster->AllPlayers) {
        const auto* character = ref.Get();
        // Passes over entries whose character is gone as well as the player, the rivals and the
        // bots of type remoteAI.
        if (!character || character->PlayerType != PvPCharacterStateMachine::PlayerTypes::localAI)
            continue;
        AnalyticsLog log = Named("glimmet_stats_ai");
        AddDefaultParameters(log);
        log.emplace_back("glimmet_name", GlimmetName(character));
        // Counts the logged bots from 1 and is not their place in the roster: for player, localAI,
        // rival, localAI the indices are 1 and 2.
        log.emplace_back("glimmet_index", ++index);
        for (std::size_t i = 0; i < kSkillNames.size(); ++i) {
            const SkillUsageData usage = Usage(*character, i);
            const std::string skill = kSkillNames[i];
            log.emplace_back(skill + "_skill_used", usage.UsageCount);
            log.emplace_back(skill + "_skill_damage_given", usage.DamageGiven);
        }
        log.emplace_back("glimmet_hit_taken", DamageTaken(*character));
        logs.push_back(std::move(log));
    }
    return logs;
}

AnalyticsLog PvPAnalyticsController::GlimmetDeathLog(bool isPlayer,
                                                     const std::string& deadGlimmetName,
                                                     const std::string& killerGlimmetName,
                                                     const engine::Vector3& position) const {
    AnalyticsLog log = Named("glimmet_death");
    AddDefaultParameters(log);
    log.emplace_back("dead_glimmet_name", deadGlimmetName);
    log.emplace_back("killer_glimmet_name", killerGlimmetName);
    log.emplace_back("is_player", isPlayer);
    // Only the place on the ground is sent; the height, y, is left out.
    log.emplace_back("pos_x", position.x);
    log.emplace_back("pos_z", position.z);
    return log;
}

AnalyticsLog PvPAnalyticsController::BattleResultLog(int placement, int gainedTrophy,
                                                     int totalTrophy, float battleTime) const {
    AnalyticsLog log = Named("battle_result");
    log.emplace_back("glimmet_name", GlimmetName(LocalPlayer()));
    AddDefaultParameters(log);
    log.emplace_back("placement", placement);
    log.emplace_back("gained_trophy", gainedTrophy);
    log.emplace_back("total_trophy", totalTrophy);
    log.emplace_back("battle_time", battleTime);
    return log;
}

AnalyticsLog PvPAnalyticsController::RematchClickedLog() const {
    AnalyticsLog log = Named("rematch_clicked");
    log.emplace_back("glimmet_name", GlimmetName(LocalPlayer()));
    // The default parameters are not used here because the id goes out under another name. The
    // event must be built before the next Awake stamps a new id, or it would name the wrong
    // battle.
    log.emplace_back("previous_battle_id", PvpPersistentSceneData::BattleId);
    log.emplace_back("mode", ModeName());
    return log;
}

AnalyticsLog PvPAnalyticsController::PingLog(bool isHighPing) {
    return Named(isHighPing ? "high_ping" : "low_ping");
}

void PvPAnalyticsController::SendBattleStartAnalytics() {
    Log(BattleStartLog());
}

// No timer runs here: the event goes out at the moment of the call, so the caller keeps the delay.
void PvPAnalyticsController::SendGlimmetStatAnalyticsAfterFifteenSec() {
    Log(GlimmetStatLog());
}

void PvPAnalyticsController::SendEnemyGlimmetStatAnalytics() {
    auto* service = PvPControllerService::Current();
    auto* sync = service ? service->SocketController.Get() : nullptr;
    // Without a socket controller this client counts as not being the host and sends nothing.
    if (!sync || !sync->AmIHost())
        return;
    // The vector is a temporary that lives until the loop ends, so its logs can be moved out
    // instead of copied.
    for (auto& log : EnemyGlimmetStatLogs())
        Log(std::move(log));
}

void PvPAnalyticsController::SendGlimmetDeathAnalytics(bool isPlayer,
                                                       const std::string& deadGlimmetName,
                                                       const std::string& killerGlimmetName,
                                                       const engine::Vector3& position) {
    Log(GlimmetDeathLog(isPlayer, deadGlimmetName, killerGlimmetName, position));
}

void PvPAnalyticsController::SendBattleResultAnalytics(int placement, int gainedTrophy,
                                                       int totalTrophy, float battleTime) {
    Log(BattleResultLog(placement, gainedTrophy, totalTrophy, battleTime));
}

void PvPAnalyticsController::SendRematchClickedAnalytics() {
    Log(RematchClickedLog());
}

void PvPAnalyticsController::SendPingAnalytics(bool isHighPing) {
    Log(PingLog(isHighPing));
}

}  // namespace Glimmets::PvP
