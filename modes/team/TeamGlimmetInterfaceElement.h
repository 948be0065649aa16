#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::UI {

// One row of Team's portraits: character i shows in image i.
class TeamGlimmetInterfaceElement {
public:
    std::vector<engine::Ref<engine::Image>> ProfileImages;
    std::vector<engine::Ref<PvPCharacterStateMachine>> AppendedCharacters;

    // Every slot with a character shows its live portrait.
    void SetNormalProfileImage();
    // The slot of that character (if this row has it) punches, flips to the dead portrait and,
    // when reviveInSeconds > 0, shows the live one again that long after.
    void SetDeadProfileImage(int deadGlimmetId, float reviveInSeconds);
};

}  // namespace Glimmets::PvP::UI
