#include "engine/map/MapBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

constexpr float kFloorThickness = 1.0f;

GameObject& MakeBox(GameObject& parent, const std::string& name, const MapBox& box,
                    const char* layer) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetPosition(box.center);
    object.transform().SetRotation(Quat::Euler(0, box.yaw, 0));
    object.SetLayer(LayerMask::NameToLayer(layer));
    object.AddComponent<BoxCollider>().SetSize(box.size);
    return object;
}

}  // namespace

MapObjects BuildMap(Scene& scene, const MapLayout& layout) {
    BuildScope build;
    MapObjects objects;
    objects.root = &scene.CreateGameObject("Map " + layout.name);
    objects.root->AddComponent<NavMeshSurface>(layout.NavigationSource());

    MapBox floor{layout.floorCenter - Vector3(0, kFloorThickness * 0.5f, 0),
                 Vector3(layout.floorSize.x, kFloorThickness, layout.floorSize.y), 0};
    objects.floor = &MakeBox(*objects.root, "Floor", floor, "Ground");
    for (std::size_t i = 0; i < layout.walls.size(); ++i)
        objects.walls.push_back(
            &MakeBox(*objects.root, "Wall " + std::to_string(i), layout.walls[i], "Wall"));
    for (std::size_t i = 0; i < layout.breakables.size(); ++i) {
        const MapBreakable& breakable = layout.breakables[i];
        GameObject& object = MakeBox(*objects.root, breakable.kind + " " + std::to_string(i),
                                     breakable.box, "Breakable");
        auto& obstacle = object.AddComponent<NavMeshObstacle>();
        obstacle.SetShape(NavMeshObstacleShape::Box);
        obstacle.SetSize(breakable.box.size);
        obstacle.SetCarving(true);
        objects.breakables.push_back(&object);
    }
    return objects;
}

}  // namespace engine
