/*
 * Registers a prefab for each creature template and prepares what the prefabs refer to.
 * RegisterLobbyModelTemplates walks the two lists; for each entry, Register adds the sprites, the
 * three skill sounds and a default material, then stores a build function under the template key.
 * That function calls BuildModel, which assembles the object from child parts and stores
 * references to them in its BaseSceneGlimmet.
 */
#include "content/lobby/LobbyModelTemplates.h"

#include <memory>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/SpriteRegistry.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/BaseSceneGlimmetUpgradeController.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;

// The clip names the lobby models play.
constexpr const char* kIdle = "Idle";

// Does not start by itself and does not loop, so each play is a single run that something has to
// trigger.
engine::ParticleSystem& Particle(GameObject& root, const char* name, float seconds) {
    auto& particle = GameObject::Create(name, &root).AddComponent<engine::ParticleSystem>();
    particle.playOnAwake = false;
    particle.SetLoop(false);
    particle.SetDuration(seconds);
    particle.SetStartLifetime(seconds);
    return particle;
}

// The clip name also names the child object. It must be one that Register gave the audio system:
// an asset code "X" leads to "X_Skill1", "X_Skill2" and "X_Skill3".
engine::AudioSource& Sound(GameObject& root, const std::string& clip) {
    auto& source = GameObject::Create(clip, &root).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.SetClip(clip);
    return source;
}

GameObject& Marker(GameObject& parent, const char* name) {
    GameObject& object = GameObject::Create(name, &parent);
    object.SetActive(false);
    return object;
}

// The markers are nested: SpriteParent holds the three state objects, and all four start inactive.
// Showing a state therefore takes two activations, the parent and the state object.
void AddUpgradeMarker(GameObject& root, BaseSceneGlimmet& model) {
    GameObject& holder = GameObject::Create("UpgradeMarker", &root);
    holder.transform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    auto& marker = holder.AddComponent<BaseSceneGlimmetUpgradeController>();
    GameObject& sprites = Marker(holder, "SpriteParent");
    marker._spriteParent = sprites;
    marker._lockedObject = Marker(sprites, "Locked");
    marker._unlockActiveObject = Marker(sprites, "UnlockActive");
    marker._unlockDeactiveObject = Marker(sprites, "UnlockDeactive");
    model.UpgradeController = marker;
}

// Fills the root of a copy made from the template. The child objects are new each time, but both
// materials come from outside, so a change made to one of them reaches all models that hold it.
void BuildModel(GameObject& root, const GlimmetTemplate& glimmet, const LobbyModelContent& content,
                const std::shared_ptr<engine::Material>& defaultMat,
                const std::shared_ptr<engine::Material>& lockedMat) {
    // A negative result means there is no such layer; the root then keeps the layer it has.
    if (int layer = engine::LayerMask::NameToLayer("Model"); layer >= 0)
        root.SetLayer(layer);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetRadius(content.colliderRadius);
    collider.SetCenter({0.0f, content.colliderRadius, 0.0f});
    auto& player = root.AddComponent<engine::AnimationPlayer>();
    for (const ClipContent& clip : content.clips)
        player.AddClip({clip.name, clip.length, clip.loop});

    auto& model = root.AddComponent<BaseSceneGlimmet>();
    model.PersistentData = glimmet.PersistentData;
    model._animationPlayer = player;
    model._idle = kIdle;
    model._basicAttack = "BasicAttack";
    model._primarySkill = "PrimarySkill";
    model._secondarySkill = "SecondarySkill";
    model._evolution = "Evolution";
    model._win = "Win";
    model._winIdle = "WinIdle";
    model._lose = "Lose";
    model._loseIdle = "LoseIdle";
    model._audioDelay = content.audioDelay;
    model._evolutionAnimSpeed = content.evolutionAnimSpeed;
    model._loseIdlePlayDuration = content.loseIdlePlayDuration;
    model._loseIdleFadeDuration = content.loseIdleFadeDuration;

    auto& body = GameObject::Create("Body", &root).AddComponent<engine::MeshRenderer>();
    body.SetMaterials({defaultMat});
    model._renderers = {body};
    model._defaultMat = defaultMat;
    model._lockedMat = lockedMat;
    model._selectedIndicatorItem = GameObject::Create("SelectedIndicator", &root).transform();

    const float seconds = content.particleSeconds;
    model._basicAttackParticle = Particle(root, "BasicAttackParticle", seconds);
    model._primarySkillParticle = Particle(root, "PrimarySkillParticle", seconds);
    model._secondarySkillParticle = Particle(root, "SecondarySkillParticle", seconds);
    model._upgradeParticle = Particle(root, "UpgradeParticle", seconds);
    const std::string& code = glimmet.PersistentData.AssetCode;
    model._firstSkillSound = Sound(root, code + "_Skill1");
    model._secondSkillSound = Sound(root, code + "_Skill2");
    model._thirdSkillSound = Sound(root, code + "_Skill3");
    AddUpgradeMarker(root, model);
}

// The pictures the lobby's screens show of a creature and its skills.
void RegisterSprites(const PvPGlimmetPersistentData& data) {
    auto& sprites = engine::SpriteRegistry::current();
    // Empty names are skipped, here and for the skills below, so a creature may lack some of its
    // pictures.
    for (const std::string* sprite :
         {&data.UIData.SelectionSprite, &data.UIData.ProfileSprite, &data.UIData.DeadProfileSprite})
        if (!sprite->empty())
            sprites.Register(*sprite);
    for (const PvPGlimmetSkillData& skill : data.SkillData)
        for (const std::string* sprite : {&skill.SkillSprite, &skill.DisabledSkillSprite})
            if (!sprite->empty())
                sprites.Register(*sprite);
}

void Register(engine::AssetCatalogue& catalogue, const GlimmetTemplate& glimmet,
              const LobbyModelContent& content,
              const std::shared_ptr<engine::Material>& lockedMat) {
    RegisterSprites(glimmet.PersistentData);
    auto& audio = engine::Engine::Current().Module<engine::AudioSystem>();
    // The sounds are added before the prefab, so the clips exist by the time a copy is built and
    // Sound sets them by name.
    for (const char* skill : {"_Skill1", "_Skill2", "_Skill3"})
        audio.AddClip({glimmet.PersistentData.AssetCode + skill, content.skillSoundSeconds});
    // Made once for each template, outside the build function, so that the copies share it. Black
    // emission means no glow of its own.
    auto defaultMat = std::make_shared<engine::Material>(glimmet.TemplateKey);
    defaultMat->SetColor(engine::Material::kEmissionColor, engine::Color::black);
    // The template and the content are captured by copy because this function can be called after
    // the caller's values are gone. The materials are shared pointers, so the capture keeps them
    // alive.
    catalogue.RegisterPrefab(
        glimmet.TemplateKey,
        {glimmet.TemplateKey, [glimmet, content, defaultMat, lockedMat](GameObject& root) {
             BuildModel(root, glimmet, content, defaultMat, lockedMat);
         }});
}

}  // namespace

void RegisterLobbyModelTemplates(const PvPAllGlimmets& glimmets, const LobbyModelContent& model) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // One locked material serves the templates of both lists, whereas the default one is made per
    // template.
    auto lockedMat = std::make_shared<engine::Material>("LobbyGlimmetLocked");
    lockedMat->SetColor(engine::Color::gray);
    for (const auto* list : {&glimmets.BaseSceneGlimmets, &glimmets.BaseSceneLevel2Glimmets})
        for (const GlimmetTemplate& glimmet : *list)
            Register(catalogue, glimmet, model, lockedMat);
}

}  // namespace Glimmets::Content
