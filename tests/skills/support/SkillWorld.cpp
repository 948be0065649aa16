/*
 * Builds a battle in which skills can be played without level data or a server. The constructor
 * prepares the scene, the effect parent and the map; MakePlayer, MakeCharacter and MakeTarget then
 * wire a character's controllers and hand it to Place, which gives it a body, a creature from
 * CreaturePrefab and a roster entry. A skill use leaves as a datagram on the battle link.
 * EchoSkills takes it from there and Inject passes it to the combat controller of the character it
 * names, so a character has to be in the roster before its skill can play.
 */
#include "tests/skills/support/SkillWorld.h"

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/SphereCollider.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/Datagrams.h"

namespace Glimmets::PvP::testing {

// Adds a silent, non-looping particle system on a child of its own. Nothing plays on waking, so
// the play counts that tests read come from the effect's own calls.
engine::ParticleSystem& AddParticle(engine::GameObject& root, const std::string& name) {
    auto& particle = engine::GameObject::Create(name, &root).AddComponent<engine::ParticleSystem>();
    particle.playOnAwake = false;
    particle.SetLoop(false);
    particle.SetDuration(0.5f);
    return particle;
}

// The delay is a fraction of the clip: 0.4 of 0.25 s launches at 0.1 s. Both sides get the same
// effect, so a test need not care whose skill it is. A null effect is accepted for a skill that
// launches nothing, such as a speed boost.
void SetUpSkill(SkillBase& skill, SkillType slot, std::shared_ptr<const engine::Prefab> effect) {
    skill.SkillType = slot;
    skill.AnimationClip = kSkillClip;
    skill.AnimationDelay = 0.4f;
    skill.AllyAttackParticle = effect;
    skill.EnemyAttackParticle = effect;
    skill.SkillBreakerLayerMask = kWallMask;
}

// The world reference is bound to a member of battle, so battle has to stay declared before it.
// The scene is made active before the skill parent and the map are created, so that they belong to
// it.
SkillWorld::SkillWorld(bool developerTestScene) : world(battle.world) {
    // The test world's own scene carries the developer test scene's name, where skills play
    // without the battle server; a battle runs in a scene of its own.
    if (!developerTestScene) {
        auto& scenes = world.engine().scenes();
        scenes.Register("PvPBattle", 1, nullptr);
        scenes.LoadScene("PvPBattle");
        // Lets the load complete before the scene is looked up by name and dereferenced.
        world.Frame();
        scenes.SetActiveScene(*scenes.GetSceneByName("PvPBattle"));
    }
    skillParent = &world.Create("skills").transform();
    battle.roster->SkillParent = skillParent;
    map = &world.Create("map").AddComponent<TestMap>();
    map->MapSize = {20, 20};
    // A static pointer shared by all worlds, so each new SkillWorld sets it to its own map.
    PvpPersistentSceneData::CurrentMap = map;
}

engine::Prefab SkillWorld::CreaturePrefab(const FormSkills& skills) {
    // The builder keeps its own copy of the skills function, because the prefab can outlive the
    // caller's argument.
    return {"TestCreature", [skills](engine::GameObject& root) {
                auto& glimmet = root.AddComponent<PvPGlimmetController>();
                auto& evolve = root.AddComponent<GlimmetEvolveController>();
                glimmet.GlimmetEvolveController = &evolve;
                glimmet.PersistentData.AssetCode = "TEST";
                glimmet.PersistentData.SkillData.resize(3);
                for (int s = 0; s < 3; ++s) {
                    glimmet.PersistentData.SkillData[s].SkillSprite = "ready" + std::to_string(s);
                    glimmet.PersistentData.SkillData[s].DisabledSkillSprite =
                        "cooling" + std::to_string(s);
                }
                auto& form = engine::GameObject::Create("form1", &root);
                auto& data = form.AddComponent<GlimmetInGameData>();
                auto& player = form.AddComponent<engine::AnimationPlayer>();
                player.AddClip({"idle", 1, true, {}});
                // The name has to match the clip that SetUpSkill assigns, or the skill would have
                // no clip to play.
                player.AddClip({kSkillClip, kSkillClipLength, false, {}});
                auto& animation = form.AddComponent<PvPGlimmetAnimationController>();
                animation.AnimationPlayer = &player;
                animation._idle = "idle";
                data.PvPGlimmetAnimationController = &animation;
                auto& shootPoint = engine::GameObject::Create("shoot", &form);
                shootPoint.transform().SetLocalPosition({0, 0.5f, 0.6f});
                const std::vector<SkillBase*> made = skills(form);
                // The common shoot point goes in after the kit's own points, so theirs keep their
                // indices; a kit that adds none finds it at index 0. A short or empty list leaves
                // the remaining slots unfilled, and entries past the third are ignored.
                for (std::size_t s = 0; s < made.size() && s < 3; ++s) {
                    made[s]->SkillShootPoints.emplace_back(&shootPoint.transform());
                    data.Skills[s] = made[s];
                }
                evolve.GlimmetInGameDatas.emplace_back(&data);
            }};
}

// Identity, layer, body and masks are set before the creature is initialised, and the roster entry
// comes last. The id is the key by which Inject finds the character, so each character in a world
// needs its own.
void SkillWorld::Place(PvPCharacterStateMachine& character, const RivalSpec& spec, int layer,
                       const FormSkills& skills) {
    rivals_.push_back(BattleWorld::MakeRival(spec));
    character.Id = spec.id;
    character.Team = spec.team;
    character.gameObject().SetLayer(layer);
    auto& body = character.gameObject().AddComponent<engine::SphereCollider>();
    body.SetRadius(0.5f);
    // The mask covers the player's layer as well as the enemy's, so the layer alone doesn't tell
    // friend from foe.
    character.CombatController->EnemyLayerMask = kCharacterMask;
    character.CombatController->BreakableLayerMask = kBreakableMask;
    character.InitializeWithGlimmet(CreaturePrefab(skills), rivals_.back());
    if (auto* health = character.HealthController())
        health->Init(character, false, false);
    battle.roster->AllPlayers.Add(spec.id, &character);
}

PvPPlayerStateMachine& SkillWorld::MakePlayer(const FormSkills& skills, const RivalSpec& spec) {
    auto& object = world.Create("player");
    PvPPlayerStateMachine* player = nullptr;
    {
        // The components are added and linked inside one build scope, which closes before Place
        // starts to use them.
        engine::BuildScope build;
        player = &object.AddComponent<PvPPlayerStateMachine>();
        player->SkillController = &object.AddComponent<PvPPlayerSkillController>();
        auto& combat = object.AddComponent<PvPPlayerCombatController>();
        auto& health = object.AddComponent<PvPCharacterHealthController>();
        player->CombatController = &combat;
        combat.CharacterStateMachine = player;
        combat.CharacterHealthController = &health;
    }
    battle.roster->InstantiatedPlayer = player;
    Place(*player, spec, kPlayerLayer, skills);
    return *player;
}

// Unlike the player, this character gets the plain combat controller and no skill controller, so
// its skills are started by a datagram through Inject.
TestCharacter& SkillWorld::MakeCharacter(const FormSkills& skills, const RivalSpec& spec,
                                         PvPCharacterStateMachine::PlayerTypes type) {
    auto& object = world.Create("character" + std::to_string(spec.id));
    TestCharacter* character = nullptr;
    {
        engine::BuildScope build;
        character = &object.AddComponent<TestCharacter>();
        auto& combat = object.AddComponent<PvPCharacterCombatController>();
        auto& health = object.AddComponent<PvPCharacterHealthController>();
        character->CombatController = &combat;
        combat.CharacterStateMachine = character;
        combat.CharacterHealthController = &health;
    }
    character->PlayerType = type;
    Place(*character, spec, kEnemyLayer, skills);
    return *character;
}

// Supplies an empty skill list, which leaves a character that can be hit but has no skill from the
// form.
TestCharacter& SkillWorld::MakeTarget(const RivalSpec& spec, const engine::Vector3& position) {
    auto& target =
        MakeCharacter([](engine::GameObject&) { return std::vector<SkillBase*>{}; }, spec);
    target.transform().SetPosition(position);
    return target;
}

// Size holds full edge lengths: a depth of 0.4 centred on z 0.7 reaches from 0.5 to 0.9. The layer
// is the one SetUpSkill names as breaking skills.
engine::BoxCollider& SkillWorld::AddWall(const engine::Vector3& centre,
                                         const engine::Vector3& size) {
    auto& wall = world.Create("wall");
    wall.SetLayer(kWallLayer);
    wall.transform().SetPosition(centre);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

// The damage recorder sits on the same object as the one-unit box, so whatever finds the collider
// can reach it.
FakeBreakable& SkillWorld::AddBreakable(const engine::Vector3& centre) {
    auto& barrel = world.Create("barrel");
    barrel.SetLayer(kBreakableLayer);
    barrel.transform().SetPosition(centre);
    barrel.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(1.0f));
    return barrel.AddComponent<FakeBreakable>();
}

// Reads the link without emptying it, so repeated calls return the same commands again. Datagrams
// that fail to decode or hold another kind of message are passed over.
std::vector<SkillInfoCommand> SkillWorld::SkillsSent() const {
    std::vector<SkillInfoCommand> skills;
    for (const auto& bytes : battle.link->Sent()) {
        auto decoded = Datagrams::Decode(bytes);
        if (decoded.datagram)
            if (auto* skill = std::get_if<SkillInfoCommand>(&*decoded.datagram))
                skills.push_back(*skill);
    }
    return skills;
}

int SkillWorld::EchoSkills() {
    const auto sent = SkillsSent();
    // Cleared after the commands are copied and before they are delivered, so that anything sent
    // in reply waits for the next call. This drops other kinds of datagram too.
    battle.link->Clear();
    for (const auto& skill : sent)
        Inject(skill);
    return static_cast<int>(sent.size());
}

// Going through the codec gives the receiver only what survives encoding. A command that doesn't
// decode, or names a character outside the roster or without a combat controller, is dropped
// silently.
void SkillWorld::Inject(const SkillInfoCommand& command) {
    auto decoded = Datagrams::Decode(Datagrams::Encode(command));
    auto* skill = decoded.datagram ? std::get_if<SkillInfoCommand>(&*decoded.datagram) : nullptr;
    auto* character = skill ? battle.roster->AllPlayers.Find(skill->u) : nullptr;
    if (character && character->CombatController)
        character->CombatController->ProcessSkillInfo(*skill);
}

}  // namespace Glimmets::PvP::testing
