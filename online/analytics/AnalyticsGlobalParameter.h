#pragma once

#include <functional>
#include <utility>

#include "online/analytics/AnalyticsLog.h"

namespace Glimmets {

// A parameter added to every analytics event, with a fixed value.
class AnalyticsGlobalParameter {
public:
    explicit AnalyticsGlobalParameter(AnalyticsValue value) : value_(std::move(value)) {}
    virtual ~AnalyticsGlobalParameter() = default;

    virtual AnalyticsValue Value() const { return value_; }

private:
    AnalyticsValue value_;
};

// A global parameter whose value is read anew for every event.
class AnalyticsSmartGlobalParameter : public AnalyticsGlobalParameter {
public:
    using Getter = std::function<AnalyticsValue()>;

    explicit AnalyticsSmartGlobalParameter(Getter getter)
        : AnalyticsGlobalParameter({}), getter_(std::move(getter)) {}

    AnalyticsValue Value() const override { return getter_ ? getter_() : AnalyticsValue{}; }

private:
    Getter getter_;
};

}  // namespace Glimmets
