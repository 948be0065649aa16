#pragma once

#include <string>

#include "online/protocol/Json.h"

namespace engine {
class GameObject;
}

namespace Glimmets::PvP {
class DeathZoneController;
namespace Collectable {
class CollectableGenerator;
}
}  // namespace Glimmets::PvP

namespace Glimmets::Content {

// One kind of pick-up (content/data/Arena.json), keyed by the pick-up's field names.
struct PickUpData {
    std::string Name;
    std::string Attributes;
    float HealtyAmount = 0;
    float DamageAmount = 0;
    float DeSpawnTime = 12;
    int _boostTime = 10;
    bool despawnPaused = false;
    float Radius = 0.6f;

    static constexpr auto Fields() {
        using P = PickUpData;
        return std::make_tuple(
            Json::F("Name", &P::Name), Json::F("Attributes", &P::Attributes),
            Json::F("HealtyAmount", &P::HealtyAmount), Json::F("DamageAmount", &P::DamageAmount),
            Json::F("DeSpawnTime", &P::DeSpawnTime), Json::F("_boostTime", &P::_boostTime),
            Json::F("despawnPaused", &P::despawnPaused), Json::F("Radius", &P::Radius));
    }
};

// The battle scene's arena settings: the death zone's damage and the pick-ups.
struct ArenaData {
    float Damage = 100;
    float DamageDelay = 1;
    PickUpData DamageCollectable;
    PickUpData HPCollectable;
    PickUpData HP_damage_Collectable;
    float DamageSpawnFrequency = 20;
    float HPSpawnFrequency = 15;

    static constexpr auto Fields() {
        using A = ArenaData;
        return std::make_tuple(Json::F("Damage", &A::Damage),
                               Json::F("DamageDelay", &A::DamageDelay),
                               Json::F("DamageCollectable", &A::DamageCollectable),
                               Json::F("HPCollectable", &A::HPCollectable),
                               Json::F("HP_damage_Collectable", &A::HP_damage_Collectable),
                               Json::F("DamageSpawnFrequency", &A::DamageSpawnFrequency),
                               Json::F("HPSpawnFrequency", &A::HPSpawnFrequency));
    }
};

// The settings from the content; defaults (logged) when they cannot be read.
ArenaData LoadArenaData();

// The battle scene's death-zone settings on object.
PvP::DeathZoneController& BuildDeathZoneController(engine::GameObject& object,
                                                   const ArenaData& data);

// The battle scene's pick-up generator on object, with a template of each kind: a trigger
// sphere on "Collectable" and the pick-up.
PvP::Collectable::CollectableGenerator& BuildCollectableGenerator(engine::GameObject& object,
                                                                  const ArenaData& data);

}  // namespace Glimmets::Content
