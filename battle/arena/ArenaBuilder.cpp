/*
 * Turns an arena layout into scene objects and then points a map component at them. BuildArena
 * looks up the layers, builds the geometry and hangs the breakables, spawn points and death zone
 * under the map's root, collecting plain pointers in ArenaObjects as it goes. WireMap puts those
 * pointers into the map's own fields and lists, so it has to run after a successful build and with
 * the same layout. The shrink of the death zone is an animation clip, switched on and off by a
 * bool parameter.
 */
#include "battle/arena/ArenaBuilder.h"

#include <string>

#include "battle/arena/BreakableBuilder.h"
#include "battle/arena/CollectableSpawnPoint.h"
#include "battle/arena/DeathZoneAnimationController.h"
#include "battle/arena/MapObject.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {
namespace {

// One string serves as the layer name, the object's name and tag, and the target named in the
// shrink clip's curves. The object and the curves must keep sharing it for the clip to name what
// it scales.
constexpr const char* kSafeZone = "SafeZone";
constexpr const char* kWaiting = "Waiting";
constexpr const char* kShrinking = "Shrinking";

// The index of a named layer; -1 (logged) when it has not been named.
int Layer(const char* name) {
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0)
        engine::Log::Error(std::string("BuildArena: layer '") + name + "' is not named");
    return layer;
}

struct Layers {
    int ground, wall, breakable, safeZone;
};

// The index runs over the whole breakables list and not per kind: a crate followed by a barrel
// gives "crate 0" and "barrel 1".
engine::GameObject& BuildBreakable(engine::GameObject& root, const ArenaBreakable& breakable,
                                   std::size_t index, int layer) {
    engine::GameObject& object =
        engine::BuildBox(root, breakable.kind + " " + std::to_string(index), breakable.box, layer);
    auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
    obstacle.SetShape(engine::NavMeshObstacleShape::Box);
    obstacle.SetSize(breakable.box.size);
    obstacle.SetCarving(true);
    // Comes last because MakeBreakable picks up the box's collider and this obstacle with
    // GetComponent.
    MakeBreakable(object, breakable);
    return object;
}

void BuildSpawnPoints(engine::GameObject& root, const ArenaLayout& layout, ArenaObjects& objects) {
    for (std::size_t team = 0; team < layout.spawnPoints.size(); ++team) {
        auto& list = objects.spawnPoints.emplace_back();
        for (std::size_t i = 0; i < layout.spawnPoints[team].size(); ++i) {
            auto& point = engine::GameObject::Create(
                "Spawn " + std::to_string(team + 1) + "." + std::to_string(i), &root);
            point.transform().SetPosition(layout.spawnPoints[team][i]);
            list.push_back(&point.transform());
        }
    }
    for (std::size_t i = 0; i < layout.collectablePoints.size(); ++i) {
        auto& point = engine::GameObject::Create("Pick-up spawn " + std::to_string(i), &root);
        point.transform().SetPosition(layout.collectablePoints[i]);
        objects.collectablePoints.push_back(
            &point.AddComponent<Collectable::CollectableSpawnPoint>());
    }
}

// The shrink: the safe area's scale from the start to the end diameter on every axis.
engine::AnimationClip ShrinkClip(const ArenaDeathZone& zone) {
    // The curves hold diameters, hence the doubling: radius 20 and shrinkRadius 5 over 60 seconds
    // run the scale from 40 to 10, which is 25 (radius 12.5) after 30 seconds. Equal radii give a
    // flat curve, so the circle keeps its size.
    engine::AnimationClip clip{kShrinking, zone.shrinkSeconds};
    for (auto axis :
         {engine::TransformProperty::LocalScaleX, engine::TransformProperty::LocalScaleY,
          engine::TransformProperty::LocalScaleZ})
        clip.curves.push_back({kSafeZone, axis,
                               engine::AnimationCurve::Linear(
                                   0, zone.radius * 2, zone.shrinkSeconds, zone.shrinkRadius * 2)});
    return clip;
}

void BuildDeathZone(engine::GameObject& root, const ArenaDeathZone& zone, int layer,
                    ArenaObjects& objects) {
    auto& deathZone = engine::GameObject::Create("DeathZone", &root);
    auto& safeZone = engine::GameObject::Create(kSafeZone, &deathZone);
    safeZone.SetTag(kSafeZone);
    safeZone.SetLayer(layer);
    safeZone.transform().SetPosition(zone.center);
    safeZone.transform().SetLocalScale(engine::Vector3(zone.radius * 2));
    auto& trigger = safeZone.AddComponent<engine::SphereCollider>();
    // Half a unit makes the scale equal the diameter: 0.5 times a scale of 40 is a radius of 20.
    trigger.SetRadius(0.5f);
    trigger.SetIsTrigger(true);

    auto& controller = deathZone.AddComponent<DeathZoneAnimationController>();
    auto& animator = deathZone.AddComponent<engine::Animator>();
    // The parameter takes its name from the controller, which is why the controller is added
    // first; both transitions test that same name.
    animator.AddParameter(controller._active, engine::AnimatorParameterType::Bool);
    animator.AddState({kWaiting});
    animator.AddState({kShrinking, ShrinkClip(zone)});
    animator.AddTransition(
        {kWaiting, kShrinking, {{controller._active, engine::AnimatorConditionMode::If}}});
    animator.AddTransition(
        {kShrinking, kWaiting, {{controller._active, engine::AnimatorConditionMode::IfNot}}});
    controller._deathZoneAnimator = &animator;
    controller.StartOnBattleStart = zone.startWithBattle;
    // Without a hint text no label is made and infoText is not set.
    if (!zone.hint.empty()) {
        auto& hint = engine::GameObject::Create("DeathZoneInfo", &deathZone);
        auto& label = hint.AddComponent<engine::TextLabel>();
        label.SetText(zone.hint);
        hint.SetActive(false);
        controller.infoText = &label;
    }
    objects.deathZone = &deathZone;
    objects.safeZone = &safeZone.transform();
    objects.deathZoneAnimation = &controller;
}

}  // namespace

ArenaObjects BuildArena(engine::Scene& scene, const ArenaLayout& layout) {
    // The four names are looked up before the test, so one failed build logs each missing layer.
    const Layers layers{Layer("Ground"), Layer("Wall"), Layer("Breakable"), Layer(kSafeZone)};
    if (layers.ground < 0 || layers.wall < 0 || layers.breakable < 0 || layers.safeZone < 0)
        return {};

    // BuildArenaMap holds a BuildScope of its own around this call and the wiring, so the two
    // scopes nest.
    engine::BuildScope build;
    ArenaObjects objects;
    objects.map = engine::BuildMap(scene, layout.map, {layers.ground, layers.wall});
    engine::GameObject& root = *objects.map.root;
    for (std::size_t i = 0; i < layout.breakables.size(); ++i)
        objects.breakables.push_back(
            &BuildBreakable(root, layout.breakables[i], i, layers.breakable));
    BuildSpawnPoints(root, layout, objects);
    BuildDeathZone(root, layout.deathZone, layers.safeZone, objects);
    return objects;
}

// Appends to the map's lists without clearing them, so a second call on the same map would double
// the entries. Teams and points keep the order of the layout.
void WireMap(MapBase& map, const ArenaObjects& objects, const ArenaLayout& layout,
             GameModeType mode) {
    map.TargetGameModeType = mode;
    map.MapSize = layout.map.floorSize;
    map.DeathZone = objects.deathZone;
    map.DeathZoneCollider = objects.safeZone;
    map.DeathZoneAnimationController = objects.deathZoneAnimation;
    for (const auto& team : objects.spawnPoints) {
        auto& list = map.SpawnablePoints.emplace_back();
        for (engine::Transform* point : team)
            list.PosList.push_back({point});
    }
    for (auto* point : objects.collectablePoints)
        map.CollectableSpawnPosList.emplace_back(point);
    for (auto* breakable : objects.breakables)
        map.BreakableMapObjectList.emplace_back(breakable->GetComponent<MapObject>());
}

}  // namespace Glimmets::PvP
