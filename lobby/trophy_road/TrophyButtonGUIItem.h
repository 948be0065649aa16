#pragma once

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets {
class TrophyRoadService;
class UserDataService;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::PvPBase::TrophyRoad {

// The trophy the progress button points at, with the fame span it fills.
struct TrophyButtonGUIItem {
    int Index = 0;
    Glimmets::TrophyItemData TrophyItemData;
    int BaseThreshold = 0;
    int NextThreshold = 0;

    TrophyButtonGUIItem(int index, int baseThreshold, int nextThreshold,
                        Glimmets::TrophyItemData trophyItemData)
        : Index(index),
          TrophyItemData(std::move(trophyItemData)),
          BaseThreshold(baseThreshold),
          NextThreshold(nextThreshold) {}

    // Shows the trophy's picture: a creature's profile picture for an unlock or a level-up (with
    // the target level), else the trophy's display model. A code or model that names nothing
    // leaves the images as they are.
    void SetImage(const PvP::Data::GlimmetDataService* glimmetDataService,
                  const UserDataService* userDataService,
                  const TrophyRoadService* trophyRoadService, engine::Image* primaryImage,
                  engine::Image* secondaryImage, engine::TextLabel* text) const;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
