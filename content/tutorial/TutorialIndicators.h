#pragma once

#include <vector>

#include "content/skills/SkillKitData.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {
class BaseTelemetry;
}

namespace Glimmets::Content {

using TutorialIndicatorList = std::vector<PvP::BaseTelemetry*>;

// A tutorial skill's aim indicators on children of its form: the tutorial's own kinds
// ("TutorialStraightTelemetry", "TutorialReflectTelemetry") and the battle's. Unknown kinds are
// logged and left out.
TutorialIndicatorList AddTutorialIndicators(engine::GameObject& form,
                                            const std::vector<TelemetryData>& data);

// The first indicator of the list that is a T, into field (left empty without one).
template <class T>
void AssignIndicator(engine::Ref<T>& field, const TutorialIndicatorList& indicators) {
    for (auto* indicator : indicators)
        if (auto* match = dynamic_cast<T*>(indicator)) {
            field = match;
            return;
        }
}

}  // namespace Glimmets::Content
