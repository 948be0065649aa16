#pragma once

#include "engine/Component.h"

namespace engine {

// Where the scene is heard from; hears while enabled and active.
class AudioListener : public Component {};

}  // namespace engine
