#pragma once

#include "lobby/scene/BaseMainCanvas.h"

namespace Glimmets {

// A canvas over the lobby that the scene authoring shows; no code opens or closes it.
class OverrideCanvas : public BaseMainCanvas {};

}  // namespace Glimmets
