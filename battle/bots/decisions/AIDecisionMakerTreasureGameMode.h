#pragma once

#include "battle/bots/decisions/AIDecisionMakerGameModeHandler.h"
#include "battle/events/BattleEvents.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Glimmets::PvP {

class MapObject;
class PvPCharacterStateMachine;

// TreasureHunt: roam through the peace time; then a carrier flees, the others chase the carrier
// once there is one and otherwise break the nearest case. It hears carrier changes and, while
// no carrier is known and the target case has not broken, case breaks; resuming, it takes the
// character marked wanted as the carrier.
class AIDecisionMakerTreasureGameMode : public AIDecisionMakerGameModeHandler {
public:
    AIDecisionMakerTreasureGameMode(PvP::AIDecisionMaker& maker, PvP::PvPAIStateMachine& machine);
    ~AIDecisionMakerTreasureGameMode() override;

    bool _isFocusedToTreasureCase = false;
    engine::Ref<engine::Transform> _focusedTreasureCaseTransform;
    engine::Ref<MapObject> _breakableTreasureCase;
    engine::Ref<PvPCharacterStateMachine> _wantedEnemy;

    void SubscribeEvents() override;
    void ResumeEvents() override;
    void UnSubscribeEvents() override;
    void MakeDecision() override;

private:
    // The first character of the roster marked wanted; the bot itself only withBot.
    PvPCharacterStateMachine* FindCarrier(bool withBot) const;
    void OnCarrierChanged(PvPCharacterStateMachine* carrier);
    void OnCaseBroken(const TreasureCaseBreakInfo& info);
    void FocusNearestCase(const PvPAICombatState& s);

    engine::Ref<TreasureCarrierCharacterChangeEvent> _carrierChangeEvent;
    engine::Ref<TreasureCaseBreakEvent> _caseBreakEvent;
    engine::ListenerToken _carrierToken = 0;
    engine::ListenerToken _caseBreakToken = 0;
    bool _targetCaseBroken = false;
};

}  // namespace Glimmets::PvP
