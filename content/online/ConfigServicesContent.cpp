/*
 * Sets up the configuration, analytics and catalogue services of the initializing scene from three
 * JSON data assets. AddOnlineConfigServices registers the files first, since the later reads go by
 * the same keys, then opens a build scope and adds the services one after another, setting fields
 * as it goes. An asset that can't be read is passed over without an error here, and the field it
 * would have filled keeps its default.
 */
#include "content/online/ConfigServicesContent.h"

#include <memory>
#include <utility>
#include <vector>

#include "content/scenes/PlaceComponent.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "online/analytics/AnalyticsEvent.h"
#include "online/analytics/AnalyticsService.h"
#include "online/analytics/FacebookAnalyticsService.h"
#include "online/analytics/FirebaseAnalyticsService.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/config/FirebaseInitializer.h"

namespace Glimmets::Content {
namespace {

constexpr const char* kGameplayConfiguration = "GameplayConfiguration";
constexpr const char* kAllGlimmets = "PvPAllGlimmets";
constexpr const char* kGameModeData = "GameModeData";

void RegisterDataAssets() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile(kGameplayConfiguration, "data/GameplayConfiguration.json");
    catalogue.RegisterDataFile(kAllGlimmets, "data/PvPAllGlimmets.json");
    catalogue.RegisterDataFile(kGameModeData, "data/GameModeData.json");
}

// The two assets are read independently, so one that fails doesn't keep the other from being
// filled in. The glimmets go through a conversion, while the modes are moved in as read.
void FillCatalogue(PvP::Data::GlimmetDataService& catalogue) {
    if (auto glimmets = ReadDataAsset<std::vector<GlimmetContent>>(kAllGlimmets))
        catalogue.AllGlimmets = PvPAllGlimmets::FromContent(*glimmets);
    if (auto modes = ReadDataAsset<std::vector<GameModeData>>(kGameModeData))
        catalogue.GameModeData = std::move(*modes);
}

}  // namespace

void AddOnlineConfigServices(engine::Scene& initializingScene) {
    RegisterDataAssets();
    // The fields are set before the services wake, as the editor would have them.
    engine::BuildScope build;
    auto& firebase = PlaceComponent<FirebaseInitializer>(initializingScene, "FirebaseInitializer");
    // The configuration is moved into a shared pointer to const, so its holders share one copy and
    // can't change it through that pointer.
    if (auto configuration = ReadDataAsset<GameplayConfiguration>(kGameplayConfiguration))
        firebase.GameplayConfiguration =
            std::make_shared<const GameplayConfiguration>(std::move(*configuration));
    PlaceComponent<AnalyticsEvent>(initializingScene, "AnalyticsEvent");
    PlaceComponent<AnalyticsService>(initializingScene, "AnalyticsService");
    // The Firebase sink subscribes first, so the app-event sink sees events within its limits.
    PlaceComponent<FirebaseAnalyticsService>(initializingScene, "FirebaseAnalyticsService");
    PlaceComponent<FacebookAnalyticsService>(initializingScene, "FacebookAnalyticsService");
    FillCatalogue(
        PlaceComponent<PvP::Data::GlimmetDataService>(initializingScene, "GlimmetDataService"));
}

}  // namespace Glimmets::Content
