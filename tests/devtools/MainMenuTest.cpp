/*
 * Checks how the main menu reacts to scene changes, keeps its page history, delays a profile
 * button and asks for the battle scene. The fixture builds the panel services, resolves the
 * locator and then loads three scenes, so the services are in place before a test changes the
 * active scene. Most results are read from the active flags of the panels, while the battle
 * shortcut is observed through a subscription to the load event.
 */
#include <gtest/gtest.h>

#include "devtools/menu/MainMenuControllerService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {
namespace {

// The panel is an object of its own and not the service's object, so hiding a panel leaves the
// service's object active.
template <class T>
T& PanelService(engine::testing::TestWorld& world, const char* name) {
    auto& object = world.Create(name);
    auto& service = object.AddComponent<T>();
    service.panel = &world.Create(std::string(name) + "Panel");
    return service;
}

// The older menu's services on a started locator, with "Player_Base" and another scene loaded.
class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() {
        auto& locator = world.Create("locator").AddComponent<ServiceLocator>();
        {
            // Services, panels and the two extra references are all set inside this scope, before
            // the locator resolves; a new service belongs in here too.
            engine::BuildScope build;
            profile = &PanelService<UserProfilePanelManager>(world, "Profile");
            bottom = &PanelService<MainMenuBotPanelManager>(world, "Bottom");
            PanelService<MainMenuLeftPanelManager>(world, "Left");
            PanelService<MainMenuRightPanelManager>(world, "Right");
            PanelService<MainMenuTopPanelManager>(world, "Top");
            PanelService<ProfilePicturePanelManager>(world, "Picture");
            world.Create("Events").AddComponent<LoadSceneEvent>();
            menu = &PanelService<MainMenuControllerService>(world, "Menu");
            menu->baseObj = &world.Create("Base");
            profile->buttonToOpen2 = &world.Create("SecondButton");
        }
        locator.Resolve();
        for (const char* name : {"Player_Base", "Other", "InitializingScene"})
            world.engine().scenes().Register(name, 0, nullptr);
        for (const char* name : {"Player_Base", "Other", "InitializingScene"})
            world.engine().scenes().LoadScene(name);
        // The frames let the loads finish, which Activate depends on when it looks a scene up by
        // name.
        world.Frames(3);
    }
    // The name must be that of a loaded scene, since the result of the lookup is dereferenced
    // directly.
    void Activate(const char* name) {
        world.engine().scenes().SetActiveScene(*world.engine().scenes().GetSceneByName(name));
    }
    bool MenuShown() const { return menu->panel->activeSelf(); }

    engine::testing::TestWorld world;
    MainMenuControllerService* menu = nullptr;
    UserProfilePanelManager* profile = nullptr;
    MainMenuBotPanelManager* bottom = nullptr;
};

TEST_F(MainMenuTest, TheMenuFollowsTheActiveSceneButIgnoresTheStartUpScene) {
    Activate("Player_Base");
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(bottom->panel->activeSelf());
    EXPECT_FALSE(profile->panel->activeSelf());
    EXPECT_FALSE(menu->baseObj->activeSelf());
    // The menu is still showing from the scene before, so this checks that the start-up scene does
    // not hide it. The ordinary scene activated next does.
    Activate("InitializingScene");
    EXPECT_TRUE(MenuShown()) << "unchanged";
    Activate("Other");
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(bottom->panel->activeSelf());
}

TEST_F(MainMenuTest, TheHistoryKeepsEachPageOnceAndBackEndsOnTheMainMenu) {
    menu->SetLastVisitedPage(profile);
    menu->SetLastVisitedPage(bottom);
    menu->SetLastVisitedPage(profile);
    // Three visits leave two entries: visiting the profile again moves it to the end, giving
    // bottom then profile, instead of adding a duplicate.
    ASSERT_EQ(menu->lastVisitedService.size(), 2u);
    EXPECT_EQ(menu->lastVisitedService.back().Get(), profile);

    menu->DirectProfilePanel();
    EXPECT_TRUE(profile->panel->activeSelf());
    EXPECT_FALSE(MenuShown());
    // The two pages visited earlier do not come back: a single step returns to the main menu and
    // leaves the history empty.
    menu->BackToLastPage();
    EXPECT_TRUE(MenuShown()) << "one entry: the main menu";
    EXPECT_TRUE(menu->lastVisitedService.empty());
    // Going back with an empty history is allowed and keeps the main menu open.
    menu->BackToLastPage();
    EXPECT_TRUE(MenuShown());
}

TEST_F(MainMenuTest, TheSecondProfileButtonWaitsOnlyOnTheFirstOpening) {
    // With 500 ms, the two steps of 0.3 s fall on either side of the wait: 0.3 s is too early and
    // 0.6 s is past it.
    profile->buttonDelayInMs = 500;
    profile->buttonToOpen2->SetActive(false);
    profile->OpenPanel();
    world.Step(0.3);
    EXPECT_FALSE(profile->buttonToOpen2->activeSelf());
    world.Step(0.3);
    EXPECT_TRUE(profile->buttonToOpen2->activeSelf());
    // The opening itself overwrites the delay, so after it the field no longer tells how long the
    // button waited.
    EXPECT_EQ(profile->buttonDelayInMs, 1000);
    profile->ClosePanel();
    // Hidden again by hand, because otherwise the button would still be active from the first
    // opening and the last check would prove nothing.
    profile->buttonToOpen2->SetActive(false);
    profile->OpenPanel();
    world.Frames(2);
    EXPECT_TRUE(profile->buttonToOpen2->activeSelf()) << "no wait after a close";
}

TEST_F(MainMenuTest, TheBattleShortcutRequestsThePvPSceneWithTheLoadingScreen) {
    std::vector<SceneLoadEventData> requests;
    // Subscribed before the shortcut is used, so that the request is captured; the size check then
    // guards the indexing below.
    ServiceLocator::Instance()->Get<LoadSceneEvent>()->Subscribe(
        [&](SceneLoadEventData data) { requests.push_back(std::move(data)); }, menu);
    menu->DirectToPvPScene();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, SceneTypes::PvPScene);
    EXPECT_EQ(requests[0].action, LoadSceneAction::KillAll);
    EXPECT_FALSE(requests[0].skipLoadingScene);
}

}  // namespace
}  // namespace Glimmets
