/*
 * Turns a plain box object into a working breakable by adding components and child objects and
 * linking them by pointer. MakeBreakable picks a maker by kind, sets up the health controller and
 * its panel, and then has the maker add the breakable itself, which is linked to the health,
 * collider, obstacle, model and break effect. The collider and the obstacle must already be on the
 * object.
 */
#include "battle/arena/BreakableBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/arena/BreakableHealtyController.h"
#include "battle/arena/Breakables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {
namespace {

// For a box 1 high the top is 0.5 above its centre, so the panel sits at local y 1.0 and the
// damage number 0.4 above that.
constexpr float kPanelHeight = 0.5f;         // above the top of the box
constexpr float kDamageNumberHeight = 0.4f;  // above the bar

template <class P>
P& WithDrop(engine::GameObject& object, const ArenaBreakable& breakable) {
    P& made = object.AddComponent<P>();
    made._spawnBuffType = breakable.drop;
    return made;
}

using Maker = std::function<BreakableObject&(engine::GameObject&, const ArenaBreakable&)>;

// The makers add different classes but return BreakableObject&, so MakeBreakable can do the shared
// wiring in one place.
const std::pair<const char*, Maker> kMakers[] = {
    {"barrel", WithDrop<BreakableBarrel>},
    {"crate", WithDrop<BreakableCrate>},
    {"metalBox", WithDrop<BreakableMetalBox>},
    {"treasureCase",
     [](engine::GameObject& object, const ArenaBreakable& breakable) -> BreakableObject& {
         // A case takes the target flag and does not read breakable.drop.
         auto& made = object.AddComponent<BreakableTreasureCase>();
         made.IsTarget = breakable.target;
         return made;
     }},
};

template <class T>
T& Widget(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent).AddComponent<T>();
}

void BuildPanel(engine::GameObject& object, BreakableHealtyController& health, float top) {
    auto& panel = engine::GameObject::Create("HealthPanel", &object);
    panel.transform().SetLocalPosition(engine::Vector3(0, top + kPanelHeight, 0));
    health.HealthPanel = &panel.transform();
    auto& background = engine::GameObject::Create("HealthBarBg", &panel);
    health._healthBarBg = &background.transform();
    health._innerHealthBar = &Widget<engine::Image>(background, "InnerHealthBar");
    health._healthBar = &Widget<engine::Image>(background, "HealthBar");
    health._hitGlow = &Widget<engine::Image>(background, "HitGlow");
    health._hitGlow->gameObject().SetActive(false);
    health._healthText = &Widget<engine::TextLabel>(panel, "HealthText");
    auto& damage = Widget<engine::TextLabel>(panel, "DamageText");
    // The controller's Awake records this as the place the number starts from at a hit, provided
    // the label is linked by then.
    damage.transform().SetLocalPosition(engine::Vector3(0, kDamageNumberHeight, 0));
    damage.gameObject().SetActive(false);
    health._damageText = &damage;
}

}  // namespace

BreakableObject* MakeBreakable(engine::GameObject& object, const ArenaBreakable& breakable) {
    const Maker* maker = nullptr;
    for (const auto& [kind, make] : kMakers)
        if (breakable.kind == kind)
            maker = &make;
    // Tested before anything is added, so an unknown kind leaves the object as it was.
    if (!maker) {
        engine::Log::Error("No breakable of kind '" + breakable.kind + "'");
        return nullptr;
    }
    auto& health = object.AddComponent<BreakableHealtyController>();
    // MaxHealth matters as much as Health here, because the controller's OnEnable refills Health
    // from it.
    health.MaxHealth = breakable.health;
    health.Health = breakable.health;
    BuildPanel(object, health, breakable.box.size.y / 2);
    BreakableObject& made = (*maker)(object, breakable);
    made.BreakableHealtyController = &health;
    made._collider = object.GetComponent<engine::Collider>();
    made._navMeshObstacle = object.GetComponent<engine::NavMeshObstacle>();
    made._model = &engine::GameObject::Create("Model", &object);
    auto& particle = Widget<engine::ParticleSystem>(object, "BreakParticle");
    // Keeps the break effect from playing as soon as the box appears.
    particle.playOnAwake = false;
    made._breakParticle = &particle;
    return &made;
}

}  // namespace Glimmets::PvP
