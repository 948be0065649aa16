/*
 * Splits the content into three parallel template lists and picks the lobby list by a remote
 * value.
 */
#include "online/catalogue/PvPAllGlimmets.h"

#include "online/config/RemoteConfig.h"

namespace Glimmets {

PvPAllGlimmets PvPAllGlimmets::FromContent(const std::vector<GlimmetContent>& content) {
    PvPAllGlimmets all;
    // Each creature adds one entry to every list, so an index means the same creature in all
    // three.
    for (const GlimmetContent& glimmet : content) {
        all.GlimmetControllers.push_back({glimmet.BattleTemplate, glimmet.PersistentData});
        all.BaseSceneGlimmets.push_back({glimmet.BaseSceneTemplate, glimmet.PersistentData});
        all.BaseSceneLevel2Glimmets.push_back(
            {glimmet.BaseSceneLevel2Template, glimmet.PersistentData});
    }
    return all;
}

const std::vector<GlimmetTemplate>& PvPAllGlimmets::GetBaseSceneGlimmets() const {
    RemoteConfig& remote = RemoteConfig::GetInstance();
    // A value of 2 gives the second-form list; 0, 1 or 3 gives the normal one.
    return remote.GetRemoteIntValue(remote.GlimmetStartLevel) == 2 ? BaseSceneLevel2Glimmets
                                                                   : BaseSceneGlimmets;
}

}  // namespace Glimmets
