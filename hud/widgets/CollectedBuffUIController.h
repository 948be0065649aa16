#pragma once

#include "battle/interfaces/CollectedBuffUIController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Hud {

// The badge over a character counting its collected pick-ups; hidden while the count is 0.
class CollectedBuffUIController : public Glimmets::CollectedBuffUIController {
public:
    engine::Ref<engine::GameObject> baseObj;  // the badge
    engine::Ref<engine::TextLabel> countText;

    void IncreaseCount() override;
    void UpdateUI();
    // First frame: the count starts at 0.
    void Start() override;
};

}  // namespace Glimmets::Hud
