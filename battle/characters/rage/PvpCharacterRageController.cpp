/*
 * Turns a rage meter into timed buffs and shows it on the bar. A change of Rage is followed by a
 * bar refresh and a threshold check, which calls the virtual activation or deactivation. The
 * player's version runs the base step first, then adds sound, a notice and the time total.
 */
#include "battle/characters/rage/PvpCharacterRageController.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/log/PlayerBattlePersistentData.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Clock.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

PvpCharacterRageController::PvpCharacterRageController(PvPCharacterStateMachine& owner)
    : CharacterStateMachine(owner), RageBar(owner.RageBarGUI) {}

PvpCharacterRageController::~PvpCharacterRageController() {
    _fillTween.Kill();
}

// Built from the engine's clock, so compare it only with other values from this method.
std::chrono::steady_clock::time_point PvpCharacterRageController::Now() {
    return std::chrono::steady_clock::time_point(
        std::chrono::milliseconds(engine::CurrentClock().SteadyMilliseconds()));
}

void PvpCharacterRageController::ResetRage() {
    // Zero must be set before the check, which is what ends an active rage.
    Rage = 0;
    UpdateRageBar();
    CheckRageActivation();
    _rageGainLock = false;
}

void PvpCharacterRageController::Tick() {
    // Ending through ResetRage empties the meter together with the buffs; at exactly 10 s rage is
    // still on.
    if (HasRage && Now() > _rageResetTime)
        ResetRage();
}

void PvpCharacterRageController::UpdateRageBar() {
    // Two tweens must not drive the same image.
    _fillTween.Kill();
    engine::Ref<engine::Image> fill = RageBar.FillImage;
    if (!fill)
        return;
    // The fill runs from 0 to 1: a Rage of 1250 gives 0.25.
    _fillTween = engine::Tweens::FillAmount(*fill, Rage / kMaxRage, 1.2f);
}

// HasRage makes each change happen once. Between the limits nothing changes, so a meter falling to
// 3000 leaves rage on.
void PvpCharacterRageController::CheckRageActivation() {
    if (Rage >= kMaxRage && !HasRage)
        ActivateRage();
    else if (Rage <= 0 && HasRage)
        DeactivateRage();
}

void PvpCharacterRageController::ActivateRage() {
    HasRage = true;
    if (RageBar.Particle)
        RageBar.Particle->Play();
    if (RageBar.RageOnImage)
        RageBar.RageOnImage->gameObject().SetActive(true);
    if (auto* buffs = CharacterStateMachine.BuffController.get()) {
        // Both buffs are kept so that deactivation can remove exactly these two.
        _healthBuff = Buffs::HealthBuff::Make(0.5f, *buffs);
        _damageBuff = Buffs::DamageBuff::Make(0.5f, *buffs);
    }
    _rageGainLock = true;
    RageStartTime = Now();
    _rageResetTime = RageStartTime + std::chrono::seconds(10);
}

void PvpCharacterRageController::DeactivateRage() {
    HasRage = false;
    if (RageBar.Particle)
        RageBar.Particle->Stop();
    if (RageBar.RageOnImage)
        RageBar.RageOnImage->gameObject().SetActive(false);
    if (auto* buffs = CharacterStateMachine.BuffController.get()) {
        buffs->RemoveHealthBuff(_healthBuff);
        buffs->RemoveDamageBuff(_damageBuff);
    }
    _healthBuff.reset();
    _damageBuff.reset();
}

PvpPlayerRageController::~PvpPlayerRageController() {
    _noticeSeq.Kill();
}

void PvpPlayerRageController::StopBarSound() {
    if (RageBar.RageBarAudioSource)
        RageBar.RageBarAudioSource->Stop();
}

void PvpPlayerRageController::UpdateRageBar() {
    PvpCharacterRageController::UpdateRageBar();
    if (auto* audio = RageBar.RageBarAudioSource.Get()) {
        audio->Stop();
        // Pitch rises from 1.25 when empty to 2.25 when full; a Rage of 2500 gives 1.75.
        audio->SetPitch(1.25f + Rage / kMaxRage);
        audio->Play();
    }
}

void PvpPlayerRageController::ActivateRage() {
    PvpCharacterRageController::ActivateRage();
    StopBarSound();
    auto* service = CharacterStateMachine.PvPControllerService.Get();
    auto* ui = service ? service->UIController.Get() : nullptr;
    auto* text = ui ? ui->RageInfoText.Get() : nullptr;
    if (!text)
        return;
    text->SetText(RageData::RageBuffInfo);
    _noticeSeq.Kill();
    auto seq = engine::Tweens::Sequence(CharacterStateMachine);
    // Grows, holds and shrinks in 0.2 + 1 + 0.2 = 1.4 s.
    seq.Append(engine::Tweens::Scale(text->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
        .AppendInterval(1.0f)
        .Append(engine::Tweens::Scale(text->transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack));
    _noticeSeq = seq;
}

void PvpPlayerRageController::DeactivateRage() {
    PvpCharacterRageController::DeactivateRage();
    // ResetRage has just restarted the sound through the bar refresh, so a reset that ends a rage
    // is silenced here.
    StopBarSound();
    // Measured, not assumed to be 10 s: a rage cut short after 4 s adds 4.
    Data::PlayerBattlePersistentData::TotalRageTime +=
        std::chrono::duration<float>(Now() - RageStartTime).count();
}

}  // namespace Glimmets::PvP
