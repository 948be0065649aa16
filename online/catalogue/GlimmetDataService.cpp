/*
 * Answers look-ups by scanning the lists from the front. Battle templates and lobby models share
 * one search helper, while game modes have their own loop.
 */
#include "online/catalogue/GlimmetDataService.h"

namespace Glimmets::PvP::Data {
namespace {

// The result is a copy of the whole template, persistent data included, so it stays valid when the
// list changes later.
std::optional<GlimmetTemplate> FindByAssetCode(const std::vector<GlimmetTemplate>& templates,
                                               const std::string& assetCode) {
    for (const GlimmetTemplate& glimmet : templates) {
        if (glimmet.PersistentData.AssetCode == assetCode)
            return glimmet;
    }
    return std::nullopt;
}

}  // namespace

int GlimmetDataService::GetGlimmetCount() const {
    return static_cast<int>(AllGlimmets.GlimmetControllers.size());
}

std::optional<GlimmetTemplate> GlimmetDataService::GetGlimmetWithAssetCode(
    const std::string& assetCode) const {
    return FindByAssetCode(AllGlimmets.GlimmetControllers, assetCode);
}

std::optional<PvPGlimmetPersistentData> GlimmetDataService::GetPersistentDataWithAssetCode(
    const std::string& assetCode) const {
    // This goes through the battle list, so a creature present only in the lobby lists is not
    // found.
    if (auto glimmet = GetGlimmetWithAssetCode(assetCode))
        return glimmet->PersistentData;
    return std::nullopt;
}

std::optional<GlimmetTemplate> GlimmetDataService::GetBaseSceneGlimmetWithAssetCode(
    const std::string& assetCode) const {
    // The list is picked at each call, so the same code can give another model key once the remote
    // start level changes.
    return FindByAssetCode(AllGlimmets.GetBaseSceneGlimmets(), assetCode);
}

std::optional<Glimmets::GameModeData> GlimmetDataService::GetGameModeData(
    GameModeType modeType) const {
    for (const Glimmets::GameModeData& mode : GameModeData) {
        if (mode.GameMode.GameModeType == modeType)
            return mode;
    }
    return std::nullopt;
}

std::optional<Glimmets::GameModeData> GlimmetDataService::GetGameModeData(int modeType) const {
    // The cast does not check the code; one that no listed mode carries ends as none.
    return GetGameModeData(static_cast<GameModeType>(modeType));
}

}  // namespace Glimmets::PvP::Data
