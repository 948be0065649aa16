/*
 * Builds the tutorial's player, bot and practice dummy in a scene from plain data. Each public
 * function makes a root object, adds its state machine and body, then calls BuildCombat for
 * combat, health and the health panel. Player and bot also get a creature through BuildCreature:
 * one child object per form, first given its look and then three skills, since the skills search
 * the form for shoot points and an animation player. The components are joined by pointers in both
 * directions, and the service and combat list passed in are only referred to, so they must outlive
 * what is built.
 */
#include "content/tutorial/TutorialCharacters.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "content/creatures/CreatureTemplates.h"
#include "content/skills/SkillKitBuilder.h"
#include "content/tutorial/TutorialIndicators.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "tutorial/bot/TutorialAiAgentController.h"
#include "tutorial/bot/TutorialAiCombatController.h"
#include "tutorial/bot/TutorialAiDecisionMaker.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/dummy/PractiseDummyStateMachine.h"
#include "tutorial/evolution/GlimmetTutorialEvolveController.h"
#include "tutorial/kits/dovadari/TutorialDovadariBasicAttack.h"
#include "tutorial/kits/dovadari/TutorialDovadariRollCage.h"
#include "tutorial/kits/dovadari/TutorialDovadariStaticShock.h"
#include "tutorial/kits/videv/TutorialShredCrawlAttack.h"
#include "tutorial/kits/videv/TutorialShredGetWildAttack.h"
#include "tutorial/kits/videv/TutorialShredShredderAttack.h"
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveBasicAttack.h"
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveGroundSlam.h"
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveRockThrow.h"
#include "tutorial/player/TutorialPlayerCombatController.h"
#include "tutorial/player/TutorialPlayerSkillController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;
using namespace PvP::Tutorial;

constexpr const char* kDummyHitClip = "PractiseDummy_Hit";
constexpr float kDummyHitSeconds = 0.4f;
// Scales panel units to world units: a bar of 160 by 20 becomes 1.6 by 0.2 in the world, before
// any scale of the character itself.
constexpr float kPanelScale = 0.01f;
// Looked up by name among the form's objects, so a form's look has to contain a transform spelled
// exactly like this for the DovaDari skills to have an exit point.
constexpr const char* kDovaDariExitPoint = "ShootPoint0";

engine::Vector3 Position(const TutorialCharacterData& data) {
    const auto& p = data.Position;
    // Fewer than three numbers put the character at the origin; numbers after the third are
    // ignored. The check comes before the indexing, so an empty list is fine.
    return p.size() >= 3 ? engine::Vector3(p[0], p[1], p[2]) : engine::Vector3(0.0f);
}

GameObject& Root(engine::Scene& scene, const char* name, const TutorialCharacterData& data,
                 const char* layer) {
    GameObject& root = scene.CreateGameObject(name);
    // Only the yaw is taken from the data, so characters start upright.
    root.transform().SetPositionAndRotation(Position(data), engine::Quat::Euler(0, data.Yaw, 0));
    // The layer decides who can hit whom: the combat masks in BuildCombat pick their targets by
    // these same layer names.
    root.SetLayer(engine::LayerMask::NameToLayer(layer));
    return root;
}

// A body collider standing on the ground, as tall as the character.
template <class Body>
Body& AddBody(GameObject& object, const TutorialCharacterData& data) {
    auto& body = object.AddComponent<Body>();
    body.SetHeight(data.BodyHeight);
    // The centre sits at half the height so that the body rises from the root's origin. A height
    // of 2 gives a centre at 1 and a body from 0 to 2. Changing the height alone would sink the
    // feet or lift them.
    body.SetCenter({0, data.BodyHeight / 2, 0});
    return body;
}

engine::Image& Bar(GameObject& panel, const char* name, const engine::Color& colour) {
    auto& image = GameObject::Create(name, &panel).AddComponent<engine::Image>();
    image.rectTransform().SetSizeDelta({160, 20});
    image.SetColor(colour);
    return image;
}

// The world-space health panel over a character.
void BuildHealth(GameObject& root, TutorialCharacterHealthController& health,
                 const TutorialCharacterData& data) {
    GameObject& panel = GameObject::Create("HealthPanel", &root);
    engine::RectTransform::Of(panel);
    // The panel floats 0.4 above the top of the body: a height of 2 puts it at 2.4. The position
    // is local, so the panel follows the root.
    panel.transform().SetLocalPosition({0, data.BodyHeight + 0.4f, 0});
    panel.transform().SetLocalScale(engine::Vector3(kPanelScale));
    health.HealthPanel = &panel;
    health._innerHealthBar = &Bar(panel, "InnerHealthBar", {1, 1, 1, 0.6f});
    health._healthBar = &Bar(panel, "HealthBar", {0.3f, 0.9f, 0.3f, 1});
    // The glow starts with alpha 0, so it is present but invisible until its colour is changed.
    health._hitGlow = &Bar(panel, "HitGlow", {1, 1, 1, 0});
    health._healthText =
        &GameObject::Create("HealthText", &panel).AddComponent<engine::TextLabel>();
    auto& damage = GameObject::Create("DamageText", &panel).AddComponent<engine::TextLabel>();
    // This offset is in panel units: 40 becomes 0.4 in the world after kPanelScale. The label is
    // switched off on the next line and so shows nothing at the start.
    damage.transform().SetLocalPosition({0, 40, 0});
    damage.gameObject().SetActive(false);
    health._damageText = &damage;
    // Both values come from the same number, so the character begins at full health.
    health.StartingHealth = health.Health = data.StartingHealth;
}

template <class Combat, class Health>
Combat& BuildCombat(GameObject& root, TutorialCharacterStateMachine& character,
                    const TutorialCharacterData& data, const char* enemies) {
    // Combat and Health are template arguments because each character has its own controller
    // types. The concrete combat type is returned so that the caller can fill in the fields that
    // only that type has.
    auto& combat = root.AddComponent<Combat>();
    // The enemies argument is a layer name: the player passes Enemy, the bot and the dummy pass
    // Player. It must match the layer given to the opponent's root, or the mask won't select it.
    combat.EnemyLayerMask = engine::LayerMask::GetMask({enemies});
    combat.BreakableLayerMask = engine::LayerMask::GetMask({"Breakable"});
    combat.IsTutorialInvulnerableState = data.IsTutorialInvulnerableState;
    auto& health = root.AddComponent<Health>();
    BuildHealth(root, health, data);
    // Combat and state machine point at each other, so both links are set here in one place. The
    // state machine must already be on the root when this function is called.
    combat.CharacterStateMachine = &character;
    combat.CharacterHealthController = &health;
    character.CombatController = &combat;
    character.MovementSpeed = data.MovementSpeed;
    character.Team = data.Team;
    return combat;
}

// A pooled effect's template: the effect on an inactive root with its four particle systems
// (after a slash's body, its first child, which the slash fits to its shoot point).
template <class Effect>
std::shared_ptr<const engine::Prefab> EffectPrefab(const char* name,
                                                   const TutorialSkillData& data) {
    // The prefab keeps a function that builds the effect on whatever root it is given. It captures
    // data by value because the copy in AddSkill is gone by the time a later build runs; a
    // reference would dangle.
    return std::make_shared<const engine::Prefab>(engine::Prefab{
        name, [data](GameObject& root) {
            // The body has to be created before AddEffectParticles adds its systems, or it would
            // not be the first child. The check is made at compile time, so other effects carry no
            // trace of it.
            if constexpr (std::is_same_v<Effect, TutorialShredShredderAttackParticle>)
                GameObject::Create("Body", &root);
            auto& effect = root.AddComponent<Effect>();
            effect.EffectDuration = data.EffectDuration;
            // Only the rock's type is certain to have _height. With a plain if, this line would
            // have to compile for every effect type.
            if constexpr (std::is_same_v<Effect, TutorialZovezoDuveRock>)
                effect._height = data.RockHeight;
            // The particles get the same duration as the effect, so one number in the data
            // controls both.
            AddEffectParticles(effect, root, data.EffectDuration);
        }});
}

engine::Transform* Anchor(GameObject& form, const std::string& name) {
    // The argument true includes inactive objects, so hidden parts can serve as anchors too. The
    // first transform with the name wins, and a form without one gives null, which callers must
    // expect.
    for (auto* transform : form.GetComponentsInChildren<engine::Transform>(true))
        if (transform->gameObject().name() == name)
            return transform;
    return nullptr;
}

GameObject& HiddenChild(GameObject& parent, const char* name) {
    GameObject& child = GameObject::Create(name, &parent);
    child.SetActive(false);
    return child;
}

// Each kit's own fields: its indicators from the slot's, and what else it places on the form.
void SetKitFields(TutorialZovezoDuveBasicAttack& skill, GameObject&, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    // AddSkill picks the overload by the skill's static type, so each skill class used with it
    // needs a SetKitFields that accepts it, declared above AddSkill in this file.
    AssignIndicator(skill._straightTelemetry, indicators);
}
void SetKitFields(TutorialZovezoDuveGroundSlam& skill, GameObject&, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._areaTelemetry, indicators);
}
void SetKitFields(TutorialZovezoDuveRockThrow& skill, GameObject&, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._trajectoryTelemetry, indicators);
}
void SetKitFields(TutorialDovadariBasicAttack& skill, GameObject& form, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._straightTelemetry, indicators);
    // The result may be null when the look has no such transform, and it is stored without a
    // check.
    skill._autoExitPoint = Anchor(form, kDovaDariExitPoint);
    // This skill is added without an Effect argument and makes its own bolt template here. The
    // bolt's Move object starts visible and Explode starts hidden, so a new bolt looks like one in
    // flight.
    skill._autoAttackParticle = std::make_shared<const engine::Prefab>(
        engine::Prefab{"TutorialDovadariBolt", [](GameObject& root) {
                           auto& bolt = root.AddComponent<TutorialDovadariBasicAttackParticle>();
                           bolt.MoveParticle = &GameObject::Create("Move", &root);
                           bolt.ExplodeParticle = &HiddenChild(root, "Explode");
                       }});
}
void SetKitFields(TutorialDovadariStaticShock& skill, GameObject& form, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._straightTelemetry, indicators);
    skill._exitPoint = Anchor(form, kDovaDariExitPoint);
}
void SetKitFields(TutorialDovadariRollCage& skill, GameObject& form, const TutorialSkillData& data,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._telemetry, indicators);
    skill._reflectOffset = data._reflectOffset;
    skill._pathNodeNumber = data._pathNodeNumber;
    // The player must know a clip before it can be played by name. A name that is already there is
    // skipped, so the form's own clip keeps its length and a name repeated in the list is added
    // once. Without an animation player nothing is added, yet the names below are still set.
    if (auto* clips = form.GetComponent<engine::AnimationPlayer>())
        for (const ClipData& clip : data.Clips)
            if (!clips->HasClip(clip.name))
                clips->AddClip({clip.name, clip.length, clip.loop, {}});
    // Position decides the role: the first clip is the second animation, the next one the third.
    // With fewer than two clips both names keep their defaults.
    if (data.Clips.size() >= 2) {
        skill.SecondAnimClip = data.Clips[0].name;
        skill.ThirdAnimClip = data.Clips[1].name;
    }
    skill._rollFx = &HiddenChild(form, "RollFx");
}

void SetKitFields(TutorialShredCrawlAttack& skill, GameObject&, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    // This skill keeps a list and not a single indicator, so every straight one is taken, in the
    // order given. Indicators of other types fail the cast and are left out: straight, area,
    // straight gives two entries.
    for (auto* indicator : indicators)
        if (auto* line = dynamic_cast<TutorialStraightTelemetry*>(indicator))
            skill._straightTelemetry.emplace_back(line);
}
void SetKitFields(TutorialShredGetWildAttack& skill, GameObject&, const TutorialSkillData&,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._straightTelemetry, indicators);
}
void SetKitFields(TutorialShredShredderAttack& skill, GameObject&, const TutorialSkillData& data,
                  const TutorialIndicatorList& indicators) {
    AssignIndicator(skill._straightTelemetry, indicators);
    skill._secondAttackDelay = data._secondAttackDelay;
    skill._thirdAttackDelay = data._thirdAttackDelay;
    skill._fourthdAttackDelay = data._fourthdAttackDelay;
}

// A kit's skill in a slot; with an Effect, the skill's pooled effect is that one.
template <class Skill, class Effect = void>
Skill& AddSkill(GameObject& form, const FormData& look, int slot, const TutorialCreature& creature,
                const char* effect = nullptr) {
    const TutorialSceneData& scene = creature.scene;
    auto& skill = form.AddComponent<Skill>();
    // A slot past the end of the scene's skills gets a default TutorialSkillData: with two skills
    // listed, slot 2 is still built, but from default numbers. The copy is what lets both cases
    // share one type.
    const TutorialSkillData data =
        slot < static_cast<int>(scene.Skills.size()) ? scene.Skills[slot] : TutorialSkillData{};
    // The slot number becomes the enumerator of the same number, so the order of skills in a kit
    // has to follow PvP::SkillType.
    skill.SkillType = static_cast<PvP::SkillType>(slot);
    skill.Cooldown = data.Cooldown;
    skill.Range = data.Range;
    skill.Speed = data.Speed;
    skill.Damage = data.Damage;
    skill.Radius = data.Radius;
    skill.IsSkillRangeChangeable = data.IsSkillRangeChangeable;
    skill.SkillBreakerLayerMask = engine::LayerMask::GetMask({"Wall"});
    skill.AutoUseLock = creature.autoUseLock;
    skill.CameraShakeTypeToSendProjectile = PvP::CameraShaker::CameraShakeType::light;
    // Ally and enemy share a single template, so a change to it shows for both sides. The effect
    // name is read only in this branch; a skill added with an Effect should be given one.
    if constexpr (!std::is_void_v<Effect>)
        skill.AllyAttackParticle = skill.EnemyAttackParticle = EffectPrefab<Effect>(effect, data);
    // The indicators are created first, as an argument, so the overload can hand them straight to
    // the skill's fields.
    SetKitFields(skill, form, data, AddTutorialIndicators(form, data.Telemetries));
    // Timing and shoot points come from the form's look, and the numbers above from the scene. A
    // look without this slot leaves the clip name empty or at its default and adds no shoot
    // points.
    if (slot < static_cast<int>(look.Skills.size())) {
        const SkillSlotData& clip = look.Skills[slot];
        skill.AnimationClip = clip.AnimationClip.name;
        skill.AnimationDelay = clip.AnimationDelay;
        skill.CanMoveUsingSkill = clip.CanMoveUsingSkill;
        for (const auto& point : clip.ShootPoints)
            if (auto* anchor = Anchor(form, point))
                skill.SkillShootPoints.emplace_back(anchor);
    }
    return skill;
}

using Kit = std::array<engine::Ref<TutorialSkill>, 3>;

Kit AddZovezoDuveKit(GameObject& form, const FormData& look, const TutorialCreature& creature) {
    // Items in braces are evaluated from left to right, so the components are added to the form in
    // slot order, and the position in the array equals the slot passed in.
    return {&AddSkill<TutorialZovezoDuveBasicAttack, TutorialZovezoDuveBasicAttackParticle>(
                form, look, 0, creature, "TutorialZovezoDuveBasicShot"),
            &AddSkill<TutorialZovezoDuveGroundSlam, TutorialZovezoDuveGroundSlamAttackParticle>(
                form, look, 1, creature, "TutorialZovezoDuveGroundSlam"),
            &AddSkill<TutorialZovezoDuveRockThrow, TutorialZovezoDuveRock>(
                form, look, 2, creature, "TutorialZovezoDuveRock")};
}

Kit AddDovaDariKit(GameObject& form, const FormData& look, const TutorialCreature& creature) {
    // These three skills name no Effect, so AddSkill leaves their ally and enemy particles
    // untouched.
    return {&AddSkill<TutorialDovadariBasicAttack>(form, look, 0, creature),
            &AddSkill<TutorialDovadariStaticShock>(form, look, 1, creature),
            &AddSkill<TutorialDovadariRollCage>(form, look, 2, creature)};
}

Kit AddVidevKit(GameObject& form, const FormData& look, const TutorialCreature& creature) {
    return {&AddSkill<TutorialShredCrawlAttack, TutorialShredCrawlAttackParticle>(
                form, look, 0, creature, "TutorialShredCrawlShot"),
            &AddSkill<TutorialShredGetWildAttack, TutorialShredGetWildAttackParticle>(
                form, look, 1, creature, "TutorialShredGetWildShot"),
            &AddSkill<TutorialShredShredderAttack, TutorialShredShredderAttackParticle>(
                form, look, 2, creature, "TutorialShredShredderSlash")};
}

// The tutorial kit of the scene data's creature.
Kit AddKit(GameObject& form, const FormData& look, const TutorialCreature& creature) {
    // The names are compared exactly, including case. Anything else, an empty name too, ends up
    // with the ZovezoDuve kit at the bottom.
    if (creature.scene.Creature == "DovaDari")
        return AddDovaDariKit(form, look, creature);
    if (creature.scene.Creature == "Videv")
        return AddVidevKit(form, look, creature);
    return AddZovezoDuveKit(form, look, creature);
}

// The creature root with one form per level, each with its look and the tutorial kit.
TutorialGlimmetController& BuildCreature(GameObject& character, const TutorialCreature& creature) {
    GameObject& root = GameObject::Create("Creature", &character);
    auto& glimmet = root.AddComponent<TutorialGlimmetController>();
    glimmet.PersistentData = creature.persistentData;
    auto& evolve = root.AddComponent<GlimmetTutorialEvolveController>();
    glimmet.GlimmetTutorialEvolveController = &evolve;
    int number = 1;
    // The form is copied on purpose: the events are cleared on the copy, and the creature's shared
    // data, which player and bot may both be built from, keeps them.
    for (FormData look : creature.forms.Forms) {
        // The tutorial's skills put their own events on their clips.
        for (SkillSlotData& slot : look.Skills)
            slot.AnimationClip.events.clear();
        // Names count from 1 while the list counts from 0, so Form1 is entry 0 of
        // GlimmetInGameDatas.
        GameObject& form = GameObject::Create("Form" + std::to_string(number++), &root);
        auto& data = form.AddComponent<GlimmetTutorialInGameData>();
        // The look has to come before the kit. The form is new and empty, and AddKit searches it
        // for anchors and the animation player; run the other way round, it would find none and
        // the skills would lack their shoot points.
        data.PvPGlimmetAnimationController = &BuildFormLook(form, look);
        data.Skills = AddKit(form, look, creature);
        evolve.GlimmetInGameDatas.emplace_back(&data);
    }
    return glimmet;
}

}  // namespace

TutorialPlayerStateMachine& BuildTutorialPlayer(engine::Scene& scene,
                                                const TutorialCreature& creature,
                                                TutorialControllerService& service) {
    const TutorialCharacterData& data = creature.scene.Player;
    GameObject& root = Root(scene, "TutorialPlayer", data, "Player");
    root.SetTag("Player");
    auto& player = root.AddComponent<TutorialPlayerStateMachine>();
    player.TutorialControllerService = &service;
    // The character controller doubles as the player's body, so no separate capsule is added as
    // there is for the bot.
    player.CharacterController = &AddBody<engine::CharacterController>(root, data);
    player._navMeshObstacle = &root.AddComponent<engine::NavMeshObstacle>();
    player.SkillController = &root.AddComponent<TutorialPlayerSkillController>();
    auto& combat = BuildCombat<TutorialPlayerCombatController, TutorialCharacterHealthController>(
        root, player, data, "Enemy");
    // Takes the controller already stored on the player, so the state machine and combat share one
    // skill controller.
    combat.CharacterSkillController = player.SkillController;
    player.EvolutionDuration = creature.scene.EvolutionDuration;
    player.EvolutionCoolDown = creature.scene.EvolutionCoolDown;
    player.GlimmetController = &BuildCreature(root, creature);
    return player;
}

TutorialAiStateMachine& BuildTutorialBot(engine::Scene& scene, const TutorialCreature& creature,
                                         TutorialControllerService& service,
                                         TutorialCombatController& combatList) {
    const TutorialCharacterData& data = creature.scene.Bot;
    GameObject& root = Root(scene, "TutorialBot", data, "Enemy");
    auto& bot = root.AddComponent<TutorialAiStateMachine>();
    bot.TutorialControllerService = &service;
    bot._collider = &AddBody<engine::CapsuleCollider>(root, data);
    root.AddComponent<engine::NavMeshAgent>();
    auto& agent = root.AddComponent<TutorialAiAgentController>();
    // The agent was added two lines earlier, so this lookup finds it. Moving the addition below
    // would leave the controller with nothing to steer.
    agent.Agent = root.GetComponent<engine::NavMeshAgent>();
    agent.ReachDistance = creature.scene.BotReachDistance;
    bot.AgentController = &agent;
    auto& combat = BuildCombat<TutorialAiCombatController, TutorialAiHealthController>(
        root, bot, data, "Player");
    // The list is shared with the caller and kept by address, so it must live as long as the bot.
    combat._tutorialCombatController = &combatList;
    auto& skills = root.AddComponent<TutorialAiSkillController>();
    skills.pvpAIStateMachine = &bot;
    combat.CharacterSkillController = &skills;
    TutorialGlimmetController& glimmet = BuildCreature(root, creature);
    glimmet.DecisionMaker = &glimmet.gameObject().AddComponent<TutorialZovezoDuveDecisionMaker>();
    bot.GlimmetController = &glimmet;
    // The bot is switched off only after it is fully wired, so it stays idle in the scene until
    // someone activates the root.
    root.SetActive(false);
    return bot;
}

PractiseDummyStateMachine& BuildPractiseDummy(engine::Scene& scene,
                                              const TutorialCharacterData& data,
                                              TutorialControllerService& service) {
    GameObject& root = Root(scene, "PractiseDummy", data, "Enemy");
    auto& dummy = root.AddComponent<PractiseDummyStateMachine>();
    dummy.TutorialControllerService = &service;
    // The body, turned off at death so that the broken dummy is no longer a target.
    GameObject& body = GameObject::Create("Body", &root);
    // The collider sits on this child and not on the root, so the child needs the root's layer for
    // the player's Enemy mask to select it.
    body.SetLayer(root.layer());
    AddBody<engine::CapsuleCollider>(body, data);
    // Only the body goes off at death. Health, combat and animation sit on the root and keep
    // running, so the hit clip and the panel are not cut short by it.
    dummy._disabledObjectsOnDeath.emplace_back(&body);
    auto& clips = root.AddComponent<engine::AnimationPlayer>();
    // The clip lasts 0.4 seconds and does not loop. It is registered under the same constant that
    // _takeDamage gets below, so the name played is one the player knows.
    clips.AddClip({kDummyHitClip, kDummyHitSeconds, false, {}});
    auto& animation = root.AddComponent<PvP::PractiseDummyAnimationController>();
    animation.AnimationPlayer = &clips;
    animation._takeDamage = kDummyHitClip;
    dummy.AnimationController = &animation;
    auto& combat = BuildCombat<PractiseDummyCombatController, PractiseDummyHealthController>(
        root, dummy, data, "Player");
    // BuildCombat has already set the general state machine link; this one keeps the dummy's own
    // type.
    combat._stateMachine = &dummy;
    return dummy;
}

}  // namespace Glimmets::Content
