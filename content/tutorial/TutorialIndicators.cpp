/*
 * Turns a skill's telemetry entries into indicator components on new children of a form. The two
 * tutorial kinds are made and filled here, and every other kind is passed on to AddIndicator from
 * the skill kit.
 */
#include "content/tutorial/TutorialIndicators.h"

#include "content/skills/SkillKitBuilder.h"
#include "tutorial/telemetry/TutorialReflectTelemetry.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::Content {
namespace {

using namespace PvP::Tutorial;

PvP::BaseTelemetry* AddTutorialIndicator(engine::GameObject& form, const TelemetryData& data) {
    PvP::BaseTelemetry* indicator = nullptr;
    if (data.Kind == "TutorialStraightTelemetry") {
        auto& straight =
            AddLine<TutorialStraightTelemetry>(engine::GameObject::Create(data.Kind, &form));
        straight._offset = data._offset;
        straight._isHaveAngle = data._isHaveAngle;
        indicator = &straight;
    } else if (data.Kind == "TutorialReflectTelemetry") {
        auto& reflect =
            AddLine<TutorialReflectTelemetry>(engine::GameObject::Create(data.Kind, &form));
        reflect._reflections = data._reflections;
        reflect._reflectOffset = data._reflectOffset;
        indicator = &reflect;
    } else {
        // Returns at once, so the distance and height below are set here only for the two tutorial
        // kinds, and a null result is never dereferenced.
        return AddIndicator(form, data);
    }
    indicator->DistanceFromPlayer = data.DistanceFromPlayer;
    indicator->TelemetryHeight = data.TelemetryHeight;
    return indicator;
}

}  // namespace

// The list keeps the order of the data, which matters because AssignIndicator takes the first
// entry of a matching type.
TutorialIndicatorList AddTutorialIndicators(engine::GameObject& form,
                                            const std::vector<TelemetryData>& data) {
    TutorialIndicatorList indicators;
    for (const auto& entry : data)
        if (auto* indicator = AddTutorialIndicator(form, entry))
            indicators.push_back(indicator);
    return indicators;
}

}  // namespace Glimmets::Content
