/*
 * Puts one randomly picked hint into the label, or leaves the label untouched when there are no
 * hints.
 */
#include "foundation/loading/RandomHintManager.h"

#include "engine/Random.h"

namespace Glimmets {

void RandomHintManager::SetText() {
    if (hints.empty() || !hintText)
        return;
    hintText->SetText(hints[engine::Random::Range(0, static_cast<int>(hints.size()))]);
}

}  // namespace Glimmets
