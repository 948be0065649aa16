#pragma once

#include <vector>

#include "engine/map/MapLayout.h"

namespace engine {

class GameObject;
class Scene;

// The objects made for a map layout.
struct MapObjects {
    GameObject* root = nullptr;
    GameObject* floor = nullptr;
    std::vector<GameObject*> walls;
    std::vector<GameObject*> breakables;  // in layout order
};

// Builds a layout into a scene: under one root object (which carries the nav mesh surface), the
// floor (a box collider on "Ground" whose top is the floor's height), every wall (a box collider
// on "Wall") and every breakable (a box collider on "Breakable" and a carving box obstacle),
// named after its kind. The nav mesh is built when the root wakes.
MapObjects BuildMap(Scene& scene, const MapLayout& layout);

}  // namespace engine
