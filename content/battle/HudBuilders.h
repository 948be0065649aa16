#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "content/battle/BattleHudData.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "hud/EvolutionButton.h"
#include "hud/joysticks/TargetingJoystick.h"

// Small builders of HUD widgets from their editor values (reference pixels), shared by the
// battle HUD and the mode HUD prefabs.
namespace Glimmets::Content::HudBuilders {

// [x, y] as a vector; zero for anything shorter.
engine::Vector2 Vec(const std::vector<float>& xy);
// "#RRGGBB" or "#RRGGBBAA", else the fallback.
engine::Color Colour(const std::string& html, const engine::Color& otherwise);
// A child at the rect's position with its size.
engine::GameObject& Place(engine::GameObject& parent, const char* name, const HudRectData& data);
// A child covering its parent.
engine::GameObject& Stretched(engine::GameObject& parent, const char* name);
// An image that shows but takes no touches.
engine::Image& Picture(engine::GameObject& parent, const char* name, engine::Vector2 size);
engine::TextLabel& Label(engine::GameObject& parent, const char* name, engine::Vector2 size);
// A child playing the clip (registered with its length) when told to, not on awake.
engine::AudioSource& Sound(engine::GameObject& parent, const char* clip, float seconds);

// The evolve button in its place: picture, charge overlay and countdown text.
Hud::EvolutionButton& BuildEvolveButtonWidget(engine::GameObject& parent,
                                              const BattleHudData& data);

// A stick: its touch area (a clear image), the ring and the knob, with its input settings.
template <class Stick>
Stick& BuildStick(engine::GameObject& parent, const char* name, const HudStickData& data) {
    engine::GameObject& area = Place(parent, name, data.Area);
    area.AddComponent<engine::Image>().SetColor(engine::Color::clear);
    const float ring = 2 * data.RingRadius;
    engine::Image& background = Picture(area, "Background", {ring, ring});
    engine::Image& handle =
        Picture(background.gameObject(), "Handle", {data.KnobSize, data.KnobSize});
    handle.SetColor(Colour(data.HandleColor, engine::Color::white));
    auto& stick = area.AddComponent<Stick>();
    stick.Stick.handleRange = data.HandleRange;
    stick.Stick.deadZone = data.DeadZone;
    stick.Stick.axisOptions = static_cast<AxisOptions>(data.AxisOptions);
    stick.Stick.snapX = data.SnapX;
    stick.Stick.snapY = data.SnapY;
    stick.Stick.background = &background.rectTransform();
    stick.Stick.handle = &handle.rectTransform();
    if constexpr (std::is_base_of_v<Hud::TargetingJoystick, Stick>) {
        stick._handleImage = &handle;
        stick._pressedColor = Colour(data.PressedColor, engine::Color::white);
        const engine::Vector2 iconSize = Vec(data.Area.Size);
        stick.SkillImage = &Picture(area, "SkillImage", iconSize);
        if constexpr (requires { stick.CooldownImage; }) {
            engine::Image& cooldown = Picture(area, "CooldownImage", iconSize);
            cooldown.SetColor({0, 0, 0, 0.6f});
            stick.CooldownImage = &cooldown;
        }
    }
    return stick;
}

}  // namespace Glimmets::Content::HudBuilders
