/*
 * Controls a creature model's materials, clips, scale and rotation. Init finds the user data and
 * settles the locked state first, because that state decides which record ShownLevelData reads for
 * the upgrade controller. Clips started through Play return a state, on which the follow-up clip
 * is hung as an event. The scale and rotation resets are kept as tweens so that later calls and
 * OnDestroy can stop them.
 */
#include "lobby/roster/BaseSceneGlimmet.h"

#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmetUpgradeController.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void BaseSceneGlimmet::Init() {
    _userDataService = FindService<UserDataService>();
    // Has to come before CheckIfLocked, which may hand _defaultMat to the renderers. Copied later,
    // they would keep the shared material and not show the upgrade flash.
    if (_defaultMat)
        _defaultMat = _defaultMat->Instantiate();
    CheckIfLocked();
    PlayIdle();
    if (UpgradeController)
        UpgradeController->Init();
    // Comes last, as it needs the locked flag set and the upgrade controller initialised.
    OnDataUpdated();
}

void BaseSceneGlimmet::CheckIfLocked() {
    // Without the user data service the model counts as locked.
    if (_userDataService && _userDataService->IsUserGlimmet(PersistentData.AssetCode))
        SetAsUnlocked();
    else
        SetAsLocked();
}

void BaseSceneGlimmet::SetMaterials(const std::shared_ptr<engine::Material>& material) {
    // Each material slot of a renderer gets the same material: one with 3 slots receives a list of
    // 3 equal entries.
    for (const auto& renderer : _renderers)
        if (renderer)
            renderer->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(
                static_cast<std::size_t>(renderer->materialCount()), material));
}

void BaseSceneGlimmet::SetAsLocked() {
    SetMaterials(_lockedMat);
    _locked = true;
}

void BaseSceneGlimmet::SetAsUnlocked() {
    SetMaterials(_defaultMat);
    _locked = false;
}

const LevelData* BaseSceneGlimmet::ShownLevelData() const {
    if (!_userDataService)
        return nullptr;
    const std::string& code = PersistentData.AssetCode;
    // A locked model reads the catalogue record, an unlocked one the user's own. Each link on the
    // way may be missing, and the result is then null.
    if (_locked) {
        const Glimmy* record = _userDataService->GetGlimmetDataWithAssetCode(code);
        return record && record->levelData ? &*record->levelData : nullptr;
    }
    const InTeamGlimmetData* owned = _userDataService->GetUserGlimmetDataWithAssetCode(code);
    return owned && owned->Glimmy && owned->Glimmy->levelData ? &*owned->Glimmy->levelData
                                                              : nullptr;
}

void BaseSceneGlimmet::OnDataUpdated() {
    if (UpgradeController)
        UpgradeController->UpdateUpgradeState(ShownLevelData(), _locked);
}

engine::ClipState BaseSceneGlimmet::Play(const std::string& clip, std::optional<float> speed) {
    // Callers test the returned state before adding events, so a missing player or an empty clip
    // name also skips the follow-up.
    if (!_animationPlayer || clip.empty())
        return {};
    return _animationPlayer->Play(clip, speed);
}

void BaseSceneGlimmet::PlayIdle() {
    Play(_idle);
}

void BaseSceneGlimmet::PlaySkill(const engine::Ref<engine::ParticleSystem>& particle,
                                 const std::string& clip,
                                 const engine::Ref<engine::AudioSource>& sound) {
    if (particle)
        particle->Play();
    // The return to idle hangs on the skill's own clip. A skill without a clip still plays its
    // particle and sound and leaves the current clip running.
    if (auto state = Play(clip))
        state.AddEvent(*this, 0.99f, [this] { PlayIdle(); });
    if (sound)
        sound->PlayDelayed(_audioDelay);
}

void BaseSceneGlimmet::PlayBasicAttack() {
    PlaySkill(_basicAttackParticle, _basicAttack, _firstSkillSound);
}

void BaseSceneGlimmet::PlayPrimarySkill() {
    PlaySkill(_primarySkillParticle, _primarySkill, _secondSkillSound);
}

void BaseSceneGlimmet::PlaySecondarySkill() {
    PlaySkill(_secondarySkillParticle, _secondarySkill, _thirdSkillSound);
}

void BaseSceneGlimmet::PlayUpgradeAnimations() {
    if (auto state = Play(_evolution, _evolutionAnimSpeed))
        state.AddEvent(*this, 1.0f, [this] { PlayIdle(); });
    if (_defaultMat) {
        // The emission jumps to white and fades to black within one second, visible on renderers
        // that wear _defaultMat.
        _defaultMat->SetColor(engine::Material::kEmissionColor, engine::Color::white);
        engine::Tweens::Tint(_defaultMat, engine::Material::kEmissionColor, engine::Color::black,
                             1.0f)
            .SetEase(engine::Ease::InOutSine);
    }
    engine::Tweens::DelayedCall(
        *this, 0.1f,
        [this] {
            // Checked when the delay ends, since the particle system may be gone by then.
            if (_upgradeParticle)
                _upgradeParticle->Play();
        },
        true);
}

void BaseSceneGlimmet::PlayWinAnim() {
    engine::ClipState state = Play(_win);
    // A cut win animation, or one without an idle clip, gets no follow-up from here.
    if (state && !_isWinAnimCut && !_winIdle.empty())
        state.AddEvent(*this, 0.8f, [this] { _animationPlayer->CrossFade(_winIdle, 0.5f); });
}

void BaseSceneGlimmet::PlayLoseAnim() {
    // Plays at a speed of 0.5; the start and length of the fade to the idle clip come from the two
    // _loseIdle duration fields.
    engine::ClipState state = Play(_lose, 0.5f);
    if (state && !_isLoseAnimCut && !_loseIdle.empty())
        state.AddEvent(*this, _loseIdlePlayDuration,
                       [this] { _animationPlayer->CrossFade(_loseIdle, _loseIdleFadeDuration); });
}

void BaseSceneGlimmet::SetWeight(float weight) {
    if (_selectedIndicatorItem)
        _selectedIndicatorItem->SetLocalScale(engine::Vector3(weight));
    // A running scale reset would overwrite the weight's scale on its next update.
    _scaleResetTween.Kill(false);
    // Weight 0 gives 0.8, 0.5 gives 0.9 and 1 gives full size.
    transform().SetLocalScale(
        engine::Vec::Lerp(engine::Vector3(0.8f), engine::Vector3(1.0f), weight));
}

void BaseSceneGlimmet::ResetScale() {
    _scaleResetTween =
        engine::Tweens::Scale(transform(), 1.0f, 0.8f).SetEase(engine::Ease::InOutSine);
}

void BaseSceneGlimmet::ResetRotationAfterInterval(float interval) {
    // Each call restarts the wait: with an interval of 3, calls at 0 and 2 seconds start the turn
    // at 5.
    _rotationResetTween.Kill(false);
    _rotationResetTween =
        engine::Tweens::LocalRotate(transform(), engine::Vector3(0.0f, 180.0f, 0.0f), 1.0f)
            .SetDelay(interval);
}

void BaseSceneGlimmet::CancelRotationReset() {
    // The delay is part of the tween, so this stops a turn that is still waiting as well as one
    // under way.
    _rotationResetTween.Kill(false);
}

void BaseSceneGlimmet::OnDestroy() {
    // Both tweens act on this model's transform and must not outlast it.
    _rotationResetTween.Kill(false);
    _scaleResetTween.Kill(false);
}

}  // namespace Glimmets
