/*
 * Checks a panel service that shows and hides a game object, and a loader that starts scene loads
 * from catalogue keys. The panel test compares how often opening was asked for with how often the
 * panel really became active. The loader test records scene names as they are reported loaded, and
 * holds back activation to see which of two waiting scenes goes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetCatalogue.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/UIPanelService.h"
#include "foundation/startup/AssetLoaderService.h"

namespace Glimmets {
namespace {

using engine::LogLevel;

// Counts every request to open, including those that find the panel already open, and then lets
// the base class do the work.
class MenuPanelService : public UIPanelService<MenuPanelService> {
public:
    int opened = 0;
    void OpenPanel() override {
        ++opened;
        UIPanelService::OpenPanel();
    }
};

// Counts how often its object becomes active.
class EnableCounter : public engine::Behaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST(UIPanelServiceTest, OpensAndClosesItsPanelOnlyWhenThatChangesIt) {
    engine::testing::TestWorld world;
    world.Create("locator").AddComponent<ServiceLocator>();
    engine::GameObject& panel = world.Create("panel");
    auto& counter = panel.AddComponent<EnableCounter>();
    auto& service = world.Create("service").AddComponent<MenuPanelService>();
    // Nothing here registers the service by hand; creating it in a world that has a locator is
    // enough for Get to find it.
    EXPECT_EQ(ServiceLocator::Instance()->Get<MenuPanelService>(), &service);

    service.ClosePanel();
    EXPECT_TRUE(panel.activeSelf());  // no panel yet: nothing changes
    service.panel = panel;
    service.ClosePanel();
    service.ClosePanel();
    EXPECT_FALSE(panel.activeSelf());
    service.OpenPanel();
    service.OpenPanel();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(service.opened, 2);
    // The second OpenPanel() met an active panel, so it raised opened but caused no further
    // OnEnable.
    EXPECT_EQ(counter.enables, 2);  // once at creation, once on reopening

    engine::DestroyImmediate(&panel);
    service.OpenPanel();  // a destroyed panel is no panel
    service.ClosePanel();
}

TEST(AssetLoaderServiceTest, LoadSceneHoldsTheCatalogueSceneAndGoesFirst) {
    engine::testing::TestWorld world;
    std::vector<std::string> loaded;
    auto& scenes = world.engine().scenes();
    scenes.Register("Arena", 3, nullptr);
    scenes.Register("Lobby", 4, nullptr);
    scenes.sceneLoaded.Add([&](engine::Scene& scene) { loaded.push_back(scene.name()); });
    auto& catalogue = world.engine().Module<engine::AssetCatalogue>();
    catalogue.RegisterScene("ArenaScene", "Arena");
    catalogue.RegisterData("NotAScene", nlohmann::json::object());
    auto& loader = world.Create("loader").AddComponent<AssetLoaderService>();

    // Lobby is requested first and held back, so only priority can put Arena ahead of it later.
    auto lobby = scenes.LoadSceneAsync("Lobby");
    lobby->allowSceneActivation = false;
    auto arena = loader.LoadScene("ArenaScene");
    EXPECT_EQ(arena->priority, AssetLoaderService::kSceneLoadPriority);
    world.Step(2.0);
    // The loader hands the scene back with activation held. Progress therefore stops at 0.9
    // however long the world runs, until allowSceneActivation is set.
    EXPECT_FLOAT_EQ(arena->progress(), 0.9f);
    EXPECT_TRUE(loaded.empty());

    lobby->allowSceneActivation = true;
    arena->allowSceneActivation = true;
    world.Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Arena", "Lobby"}));

    // An unknown key and a key that names data rather than a scene both yield an operation that is
    // already done and failed, not null, and each logs one error.
    for (const char* key : {"Missing", "NotAScene"}) {
        auto failed = loader.LoadScene(key);
        EXPECT_TRUE(failed->isDone() && failed->failed()) << key;
    }
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace Glimmets
