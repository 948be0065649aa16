/*
 * Turns a parsed layout into scene objects. BuildMap makes the root with its nav mesh surface,
 * then sends the floor and each wall through BuildBox, which makes a child with a box collider.
 * The result collects pointers to them, with walls in layout order.
 */
#include "engine/map/MapBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

constexpr float kFloorThickness = 1.0f;

}  // namespace

GameObject& BuildBox(GameObject& parent, const std::string& name, const MapBox& box, int layer) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetPosition(box.center);
    object.transform().SetRotation(Quat::Euler(0, box.yaw, 0));
    object.SetLayer(layer);
    object.AddComponent<BoxCollider>().SetSize(box.size);
    return object;
}

MapObjects BuildMap(Scene& scene, const MapLayout& layout, MapLayers layers) {
    // Lives until the function returns, so it spans the creation of every object below.
    BuildScope build;
    MapObjects objects;
    objects.root = &scene.CreateGameObject("Map " + layout.name);
    objects.root->AddComponent<NavMeshSurface>(layout.NavigationSource());

    // The center drops by half the thickness to keep the top at the floor's height: a floor at y 0
    // fills -1 to 0. floorSize.y is the extent along z.
    MapBox floor{layout.floorCenter - Vector3(0, kFloorThickness * 0.5f, 0),
                 Vector3(layout.floorSize.x, kFloorThickness, layout.floorSize.y), 0};
    objects.floor = &BuildBox(*objects.root, "Floor", floor, layers.floor);
    for (std::size_t i = 0; i < layout.walls.size(); ++i)
        objects.walls.push_back(
            &BuildBox(*objects.root, "Wall " + std::to_string(i), layout.walls[i], layers.walls));
    return objects;
}

}  // namespace engine
