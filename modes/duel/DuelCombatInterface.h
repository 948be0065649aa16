#pragma once

#include <functional>
#include <vector>

#include "battle/events/BattleEvents.h"
#include "battle/interfaces/IRoundCountdown.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "modes/framework/ModeCombatInterface.h"

namespace Glimmets::PvP::UI {

// Duel: two characters, a portrait and three kill pips per side, the round time in minutes and
// seconds from the battle's countdown. The first side to three kills, or the side ahead when the
// time runs out, is offered as OnBattleEnd (1 won, 2 lost); the gain message ends the battle.
// A death its victim is named killer of credits nothing. Main thread; owns its death and
// countdown-finish listeners.
class DuelCombatInterface : public ModeCombatInterface {
public:
    // One side: its character, its portrait and its kill pips (lit by activating their objects).
    struct DuelGlimmetInterfaceElement {
        int KillCount = 0;
        engine::Ref<engine::Image> ProfileImage;
        std::vector<engine::Ref<engine::Image>> KillImages;
        engine::Ref<PvPCharacterStateMachine> AppendedCharacter;

        void SetPlayer(PvPCharacterStateMachine& character);
        // Lights the next pip (when there is one) and counts the kill; above 2 calls win.
        void OnKill(const std::function<void()>& win);
        void SetKillImage(int index);
        // Lights pips 0 to killCount - 1 (as many as exist) and takes the count.
        void OnKillReconnection(int killCount);
    };

    std::function<void(int)> OnBattleEnd;
    engine::Ref<IRoundCountdown> CountdownController;
    DuelGlimmetInterfaceElement _playerInterfaceElement;
    DuelGlimmetInterfaceElement _enemyInterfaceElement;
    int _countdownInSeconds = 0;
    bool _isWon = false;

protected:
    void OnAwake() override;
    // The player and, of the roster's first and last characters, the other one.
    void OnInit() override;
    void OnReconnection(const RoomInfoCommand& reply) override;
    void OnDestroyed() override;

private:
    void OnGlimmetDead(const GlimmetDeathInfo& info);
    void GlimmetWin();
    void OnCountdownFinish();
    void EndBattle(int result);

    engine::ListenerToken finishToken_ = 0;
};

}  // namespace Glimmets::PvP::UI
