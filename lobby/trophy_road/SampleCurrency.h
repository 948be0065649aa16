#pragma once

#include "lobby/trophy_road/TrophyRoadItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A sample-currency trophy: the currency model of its code, claimed on the road itself,
// without the claim panel.
class SampleCurrency : public TrophyRoadItem {
protected:
    void CreateModel() override {
        if (_allItems)
            PlaceModel(_allItems->GetCurrencyModel(TrophyItemData().code));
    }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
