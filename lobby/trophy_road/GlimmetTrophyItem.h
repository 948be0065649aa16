#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "lobby/trophy_road/PanelTrophyItem.h"

namespace Glimmets {
class BaseSceneGlimmet;
class UserDataService;
}  // namespace Glimmets

namespace Glimmets::PvPBase::TrophyRoad {

// A trophy that shows a creature: the lobby model of the catalogue creature its code names,
// turned and scaled for the road, locked or owned as the trophy is; the claim panel shows the
// same model with the creature's asset code and description. Without a catalogue creature or a
// lobby model for it the trophy has no model.
class GlimmetTrophyItem : public PanelTrophyItem {
public:
    engine::Vector3 BaseSceneGlimmetScale{0.8f, 0.8f, 0.8f};
    engine::Vector3 BaseSceneGlimmetLocalEulerAngles{0.0f, -165.0f, 0.0f};

    void SetAsLocked() override;
    void SetAsUnlocked() override;

protected:
    void CreateModel() override;
    TrophyUnlockPanelItem PanelItem() const override;
    bool Reverse() const override { return false; }

    // The catalogue id of the creature the trophy's code names.
    virtual std::optional<int> GlimmetId() const = 0;
    // The panel's title for the creature's asset code.
    virtual std::string PanelName(const std::string& assetCode) const = 0;

    engine::Ref<BaseSceneGlimmet> _baseSceneGlimmet;
    engine::Ref<UserDataService> _userDataService;
    std::string _assetCode;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
