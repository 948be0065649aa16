/*
 * Shows the fake box while the clip runs, then puts the real effect in exactly the same place and
 * throws it from there.
 */
#include "skills/kits/Foxie/FoxieFireworkCrazeAttack.h"

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

void FoxieFireworkCrazeAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { Fire(); });
    if (auto* box = _fakeFireworkBox.Get()) {
        box->SetActive(true);
        box->transform().SetLocalScale(engine::Vector3(1.0f));
    }
}

void FoxieFireworkCrazeAttack::Fire() {
    BaseAttackParticle* box = TakeEffect();
    // Without an effect the launch is dropped and the fake box stays as it is.
    if (!box)
        return;
    box->gameObject().SetActive(true);
    if (auto* fake = _fakeFireworkBox.Get()) {
        // The pose is taken from the fake box, so the swap shows no jump.
        box->transform().SetPositionAndRotation(fake->transform().position(),
                                                fake->transform().rotation());
        fake->SetActive(false);
        fake->transform().SetLocalScale(engine::Vector3(0.0f));
    }
    box->ThrowParticle(transform().position());
}

}  // namespace Glimmets::PvP
