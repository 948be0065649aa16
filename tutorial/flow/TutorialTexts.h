#pragma once

#include <string>

namespace Glimmets::PvP::Tutorial {

// The helper texts of the steps, editor data.
struct TutorialTexts {
    std::string Move;
    std::string AutoAttack;
    std::string PrimarySkill;
    std::string SecondarySkill;
    std::string EvolveWithCooldown;  // when the evolve button recharges by time
    std::string EvolveWithPoints;    // when damage charges it
    std::string DummyFight;
    std::string BotFight;
};

}  // namespace Glimmets::PvP::Tutorial
