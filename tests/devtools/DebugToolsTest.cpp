/*
 * Drives the debug options, the socket button and the restart button inside a loaded test scene,
 * which SetUp requires before a test body runs. The buttons are found as components on the
 * settings panel, the bots through the roster. Tests move the world forward by hand, so what a
 * press does at once and what it does later are told apart by how far the world is stepped between
 * the press and the check.
 */
#include "battle/bots/PvPAIStateMachine.h"
#include "devtools/debug/DebugOptions.h"
#include "devtools/debug/SceneRestartButton.h"
#include "devtools/debug/SocketButton.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tests/devtools/TestSceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using engine::LogLevel;

class DebugToolsTest : public TestSceneWorld {
protected:
    void SetUp() override { ASSERT_TRUE(LoadTestScene()); }

    template <class T>
    T* Tool() {
        return settings->SettingsPanel->GetComponent<T>();
    }
    // Roster entries of another type give null and are left out, so the result can be shorter than
    // the roster. The order is that of AllPlayers.
    std::vector<PvPAIStateMachine*> Bots() {
        std::vector<PvPAIStateMachine*> bots;
        for (const auto& [id, ref] : roster().AllPlayers)
            if (auto* bot = ref->GetType<PvPAIStateMachine>())
                bots.push_back(bot);
        return bots;
    }
};

TEST_F(DebugToolsTest, OpenAIStatesFlipsEachBotsLabelOnItsOwn) {
    DebugOptions options;
    // Called before this test loads a map or a bot; it only has to return. The next call comes
    // after a creature that Bots() does not list.
    options.OpenAIStates();
    LoadMapAndWait(7);
    settings->LoadGlimmet("Bubo");
    options.OpenAIStates();
    settings->LoadAI("Croco");
    settings->LoadAI("Foxie");
    auto bots = Bots();
    ASSERT_EQ(bots.size(), 2u);
    // Opposite starting states tell a flip per bot from one shared value: on and off must become
    // off and on, while a shared value would leave both labels equal.
    bots[0]->StateCanvas->SetActive(true);
    bots[1]->StateCanvas->SetActive(false);
    options.OpenAIStates();
    EXPECT_FALSE(bots[0]->StateCanvas->activeSelf());
    EXPECT_TRUE(bots[1]->StateCanvas->activeSelf());
    options.SetJoinRoom(7);
    EXPECT_EQ(options.JoinRoom(), 7);
}

TEST_F(DebugToolsTest, TheSocketButtonIgnoresPressesDuringADrop) {
    auto* button = Tool<SocketButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->_socketConnectionService);
    const std::string request = "Request MatchMaking";
    button->ShutDownSocket();
    EXPECT_TRUE(button->_isActive);
    button->ShutDownSocket();
    EXPECT_EQ(Count(LogLevel::Info, request), 0u);
    // The extra 0.1 carries the step past the delay. One request after two presses shows that the
    // second was dropped, not queued.
    world.Step(button->_delay + 0.1);
    EXPECT_EQ(Count(LogLevel::Info, request), 1u);
    EXPECT_FALSE(button->_isActive);
    button->ShutDownSocket();
    EXPECT_TRUE(button->_isActive) << "the next press is accepted at once";
}

TEST_F(DebugToolsTest, RestartReloadsTheActiveSceneAsTheOnlyScene) {
    LoadMapAndWait(6);
    auto* restart = Tool<SceneRestartButton>();
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(restart->_restartSceneButton);
    scenes().SetActiveScene(*scenes().GetSceneByName("TestScene"));
    bool completed = false;
    // Tied to no object, so only the kill can stop it.
    engine::Tweens::DelayedCallUnowned(0.5f, [&] { completed = true; });
    restart->_restartSceneButton->Click();
    world.Frames(3);
    const auto loaded = scenes().LoadedScenes();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->name(), "TestScene");
    // One second is well past the 0.5 of the delayed call, so a call that outlived the restart
    // would have set the flag by now.
    world.Step(1);
    EXPECT_FALSE(completed) << "tweens are killed, not completed";
}

TEST_F(DebugToolsTest, DisablingTheRestartButtonRemovesEveryListener) {
    auto* restart = Tool<SceneRestartButton>();
    int others = 0;
    // Added from outside the component, so a count of zero shows that the whole list is cleared
    // and not just the component's own handler.
    restart->_restartSceneButton->onClick.AddListener([&] { ++others; });
    restart->SetEnabled(false);
    restart->_restartSceneButton->Click();
    world.Frame();
    EXPECT_EQ(others, 0);
    EXPECT_EQ(scenes().LoadedScenes().size(), 2u);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
