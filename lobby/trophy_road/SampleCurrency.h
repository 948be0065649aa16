#pragma once

#include "lobby/trophy_road/TrophyRoadItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A sample-currency trophy: claimed on the road itself, without the claim panel.
class SampleCurrency : public TrophyRoadItem {
protected:
    // Its display model is the currency model of its code, which the road shows as its labels.
    void CreateModel() override {}
};

}  // namespace Glimmets::PvPBase::TrophyRoad
