#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/skills/SkillKitData.h"
#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Glimmets::PvP {
class BaseAttackParticle;
class BaseTelemetry;
class SkillBase;
}  // namespace Glimmets::PvP

namespace Glimmets::Content {

// How a kit's class names become components: the skill on a form (with its own values from the
// kit file) and its attack effect on an effect template's root.
struct SkillClass {
    std::function<PvP::SkillBase&(engine::GameObject& form, const KitSkillData&)> addSkill;
    std::function<PvP::BaseAttackParticle&(engine::GameObject& root, const AttackEffectData&)>
        addEffect;
};
using SkillClassTable = std::map<std::string, SkillClass>;

// Registers a kit's skill classes with the creature templates' skill registry, with the kit's
// values from content/data/skills/<assetCode>.json. A template's skill then gets, from its slot
// in the creature file, its clip (which it times by events of its own, so the clip's authored
// events are dropped), its launch time and its shoot points (anchors of the form), and from the
// kit file its shakes, sound, aim indicators and effect template (ally and enemy alike). Returns
// how many classes were registered; a class without values in the kit file is logged and left
// out.
int RegisterSkillKit(const std::string& assetCode, const SkillClassTable& classes);

// A line indicator T on the object, with a hidden line renderer as its Telemetry.
template <class T>
T& AddLine(engine::GameObject& aim) {
    auto& indicator = aim.AddComponent<T>();
    auto& line = aim.AddComponent<engine::LineRenderer>();
    line.SetEnabled(false);
    indicator.Telemetry = &line;
    return indicator;
}

// A one-shot particle system lasting duration on a new child of root, not played on awake.
engine::ParticleSystem& AddParticle(engine::GameObject& root, const char* name, float duration);

// An attack effect's four particle systems (launch, flight, impact, hit) on children of its root.
template <class Effect>
void AddEffectParticles(Effect& effect, engine::GameObject& root, float duration) {
    effect.BeginExplodeParticle = &AddParticle(root, "BeginExplode", duration);
    effect.ProjectileParticle = &AddParticle(root, "Projectile", duration);
    effect.EndExplodeParticle = &AddParticle(root, "EndExplode", duration);
    effect.HitExplodeParticle = &AddParticle(root, "HitExplode", duration);
}

// A battle aim indicator of the given kind on a child of the form (named after the kind), with
// its line renderer or visual hidden; null (logged) for an unknown kind.
PvP::BaseTelemetry* AddIndicator(engine::GameObject& form, const TelemetryData& data);

// A table entry: skill class S whose effect is of class E; configure sets E's own values and
// configureSkill S's own (on its form).
template <class S, class E>
SkillClass KitClass(
    std::function<void(E&, const AttackEffectData&)> configure = {},
    std::function<void(S&, engine::GameObject& form, const KitSkillData&)> configureSkill = {}) {
    return {[configureSkill](engine::GameObject& form, const KitSkillData& kit) -> PvP::SkillBase& {
                auto& skill = form.AddComponent<S>();
                if (configureSkill)
                    configureSkill(skill, form, kit);
                return skill;
            },
            [configure](engine::GameObject& root,
                        const AttackEffectData& data) -> PvP::BaseAttackParticle& {
                auto& effect = root.AddComponent<E>();
                if (configure)
                    configure(effect, data);
                return effect;
            }};
}

// A table entry: skill class S without an attack effect.
template <class S>
SkillClass KitClassWithoutEffect(
    std::function<void(S&, engine::GameObject& form, const KitSkillData&)> configureSkill = {}) {
    return {KitClass<S, PvP::BaseAttackParticle>({}, std::move(configureSkill)).addSkill, {}};
}

}  // namespace Glimmets::Content
