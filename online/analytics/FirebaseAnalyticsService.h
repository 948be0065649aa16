#pragma once

#include <cstddef>

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/analytics/AnalyticsEvent.h"
#include "platform/firebase/FirebaseAnalytics.h"

namespace Glimmets {

// Forwards every analytics event to Firebase Analytics within its limits: at most 25 entries,
// and text values of at most 100 characters. The limits trim the shared event in place.
class FirebaseAnalyticsService : public ServiceT<FirebaseAnalyticsService> {
public:
    static constexpr std::size_t FirebaseEventParametersLimit = 25;
    static constexpr std::size_t FirebaseTextLengthLimit = 100;

    FirebaseAnalyticsService();

    void Init() override;
    void Begin() override;
    void Dispose() override;

    const platform::FirebaseAnalytics& analytics() const { return analytics_; }

private:
    void OnAnalyticsEvent(AnalyticsData& data);

    engine::Ref<AnalyticsEvent> analyticsEvent_;
    platform::FirebaseAnalytics analytics_;
};

}  // namespace Glimmets
