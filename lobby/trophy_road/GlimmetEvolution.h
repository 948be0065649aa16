#pragma once

#include "lobby/trophy_road/PanelTrophyItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A creature-evolution trophy: the evolution's model and the trophy's own texts.
class GlimmetEvolution : public PanelTrophyItem {
protected:
    void CreateModel() override {
        if (_allItems)
            PlaceModel(_allItems->GetGlimmetEvolutionModel(TrophyItemData().code));
    }
    TrophyUnlockPanelItem PanelItem() const override {
        return ModelPanelItem(
            _allItems ? _allItems->GetGlimmetEvolutionModel(TrophyItemData().code) : nullptr,
            TrophyItemData().description);
    }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
