#pragma once

#include <string>
#include <vector>

#include "battle/events/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "modes/framework/CharacterElement.h"
#include "modes/framework/ModeCombatInterface.h"
#include "modes/framework/ModeScoreItem.h"
#include "modes/framework/RoundClock.h"
#include "modes/wanted/WantedModeInterfaceElement.h"
#include "modes/wanted/WantedModeTargetIndicator.h"

namespace Glimmets::PvP::UI {

// Wanted, a bounty hunt in rounds: the battle server names two targets per round ("target"
// ends the round before it). Killing a target earns its reward; a target alive at the round's
// end earns 3 stars. Marks and announces the targets, runs the round timer and keeps the star
// scoreboard. Main thread; its listeners and round timer live until it is destroyed.
class WantedCombatInterface : public ModeCombatInterface {
public:
    engine::Ref<engine::GameObject> _roundPanel;
    engine::Ref<engine::GameObject> _targetsPanel;
    std::vector<engine::Ref<engine::Image>> _roundIndexImage;
    std::string _activeSprite;
    std::string _deactiveSprite;
    engine::Ref<engine::GameObject> _roundIndexUIObj;
    engine::Ref<engine::GameObject> _youAreTargetObj;
    engine::Ref<engine::TextLabel> _nextRoundText;
    engine::Ref<engine::TextLabel> _roundCountDown;
    std::vector<engine::Ref<engine::Image>> RoundImages;
    engine::Ref<WantedModeTargetIndicator> _target1Indicator;
    engine::Ref<WantedModeTargetIndicator> _target2Indicator;
    engine::Ref<ModeScoreItem> modeBestScoreItem;
    engine::Ref<ModeScoreItem> modePlayerScoreItem;
    IndicatorSettings Indicators;
    std::string arrowTextureType1;
    std::string arrowTextureType2;

    int _roundIndex = 0;  // rounds ended so far
    int Target1RewardStarCount = 1;
    int Target2RewardStarCount = 1;
    bool IsPlayerTarget = false;

    int GetPlayerStarScore() const override;
    int GetBestStarScore() const override;

    // The current targets' elements; null until targets are set, or when the server named none.
    WantedModeInterfaceElement* Target1() const { return target1_; }
    WantedModeInterfaceElement* Target2() const { return target2_; }
    const CharacterElements<WantedModeInterfaceElement>& Elements() const { return elements_; }

protected:
    void OnInit() override;
    void OnReconnection(const RoomInfoCommand& reply) override;

private:
    void SetNewTargets(int roundTime, const std::vector<Target>& targets);
    WantedModeInterfaceElement* TargetElement(const std::vector<Target>& targets,
                                              std::size_t index) const;
    void AnnounceTargets();
    void UpdateRoundImage();
    void RoundCountdownTimer();
    void OnCountdownFinish();
    void OnGlimmetDead(const GlimmetDeathInfo& info);
    void OnGlimmetRevive(PvPCharacterStateMachine* character);
    void UpdateScoreBoard();
    std::vector<WantedModeInterfaceElement*> CurrentTargets() const;

    CharacterElements<WantedModeInterfaceElement> elements_;
    WantedModeInterfaceElement* target1_ = nullptr;
    WantedModeInterfaceElement* target2_ = nullptr;
    RoundClock clock_;
    engine::Tween _roundTimer;
};

}  // namespace Glimmets::PvP::UI
