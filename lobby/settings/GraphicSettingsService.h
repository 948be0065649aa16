#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmets {

// The graphics quality setting ("graphicSettings": "low", "mid" or "high") and its buttons.
class GraphicSettingsService : public engine::Behaviour {
public:
    engine::Ref<engine::Button> high;
    engine::Ref<engine::Button> mid;
    engine::Ref<engine::Button> low;

    // Clicks the button of the stored setting ("mid" when none is stored).
    void Start() override;
    // 0, 1 and 2 store "low", "mid" and "high"; the store is saved and the level applied.
    void ChooseSetting(int graphicSettingId);
    // Sets the quality level of the stored setting; anything else leaves the level as it is.
    void ApplySettings();
};

}  // namespace Glimmets
