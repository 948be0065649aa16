#include "battle/arena/MapBase.h"

#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

void MapBase::Awake() {
    PvpPersistentSceneData::CurrentMap = this;
}

}  // namespace Glimmets::PvP
