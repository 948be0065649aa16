/*
 * Adds what the local player sees, hears and feels to the shared combat code, which runs first in
 * each override. Awake records the ground circle's resting colour and subscribes to the battle
 * start and finish events. Those events lead through the open and close methods to one switch that
 * sets the mixer volume and the listener together. A hit taken restarts a short circle animation
 * and taps the device, and dealing damage taps it too.
 */
#include "battle/characters/combat/PvPPlayerCombatController.h"

#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void PvPPlayerCombatController::Awake() {
    PvPCharacterCombatController::Awake();
    // The colour is read before the locator check, so a missing locator costs the audio events but
    // not the colour that the hit animation returns to.
    if (_indicatorCircle)
        _initialIndicatorCircleColor = _indicatorCircle->color();
    auto* locator = ServiceLocator::Instance();
    if (!locator)
        return;
    _battleStartEvent = locator->Get<BattleStartEvent>();
    _battleFinishedEvent = locator->Get<BattleFinishedEvent>();
    if (_battleStartEvent)
        _startToken = _battleStartEvent->Subscribe([this](bool) { OpenAudioListener(); }, this);
    if (_battleFinishedEvent)
        _finishToken =
            _battleFinishedEvent->Subscribe([this](bool) { CloseAudioListener(); }, this);
}

void PvPPlayerCombatController::OnDestroy() {
    PvPCharacterCombatController::OnDestroy();
    _indicatorCircleTakeDamageAnimationTween.Kill();
    if (_battleStartEvent)
        _battleStartEvent->UnSubscribe(_startToken);
    if (_battleFinishedEvent)
        _battleFinishedEvent->UnSubscribe(_finishToken);
}

void PvPPlayerCombatController::SetAudio(bool open) {
    if (_skillsAudioMixer)
        _skillsAudioMixer->SetFloat(kCreatureVolume, open ? 1.0f : 0.0f);
    if (_playerAudioListener)
        _playerAudioListener->SetEnabled(open);
}

void PvPPlayerCombatController::OpenAudioListener() {
    SetAudio(true);
}

void PvPPlayerCombatController::CloseAudioListener() {
    SetAudio(false);
}

void PvPPlayerCombatController::TakeDamageAnimations() {
    PvPCharacterCombatController::TakeDamageAnimations();
    // A second hit within the 0.4 s animation would otherwise leave two sequences writing the same
    // colour and scale.
    _indicatorCircleTakeDamageAnimationTween.Kill();
    if (engine::SpriteRenderer* circle = _indicatorCircle.Get()) {
        engine::Ref<engine::SpriteRenderer> ref = circle;
        // The getter and setter hold a Ref and test it on every call, because the circle may be
        // destroyed while the tween is still running.
        auto colorTo = [ref](const engine::Color& end) {
            return engine::Tweens::To<engine::Color>(
                *ref, [ref] { return ref ? ref->color() : engine::Color(); },
                [ref](engine::Color c) {
                    if (ref)
                        ref->SetColor(c);
                },
                end, 0.2f);
        };
        auto seq = engine::Tweens::Sequence(*this);
        // Colour and scale move together in two steps of 0.2 s: to red and 0.9, then to the
        // resting colour and 0.8. The end values are fixed, not read from the circle, so a hit
        // that interrupts an earlier flash at half red still ends at the resting colour.
        seq.Append(colorTo(engine::Color(1, 0, 0, 1)))
            .Join(engine::Tweens::Scale(circle->transform(), 0.9f, 0.2f))
            .Append(colorTo(_initialIndicatorCircleColor))
            .Join(engine::Tweens::Scale(circle->transform(), 0.8f, 0.2f));
        _indicatorCircleTakeDamageAnimationTween = seq;
    }
    engine::Device::LightTap();
}

void PvPPlayerCombatController::GiveDamage(Skill& skill,
                                           const std::vector<IDamageable*>& targetList,
                                           float damage, const ContinuousDamageInfo* info) {
    PvPCharacterCombatController::GiveDamage(skill, targetList, damage, info);
    // One tap per call, however many targets the list holds.
    engine::Device::LightTap();
}

}  // namespace Glimmets::PvP
