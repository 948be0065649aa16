#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {

// A component without behaviour that battle canvases may carry.
class RosterCanvasController : public engine::Behaviour {};

}  // namespace Glimmets
