/*
 * Turns creature data files into prefabs and, once a prefab is built, into game objects.
 * RegisterCreatureTemplates reads a creature's typed data and its raw JSON and keeps both in a
 * build closure. When that closure runs, BuildCreature puts the controllers on the root and
 * BuildForm adds a child object per form, with its look from BuildFormLook and its skills from
 * CreatureSkillRegistry. Typed data and raw JSON are walked side by side by index, so form i and
 * skill i have to be the same entry in both.
 */
#include "content/creatures/CreatureTemplates.h"

#include <memory>

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/interfaces/Skill.h"
#include "content/bots/BotTuning.h"
#include "content/creatures/CreatureSkillRegistry.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/SpriteRegistry.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/PvPAllGlimmets.h"

namespace Glimmets::Content {
namespace {

// Serves both as the catalogue key the list file is registered under and as the name it is read
// back by, so the two uses must stay equal.
constexpr const char* kAllGlimmets = "PvPAllGlimmets";

// Event times are passed on as they are, normalized to the clip, while the length stays in the
// clip's own unit.
engine::AnimationClip ToClip(const ClipData& clip) {
    engine::AnimationClip out{clip.name, clip.length, clip.loop, {}};
    for (const auto& e : clip.events)
        out.events.push_back({e.functionName, e.normalizedTime});
    return out;
}

// A clip without a name counts as absent. Forms can therefore leave out clips, and the callers
// need no check of their own.
void AddClip(engine::AnimationPlayer& player, const ClipData& clip) {
    if (!clip.name.empty())
        player.AddClip(ToClip(clip));
}

// Appends to hitRenderers instead of returning the list, because the model itself is the result.
// The animation controller that needs the renderers does not exist yet at this point.
engine::GameObject& BuildModel(engine::GameObject& form, const FormData& data,
                               std::vector<engine::Ref<engine::Renderer>>& hitRenderers) {
    auto& model = engine::GameObject::Create(data.Model, &form);
    for (const auto& name : data.HitRenderers) {
        auto& renderer =
            engine::GameObject::Create(name, &model).AddComponent<engine::MeshRenderer>();
        // Each renderer gets a new material named after it, so changing one renderer's material
        // leaves the others as they are.
        renderer.SetMaterials({std::make_shared<engine::Material>(name)});
        hitRenderers.emplace_back(&renderer);
    }
    for (const auto& anchor : data.EffectAnchors) {
        auto& point = engine::GameObject::Create(anchor.Name, &model).transform();
        point.SetLocalPosition(
            engine::Vector3(anchor.Position.x, anchor.Position.y, anchor.Position.z));
        // Anchors turn only around the vertical axis: a Yaw of 90 becomes Euler(0, 90, 0).
        point.SetLocalRotation(engine::Quat::Euler(0, anchor.Yaw, 0));
    }
    return model;
}

// The player and the controller both sit on the form, not on the model. The controller refers to
// clips by name only, so the names set below have to match those added to the player here.
PvP::PvPGlimmetAnimationController& BuildAnimation(engine::GameObject& form, const FormData& data,
                                                   engine::GameObject& model) {
    auto& player = form.AddComponent<engine::AnimationPlayer>();
    for (const ClipData* clip : {&data.Idle, &data.Walk, &data.Run, &data.Evolution})
        AddClip(player, *clip);
    for (const auto& skill : data.Skills)
        AddClip(player, skill.AnimationClip);
    // An empty mask adds nothing to the player, yet the controller still receives the empty name
    // below.
    if (!data.ActionLayerMask.empty())
        player.AddMask(data.ActionLayerMask);
    auto& animation = form.AddComponent<PvP::PvPGlimmetAnimationController>();
    animation.AnimationPlayer = &player;
    animation._actionLayerMask = data.ActionLayerMask;
    // These names are copied even if AddClip skipped the clip, so an absent clip shows up in the
    // controller as an empty name.
    animation._idle = data.Idle.name;
    animation._walk = data.Walk.name;
    animation._run = data.Run.name;
    animation.Evolution = data.Evolution.name;
    animation._root = &model.transform();
    return animation;
}

PvP::Skill* BuildSkill(engine::GameObject& form, const SkillSlotData& slot, int index,
                       const nlohmann::json& settings) {
    // The class is looked up when the creature is built, not when its template is registered. The
    // kits must have registered their skills before the first build.
    const auto* factory = CreatureSkillRegistry::Instance().Find(slot.Class);
    if (!factory) {
        engine::Log::Error("No skill class \"" + slot.Class + "\" for " + form.name());
        return nullptr;
    }
    // The factory attaches the skill to the form and may itself return null, which leaves the slot
    // empty without a log entry here.
    PvP::Skill* skill = (*factory)(form, settings);
    if (!skill)
        return nullptr;
    // The slot's position decides the type: the first skill gets the SkillType with value 0, the
    // third the one with value 2. Reordering the skills in the data therefore changes their types.
    skill->SkillType = static_cast<PvP::SkillType>(index);
    skill->CanMoveUsingSkill = slot.CanMoveUsingSkill;
    skill->ContinuousDamageInfo = {slot.ContinuousDamageInfo.TotalDamageCount,
                                   slot.ContinuousDamageInfo.CurrentTotalDamageDivider,
                                   slot.ContinuousDamageInfo.ContinuousDamageType};
    return skill;
}

// Works for one form of the creature; number counts from 1 and only goes into the object's name,
// so the first form is "Form1".
PvP::GlimmetInGameData& BuildForm(engine::GameObject& root, const FormData& data, int number,
                                  const nlohmann::json& raw) {
    auto& form = engine::GameObject::Create("Form" + std::to_string(number), &root);
    auto& inGame = form.AddComponent<PvP::GlimmetInGameData>();
    inGame.PvPGlimmetAnimationController = &BuildFormLook(form, data);
    // The two branches differ in kind, so the result is a temporary copy, which the const
    // reference keeps alive until the end of the function.
    const auto& skills = raw.contains("Skills") ? raw["Skills"] : nlohmann::json::array();
    // At most three skills are used; a fourth entry is ignored. If the data lists three skills but
    // the raw array has two, the third is built with an empty object as its settings. The settings
    // passed are a temporary that ends with the BuildSkill call, so no reference to them may be
    // kept.
    for (int i = 0; i < static_cast<int>(data.Skills.size()) && i < 3; ++i)
        inGame.Skills[i] =
            BuildSkill(form, data.Skills[i], i,
                       i < static_cast<int>(skills.size()) ? skills[i] : nlohmann::json::object());
    return inGame;
}

// The pictures the battle shows of a creature: its portraits and mark on the mode HUDs, and its
// skills' icons on the joysticks.
void RegisterBattleSprites(const PvPGlimmetPersistentData& data) {
    auto& sprites = engine::SpriteRegistry::current();
    // Empty sprite names are skipped, so a creature may lack any of these pictures.
    for (const std::string* sprite : {&data.UIData.ProfileSprite, &data.UIData.DeadProfileSprite,
                                      &data.UIData.TargetModeIndicatorSprite})
        if (!sprite->empty())
            sprites.Register(*sprite);
    for (const PvPGlimmetSkillData& skill : data.SkillData)
        for (const std::string* sprite : {&skill.SkillSprite, &skill.DisabledSkillSprite})
            if (!sprite->empty())
                sprites.Register(*sprite);
}

}  // namespace

// Needs no skills, controllers or raw JSON, so a form's look can be built without the rest of the
// creature.
PvP::PvPGlimmetAnimationController& BuildFormLook(engine::GameObject& form, const FormData& data) {
    std::vector<engine::Ref<engine::Renderer>> hitRenderers;
    auto& model = BuildModel(form, data, hitRenderers);
    auto& animation = BuildAnimation(form, data, model);
    // Handed over last, since BuildModel collects the renderers before BuildAnimation creates the
    // controller that takes them.
    animation._takeDamageAnimatedRenderers = std::move(hitRenderers);
    return animation;
}

void BuildCreature(engine::GameObject& root, const CreatureTemplateData& data,
                   const nlohmann::json& raw, const PvPGlimmetPersistentData& persistentData) {
    auto& glimmet = root.AddComponent<PvP::PvPGlimmetController>();
    // Created before the forms, because each finished form is appended to its list below.
    auto& evolve = root.AddComponent<PvP::GlimmetEvolveController>();
    glimmet.PersistentData = persistentData;
    glimmet.GlimmetEvolveController = &evolve;
    evolve.EvolutionFxDelay = data.EvolutionFxDelay;
    auto& fx =
        engine::GameObject::Create("EvolutionFx", &root).AddComponent<engine::ParticleSystem>();
    // The effect must neither start with the creature nor repeat; it stays still until something
    // plays it.
    fx.playOnAwake = false;
    fx.SetLoop(false);
    glimmet.EvolutionFx = &fx;
    const auto& forms = raw.contains("Forms") ? raw["Forms"] : nlohmann::json::array();
    // The order of the data is the order of the list: Forms[0] becomes "Form1" and entry 0 of
    // GlimmetInGameDatas. A form with no raw counterpart is built from an empty object, so its
    // skills get empty settings.
    for (int i = 0; i < static_cast<int>(data.Forms.size()); ++i)
        evolve.GlimmetInGameDatas.emplace_back(
            &BuildForm(root, data.Forms[i], i + 1,
                       i < static_cast<int>(forms.size()) ? forms[i] : nlohmann::json::object()));
}

int RegisterCreatureTemplates() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // The file has to be registered before the read below, which finds it by its key.
    catalogue.RegisterDataFile(kAllGlimmets, "data/PvPAllGlimmets.json");
    auto glimmets = ReadDataAsset<std::vector<GlimmetContent>>(kAllGlimmets);
    if (!glimmets)
        return 0;
    int registered = 0;
    for (const auto& glimmet : *glimmets) {
        const std::string& code = glimmet.PersistentData.AssetCode;
        const std::string key = "creatures/" + code;
        // For an AssetCode of "Abc" the key is "creatures/Abc" and the file
        // "data/creatures/Abc.json".
        catalogue.RegisterDataFile(key, "data/creatures/" + code + ".json");
        auto data = ReadDataAsset<CreatureTemplateData>(key);
        // The same key is loaded a second time for the raw JSON, since the typed structure does
        // not carry the settings that only the skill kits read. It is skipped when the typed read
        // has failed.
        auto asset = data ? catalogue.Load(key) : std::nullopt;
        if (!asset || !asset->data) {
            engine::Log::Error("No creature template data for " + code);
            // One bad creature does not stop the others; it is merely left out of the count.
            continue;
        }
        std::shared_ptr<const nlohmann::json> raw = asset->data;
        // The closure outlives this loop, so it shares ownership of the typed data, the raw JSON
        // and the bot tuning. Prefab builds then reuse them without reading files again. The typed
        // data is moved from here on and must not be used through data.
        auto shared = std::make_shared<const CreatureTemplateData>(std::move(*data));
        PvPGlimmetPersistentData persistent = glimmet.PersistentData;
        RegisterBattleSprites(persistent);
        auto bot = std::make_shared<const std::optional<BotTuning>>(LoadBotTuning(code));
        catalogue.RegisterPrefab(
            glimmet.BattleTemplate,
            {glimmet.BattleTemplate, [shared, raw, persistent, bot](engine::GameObject& root) {
                 // The creature is complete before the decision maker is attached. Without tuning
                 // for its code no decision maker is added, and the creature is built all the
                 // same.
                 BuildCreature(root, *shared, *raw, persistent);
                 if (*bot)
                     AttachDecisionMaker(root, **bot);
             }});
        ++registered;
    }
    return registered;
}

}  // namespace Glimmets::Content
