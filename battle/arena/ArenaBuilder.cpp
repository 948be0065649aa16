#include "battle/arena/ArenaBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/LayerMask.h"

namespace Glimmets::PvP {
namespace {

// The index of a named layer; -1 (logged) when it has not been named.
int Layer(const char* name) {
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0)
        engine::Log::Error(std::string("BuildArena: layer '") + name + "' is not named");
    return layer;
}

}  // namespace

ArenaObjects BuildArena(engine::Scene& scene, const ArenaLayout& layout) {
    const int ground = Layer("Ground");
    const int wall = Layer("Wall");
    const int breakableLayer = Layer("Breakable");
    if (ground < 0 || wall < 0 || breakableLayer < 0)
        return {};

    engine::BuildScope build;
    ArenaObjects objects;
    objects.map = engine::BuildMap(scene, layout.map, {ground, wall});
    for (std::size_t i = 0; i < layout.breakables.size(); ++i) {
        const ArenaBreakable& breakable = layout.breakables[i];
        engine::GameObject& object =
            engine::BuildBox(*objects.map.root, breakable.kind + " " + std::to_string(i),
                             breakable.box, breakableLayer);
        auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
        obstacle.SetShape(engine::NavMeshObstacleShape::Box);
        obstacle.SetSize(breakable.box.size);
        obstacle.SetCarving(true);
        objects.breakables.push_back(&object);
    }
    return objects;
}

}  // namespace Glimmets::PvP
