#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// One small bomb of a cluster bomb: its body, its burst and its ground mark.
class CrocoExplosiveAttackBombPieceParticle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> BombVisual;
    engine::Ref<engine::GameObject> ExplodeEffect;
    engine::Ref<engine::GameObject> DecalFx;

    // The body, and the burst hidden until the bomb explodes.
    void BuildParts() {
        BombVisual = &engine::GameObject::Create("BombVisual", &gameObject());
        ExplodeEffect = &engine::GameObject::Create("ExplodeEffect", &gameObject());
        ExplodeEffect->SetActive(false);
    }
};

}  // namespace Glimmets::PvP
