#pragma once

#include <vector>

namespace Glimmets::PvP::UI {

// Splits amount into the values one reward-flow icon each carries: amount / perParticle values
// of perParticle (truncating toward zero), then the remainder, which is 0 when perParticle
// divides amount. A per-particle count below 1, or a negative amount, gives the single value.
std::vector<int> FlowValues(int amount, int perParticle);

}  // namespace Glimmets::PvP::UI
