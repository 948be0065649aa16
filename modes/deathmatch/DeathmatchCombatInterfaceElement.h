#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::UI {

// The local player's portrait in Deathmatch: the live portrait, then the dead one with a border.
class DeathmatchCombatInterfaceElement : public engine::Behaviour {
public:
    engine::Ref<PvPCharacterStateMachine> AppendedCharacter;
    engine::Ref<engine::Image> ProfileImage;
    engine::Ref<engine::Image> DeathBorder;

    void Init(PvPCharacterStateMachine& character);
    void OnDeath();
};

}  // namespace Glimmets::PvP::UI
