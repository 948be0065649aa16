#pragma once

#include "foundation/events/Event.h"
#include "online/analytics/AnalyticsData.h"

namespace Glimmets {

// Carries each logged event to the analytics sinks; they share one AnalyticsData, so a sink that
// trims it changes what the later ones see.
class AnalyticsEvent : public Event<AnalyticsData&, AnalyticsEvent> {};

}  // namespace Glimmets
