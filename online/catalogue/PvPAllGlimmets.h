#pragma once

#include <string>
#include <vector>

#include "online/catalogue/PvPGlimmetPersistentData.h"
#include "online/protocol/Json.h"

namespace Glimmets {

// A creature template: the key of its prefab and the creature data it carries.
struct GlimmetTemplate {
    std::string TemplateKey;
    PvPGlimmetPersistentData PersistentData;
};

// One creature as the content lists it: its data and the keys of its battle template and of its
// two lobby models (normal and second evolution form).
struct GlimmetContent {
    std::string BattleTemplate;
    std::string BaseSceneTemplate;
    std::string BaseSceneLevel2Template;
    PvPGlimmetPersistentData PersistentData;

    static constexpr auto Fields() {
        using G = GlimmetContent;
        return std::make_tuple(Json::F("BattleTemplate", &G::BattleTemplate),
                               Json::F("BaseSceneTemplate", &G::BaseSceneTemplate),
                               Json::F("BaseSceneLevel2Template", &G::BaseSceneLevel2Template),
                               Json::F("PersistentData", &G::PersistentData));
    }
};

// The creature template lists, in content order.
struct PvPAllGlimmets {
    std::vector<GlimmetTemplate> GlimmetControllers;
    std::vector<GlimmetTemplate> BaseSceneGlimmets;
    std::vector<GlimmetTemplate> BaseSceneLevel2Glimmets;

    static PvPAllGlimmets FromContent(const std::vector<GlimmetContent>& content);

    // The lobby models: the second-form ones while the remote "all_glimmet_start_level_index"
    // is 2, the normal ones otherwise. Read at each call.
    const std::vector<GlimmetTemplate>& GetBaseSceneGlimmets() const;
};

}  // namespace Glimmets
