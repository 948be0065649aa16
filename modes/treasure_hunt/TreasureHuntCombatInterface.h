#pragma once

#include "battle/events/BattleEvents.h"
#include "battle/interfaces/ITreasureHuntRules.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "modes/framework/CharacterElement.h"
#include "modes/framework/ModeCombatInterface.h"
#include "modes/framework/ModeScoreItem.h"
#include "modes/framework/RoundClock.h"
#include "modes/treasure_hunt/TreasureHuntInterfaceElement.h"
#include "modes/treasure_hunt/TreasureHuntModeTargetIndicator.h"

namespace Glimmets::PvP::UI {

// TreasureHunt, keep-away around one treasure: whoever breaks the target case (the start
// message's index into TreasureCases) carries it, earning a star at once and one a second;
// whoever kills the carrier takes it over. Exactly one character carries at a time. Every
// client sends "tt" for the break it sees and "tb" for each star, until "eg". Main thread; its
// listeners, round timer and star routine live until it is destroyed.
class TreasureHuntCombatInterface : public ModeCombatInterface, public ITreasureHuntRules {
public:
    bool IsGameEnd = false;
    engine::Ref<engine::GameObject> _targetsPanel;
    engine::Ref<engine::GameObject> _roundPanel;
    engine::Ref<engine::TextLabel> _roundCountDown;
    engine::Ref<TreasureHuntModeTargetIndicator> _targetIndicator;
    engine::Ref<ModeScoreItem> modeBestScoreItem;
    engine::Ref<ModeScoreItem> modePlayerScoreItem;
    IndicatorSettings Indicators;

    // "tb" for the carrier's character, unless the game has ended.
    void SendServerScoreMessage(const TreasureHuntInterfaceElement& carrier);
    // Shows every skill joystick's skill as unavailable (or available again); editor-bound.
    void SkillDeactivate(bool IsActive);

    // The carrier's element, or null.
    TreasureHuntInterfaceElement* Carrier() const;
    const CharacterElements<TreasureHuntInterfaceElement>& Elements() const { return elements_; }

protected:
    void OnInit() override;
    void OnReconnection(const RoomInfoCommand& reply) override;

private:
    void MarkTargetCase();
    void SetCarrierCharacter(TreasureHuntInterfaceElement* element, bool isCarrier);
    void SetRandomCarrier();
    void OnTreasureCaseBreak(const TreasureCaseBreakInfo& info);
    void OnGlimmetDead(const GlimmetDeathInfo& info);
    void SendServerTakeMessage(const TreasureHuntInterfaceElement& breaker);
    void UpdateTargetUI(const PvPCharacterStateMachine& carrier);
    void UpdateScoreBoard();
    void CloseUI();
    engine::Routine CountStars(TreasureHuntInterfaceElement* element);
    static void MakeImmune(PvPCharacterStateMachine* character);

    CharacterElements<TreasureHuntInterfaceElement> elements_;
    RoundClock clock_;
    engine::Tween _roundTimer;
};

}  // namespace Glimmets::PvP::UI
