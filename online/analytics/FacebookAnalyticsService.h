#pragma once

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/analytics/AnalyticsEvent.h"

namespace Glimmets {

// Forwards every analytics event as a Facebook app event, and the tutorial's start and end also
// as the standard events "CompletedRegistration" and "CompletedTutorial".
class FacebookAnalyticsService : public ServiceT<FacebookAnalyticsService> {
public:
    void Init() override;
    void Begin() override;
    void Dispose() override;

private:
    void OnAnalyticsEvent(AnalyticsData& data);

    engine::Ref<AnalyticsEvent> analyticsEvent_;
};

}  // namespace Glimmets
