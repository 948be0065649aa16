#pragma once

#include "foundation/services/Service.h"
#include "online/analytics/AnalyticsLog.h"

namespace Glimmets {

// The one front of every analytics event.
class AnalyticsService : public ServiceT<AnalyticsService> {
public:
    void LogEvent(AnalyticsLog log);
};

}  // namespace Glimmets
