#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP::Test {

// A placeholder behaviour: its first-frame and per-frame handlers do nothing.
class SerialOpener : public engine::Behaviour {};

}  // namespace Glimmets::PvP::Test
