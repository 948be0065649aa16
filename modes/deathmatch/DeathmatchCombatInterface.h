#pragma once

#include <functional>
#include <vector>

#include "battle/events/BattleEvents.h"
#include "battle/interfaces/KillInfoPanelController.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"
#include "modes/deathmatch/DeathmatchCombatInterfaceElement.h"
#include "modes/framework/ModeCombatInterface.h"

namespace Glimmets::PvP::UI {

// Deathmatch, last one standing: how many are still alive, the local player's portrait, the kill
// feed, a one-time hint, and the local player's placing offered as OnBattleFinish (1 = last one
// standing); the gain message ends the battle. Only a death that removes a living character from
// the list counts. Main thread; its death listener lives while it is enabled.
class DeathmatchCombatInterface : public ModeCombatInterface {
public:
    engine::Ref<KillInfoPanelController> _killInfoPanelController;
    engine::Ref<engine::GameObject> _remainingTextArea;
    engine::Ref<engine::TextLabel> _remainingCharacterCountText;
    engine::Ref<engine::TweenAnimation> _remainingCountTween;
    std::function<void(int)> OnBattleFinish;
    int _remainGlimmetCountOpenFinalSound = 2;
    engine::Ref<engine::GameObject> _finalSoundTheme;
    engine::Ref<engine::AudioSource> _themeSound;
    engine::Ref<engine::TextLabel> _infoText;
    engine::Ref<DeathmatchCombatInterfaceElement> _playerInterfaceElement;

    std::vector<engine::Ref<PvPCharacterStateMachine>> _remainingCharacters;
    int _totalGlimmetCount = 0;
    int _deadGlimmetCount = 0;

    // The final music once few enough are alive; started only by an editor binding.
    void ManageFinalSoundTheme();

protected:
    void OnInit() override;

private:
    void OnGlimmetDead(const GlimmetDeathInfo& info);
    bool RemoveRemaining(const PvPCharacterStateMachine* character);
    void RefreshRemainingCount();
    void ShowHintOnce();
    void Finish(int rank);
};

}  // namespace Glimmets::PvP::UI
