#pragma once

#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Glimmets::BattleEnd {

// Every scale of the end screens takes this long.
inline constexpr float kScaleSeconds = 0.3f;

// Scales a part of the end screens to a uniform `to` over kScaleSeconds; the tween belongs to the
// part.
engine::Tween ScaleIn(engine::Transform& part, engine::Ease ease = engine::kDefaultEase,
                      float to = 1.0f);

}  // namespace Glimmets::BattleEnd
