#pragma once

namespace Glimmets::Content {

// Names the game's collision layers (engine::LayerMask). Runs at start, before anything looks a
// layer up by name; running it again changes nothing. False (logged) when a name is refused.
bool RegisterLayers();

}  // namespace Glimmets::Content
