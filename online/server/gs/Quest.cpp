/*
 * Turns a finished battle's log into form fields, writes them to the log and posts them; it also
 * requests the user's quests. Neither call retries: the outcome goes to the caller's callbacks,
 * under the caller's owner.
 */
#include "online/server/gs/Quest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/server/GameServerService.h"

namespace Glimmets::GS {
namespace {

// Whole seconds, truncated toward zero; 0 for a time that is not a number.
int WholeSeconds(float seconds) {
    // Infinities give 0 as well as NaN, since neither has a whole part to send.
    if (!std::isfinite(seconds))
        return 0;
    double whole = std::trunc(static_cast<double>(seconds));
    // Casting a double outside the range of int is undefined, so the value is clamped first.
    // Double holds the int limit exactly, which float cannot. For example, 59.9 gives 59, -0.5
    // gives 0 and 1e12 gives 2147483647.
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(whole, -kMax, kMax));
}

// std::to_string on a bool would yield "1" or "0" instead of these words.
std::string BoolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

platform::FormFields Quest::BattleResultForm(const PvP::Data::BattleLog& log) {
    using std::to_string;
    // The room id comes from the shared scene data, not from the log, so the form must be built
    // while that data still holds this battle's room.
    return {
        {"bi", to_string(PvpPersistentSceneData::RoomId)},
        {"gm", to_string(log.GameMode)},
        {"pi", to_string(log.GlimmyId)},
        {"ur", to_string(log.UserRank)},
        {"ir", BoolText(log.IsRematch)},
        {"kc", to_string(log.KillCount)},
        {"dc", to_string(log.DeadCount)},
        {"csc", to_string(log.CollectedStarCount)},
        {"ha", to_string(log.HealAmount)},
        {"s1d", to_string(log.Skill1Damage)},
        {"s2d", to_string(log.Skill2Damage)},
        {"s3d", to_string(log.Skill3Damage)},
        {"hks", to_string(log.HighestKillStreak)},
        {"wrc", to_string(log.WonRoundCount)},
        {"rt", to_string(log.RageTime)},
        {"gt", to_string(WholeSeconds(log.BattleTime))},
    };
}

void Quest::SetUserQuest(const PvP::Data::BattleLog& battleLog, HttpSuccessCallback onSuccess,
                         HttpFailureCallback onFailed, const engine::Object* owner) {
    platform::FormFields form = BattleResultForm(battleLog);
    std::string text = "Sending battle log: Request Parameters: \n";
    // The text is built before the form is moved into the post, which leaves nothing dependable to
    // read.
    for (const auto& pair : form)
        text += pair.first + "= " + pair.second + " \n";
    engine::Log::Info(text);
    facade_.Post("/v1/battle/result", std::move(form), std::move(onSuccess), std::move(onFailed),
                 owner);
}

void Quest::GetUserQuests(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                          const engine::Object* owner) {
    facade_.Post("/userQuest/get", std::nullopt, std::move(onSuccess), std::move(onFailed), owner);
}

}  // namespace Glimmets::GS
