#pragma once

#include "battle/arena/ArenaLayout.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP {

class BreakableObject;

// Makes a built breakable box (its collider and carving obstacle on object) the breakable of its
// kind, with its model, its break effect, its health controller and its health panel above it.
// Null (logged) for a kind the game does not know.
BreakableObject* MakeBreakable(engine::GameObject& object, const ArenaBreakable& breakable);

}  // namespace Glimmets::PvP
