#pragma once

#include "lobby/trophy_road/GlimmetTrophyItem.h"
#include "lobby/trophy_road/TrophyCode.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A creature level-up trophy: its code is "<creature id>-<target level>".
class GlimmetLevelUp : public GlimmetTrophyItem {
protected:
    void CreateModel() override {
        _targetLevel = CodeNumber(SplitLevelUpCode(TrophyItemData().code).level);
        GlimmetTrophyItem::CreateModel();
    }
    std::optional<int> GlimmetId() const override {
        return SplitLevelUpCode(TrophyItemData().code).glimmetId;
    }
    // "<asset code> LEVEL <level>"; the asset code alone when the level is no number.
    std::string PanelName(const std::string& assetCode) const override {
        return _targetLevel ? assetCode + " LEVEL " + std::to_string(*_targetLevel) : assetCode;
    }

private:
    std::optional<int> _targetLevel;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
