#pragma once

#include "foundation/events/Event.h"

namespace Glimmets {

// Fired with true when the movement stick takes a press and when that press is released; every
// scene that holds a movement stick registers both.
class MoveStartEvent : public Event<bool, MoveStartEvent> {};
class MoveEndEvent : public Event<bool, MoveEndEvent> {};

}  // namespace Glimmets
