/*
 * Loads the battle scene and the waiting room as the game does and checks that their content is
 * placed and linked. Each test requests a scene, runs a frame so that the load completes, and then
 * reaches the components through the service locator or by searching the scene's root objects. The
 * tap tests work in pixels of a 1920 x 1080 screen with y counted up from the bottom edge. Tests
 * that change the shared play settings set them before the scene is requested, unload the scene
 * between passes and clear the setting at the end.
 */
#include "battle/camera/AudioListenerSwapper.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/events/BattleEvents.h"
#include "battle/flow/PvPCountdownController.h"
#include "battle/flow/PvPModeController.h"
#include "battle/interfaces/ITreasureHuntRules.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/scene/RandomNameGenerator.h"
#include "battle/sync/PvpSocketController.h"
#include "battle/waiting/WaitingRoomManager.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteRegistry.h"
#include "lobby/results/EndgamePanel.h"
#include "lobby/results/EndgameQuestGUI.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/TeamGameScoreBoardGUI.h"
#include "modes/team/TeamCombatInterface.h"
#include "online/quest/QuestService.h"
#include "online/user/PlaySettings.h"
#include "tests/content/StartupFixture.h"

namespace Glimmets {
namespace {

// Searches below each root object in turn, inactive objects included, and returns the first match
// or null. The scene has to be loaded, because the lookup by name is dereferenced without a check.
template <class T>
T* InScene(engine::SceneManager& scenes, SceneTypes type) {
    for (auto* root : scenes.GetSceneByName(SceneName(type))->GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

using BattleScenesTest = StartupFixture;

TEST_F(BattleScenesTest, TheBattleScenePlacesItsHubEventsCamerasAndHud) {
    // KeepCurrent leaves the startup objects in place, and the quest service used further down is
    // still needed.
    Request(SceneTypes::PvPScene, LoadSceneAction::KeepCurrent, true);
    world.Frame();
    ASSERT_TRUE(IsLoaded(SceneTypes::PvPScene));
    auto* service = locator().Get<PvP::PvPControllerService>();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->CombatController && service->SocketController && service->MapCreator &&
                service->PvPModeController && service->AnalyticsController &&
                service->DeathZoneController && service->CollectableGenerator);
    // Fatal checks, because the following lines read through both pointers.
    ASSERT_TRUE(service->CameraController && service->UIController);
    EXPECT_TRUE(service->CameraController->MainCamera && service->CameraController->DuelCamera &&
                service->CameraController->ShowdownCamera);
    EXPECT_TRUE(service->UIController->VariableJoystick) << "the HUD prefab";
    // A sprite name missing from the registry shows up as a warning in the log, so this one line
    // covers the pictures used while the scene was built.
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Warning, "Unknown sprite"));
    // The end screen's quest cards show the quests' pictures before any lobby was built.
    auto* quests = locator().Get<QuestService>();
    // Without the check for an empty table the loop below would pass having tested nothing.
    ASSERT_TRUE(quests && !quests->QuestData.empty());
    for (const auto& [type, data] : quests->QuestData)
        EXPECT_TRUE(engine::SpriteRegistry::current().Contains(data->Sprite)) << data->Sprite;
    auto& roster = *service->CombatController;
    EXPECT_TRUE(roster.PlayerTemplate.build);
    EXPECT_TRUE(roster.SkillParent);
    ASSERT_TRUE(roster.RandomNameGenerator);
    // More than 9 means ten or more, one name beyond what nine bots use.
    EXPECT_GT(roster.RandomNameGenerator->Names().size(), 9u) << "names for nine bots";
    // Seven consecutive mode values need rules here; a mode added outside 6 to 12 is not covered
    // until the range is widened.
    for (int mode = 6; mode <= 12; ++mode)
        EXPECT_NE(service->PvPModeController->Rules(static_cast<GameModeType>(mode)), nullptr)
            << mode;
    // The service must point to the very object that holds the mode's rules, seen through its
    // other interface. A second instance would receive the cases while the mode went on reading
    // its own.
    EXPECT_EQ(service->TreasureHuntRules.Get(),
              dynamic_cast<PvP::ITreasureHuntRules*>(
                  service->PvPModeController->Rules(GameModeType::TreasureHunt)))
        << "the TreasureHunt map hands its cases to the mode's rules";
    auto* team = dynamic_cast<PvP::UI::TeamCombatInterface*>(
        service->PvPModeController->Rules(GameModeType::Team));
    ASSERT_TRUE(team && team->CombatPanel);
    const auto& ui = *service->UIController;
    std::vector<const engine::Component*> controls{
        ui.VariableJoystick.Get(), ui.AutoAttackJoystick.Get(), ui.EvolutionButton.Get()};
    // The skill sticks are taken from the list, so a further stick is covered without a change
    // here.
    for (const auto& stick : ui.SkillJoysticks)
        controls.push_back(stick.Get());
    for (const auto* control : controls)
        EXPECT_TRUE(control && control->transform().IsChildOf(team->CombatPanel->transform()))
            << "a spectating Team player's hidden panel holds every control";
    // The countdown is found by searching the scene, and its text and panel are expected to be
    // linked already.
    auto* countdown = InScene<PvP::PvPCountdownController>(scenes(), SceneTypes::PvPScene);
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->TimerText && countdown->_battleCountdown) << "from the Duel HUD";
    EXPECT_TRUE(locator().Get<PvP::GlimmetDeadEvent>() &&
                locator().Get<PvP::GlimmetReviveEvent>() && locator().Get<PvP::DamageDoneEvent>() &&
                locator().Get<PvP::TreasureCaseBreakEvent>());
}

TEST_F(BattleScenesTest, TheWaitingRoomReadiesByItselfOnlyForADevelopmentRun) {
    for (bool play : {false, true}) {
        // Set before the scene is requested, because the room takes its automatic ready from this
        // setting while it is built. The first pass has no mode, the second has Duel.
        PlaySettings::Current().mode = play ? std::optional(GameModeType::Duel) : std::nullopt;
        Request(SceneTypes::PvPWaitingRoom, LoadSceneAction::KeepCurrent, true);
        world.Frame();
        auto* room = InScene<PvP::WaitingRoomManager>(scenes(), SceneTypes::PvPWaitingRoom);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->_autoReady, play);
        EXPECT_TRUE(room->_rivalCountText && room->_readyButton);
        auto* swapper = InScene<PvP::AudioListenerSwapper>(scenes(), SceneTypes::PvPWaitingRoom);
        ASSERT_NE(swapper, nullptr);
        // The swapper must hold the main camera's own listener, not merely some listener.
        EXPECT_EQ(swapper->_audioListener.Get(),
                  Find("Main Camera")->GetComponent<engine::AudioListener>());
        // The first pass's room has to be gone before the next request, or the search by scene
        // name could find the old one with the old flag.
        scenes().UnloadSceneAsync(*scenes().GetSceneByName("PvPWaitingRoom"));
        world.Frame();
    }
    // The setting is shared by the whole process, so a mode left here would reach the tests that
    // run afterwards.
    PlaySettings::Current().mode.reset();
}

TEST_F(BattleScenesTest, TheWaitingRoomsReadyButtonTakesATapWhereItShows) {
    Request(SceneTypes::PvPWaitingRoom, LoadSceneAction::KeepCurrent, true);
    world.Frame();
    auto* room = InScene<PvP::WaitingRoomManager>(scenes(), SceneTypes::PvPWaitingRoom);
    ASSERT_NE(room, nullptr);
    // Opened by hand, since this test goes through no join that would do it.
    room->_readyButton->SetInteractable(true);
    auto& input = world.engine().Module<engine::InputSystem>();
    // 300 below the centre of the 1920 x 1080 screen.
    input.Queue(engine::InputEvent::TouchDown(0, {960, 240}));
    input.Queue(engine::InputEvent::TouchUp(0, {960, 240}));
    // Press and release were queued together, and the step leaves time for both to be handled.
    world.Step(0.2);
    EXPECT_TRUE(room->IsReadySent());
}

TEST_F(BattleScenesTest, TheEndScreensButtonsShowWhereATapReachesThem) {
    Request(SceneTypes::PvPScene, LoadSceneAction::KeepCurrent, true);
    world.Frame();
    auto* service = locator().Get<PvP::PvPControllerService>();
    auto* panel =
        dynamic_cast<BattleEnd::EndgamePanel*>(service->PvPModeController->EndgamePanel.Get());
    ASSERT_NE(panel, nullptr);
    // Connected, as a finished battle is.
    service->SocketController->_disconnectedPanel->SetActive(false);
    // The end screen starts inactive and is switched on directly, without a battle being played to
    // its end.
    panel->gameObject().SetActive(true);
    // Full scale is set by hand, so the buttons have their final size and place without waiting
    // for the end screen to bring them there.
    panel->_buttonsPanel->SetLocalScale(engine::Vector3(1.0f));
    world.Frame();
    // The buttons sit 440 below the centre of the 1920 x 1080 screen, 220 to either side.
    const std::pair<engine::Vector2, engine::Button*> taps[] = {
        {{740, 100}, panel->_restartButton.Get()},
        {{1180, 100}, panel->_backToBaseButton.Get()},
    };
    const auto& events = world.engine().Module<engine::EventSystem>();
    // The points follow from the centre at 960, 540: 960 - 220 = 740, 960 + 220 = 1180 and 540 -
    // 440 = 100. The ray may hit a label or picture that belongs to a button, so the owner is
    // searched upwards through the parents. A different panel lying on top would give another
    // owner or none.
    for (const auto& [at, button] : taps) {
        engine::Graphic* hit = events.Raycast(at);
        ASSERT_NE(hit, nullptr) << at.x;
        EXPECT_EQ(hit->gameObject().GetComponentInParent<engine::Button>(), button) << at.x;
    }
}

TEST_F(BattleScenesTest,
       TheEndScreenWaitsInactiveWithItsPartsAndLeavesByItselfOnlyForADevelopmentRun) {
    for (bool play : {false, true}) {
        PlaySettings::Current().mode = play ? std::optional(GameModeType::Duel) : std::nullopt;
        Request(SceneTypes::PvPScene, LoadSceneAction::KeepCurrent, true);
        world.Frame();
        auto* service = locator().Get<PvP::PvPControllerService>();
        ASSERT_TRUE(service && service->PvPModeController);
        auto* panel =
            dynamic_cast<BattleEnd::EndgamePanel*>(service->PvPModeController->EndgamePanel.Get());
        ASSERT_NE(panel, nullptr);
        // The panel must be hidden at the start and yet have all its parts linked, since it is
        // shown only when the battle ends.
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_TRUE(panel->_restartButton && panel->_backToBaseButton && panel->_trophyButton &&
                    panel->_buttonsPanel && panel->_playerParent && panel->_soundOBJ &&
                    panel->_teamGUIContinueButton);
        ASSERT_TRUE(panel->EndgameResultGUI && panel->GainedMedalGUI && panel->EndgameTrophyGUI &&
                    panel->EndgameQuestGUI && panel->_teamGameScoreBoardGUI);
        auto& quests = *panel->EndgameQuestGUI;
        // The quest part also needs the way back to its own panel, so the link is compared with
        // the panel found above and not just tested for being set.
        EXPECT_TRUE(quests._questCardTemplate.build && quests._uiFlow && quests._pageSwiper &&
                    quests._endgamePanel.Get() == panel);
        // At least three rows, as the largest team has three players.
        EXPECT_GE(panel->_teamGameScoreBoardGUI->Team2scoreBoardItems.size(), 3u)
            << "rows for the largest team";
        EXPECT_FALSE(panel->_miniDescriptionControllers.empty());
        // The delay is optional: without a value the screen stays until a button is pressed, and
        // it has one only in the pass with a mode set.
        EXPECT_EQ(panel->_autoBackToBaseDelay.has_value(), play);
        // The scene is removed and two frames run before the next pass, so that the service looked
        // up there belongs to the new scene.
        scenes().UnloadSceneAsync(*scenes().GetSceneByName("PvPScene"));
        world.Frames(2);
    }
    PlaySettings::Current().mode.reset();
}

}  // namespace
}  // namespace Glimmets
