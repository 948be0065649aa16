#pragma once

#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {

// The aimed tutorial skill every kit derives from: each use form finds its aim point, turns the
// owner to it in 0.1 s and then sends the effect; the use bookkeeping starts with the turn.
class TutorialProjectileSkill : public TutorialSkill {
public:
    void Use() override;
    void Use(const engine::Vector2& dragVec) override;
    void Use(const engine::Vector3& attackPos) override;

protected:
    void Aim(const engine::Vector3& aim);
};

}  // namespace Glimmets::PvP::Tutorial
