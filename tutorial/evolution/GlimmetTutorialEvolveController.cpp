/*
 * Switches a tutorial creature between its forms and back. Init must run first: it binds the owner
 * and the creature and shows the starting form. Evolve raises the level, copies the new form's
 * skills and animator into the creature, plays the evolution clip and schedules EvolveDown, which
 * reverses the step. The joysticks are off while a clip plays, and OnEvolutionCompleted turns them
 * on again. Remote flags choose whether the evolve button recharges by cooldown or by a bar.
 */
#include "tutorial/evolution/GlimmetTutorialEvolveController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "hud/EvolutionButton.h"
#include "online/config/RemoteConfig.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/joysticks/TutorialEvolveButton.h"
#include "tutorial/joysticks/TutorialTargetingJoystick.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialUIController.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {
namespace {

bool RemoteBool(const char* key) {
    return RemoteConfig::GetInstance().GetRemoteBoolValue(key);
}

PvP::EvolutionButton* SceneEvolveButton() {
    auto* wrapper = TutorialEvolveButton::instance;
    return wrapper ? wrapper->EvolutionButton.Get() : nullptr;
}

}  // namespace

void GlimmetTutorialEvolveController::Init(TutorialCharacterStateMachine& owner,
                                           TutorialGlimmetController& creature) {
    _pvPTutorialCharacterStateMachine = &owner;
    _pvpTutorialGlimmetController = &creature;
    DeactivateAllGlimmetVisuals();
    // Clamped before UpdateGlimmetData picks a form, so that a start level beyond the list still
    // selects one.
    ClampLevel();
    UpdateGlimmetData();
    _tutorialControllerService = FindService<TutorialControllerService>();
    if (ActiveForm())
        ActiveForm()->gameObject().SetActive(true);
}

void GlimmetTutorialEvolveController::ClampLevel() {
    const int forms = static_cast<int>(GlimmetInGameDatas.size());
    // Levels count from 1. With three forms, 5 becomes 3 and 0 becomes 1. The inner max keeps the
    // upper bound at 1 or more when there are no forms, because std::clamp needs low <= high.
    EvolveLevel = std::clamp(EvolveLevel, 1, std::max(forms, 1));
}

void GlimmetTutorialEvolveController::DeactivateAllGlimmetVisuals() {
    for (const auto& form : GlimmetInGameDatas)
        if (form)
            form->gameObject().SetActive(false);
}

// Makes the form at the current level active and overwrites the creature's skills and animator, so
// code reading them through the creature follows the change. An index outside the list changes
// nothing.
void GlimmetTutorialEvolveController::UpdateGlimmetData() {
    const int index = EvolveLevelIndex();
    if (index < 0 || index >= static_cast<int>(GlimmetInGameDatas.size()))
        return;
    _activeGlimmetInGameData = GlimmetInGameDatas[index];
    auto* creature = _pvpTutorialGlimmetController.Get();
    if (!creature || !ActiveForm())
        return;
    creature->Skills = ActiveForm()->Skills;
    creature->AnimationController = ActiveForm()->PvPGlimmetAnimationController;
}

// Plays on whichever animator the creature holds at the moment, so calling it before or after
// UpdateGlimmetData decides which form is animated. Returns an empty state when there is no
// animator or action layer; callers then finish at once instead of waiting for a clip event.
engine::ClipState GlimmetTutorialEvolveController::AnimateEvolutionClip(bool /*shakeCamera*/) {
    auto* creature = _pvpTutorialGlimmetController.Get();
    auto* animation = creature ? creature->AnimationController.Get() : nullptr;
    if (!animation || !animation->ActionLayer)
        return {};
    // Full weight lets the action layer show the clip; OnEvolutionCompleted sets it back to 0.
    animation->ActionLayer->SetWeight(1);
    engine::ClipState clip = animation->ActionLayer->Play(animation->Evolution);
    clip.SetTime(0);
    return clip;
}

void GlimmetTutorialEvolveController::Evolve() {
    auto* owner = _pvPTutorialCharacterStateMachine.Get();
    // At the top level there is nothing to evolve into: with two forms, level 2 returns here.
    if (!owner || EvolveLevel >= static_cast<int>(GlimmetInGameDatas.size()))
        return;
    DeactivateSkillButton();
    if (ActiveForm())
        ActiveForm()->gameObject().SetActive(false);
    EvolveLevel += 1;
    // Done before OnEvolutionUse, so the owner's handler already finds the new form's skills on
    // the creature.
    UpdateGlimmetData();
    owner->OnEvolutionUse();
    if (owner->evolveParticle)
        owner->evolveParticle->Play();
    if (ActiveForm())
        ActiveForm()->gameObject().SetActive(true);
    engine::ClipState clip = AnimateEvolutionClip(false);
    if (clip)
        clip.AddEvent(*this, 1.0f, [this] { OnEvolutionCompleted(); });
    else
        OnEvolutionCompleted();
    // Counted from the start of the evolution, not from the end of its clip: with a duration of 20
    // and a 2 s clip, 18 s remain once the joysticks are back.
    engine::Tweens::DelayedCall(*this, owner->EvolutionDuration, [this] { EvolveDown(); });
    if (auto* button = SceneEvolveButton())
        button->SetEvolutionDuration(owner->EvolutionDuration);
}

void GlimmetTutorialEvolveController::OnEvolutionCompleted() {
    ActivateSkillButton();
    auto* creature = _pvpTutorialGlimmetController.Get();
    if (creature && creature->AnimationController && creature->AnimationController->ActionLayer)
        creature->AnimationController->ActionLayer->SetWeight(0);
    if (auto* owner = _pvPTutorialCharacterStateMachine.Get())
        owner->OnEvolutionUseComplete();
}

void GlimmetTutorialEvolveController::EvolveDown() {
    auto* owner = _pvPTutorialCharacterStateMachine.Get();
    if (!owner || EvolveLevel <= 1)
        return;
    DeactivateSkillButton();
    // Must come before UpdateGlimmetData, which replaces the creature's animator: the clip belongs
    // to the evolved form, still visible at this point.
    engine::ClipState clip = AnimateEvolutionClip(false);
    // Kept because UpdateGlimmetData overwrites the active form, and swap still has to hide this
    // one.
    engine::Ref<GlimmetTutorialInGameData> evolved = _activeGlimmetInGameData;
    // Level and skills drop at once, while the visible form changes only when the clip ends.
    EvolveLevel -= 1;
    UpdateGlimmetData();
    owner->OnEvolutionUse();
    auto swap = [this, evolved] {
        ActivateSkillButton();
        if (evolved)
            evolved->gameObject().SetActive(false);
        if (ActiveForm())
            ActiveForm()->gameObject().SetActive(true);
        OnEvolutionCompleted();
    };
    if (clip)
        clip.AddEvent(*this, 1.0f, swap);
    else
        swap();
    if (owner->evolveParticle)
        owner->evolveParticle->Stop();
    SetButton();
}

void GlimmetTutorialEvolveController::SetButton() {
    auto* button = SceneEvolveButton();
    auto* owner = _pvPTutorialCharacterStateMachine.Get();
    if (!button || !owner)
        return;
    // The flag selects how the button recharges: after EvolutionCoolDown seconds, or by points
    // through FillEvolutionBar.
    if (RemoteBool("evolve_button_activated_with_cooldown"))
        button->SetCoolDown(owner->EvolutionCoolDown);
    else
        button->SetAttackBar();
}

void GlimmetTutorialEvolveController::FillEvolutionBar(float evolvePointAmount) {
    // Points count only in bar mode and with evolving enabled for the player; in cooldown mode
    // they are ignored.
    if (RemoteBool("evolve_button_activated_with_cooldown") || !RemoteBool("player_evolve_active"))
        return;
    if (auto* button = SceneEvolveButton())
        button->FillEvolutionBar(evolvePointAmount);
}

void GlimmetTutorialEvolveController::DeactivateSkillButton() {
    SetJoysticksActive(false);
}

void GlimmetTutorialEvolveController::ActivateSkillButton() {
    SetJoysticksActive(true);
}

void GlimmetTutorialEvolveController::SetJoysticksActive(bool active) {
    auto* service = _tutorialControllerService.Get();
    auto* ui = service ? service->UIController.Get() : nullptr;
    if (!ui)
        return;
    std::vector<TutorialTargetingJoystick*> joysticks;
    for (const auto& joystick : ui->SkillJoysticks)
        joysticks.push_back(joystick.Get());
    // The auto-attack joystick is held apart from the skill ones, so it is added here to be
    // switched with them.
    joysticks.push_back(ui->AutoAttackJoystick.Get());
    for (TutorialTargetingJoystick* joystick : joysticks) {
        if (!joystick)
            continue;
        if (active)
            joystick->Activate();
        else
            joystick->Deactivate();
    }
}

}  // namespace Glimmets::PvP::Tutorial
