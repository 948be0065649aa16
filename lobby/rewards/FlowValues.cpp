/*
 * Cuts an amount into per-icon shares that add up to it.
 */
#include "lobby/rewards/FlowValues.h"

namespace Glimmets::PvP::UI {

std::vector<int> FlowValues(int amount, int perParticle) {
    if (perParticle < 1 || amount < 0)
        return {amount};
    // 25 at 10 gives 10, 10, 5.
    const int whole = amount / perParticle;
    std::vector<int> values(static_cast<std::size_t>(whole), perParticle);
    values.push_back(amount - whole * perParticle);
    return values;
}

}  // namespace Glimmets::PvP::UI
