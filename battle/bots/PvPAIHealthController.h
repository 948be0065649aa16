#pragma once

#include <string>

#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Glimmets::PvP {

// A bot's or rival's health: the base health with a bar coloured by side.
class PvPAIHealthController : public PvPCharacterHealthController {
public:
    engine::Ref<engine::Image> HealthBarImage;
    std::string AllyHealthBar;
    std::string EnemyHealthBar;

    // The ally bar when team is this character's team, otherwise the enemy bar.
    void SetHealthBarVisualByLevel(int team);
};

}  // namespace Glimmets::PvP
