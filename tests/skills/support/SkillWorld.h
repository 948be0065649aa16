#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/arena/MapBase.h"
#include "battle/interfaces/IDamageable.h"
#include "engine/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "skills/base/SkillBase.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/effects/ContinuousAttackZone.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {

// Physics layers of the skill tests.
inline constexpr int kWallLayer = 2;
inline constexpr int kBreakableLayer = 3;
inline constexpr int kPlayerLayer = 4;
inline constexpr int kEnemyLayer = 5;
inline constexpr int kCharacterMask = (1 << kPlayerLayer) | (1 << kEnemyLayer);
inline constexpr int kWallMask = 1 << kWallLayer;
inline constexpr int kBreakableMask = 1 << kBreakableLayer;

// The name of the skill clip every test form carries: 0.5 s long, so 0.25 s at speed 2.
inline constexpr const char* kSkillClip = "skill";
inline constexpr float kSkillClipLength = 0.5f;

class TestMap : public MapBase {
public:
    void SetSpecialSettings() override {}
};

// A barrel: records the damage it takes.
class FakeBreakable : public engine::Behaviour, public IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(float damage, PvPCharacterStateMachine*) override { hits.push_back(damage); }
};

// Adds the skills of one form (slots 0 to 2) to a form object; returns them by slot.
using FormSkills = std::function<std::vector<SkillBase*>(engine::GameObject& form)>;

// The battle scene of BattleWorld plus what skills need: the skill parent, a 20 x 20 map,
// walls, breakables, characters with colliders on the character layers and creatures whose
// skills a test chooses, and the battle server's echo of skill datagrams.
class SkillWorld {
public:
    explicit SkillWorld(bool developerTestScene = false);

    // The local player, or another participant, with one creature form carrying `skills`.
    PvPPlayerStateMachine& MakePlayer(const FormSkills& skills, const RivalSpec& spec = {1});
    TestCharacter& MakeCharacter(
        const FormSkills& skills, const RivalSpec& spec,
        PvPCharacterStateMachine::PlayerTypes type = PvPCharacterStateMachine::PlayerTypes::rival);
    // A character that carries fake skills (a target).
    TestCharacter& MakeTarget(const RivalSpec& spec, const engine::Vector3& position);

    engine::BoxCollider& AddWall(const engine::Vector3& centre, const engine::Vector3& size);
    FakeBreakable& AddBreakable(const engine::Vector3& centre);

    // Returns every skill datagram sent so far, as the battle server does, to the character it
    // names; returns how many.
    int EchoSkills();
    // A skill datagram from another client, through the datagram codec.
    void Inject(const SkillInfoCommand& command);
    std::vector<SkillInfoCommand> SkillsSent() const;

    template <class T>
    static T& Skill(PvPCharacterStateMachine& character, int slot) {
        return *dynamic_cast<T*>(character.GlimmetController->Skills[slot].Get());
    }

    BattleWorld battle;
    engine::testing::TestWorld& world;
    engine::Transform* skillParent = nullptr;
    TestMap* map = nullptr;

private:
    engine::Prefab CreaturePrefab(const FormSkills& skills);
    void Place(PvPCharacterStateMachine& character, const RivalSpec& spec, int layer,
               const FormSkills& skills);

    std::vector<Rival> rivals_;
};

// The editor data of a test skill: the clip, the launch at 0.4, no audio.
void SetUpSkill(SkillBase& skill, SkillType slot, std::shared_ptr<const engine::Prefab> effect);

// An effect template: the effect component T (configure may set it up) with its four particle
// systems on child objects, and (withZone) a trigger zone of radius 1 on a child.
engine::ParticleSystem& AddParticle(engine::GameObject& root, const std::string& name);

template <class T>
std::shared_ptr<const engine::Prefab> EffectPrefab(std::function<void(T&)> configure = {},
                                                   bool withZone = false) {
    return std::make_shared<const engine::Prefab>(
        engine::Prefab{"TestEffect", [configure, withZone](engine::GameObject& root) {
                           auto& effect = root.AddComponent<T>();
                           effect.BeginExplodeParticle = &AddParticle(root, "begin");
                           effect.ProjectileParticle = &AddParticle(root, "projectile");
                           effect.EndExplodeParticle = &AddParticle(root, "end");
                           effect.HitExplodeParticle = &AddParticle(root, "hit");
                           effect.EffectDuration = 0.5f;
                           if (withZone) {
                               auto& zoneObject = engine::GameObject::Create("zone", &root);
                               auto& trigger = zoneObject.AddComponent<engine::SphereCollider>();
                               trigger.SetRadius(1);
                               trigger.SetIsTrigger(true);
                               effect.ContinuousAttackZone =
                                   &zoneObject.AddComponent<Glimmets::ContinuousAttackZone>();
                               effect.ContinuousDamageableLayers = kCharacterMask;
                               zoneObject.transform().SetLocalScale(engine::Vector3(0.0f));
                               zoneObject.SetActive(false);
                           }
                           if (configure)
                               configure(effect);
                       }});
}

}  // namespace Glimmets::PvP::testing
