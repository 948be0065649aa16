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
};

}  // namespace Glimmets::PvP
