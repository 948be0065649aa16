#pragma once

#include <string>
#include <vector>

#include "content/battle/BattleHudData.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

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

}  // namespace Glimmets::Content::HudBuilders
