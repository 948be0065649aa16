/*
 * Sends scene requests through the loading service and checks which scenes end up loaded, when
 * callbacks run, how often a scene is announced and whether the loading screen closes. The fixture
 * records each LoadedSceneIsReadyEvent by scene name and reads the bar and canvas of
 * LoadingService. Time moves only through world.Step and world.Frame, which lets the tests pin
 * down the two-second wait of an ordinary request. A request whose skip argument is true goes
 * without that wait, and its scene is there a frame later.
 */
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/loading/LoadingService.h"
#include "tests/content/StartupFixture.h"

namespace Glimmets {
namespace {

class SceneLoadingTest : public StartupFixture {
protected:
    SceneLoadingTest() {
        // Subscribed after the base fixture's constructor, so anything announced during that
        // constructor is not in the list.
        locator().Get<LoadedSceneIsReadyEvent>()->Subscribe(
            [this](engine::Scene* scene) { announced.push_back(scene->name()); });
        loading = locator().Get<LoadingService>();
    }
    float Fill() { return loading->loadingFiller->fillAmount(); }
    bool ScreenUp() { return loading->loadingCanvas->gameObject().activeSelf(); }

    // Scene names in the order of their announcements; a scene announced twice appears twice.
    std::vector<std::string> announced;
    LoadingService* loading = nullptr;
};

TEST_F(SceneLoadingTest, FreshSceneWaitsTwoSecondsFillsTheBarAndIsAnnouncedTwice) {
    Request(SceneTypes::PvP_Base, LoadSceneAction::KillAll);
    // Just short of the two seconds: the screen is already up, but the scene must not exist yet.
    world.Step(1.9);
    EXPECT_TRUE(ScreenUp());
    EXPECT_FALSE(scenes().GetSceneByName("PvP_Base"));
    float lastFill = 0;
    bool monotonic = true;
    // Capped at 300 frames, so a load that does not finish fails the assertion below and does not
    // hang the test.
    for (int i = 0; i < 300 && !IsLoaded(SceneTypes::PvP_Base); ++i) {
        world.Frame();
        // The tolerance absorbs float rounding. One larger drop leaves monotonic false for good,
        // because &= cannot set it back.
        monotonic &= Fill() >= lastFill - 1e-6f;
        lastFill = Fill();
    }
    world.Frames(10);
    ASSERT_TRUE(IsLoaded(SceneTypes::PvP_Base));
    EXPECT_TRUE(monotonic);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(scenes().GetActiveScene()->name(), "PvP_Base");
    EXPECT_EQ(announced, (std::vector<std::string>{"PvP_Base", "PvP_Base"}));
}

TEST_F(SceneLoadingTest, AlreadyLoadedSceneRunsTheCallbackAndIsAnnouncedOnce) {
    // Set-up only: this load skips the wait and is not announced, so the single announcement
    // expected at the end belongs to the second request.
    Request(SceneTypes::PvP_Base, LoadSceneAction::KeepCurrent, true);
    world.Frame();
    ASSERT_TRUE(IsLoaded(SceneTypes::PvP_Base));
    bool called = false;
    Request(SceneTypes::PvP_Base, LoadSceneAction::KeepCurrent, false, [&] { called = true; });
    // Even with the scene already loaded, the callback keeps to the wait: not yet at 1.9 seconds,
    // done by 2.9.
    world.Step(1.9);
    EXPECT_FALSE(called);
    world.Step(1.0);
    EXPECT_TRUE(called);
    EXPECT_EQ(announced, (std::vector<std::string>{"PvP_Base"}));
    EXPECT_FALSE(ScreenUp());
}

TEST_F(SceneLoadingTest, UnloadPoliciesKeepTheInitializingScene) {
    struct Case {
        LoadSceneAction action;
        bool skip;
        std::vector<bool> remaining;  // waiting room, lobby
    };
    // The lobby is active and the waiting room loaded beside it; each request loads another
    // scene (one that stays empty: the battle's own would leave without a start message).
    for (const Case& c : {Case{LoadSceneAction::KillAll, false, {false, false}},
                          Case{LoadSceneAction::KillCurrent, false, {true, false}},
                          Case{LoadSceneAction::KeepCurrent, false, {true, true}},
                          Case{LoadSceneAction::KillAll, true, {true, false}}}) {
        // The cases share one world, so whatever the previous one left is unloaded first; a scene
        // that is not loaded is passed over.
        for (auto type :
             {SceneTypes::PvPWaitingRoom, SceneTypes::PvP_Base, SceneTypes::StageLevelScene})
            if (auto* s = scenes().GetSceneByName(SceneName(type)))
                scenes().UnloadSceneAsync(*s);
        world.Frame();
        scenes().LoadScene("PvPWaitingRoom");
        scenes().LoadScene("PvP_Base");
        world.Frame();
        // KillCurrent unloads the active scene, so the lobby has to be made active explicitly for
        // the expected results to hold.
        scenes().SetActiveScene(*scenes().GetSceneByName("PvP_Base"));
        // Skipping narrows KillAll: in the last case only the active lobby goes and the waiting
        // room stays, as with KillCurrent.
        Request(SceneTypes::StageLevelScene, c.action, c.skip);
        world.Step(4.0);
        EXPECT_TRUE(IsLoaded(SceneTypes::StageLevelScene));
        EXPECT_TRUE(IsLoaded(SceneTypes::InitializingScene));
        EXPECT_EQ(IsLoaded(SceneTypes::PvPWaitingRoom), c.remaining[0]);
        EXPECT_EQ(IsLoaded(SceneTypes::PvP_Base), c.remaining[1]);
    }
}

TEST_F(SceneLoadingTest, KillCurrentFromTheInitializingSceneUnloadsNothingAndSkipCallsBack) {
    bool calledBeforeLoad = false;
    // With skip set, the callback runs inside Request itself, before the scene arrives on the next
    // frame.
    Request(SceneTypes::PvPWaitingRoom, LoadSceneAction::KillCurrent, true,
            [&] { calledBeforeLoad = !IsLoaded(SceneTypes::PvPWaitingRoom); });
    EXPECT_TRUE(calledBeforeLoad);
    world.Frame();
    EXPECT_TRUE(IsLoaded(SceneTypes::PvPWaitingRoom));
    EXPECT_TRUE(IsLoaded(SceneTypes::InitializingScene));
    // Asking for the initializing scene, which is already there, must not announce anything
    // either.
    Request(SceneTypes::InitializingScene, LoadSceneAction::KillAll);
    world.Step(3.0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(SceneLoadingTest, TheScreenClosesEvenWhenItsCallbackKillsEveryTween) {
    // The waiting room's callback loads the battle scene, whose arrival kills every tween.
    scenes().sceneLoaded.Add([](engine::Scene& scene) {
        if (scene.name() == "StageLevelScene")
            engine::Tweens::KillAll();
    });
    // The tweens are killed from inside the request's own callback, so closing the screen must not
    // depend on a tween that survives it.
    Request(SceneTypes::DuelMapScene, LoadSceneAction::KillAll, false,
            [this] { scenes().LoadScene("StageLevelScene"); });
    world.Step(4.0);
    EXPECT_TRUE(IsLoaded(SceneTypes::DuelMapScene));
    EXPECT_FALSE(ScreenUp());
    Request(SceneTypes::PvP_Base, LoadSceneAction::KillAll);
    world.Step(4.0);
    EXPECT_TRUE(IsLoaded(SceneTypes::PvP_Base)) << "the next request is not held up";
}

TEST_F(SceneLoadingTest, OverlappingRequestsRunOneAfterTheOther) {
    Request(SceneTypes::PvP_Base, LoadSceneAction::KillAll);
    // Half a second is still inside the first request's wait, so the second request arrives while
    // the first is pending.
    world.Step(0.5);
    Request(SceneTypes::PvPTutorial, LoadSceneAction::KillAll);
    world.Step(12.0);
    EXPECT_TRUE(IsLoaded(SceneTypes::PvPTutorial));
    EXPECT_FALSE(IsLoaded(SceneTypes::PvP_Base));
    // Each fresh load is announced twice; both entries of the first scene come before those of the
    // second, so the requests did not interleave.
    EXPECT_EQ(announced,
              (std::vector<std::string>{"PvP_Base", "PvP_Base", "PvPTutorial", "PvPTutorial"}));
    EXPECT_FALSE(ScreenUp());
}

}  // namespace
}  // namespace Glimmets
