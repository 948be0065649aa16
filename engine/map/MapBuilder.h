#pragma once

#include <string>
#include <vector>

#include "engine/map/MapLayout.h"

namespace engine {

class GameObject;
class Scene;

// The layers a map's objects are put on.
struct MapLayers {
    int floor = 0;
    int walls = 0;
};

// The objects made for a map layout.
struct MapObjects {
    GameObject* root = nullptr;
    GameObject* floor = nullptr;
    std::vector<GameObject*> walls;
};

// Builds a layout's geometry into a scene: under one root object (which carries the nav mesh
// surface), the floor (a box collider whose top is the floor's height) and every wall (a box
// collider). The nav mesh is built when the root wakes.
MapObjects BuildMap(Scene& scene, const MapLayout& layout, MapLayers layers = {});

// A child of parent with a box collider of the box's size, at its center turned by its yaw.
GameObject& BuildBox(GameObject& parent, const std::string& name, const MapBox& box, int layer);

}  // namespace engine
