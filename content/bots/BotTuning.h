#pragma once

#include <string>
#include <vector>

#include "battle/bots/decisions/AILevelData.h"
#include "online/protocol/Json.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP {
class AIDecisionMaker;
}

namespace Glimmets::Content {

// A creature's bot tuning (content/data/bots/<AssetCode>.json): its decision maker's class, its
// level data and the decision maker's preferences, keyed by the decision maker's field names.
struct BotTuning {
    std::string DecisionMaker;
    std::vector<PvP::AILevelData> AiDatas;
    float ChangeEscapePointInterval = 1;
    float _skillRangeOutOfDistanceOffsetValue = 2;
    float _maxSkillUseRange = 10;
    float _directionalFactor = 5;

    static constexpr auto Fields() {
        using B = BotTuning;
        return std::make_tuple(
            Json::F("DecisionMaker", &B::DecisionMaker), Json::F("AiDatas", &B::AiDatas),
            Json::F("ChangeEscapePointInterval", &B::ChangeEscapePointInterval),
            Json::F("_skillRangeOutOfDistanceOffsetValue", &B::_skillRangeOutOfDistanceOffsetValue),
            Json::F("_maxSkillUseRange", &B::_maxSkillUseRange),
            Json::F("_directionalFactor", &B::_directionalFactor));
    }
};

// The creature's tuning from its data file; none (logged) when it is missing or unreadable.
std::optional<BotTuning> LoadBotTuning(const std::string& assetCode);

// Puts the decision maker the tuning names on a creature template's root, tuned, and makes it
// the creature's; null (logged) for a class no creature has.
PvP::AIDecisionMaker* AttachDecisionMaker(engine::GameObject& root, const BotTuning& tuning);

}  // namespace Glimmets::Content
