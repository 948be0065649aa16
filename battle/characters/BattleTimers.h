#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

// The timers of the battle characters, each bound to the object it concerns so that it dies
// with it (and never runs after). Game time.
namespace BattleTimers {

// Calls fn once, seconds from now.
engine::Tween After(engine::Object& owner, float seconds, std::function<void()> fn);
// Calls fn every period seconds, count times (the first one period from now); a count of -1
// repeats until killed.
engine::Tween Every(engine::Object& owner, float period, int count, std::function<void()> fn);

}  // namespace BattleTimers
}  // namespace Glimmets::PvP
