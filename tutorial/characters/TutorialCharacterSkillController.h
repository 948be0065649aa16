#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP::Tutorial {

// A tutorial character's skill bar: refreshed every frame; the bot's shows its cooldowns.
class TutorialCharacterSkillController : public engine::Behaviour {
public:
    void Update() override { SetUI(); }
    virtual void SetUI() {}
};

}  // namespace Glimmets::PvP::Tutorial
