#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Glimmets::PvP {

// Where a character of a team may start or revive.
struct SpawnPoint {
    engine::Ref<engine::Transform> Point;
};

// The spawn points of one team list, in pick order.
struct SpawnPosList {
    std::vector<SpawnPoint> PosList;
};

}  // namespace Glimmets::PvP
