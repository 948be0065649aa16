#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "lobby/scroll/IScroll3DElement.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"

namespace Glimmets {

class BaseSceneGlimmetUpgradeController;
struct LevelData;
class UserDataService;

// A creature's 3D model in the lobby (and on the trophy road and the end screens): locked or
// owned look, skill previews, the upgrade flash, win and lose clips, and its scale and turn in
// the roster. Its default material is its own copy, so the upgrade flash reaches no other model.
class BaseSceneGlimmet : public engine::Behaviour, public Omber::Common::UI::IScroll3DElement {
public:
    PvPGlimmetPersistentData PersistentData;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<BaseSceneGlimmetUpgradeController> UpgradeController;

    // Clip names of the animation player.
    std::string _idle, _basicAttack, _primarySkill, _secondarySkill, _evolution;
    std::string _win, _winIdle, _lose, _loseIdle;
    engine::Ref<engine::ParticleSystem> _basicAttackParticle;
    engine::Ref<engine::ParticleSystem> _primarySkillParticle;
    engine::Ref<engine::ParticleSystem> _secondarySkillParticle;
    engine::Ref<engine::ParticleSystem> _upgradeParticle;
    engine::Ref<engine::AudioSource> _firstSkillSound;
    engine::Ref<engine::AudioSource> _secondSkillSound;
    engine::Ref<engine::AudioSource> _thirdSkillSound;
    float _audioDelay = 0.0f;
    bool _isWinAnimCut = false;
    bool _isLoseAnimCut = false;
    float _loseIdlePlayDuration = 0.8f;
    float _loseIdleFadeDuration = 0.1f;
    float _evolutionAnimSpeed = 1.0f;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::shared_ptr<engine::Material> _lockedMat;
    std::shared_ptr<engine::Material> _defaultMat;
    engine::Ref<engine::Transform> _selectedIndicatorItem;

    bool Locked() const { return _locked; }

    void Init();
    void CheckIfLocked();
    void SetAsLocked();
    void SetAsUnlocked();
    // Passes the level data (catalogue for a locked model, owned record otherwise) to the
    // upgrade marker; a missing record counts as locked.
    void OnDataUpdated();
    // The level data the model shows: none while the catalogue or the owned record lacks it.
    const LevelData* ShownLevelData() const;
    void PlayIdle();
    void PlayBasicAttack();
    void PlayPrimarySkill();
    void PlaySecondarySkill();
    void PlayUpgradeAnimations();
    void PlayWinAnim();
    void PlayLoseAnim();
    void ResetScale();
    void ResetRotationAfterInterval(float interval);
    void CancelRotationReset();

    engine::Transform& Transform() override { return transform(); }
    // The scroll view's weight: selection indicator at w, model at 0.8..1 of its size.
    void SetWeight(float weight) override;

    void OnEnable() override { PlayIdle(); }
    void OnDestroy() override;

private:
    void SetMaterials(const std::shared_ptr<engine::Material>& material);
    void PlaySkill(const engine::Ref<engine::ParticleSystem>& particle, const std::string& clip,
                   const engine::Ref<engine::AudioSource>& sound);
    engine::ClipState Play(const std::string& clip, std::optional<float> speed = std::nullopt);

    bool _locked = false;
    engine::Tween _scaleResetTween;
    engine::Tween _rotationResetTween;
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets
