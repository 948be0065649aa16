/*
 * Moves a character one form up and back down by changing EvolveLevel, from which the active form,
 * its skills and its animation controller all follow. A button tap or a bot's decision passes the
 * same check, then the step up swaps forms, plays the clip and starts the timer that leads to the
 * step down. Init must come first, since both steps work on the character it binds. The evolved_
 * flag ties the two steps into a pair, so the level returns to where it began.
 */
#include "battle/characters/evolution/GlimmetEvolveController.h"

#include <algorithm>

#include "battle/camera/PvPCameraController.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/evolution/PvPCharacterEvolutionController.h"
#include "battle/interfaces/EvolutionButton.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Log.h"

namespace Glimmets::PvP {

// With three forms, level 5 becomes 3 and level 0 becomes 1. The inner max keeps the upper bound
// at 1 when there are no forms, since clamp needs a range that is not reversed.
void GlimmetEvolveController::SetStartLevel(int level) {
    EvolveLevel = std::clamp(level, 1, std::max(FormCount(), 1));
}

void GlimmetEvolveController::Init(PvPCharacterStateMachine& character,
                                   PvPGlimmetController& glimmet) {
    _pvPCharacterStateMachine = &character;
    _pvpGlimmetController = &glimmet;
    // All forms are hidden first, so the result doesn't depend on which ones were active before.
    for (const auto& form : GlimmetInGameDatas)
        ShowForm(form.Get(), false);
    UpdateGlimmetData();
    ShowForm(ActiveForm(), true);
}

// Null when the level has no form, as with an empty list, or when the list entry itself is empty.
// Callers pass the result on to ShowForm, which accepts null.
GlimmetInGameData* GlimmetEvolveController::ActiveForm() const {
    const int index = EvolveLevelIndex();
    if (index < 0 || index >= FormCount())
        return nullptr;
    return GlimmetInGameDatas[index].Get();
}

void GlimmetEvolveController::ShowForm(GlimmetInGameData* form, bool shown) {
    if (form)
        form->gameObject().SetActive(shown);
}

// Without an active form the creature keeps the skills and animation controller it already had.
void GlimmetEvolveController::UpdateGlimmetData() {
    auto* form = ActiveForm();
    if (!form || !_pvpGlimmetController)
        return;
    _pvpGlimmetController->Skills = form->Skills;
    _pvpGlimmetController->AnimationController = form->PvPGlimmetAnimationController;
}

bool GlimmetEvolveController::MayEvolve() const {
    if (!_pvPCharacterStateMachine || _pvPCharacterStateMachine->IsDead)
        return false;
    // One step at a time: with three forms, a character that went from level 1 to 2 is refused
    // level 3 until EvolveDown has run. A character that starts at level 3 is refused at once, as
    // 3 >= 3.
    if (evolved_ || EvolveLevel >= FormCount()) {
        engine::Log::Warning("Evolve refused: no higher form");
        return false;
    }
    return true;
}

void GlimmetEvolveController::Evolve() {
    if (!MayEvolve()) {
        // The tap used the button's charge: it recharges (at the revive, for a dead character).
        if (_pvPCharacterStateMachine && _pvPCharacterStateMachine->PvPCharacterEvolutionController)
            _pvPCharacterStateMachine->PvPCharacterEvolutionController->SetAICanEvolveCondition();
        return;
    }
    EvolveUp(true);
}

void GlimmetEvolveController::EvolveAI() {
    // Cleared before the check, so a refused decision uses up the permission as well.
    GlimmetCanEvolve = false;
    if (MayEvolve())
        EvolveUp(false);
}

// Callers must have passed MayEvolve, which guarantees a bound character and a form above the
// current one. The old form is hidden before the level changes, because ActiveForm would
// afterwards return the new one.
void GlimmetEvolveController::EvolveUp(bool withBonuses) {
    auto& character = *_pvPCharacterStateMachine;
    ShowForm(ActiveForm(), false);
    EvolveLevel += 1;
    evolved_ = true;
    // Must precede the clip, which plays on whichever animation controller the creature holds at
    // that moment: here the new form's.
    UpdateGlimmetData();
    character.OnEvolutionUse();
    ShowForm(ActiveForm(), true);
    auto clip = AnimateEvolutionClip(withBonuses);
    if (clip)
        clip.AddEvent(*this, 1.0f, [this] { OnEvolutionCompleted(); });
    else
        OnEvolutionCompleted();
    _evolveDownTimer.Kill();
    _evolveDownTimer =
        BattleTimers::After(character, character.EvolutionDuration, [this] { EvolveDown(); });
    // A bot's evolution ends here, without buffs and without notice to its evolution controller.
    if (!withBonuses || !character.BuffController)
        return;
    // Both buffs are kept so that EvolveDown can take off exactly these two.
    _healthBuff = Buffs::HealthBuff::Make(0.5f, *character.BuffController);
    _damageBuff = Buffs::DamageBuff::Make(0.5f, *character.BuffController);
    if (character.PvPCharacterEvolutionController)
        character.PvPCharacterEvolutionController->SetEvolutionDuration();
}

void GlimmetEvolveController::EvolveDown() {
    if (!evolved_ || !_pvPCharacterStateMachine)
        return;
    auto& character = *_pvPCharacterStateMachine;
    // Started before the level drops, so the clip plays on the evolved form, which stays visible
    // until the swap.
    auto clip = AnimateEvolutionClip(true);
    // Both forms are captured around the level change, since by the time the swap runs ActiveForm
    // gives only the lower one. Skills and animation controller change at once; the visible form
    // waits for the clip.
    engine::Ref<GlimmetInGameData> evolvedForm = ActiveForm();
    EvolveLevel -= 1;
    evolved_ = false;
    UpdateGlimmetData();
    character.OnEvolutionUse();
    engine::Ref<GlimmetInGameData> lowerForm = ActiveForm();
    auto swapForms = [this, evolvedForm, lowerForm] {
        ShowForm(evolvedForm.Get(), false);
        ShowForm(lowerForm.Get(), true);
        OnEvolutionCompleted();
    };
    if (clip)
        clip.AddEvent(*this, 1.0f, swapForms);
    else
        swapForms();
    if (character.BuffController) {
        character.BuffController->RemoveHealthBuff(_healthBuff);
        character.BuffController->RemoveDamageBuff(_damageBuff);
    }
    _healthBuff.reset();
    _damageBuff.reset();
    // The wait for the next evolution starts when this one ends.
    if (character.PvPCharacterEvolutionController)
        character.PvPCharacterEvolutionController->SetAICanEvolveCondition();
}

// An empty clip state means nothing could be played. Both callers test for it and finish the
// evolution at once, so the character isn't left waiting for a clip event.
engine::ClipState GlimmetEvolveController::AnimateEvolutionClip(bool shakeCamera) {
    auto& character = *_pvPCharacterStateMachine;
    auto* service = character.PvPControllerService.Get();
    if (shakeCamera && service && service->CameraController)
        service->CameraController->ShakeSelectedCamera(CameraShakeType::medium);
    auto* animation =
        _pvpGlimmetController ? _pvpGlimmetController->AnimationController.Get() : nullptr;
    if (!animation || !animation->ActionLayer || animation->Evolution.empty())
        return {};
    animation->ActionLayer->SetWeight(1);
    auto clip = animation->ActionLayer->Play(animation->Evolution, std::nullopt, 0);
    // The effect fires after a delay, so the creature is held by a Ref and checked again then.
    engine::Ref<PvPGlimmetController> glimmet = _pvpGlimmetController;
    clip.AddEvent(*this, EvolutionFxDelay, [glimmet] {
        if (glimmet && glimmet->EvolutionFx)
            glimmet->EvolutionFx->Play();
    });
    return clip;
}

void GlimmetEvolveController::OnEvolutionCompleted() {
    auto* animation =
        _pvpGlimmetController ? _pvpGlimmetController->AnimationController.Get() : nullptr;
    if (animation && animation->ActionLayer)
        animation->ActionLayer->SetWeight(0);
    if (_pvPCharacterStateMachine)
        _pvPCharacterStateMachine->OnEvolutionUseComplete();
}

void GlimmetEvolveController::BindToButton(EvolutionButton& button) {
    // The old listener goes before its token is overwritten. Binding the same button twice would
    // otherwise make one tap call Evolve twice.
    if (_evolutionButton)
        _evolutionButton->OnClickEvolution.Remove(_buttonToken);
    _evolutionButton = &button;
    _buttonToken = button.OnClickEvolution.Add([this] { Evolve(); }, this);
}

void GlimmetEvolveController::OnDestroy() {
    _evolveDownTimer.Kill();
    if (_evolutionButton)
        _evolutionButton->OnClickEvolution.Remove(_buttonToken);
}

}  // namespace Glimmets::PvP
