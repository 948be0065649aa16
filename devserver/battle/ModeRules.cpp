/*
 * Connects a battle to the rules of its mode: RulesContext lets the rules reach participants and
 * send messages, and MakeRules picks the class that matches the mode's number.
 */
#include "devserver/battle/ModeRules.h"

#include "devserver/battle/ContagionRules.h"
#include "devserver/battle/DeathmatchRules.h"
#include "devserver/battle/DuelRules.h"
#include "devserver/battle/ShootoutRules.h"
#include "devserver/battle/TeamRules.h"
#include "devserver/battle/TreasureHuntRules.h"
#include "devserver/battle/WantedRules.h"
#include "online/protocol/GameModeType.h"

namespace devserver {

Participant* RulesContext::Find(int id) const {
    // The result points into the battle's own vector, so changes made through it last, and adding
    // participants would invalidate it.
    for (auto& participant : participants)
        if (participant.Id() == id)
            return &participant;
    return nullptr;
}

void RulesContext::Broadcast(const std::string& text) const {
    for (const auto& participant : participants)
        if (!participant.IsBot())
            out.Send(participant.Id(), text);
}

// The caller owns the rules. The round time comes separately from the mode, because Room may
// replace the mode's own value with the one from its timings.
std::unique_ptr<ModeRules> MakeRules(const GameModeEntry& mode, int roundSeconds) {
    using Glimmets::GameModeType;
    const BattleRules& rules = mode.battle;
    // The cast accepts any number; one without a case falls out of the switch and throws, so the
    // caller gets no null.
    switch (static_cast<GameModeType>(mode.GameModeType)) {
        case GameModeType::Duel:
            return std::make_unique<DuelRules>(roundSeconds, rules.winKills);
        case GameModeType::Deathmatch:
            return std::make_unique<DeathmatchRules>(roundSeconds);
        case GameModeType::Wanted:
            return std::make_unique<WantedRules>(roundSeconds, rules);
        case GameModeType::Contagion:
            return std::make_unique<ContagionRules>(roundSeconds, rules.playersPerFirstSick);
        case GameModeType::TreasureHunt:
            return std::make_unique<TreasureHuntRules>(roundSeconds, rules.treasureCases);
        case GameModeType::Team:
            return std::make_unique<TeamRules>(roundSeconds, rules);
        case GameModeType::Shootout:
            return std::make_unique<ShootoutRules>(roundSeconds, rules.winKills);
    }
    throw std::invalid_argument("no rules for game mode " + std::to_string(mode.GameModeType));
}

}  // namespace devserver
