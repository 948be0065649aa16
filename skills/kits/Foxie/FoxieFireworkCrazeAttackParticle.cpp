/*
 * Launches the box's fireworks in a staggered ring and ends the attack once every one is counted
 * as done. Throw hooks up the callbacks, computes the directions and schedules the launches. Each
 * handler then flies and bursts by itself, passing its hits and its end back through those
 * callbacks. OnEnd cuts them again and resets the fireworks for the next throw.
 */
#include "skills/kits/Foxie/FoxieFireworkCrazeAttackParticle.h"

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/RingPieces.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void FoxieFireworkCrazeAttackParticle::AddFireworks(int count) {
    AddRingPieces(gameObject(), "Firework", count, _fireworks);
}

void FoxieFireworkCrazeAttackParticle::GetFireworksDirections() {
    _fireworksDirectionList = VectorTransformHelper::RingDirections(_fireworks.size());
}

void FoxieFireworkCrazeAttackParticle::Throw(const engine::Vector3&) {
    RegisterFireworksEvents();
    GetFireworksDirections();
    fireworksDone_ = 0;
    if (auto* box = _boxVisual.Get())
        box->SetLocalScale(engine::Vector3(1.0f));
    // With no fireworks OnFireworkDone would never be called, so the attack has to end here.
    if (_fireworks.empty()) {
        OnAttackEnd(true, false);
        return;
    }
    // With the default delays of 0.5 and 0.2, firework 0 leaves at 0.7 s and firework 1 at 0.9 s.
    for (std::size_t i = 0; i < _fireworks.size(); ++i)
        AfterLaunch(_explodeDelay + static_cast<float>(i + 1) * _delayBetweenFireworks,
                    [this, i] { ThrowFirework(i); });
}

void FoxieFireworkCrazeAttackParticle::ThrowFirework(std::size_t index) {
    auto* firework = _fireworks[index].Get();
    auto* owner = OwnedCharacter.Get();
    // A missing firework or owner still counts as done; otherwise the count would fall short of
    // the list's size and the box would not end.
    if (!firework || !owner) {
        OnFireworkDone();
        return;
    }
    const engine::Vector3 b = transform().position();
    const engine::Vector3 t = firework->transform().position() +
                              _fireworksDirectionList[index] * SkillStatsInfo->AttackRange;
    TargetPoint = t;
    firework->gameObject().SetActive(true);
    // The middle point lies halfway to the end at half its height: from a box at x 0 to an end at
    // x 6 with _endYPosition 1, it is x 3, y 0.5.
    firework->ThrowFirework(
        *owner,
        {{(t.x + b.x) / 2, _endYPosition * 0.5f, (t.z + b.z) / 2}, {t.x, _endYPosition, t.z}},
        SkillStatsInfo->AttackSpeed, SkillStatsInfo->DamageRadius, SkillStatsInfo->EnemyLayerMask,
        SkillStatsInfo->SkillBreakerLayerMask);
}

void FoxieFireworkCrazeAttackParticle::RegisterFireworksEvents() {
    for (const auto& ref : _fireworks) {
        auto* firework = ref.Get();
        if (!firework)
            continue;
        firework->OnGiveDamage = [this](const Report& list) { OnGiveDamage.Fire(list); };
        firework->OnUsageComplete = [this] { OnFireworkDone(); };
    }
}

void FoxieFireworkCrazeAttackParticle::UnRegisterFireworksEvents() {
    for (const auto& ref : _fireworks) {
        auto* firework = ref.Get();
        if (!firework)
            continue;
        firework->OnGiveDamage = nullptr;
        firework->OnUsageComplete = nullptr;
        // ThrowFirework measures the end point from the firework's position, so an offset left
        // from the last flight would shift the next ring.
        firework->transform().SetLocalPosition(engine::Vector3(0.0f));
        firework->gameObject().SetActive(false);
    }
}

void FoxieFireworkCrazeAttackParticle::OnFireworkDone() {
    if (++fireworksDone_ == _fireworks.size())
        OnAttackEnd(true, false);
}

void FoxieFireworkCrazeAttackParticle::OnEnd() {
    UnRegisterFireworksEvents();
    if (auto* box = _boxVisual.Get())
        engine::Tweens::Scale(*box, 0.0f, kShrinkTime).SetEase(engine::Ease::InOutBack);
}

}  // namespace Glimmets::PvP
