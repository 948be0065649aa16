#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace Glimmets {
class BaseSceneGlimmet;
}

namespace Glimmets::BattleEnd {

// The lobby model of a creature, placed at the origin of parent unturned and unscaled; null
// (logged) when the catalogue has no model for the code.
BaseSceneGlimmet* InstantiateLobbyModel(const std::string& assetCode, engine::Transform* parent);

}  // namespace Glimmets::BattleEnd
