#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/services/Service.h"
#include "online/catalogue/GameModeData.h"
#include "online/catalogue/PvPAllGlimmets.h"

namespace Glimmets::PvP::Data {

// The look-up over the editor's creature and game-mode data: by asset code (exact, case-sensitive)
// and by game-mode code, first match in list order; none when nothing matches. It never reports
// ready, so no service may depend on it.
class GlimmetDataService : public ServiceT<GlimmetDataService> {
public:
    PvPAllGlimmets AllGlimmets;
    std::vector<Glimmets::GameModeData> GameModeData;

    int GetGlimmetCount() const;
    std::optional<GlimmetTemplate> GetGlimmetWithAssetCode(const std::string& assetCode) const;
    std::optional<PvPGlimmetPersistentData> GetPersistentDataWithAssetCode(
        const std::string& assetCode) const;
    std::optional<GlimmetTemplate> GetBaseSceneGlimmetWithAssetCode(
        const std::string& assetCode) const;
    std::optional<Glimmets::GameModeData> GetGameModeData(GameModeType modeType) const;
    std::optional<Glimmets::GameModeData> GetGameModeData(int modeType) const;
};

}  // namespace Glimmets::PvP::Data
