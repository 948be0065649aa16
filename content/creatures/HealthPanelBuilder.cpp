/*
 * Builds the widgets that float over a character and stores pointers to them in the character's
 * controllers. BuildHealthPanel makes the scaled canvas first, then hands it to one builder each
 * for the health bars, the rage bar and the buff badge. The three share no state except the canvas
 * and the layout. Offsets given in world units are divided by the canvas scale, because the canvas
 * multiplies them by it again.
 */
#include "content/creatures/HealthPanelBuilder.h"

#include <string>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "hud/widgets/CollectedBuffUIController.h"
#include "hud/widgets/PvpRotationFixer.h"

namespace Glimmets::Content {
namespace {

// Returns the component, not the object; callers that need the object reach it through
// gameObject().
template <class T>
T& Widget(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent).AddComponent<T>();
}

// x and y are in the parent's local units, so below the canvas they must already be divided by the
// scale.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, float x, float y) {
    auto& child = engine::GameObject::Create(name, &parent);
    child.transform().SetLocalPosition(engine::Vector3(x, y, 0));
    return child;
}

// Fills the health controller's widget pointers. The bars and the glow hang under the background,
// the texts directly under the panel, so moving the background leaves the texts where they are.
void BuildBars(engine::GameObject& canvas, PvP::PvPCharacterHealthController& health,
               const HealthPanelData& layout) {
    auto& panel = engine::GameObject::Create("HealthPanel", &canvas);
    health.HealthPanel = &panel.transform();
    auto& background = engine::GameObject::Create("HealthBarBg", &panel);
    health._healthBarBg = &background.transform();
    health._innerHealthBar = &Widget<engine::Image>(background, "InnerHealthBar");
    health._healthBar = &Widget<engine::Image>(background, "HealthBar");
    health._hitGlow = &Widget<engine::Image>(background, "HitGlow");
    // The glow, the damage text and the pooled numbers start hidden, so a fresh character shows
    // only its bars and health text.
    health._hitGlow->gameObject().SetActive(false);
    health._healthText = &Widget<engine::TextLabel>(panel, "HealthText");
    // With an offset of 0.4 and a scale of 0.01 the text sits at 40 canvas units, which the canvas
    // scales back to 0.4 world units. Scale must not be zero.
    auto& damageText = Child(panel, "DamageText", 0, layout.DamageNumberOffset / layout.Scale)
                           .AddComponent<engine::TextLabel>();
    damageText.gameObject().SetActive(false);
    health._damageText = &damageText;
    // The pool is filled once with DamageNumberCount entries, named from "DamageNumber0" on. A
    // count of zero leaves it empty.
    for (int i = 0; i < layout.DamageNumberCount; ++i) {
        auto& number = Widget<engine::TextLabel>(panel, "DamageNumber" + std::to_string(i));
        number.gameObject().SetActive(false);
        TextPool entry;
        entry.Text = &number;
        health._damageTextPool.push_back(entry);
    }
}

// Wires the bar into the RageBarGUI held by the character. The default offset of -0.2 puts it at
// -20 canvas units, below the canvas origin.
void BuildRageBar(engine::GameObject& canvas, PvP::PvPCharacterStateMachine& character,
                  const HealthPanelData& layout) {
    auto& bar = Child(canvas, "RageBar", 0, layout.RageBarOffset / layout.Scale);
    auto& fill = Widget<engine::Image>(bar, "RageFill");
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    // The bar starts empty, matching the hidden RageOn image and the particles that wait to be
    // played.
    fill.SetFillAmount(0);
    auto& rageOn = Widget<engine::Image>(bar, "RageOn");
    rageOn.gameObject().SetActive(false);
    auto& particle = Widget<engine::ParticleSystem>(bar, "RageParticle");
    particle.playOnAwake = false;
    // A reference, so the assignments below reach the character's own member and not a copy.
    PvP::RageBarGUI& gui = character.RageBarGUI;
    gui.Parent = &bar.transform();
    gui.FillImage = &fill;
    gui.RageOnImage = &rageOn;
    gui.Particle = &particle;
    // Without a clip no audio source is created and RageBarAudioSource is not assigned, though the
    // visible bar is already fully wired.
    if (layout.RageBarClip.empty())
        return;
    auto& audio = engine::Engine::Current().Module<engine::AudioSystem>();
    // Characters share the clip by name, so it is added only by the first one. A different
    // RageBarClipSeconds given later for the same name has no effect.
    if (!audio.FindClip(layout.RageBarClip))
        audio.AddClip({layout.RageBarClip, layout.RageBarClipSeconds});
    auto& source = bar.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.SetClip(layout.RageBarClip);
    gui.RageBarAudioSource = &source;
}

// The controller sits on the holder while the visible part is the child "Badge". That way the
// badge can be switched off without disabling the controller.
void BuildBuffBadge(engine::GameObject& canvas, PvP::PvPCharacterStateMachine& character,
                    const HealthPanelData& layout) {
    auto& holder = Child(canvas, "CollectedBuffs", layout.BuffBadgeOffset / layout.Scale, 0);
    auto& badge = holder.AddComponent<Hud::CollectedBuffUIController>();
    auto& shown = engine::GameObject::Create("Badge", &holder);
    badge.baseObj = &shown;
    badge.countText = &Widget<engine::TextLabel>(shown, "Count");
    character.CollectedBuffUIController = &badge;
}

}  // namespace

// Expects both controllers to exist already, as it only fills in their fields. height is in root's
// local units and is not divided by the scale, because the canvas itself hangs under the unscaled
// root.
void BuildHealthPanel(engine::GameObject& root, PvP::PvPCharacterStateMachine& character,
                      PvP::PvPCharacterHealthController& health, float height,
                      const HealthPanelData& layout) {
    auto& canvas = Child(root, "CharacterCanvas", 0, height);
    // One value scales all three axes, and everything built below inherits it.
    canvas.transform().SetLocalScale(engine::Vector3(layout.Scale));
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.AddComponent<PvP::UI::PvpRotationFixer>();
    BuildBars(canvas, health, layout);
    BuildRageBar(canvas, character, layout);
    BuildBuffBadge(canvas, character, layout);
}

}  // namespace Glimmets::Content
