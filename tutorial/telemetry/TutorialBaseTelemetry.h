#pragma once

#include "engine/Ref.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets::PvP::Tutorial {

class TutorialControllerService;

// A tutorial skill's aim indicator: the battle's indicator, with the stick relative to the
// tutorial scene's main camera. Hidden until the stick leaves zero, redrawn every frame while
// shown. Main thread only.
class TutorialBaseTelemetry : public PvP::BaseTelemetry {
public:
    engine::Ref<Tutorial::TutorialControllerService> TutorialControllerService;

    using BaseTelemetry::Init;
    // No map size: (0, 0, 0).
    void Init(engine::LayerMask skillBreakerLayerMask, bool isSkillRangeChangeable);

protected:
    void FindServices() override;
    const engine::Transform* MainCamera() const override;
};

}  // namespace Glimmets::PvP::Tutorial
