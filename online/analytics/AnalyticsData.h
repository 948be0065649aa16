#pragma once

#include <string>
#include <utility>
#include <vector>

#include "online/analytics/AnalyticsLog.h"
#include "platform/EventRecorder.h"

namespace Glimmets {

// One named value of an analytics event.
struct AnalyticsDataEntry {
    std::string Key;
    AnalyticsValue Value;

    // The value's text form: texts as they are, numbers in decimal (floats in their shortest
    // exact form, decimals with every digit of their scale), booleans as "True" or "False",
    // enumerations by name, none as empty text.
    std::string GetStringValue() const;
    // The entry as the analytics services take it: integers as integers, floating-point values
    // and decimals as doubles, everything else (enumerations by name) as its text form.
    platform::EventParameter ToEventParameter() const;
};

// One logged event as every analytics sink receives it: its entries in order.
struct AnalyticsData {
    AnalyticsData() = default;
    explicit AnalyticsData(const AnalyticsLog& log);

    void Add(std::string key, AnalyticsValue value);
    void Add(std::pair<std::string, AnalyticsValue> pair);
    // The text of the first "event_name" entry, or "unknown".
    std::string GetEventName() const;

    std::vector<AnalyticsDataEntry> Entries;
};

}  // namespace Glimmets
