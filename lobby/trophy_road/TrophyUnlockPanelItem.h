#pragma once

#include <string>

#include "engine/Prefab.h"

namespace Glimmets::PvPBase::TrophyRoad {

// What the claim panel shows of a claimed trophy.
struct TrophyUnlockPanelItem {
    engine::Prefab Model;
    std::string Name;
    std::string Description;

    TrophyUnlockPanelItem(engine::Prefab model, std::string name, std::string description)
        : Model(std::move(model)), Name(std::move(name)), Description(std::move(description)) {}
};

}  // namespace Glimmets::PvPBase::TrophyRoad
