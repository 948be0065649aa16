/*
 * Turns a kit's data file into factories that put finished skills on creature forms.
 * RegisterSkillKit reads the file and registers one factory for each class that has both a table
 * entry and values. A factory call runs MakeSkill, which reads the creature's slot, adds the skill
 * component, applies the slot's values and then the kit's, and sets the effect template if the
 * class has an effect. Kit values are thus fixed at registration, while slot settings arrive with
 * each call.
 */
#include "content/skills/SkillKitBuilder.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "content/creatures/CreatureSkillRegistry.h"
#include "content/creatures/CreatureTemplateData.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "online/catalogue/DataAsset.h"
#include "skills/base/SkillBase.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/indicators/AreaTelemetry.h"
#include "skills/indicators/FovTelemetry.h"
#include "skills/indicators/ReflectTelemetry.h"
#include "skills/indicators/StraightTelemetry.h"
#include "skills/indicators/TrajectoryTelemetry.h"

namespace Glimmets::Content {
namespace {

// Wraps the effect's construction in a prefab whose builder works on the root it is given; no
// effect is built here. The builder captures kind and data by value, because the prefab can
// outlive the references passed in.
std::shared_ptr<const engine::Prefab> EffectTemplate(const std::string& name,
                                                     const SkillClass& kind,
                                                     const AttackEffectData& data) {
    return std::make_shared<const engine::Prefab>(
        engine::Prefab{name, [kind, data](engine::GameObject& root) {
                           PvP::BaseAttackParticle& effect = kind.addEffect(root, data);
                           // The four particle systems share ParticleDuration, while
                           // EffectDuration belongs to the effect itself, so changing one in the
                           // kit file leaves the other as it was.
                           AddEffectParticles(effect, root, data.ParticleDuration);
                           effect.EffectDuration = data.EffectDuration;
                           effect.EndAttackPosYToZero = data.EndAttackPosYToZero;
                           effect.HitParticlePlayInterval = data.HitParticlePlayInterval;
                           effect.ContinuousDamageInfo = data.ContinuousDamageInfo;
                       }});
}

}  // namespace

engine::ParticleSystem& AddParticle(engine::GameObject& root, const char* name, float duration) {
    auto& particle = engine::GameObject::Create(name, &root).AddComponent<engine::ParticleSystem>();
    particle.playOnAwake = false;
    particle.SetLoop(false);
    particle.SetDuration(duration);
    return particle;
}

// The text in data.Kind selects the component and also names the child. Each branch copies just
// the fields its kind uses, so _fovAngle, for example, has no effect on a StraightTelemetry. A new
// kind needs a branch that sets indicator, or it ends in the logged error.
PvP::BaseTelemetry* AddIndicator(engine::GameObject& form, const TelemetryData& data) {
    auto& aim = engine::GameObject::Create(data.Kind, &form);
    PvP::BaseTelemetry* indicator = nullptr;
    if (data.Kind == "StraightTelemetry") {
        auto& straight = AddLine<PvP::StraightTelemetry>(aim);
        straight._offset = data._offset;
        straight._isHaveAngle = data._isHaveAngle;
        indicator = &straight;
    } else if (data.Kind == "ReflectTelemetry") {
        auto& reflect = AddLine<PvP::ReflectTelemetry>(aim);
        reflect._reflections = data._reflections;
        reflect._reflectOffset = data._reflectOffset;
        indicator = &reflect;
    } else if (data.Kind == "TrajectoryTelemetry") {
        auto& arc = AddLine<TrajectoryTelemetry>(aim);
        arc.vertexCount = data.vertexCount;
        arc.midPositionY = data.midPositionY;
        // The marker is a child of its own, so it can be hidden while the arc's object stays
        // active.
        auto& marker = engine::GameObject::Create("LandingMarker", &aim);
        marker.SetActive(false);
        arc._targetPosSprite = &marker;
        indicator = &arc;
    } else if (data.Kind == "FovTelemetry") {
        auto& cone = aim.AddComponent<PvP::FovTelemetry>();
        cone._fovAngle = data._fovAngle;
        cone._precision = data._precision;
        cone._refresh_rate = data._refresh_rate;
        indicator = &cone;
    } else if (data.Kind == "AreaTelemetry") {
        auto& area = aim.AddComponent<AreaTelemetry>();
        auto& visual = engine::GameObject::Create("AreaVisual", &aim);
        visual.SetActive(false);
        area._areaDamageVisual = &visual;
        indicator = &area;
    } else {
        engine::Log::Error("Unknown aim indicator: " + data.Kind);
        return nullptr;
    }
    // Common to the five kinds; indicator is set here, since the unknown kind has already
    // returned.
    indicator->DistanceFromPlayer = data.DistanceFromPlayer;
    indicator->TelemetryHeight = data.TelemetryHeight;
    return indicator;
}

namespace {

// Joins the layers' masks with OR, so order and repeats do not matter and an empty list gives 0.
// With one bit per layer, Wall (2) and Breakable (3) give 4 | 8 = 12.
engine::LayerMask MaskOf(const std::vector<std::string>& layers) {
    int mask = 0;
    for (const auto& layer : layers)
        mask |= engine::LayerMask::GetMask({layer});
    return mask;
}

// Runs after SetSlotValues, so the form's animation player receives the slot's clip before the
// kit's further clips. Sound is optional: with an empty AudioClip no source is added and the
// skill's AudioSource is left untouched.
void SetKitValues(PvP::SkillBase& skill, engine::GameObject& form, const KitSkillData& kit) {
    skill._animationSpeed = kit._animationSpeed;
    skill.CameraShakeTypeToDamage = static_cast<PvP::CameraShakeType>(kit.CameraShakeTypeToDamage);
    skill.CameraShakeTypeToSendProjectile =
        static_cast<PvP::CameraShakeType>(kit.CameraShakeTypeToSendProjectile);
    skill.CameraShakeTypeToExplode =
        static_cast<PvP::CameraShakeType>(kit.CameraShakeTypeToExplode);
    skill._sendProjectileCameraShakeDelay = kit._sendProjectileCameraShakeDelay;
    skill.IsSkillRangeChangeable = kit.IsSkillRangeChangeable;
    skill.SkillBreakerLayerMask = MaskOf(kit.SkillBreakerLayers);
    skill._audioDelay = kit._audioDelay;
    if (!kit.AudioClip.empty()) {
        auto& clips = engine::Engine::Current().Module<engine::AudioSystem>();
        // Sound clips are shared by name. The first skill to use a name adds the clip with its
        // AudioClipSeconds; a later skill with the same name reuses it, whatever length its own
        // entry gives.
        if (!clips.FindClip(kit.AudioClip))
            clips.AddClip({kit.AudioClip, kit.AudioClipSeconds});
        auto& audio = form.AddComponent<engine::AudioSource>();
        audio.playOnAwake = false;
        audio.SetClip(kit.AudioClip);
        skill.AudioSource = &audio;
    }
    if (auto* player = form.GetComponent<engine::AnimationPlayer>())
        for (const auto& clip : kit.Clips)
            player->AddClip({clip.name, clip.length, clip.loop, {}});
    for (const auto& telemetry : kit.Telemetries)
        if (auto* indicator = AddIndicator(form, telemetry))
            skill.Telemetries.emplace_back(indicator);
}

// The clip, launch time and shoot points of the creature file's slot.
void SetSlotValues(PvP::SkillBase& skill, engine::GameObject& form, const SkillSlotData& slot) {
    skill.AnimationClip = slot.AnimationClip.name;
    skill.AnimationDelay = slot.AnimationDelay;
    auto* player = form.GetComponent<engine::AnimationPlayer>();
    // The clip's name is stored on the skill in either case, but the player gets a clip only when
    // the form has a player and the slot names one.
    if (player && !slot.AnimationClip.name.empty())
        player->AddClip(
            {slot.AnimationClip.name, slot.AnimationClip.length, slot.AnimationClip.loop, {}});
    // Shoot points keep the slot's order. A name without a match is logged and skipped, so the
    // later points move up: with "Left" missing from "Left", "Right", the point "Right" lands at
    // index 0.
    for (const auto& name : slot.ShootPoints) {
        engine::Transform* point = nullptr;
        // The first transform with the name wins; the point check makes later ones of the same
        // name count for nothing.
        for (auto* t : form.GetComponentsInChildren<engine::Transform>(true))
            if (!point && t->gameObject().name() == name)
                point = t;
        if (point)
            skill.SkillShootPoints.emplace_back(point);
        else
            engine::Log::Error("No shoot point \"" + name + "\" on " + form.name());
    }
}

PvP::Skill* MakeSkill(engine::GameObject& form, const nlohmann::json& settings,
                      const SkillClass& kind, const KitSkillData& kit) {
    SkillSlotData slot;
    try {
        // Read before the component is added, so an unreadable slot returns null and leaves the
        // form without a half-set skill.
        Json::Read(settings, slot);
    } catch (const std::exception& e) {
        engine::Log::Error("Skill slot of " + form.name() + " unreadable: " + e.what());
        return nullptr;
    }
    PvP::SkillBase& skill = kind.addSkill(form, kit);
    SetSlotValues(skill, form, slot);
    SetKitValues(skill, form, kit);
    // Empty for classes made by KitClassWithoutEffect, whose two particle templates are then not
    // set here.
    if (kind.addEffect) {
        auto effect = EffectTemplate(kit.Class + "Effect", kind, kit.Effect);
        // Both sides point to the same const prefab, so a change to the template reaches ally and
        // enemy effects together.
        skill.AllyAttackParticle = effect;
        skill.EnemyAttackParticle = effect;
    }
    return &skill;
}

}  // namespace

int RegisterSkillKit(const std::string& assetCode, const SkillClassTable& classes) {
    // The key under which the file is registered and then read back: for an assetCode "Abc" it is
    // "skills/Abc", and the file is data/skills/Abc.json.
    const std::string key = "skills/" + assetCode;
    engine::Engine::Current().Module<engine::AssetCatalogue>().RegisterDataFile(
        key, "data/skills/" + assetCode + ".json");
    const auto kit = ReadDataAsset<SkillKitData>(key);
    // Without a readable kit no class is registered, and the caller sees 0.
    if (!kit)
        return 0;
    int registered = 0;
    // Walks the table, not the file, so a kit entry whose class is not in the table is passed over
    // without a log. With A, B and C in the table and values for A and C, B is logged and the
    // result is 2.
    for (const auto& entry : classes) {
        const std::string& name = entry.first;
        const SkillClass& kind = entry.second;
        // Takes the first entry with the class name; a second entry for the same class is ignored.
        auto values = std::find_if(kit->Skills.begin(), kit->Skills.end(),
                                   [&name](const KitSkillData& k) { return k.Class == name; });
        if (values == kit->Skills.end()) {
            engine::Log::Error("No values for " + name + " in the " + assetCode + " kit");
            continue;
        }
        // The factory holds its own copies of the class functions and the kit values, because kit
        // ends with this call and the table belongs to the caller.
        CreatureSkillRegistry::Instance().Register(
            name, [kind, values = *values](engine::GameObject& form, const nlohmann::json& s) {
                return MakeSkill(form, s, kind, values);
            });
        ++registered;
    }
    return registered;
}

}  // namespace Glimmets::Content
