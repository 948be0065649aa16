#include "online/analytics/AnalyticsService.h"

namespace Glimmets {

void AnalyticsService::LogEvent(AnalyticsLog) {}

}  // namespace Glimmets
