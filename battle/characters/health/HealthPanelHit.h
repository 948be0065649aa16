#pragma once

#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Object;
class TextLabel;
}  // namespace engine

namespace Glimmets::PvP {

// The hit flash of a health panel (a character's or a breakable's): the text turns red, then
// swells and turns white again; the glow shows and fades; the bar swells and settles. Any part
// may be null. The returned sequence is owned by owner; kill the previous one first.
engine::Sequence PlayHealthPanelHit(engine::Object& owner, engine::Image* healthBar,
                                    engine::TextLabel* healthText, engine::Image* hitGlow);

}  // namespace Glimmets::PvP
