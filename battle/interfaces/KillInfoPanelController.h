#pragma once

#include "battle/events/BattleEvents.h"
#include "engine/Behaviour.h"

namespace Glimmets::PvP {

// The kill feed of a mode HUD: shows each death it is handed, in turn. Main thread only.
class KillInfoPanelController : public engine::Behaviour {
public:
    virtual void AddKillInfo(const GlimmetDeathInfo& info) = 0;
};

}  // namespace Glimmets::PvP
