#pragma once

#include <memory>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace Glimmets {
class BattleFinishedEvent;
class BattleStartEvent;
}  // namespace Glimmets

namespace Glimmets::PvP {

// The local player's combat controller: haptic taps, the ground circle's hit animation, and the
// audio listener switched on at battle start and off at its end.
class PvPPlayerCombatController : public PvPCharacterCombatController {
public:
    static constexpr const char* kCreatureVolume = "Glimmets & NPC";

    engine::Ref<engine::AudioListener> _playerAudioListener;
    engine::Ref<engine::SpriteRenderer> _indicatorCircle;
    std::shared_ptr<engine::AudioMixer> _skillsAudioMixer;

    void Awake() override;
    void OnDestroy() override;
    void TakeDamageAnimations() override;
    void GiveDamage(Skill& skill, const std::vector<IDamageable*>& targetList, float damage,
                    const ContinuousDamageInfo* continuousDamageInfo) override;

    void OpenAudioListener();
    void CloseAudioListener();

private:
    void SetAudio(bool open);

    engine::Color _initialIndicatorCircleColor;
    engine::Ref<Glimmets::BattleStartEvent> _battleStartEvent;
    engine::Ref<Glimmets::BattleFinishedEvent> _battleFinishedEvent;
    engine::ListenerToken _startToken = 0;
    engine::ListenerToken _finishToken = 0;
    engine::Sequence _indicatorCircleTakeDamageAnimationTween;
};

}  // namespace Glimmets::PvP
