#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::UI {

// One team's row of portraits in the team modes: character i shows in image i. Main thread.
class PortraitRow {
public:
    std::vector<engine::Ref<engine::Image>> ProfileImages;
    std::vector<engine::Ref<PvPCharacterStateMachine>> AppendedCharacters;

    // Every slot with a character shows its live portrait.
    void SetNormalProfileImage();
    // The slot of that character, if this row has it, shows its live portrait again.
    void SetNormalProfileImage(int glimmetId);
    // The slot of that character (if this row has it) punches, flips to the dead portrait and,
    // when reviveInSeconds > 0, shows the live one again that long after.
    void SetDeadProfileImage(int deadGlimmetId, float reviveInSeconds = 0);

private:
    // The slot of the character with that id, or -1.
    int SlotOf(int glimmetId) const;
};

}  // namespace Glimmets::PvP::UI
