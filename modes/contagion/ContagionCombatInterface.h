#pragma once

#include "battle/events/BattleEvents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "modes/contagion/ContagionInterfaceElement.h"
#include "modes/framework/CharacterElement.h"
#include "modes/framework/ModeCombatInterface.h"
#include "modes/framework/RoundClock.h"

namespace Glimmets {

// Contagion: the start message's targets are the first sick characters (team 1, marked, their
// sick effect playing). A healthy character that dies, the local player's own included, comes
// back sick where it fell 1.25 s later; a sick one that dies is out for good. Shows the living
// sick and healthy counts and the round timer. Main thread; its death listener, round timer and
// pending comebacks live until it is destroyed.
class ContagionCombatInterface : public PvP::UI::ModeCombatInterface {
public:
    static constexpr float kComebackSeconds = 1.25f;

    PvP::UI::IndicatorSettings Indicators;
    engine::Ref<engine::TextLabel> _roundCountDown;
    engine::Ref<engine::TextLabel> _sickCountText;
    engine::Ref<engine::TextLabel> _healtyPlayerCountText;

    const PvP::UI::CharacterElements<ContagionInterfaceElement>& Elements() const {
        return elements_;
    }

protected:
    void OnInit() override;

private:
    void SetCharactersRole(const std::vector<Target>& targets);
    void SetSickCount();
    void OnGlimmetDead(const PvP::GlimmetDeathInfo& info);
    void SpawnAIFromAI(PvP::PvPCharacterStateMachine& character);

    PvP::UI::CharacterElements<ContagionInterfaceElement> elements_;
    PvP::UI::RoundClock clock_;
    engine::Tween _roundTimer;
};

}  // namespace Glimmets
