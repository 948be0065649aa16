/*
 * Instantiates the mode HUDs by their catalogue keys and checks that each root comes out inactive,
 * that its references are connected and that its values match the ModeHudData asset or fixed
 * numbers. The fixture registers the battle and mode HUD prefabs in the world's asset catalogue,
 * and Make fetches one and returns its typed interface. The duel HUD is also run in simulated time
 * to see its last-seconds count end. All HUDs share one world and one log, so the closing error
 * count covers them together.
 */
#include <gtest/gtest.h>

#include "content/battle/BattleHudPrefabs.h"
#include "content/modes/ModeHudData.h"
#include "content/modes/ModeHudPrefabs.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "hud/killfeed/KillInfoPanelController.h"
#include "modes/contagion/ContagionCombatInterface.h"
#include "modes/deathmatch/DeathmatchCombatInterface.h"
#include "modes/duel/DuelCombatInterface.h"
#include "modes/duel/DuelLastSecondCountDown.h"
#include "modes/framework/TimerText.h"
#include "modes/shootout/ShootoutCombatInterface.h"
#include "modes/team/TeamCombatInterface.h"
#include "modes/treasure_hunt/TreasureHuntCombatInterface.h"
#include "modes/wanted/WantedCombatInterface.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

struct ModeHudPrefabTest : ::testing::Test {
    engine::testing::TestWorld world;
    // Bound to a module of world, so world has to stay declared above it: members are initialised
    // in declaration order.
    engine::AssetCatalogue& catalogue = world.engine().Module<engine::AssetCatalogue>();

    ModeHudPrefabTest() {
        RegisterBattleHudPrefabs(catalogue);
        RegisterModeHudPrefabs(catalogue);
    }
    // Instantiates the prefab registered under key and returns the Hud component on its root, by
    // reference to the live object. The key is streamed into each message because every HUD goes
    // through this same code and the failing line alone would not tell them apart.
    template <class Hud>
    Hud& Make(const std::string& key) {
        engine::GameObject* root = catalogue.InstantiateByKey(key);
        EXPECT_NE(root, nullptr) << key;
        auto* hud = root ? root->GetComponent<Hud>() : nullptr;
        EXPECT_NE(hud, nullptr) << key;
        EXPECT_FALSE(root->activeSelf()) << key;
        return *hud;
    }
    // The field is declared with the PvP base type, so the cast tells whether the concrete
    // KillInfoPanelController was put there. A null reference and a feed of another type both give
    // false.
    static bool FeedConnected(const engine::Ref<PvP::KillInfoPanelController>& feed) {
        return dynamic_cast<KillInfoPanelController*>(feed.Get()) != nullptr;
    }
};

TEST_F(ModeHudPrefabTest, EveryModeHudIsBuiltInactiveWithItsEditorValues) {
    // Read separately from the prefabs, so the comparisons with data below show that the built
    // values follow the asset.
    auto data = ReadDataAsset<ModeHudData>("ModeHudData");
    ASSERT_TRUE(data);

    auto& duel = Make<PvP::UI::DuelCombatInterface>("DuelCombatInterface");
    EXPECT_EQ(duel._playerInterfaceElement.KillImages.size(), 3u);
    EXPECT_EQ(duel._enemyInterfaceElement.KillImages.size(), 3u);
    EXPECT_TRUE(duel._enemyInterfaceElement.ProfileImage);
    // The argument asks for inactive children as well, which is needed here because the whole HUD
    // is still inactive.
    auto* timer = duel.gameObject().GetComponentInChildren<PvP::UI::TimerText>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->_timerText);
    auto* last = duel.gameObject().GetComponentInChildren<DuelLastSecondCountDown>(true);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->CountDownBeginNumber, data->Duel.LastSeconds.CountDownBeginNumber);
    // activeSelf is the object's own flag, so this does not follow from the inactive root: showing
    // the HUD must not start the count by itself.
    EXPECT_FALSE(last->gameObject().activeSelf());

    // Shown, the count runs down from its begin number and ends with the gong and the text.
    duel.gameObject().SetActive(true);
    // The count's object has its own inactive flag, so it needs activating in addition to the HUD
    // root.
    last->gameObject().SetActive(true);
    // Stops half a second before the end, and the next step goes half a second past it. With a
    // begin number of 10, the text must be hidden at 9.5 seconds and shown at 10.5.
    world.Step(data->Duel.LastSeconds.CountDownBeginNumber - 0.5);
    EXPECT_FALSE(last->_timeOverText->gameObject().activeSelf());
    world.Step(1);
    EXPECT_TRUE(last->_timeOverText->gameObject().activeSelf());
    EXPECT_EQ(last->_timeOverText->text(), "TIME OVER");
    ASSERT_TRUE(last->_gong);
    EXPECT_TRUE(last->_gong->isPlaying());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info,
                                     "Last seconds over: \"TIME OVER\" shown, gong played"));

    auto& deathmatch = Make<PvP::UI::DeathmatchCombatInterface>("DeathmatchCombatInterface");
    EXPECT_TRUE(FeedConnected(deathmatch._killInfoPanelController));
    EXPECT_TRUE(deathmatch._playerInterfaceElement && deathmatch._remainingCharacterCountText);

    auto& wanted = Make<PvP::UI::WantedCombatInterface>("WantedCombatInterface");
    EXPECT_EQ(wanted.RoundImages.size(), 4u);
    EXPECT_EQ(wanted._roundIndexImage.size(), 4u);
    EXPECT_TRUE(wanted._target1Indicator && wanted._target2Indicator);
    EXPECT_TRUE(wanted.modePlayerScoreItem && wanted.modeBestScoreItem);
    EXPECT_TRUE(wanted.Indicators._indicatorsRenderer);
    EXPECT_EQ(wanted.arrowTextureType2, data->Wanted.ArrowTextureType2);

    auto& treasure = Make<PvP::UI::TreasureHuntCombatInterface>("TreasureHuntCombatInterface");
    EXPECT_TRUE(treasure._targetIndicator && treasure._targetIndicator->_infoText);
    // The panel must be inactive in its own right, so that activating the HUD root does not bring
    // it up.
    EXPECT_FALSE(treasure._targetsPanel->activeSelf());

    auto& contagion = Make<ContagionCombatInterface>("ContagionCombatInterface");
    EXPECT_TRUE(contagion._sickCountText && contagion._healtyPlayerCountText);

    auto& team = Make<PvP::UI::TeamCombatInterface>("TeamCombatInterface");
    EXPECT_EQ(team._scoreBoardIcons.size(), 3u);
    EXPECT_EQ(team._team2InterfaceElement.ProfileImages.size(), 3u);
    EXPECT_TRUE(team._mathOverPopUp && team.SpectatingText);
    EXPECT_TRUE(FeedConnected(team._killInfoPanelController));

    auto& shootout = Make<PvP::UI::ShootoutCombatInterface>("ShootoutCombatInterface");
    // The shootout values are compared with literals and not with the asset, so changing them
    // means changing this test as well.
    EXPECT_EQ(shootout._winRate, 15);
    EXPECT_FLOAT_EQ(shootout._reviveSeconds, 3);
    EXPECT_EQ(shootout._team1InterfaceElement.ProfileImages.size(), 3u);
    EXPECT_EQ(shootout._team2InterfaceElement.ProfileImages.size(), 3u);
    ASSERT_TRUE(shootout._lastSecondCountDown);
    EXPECT_EQ(shootout._lastSecondCountDown->CountDownBeginNumber, 10);
    EXPECT_TRUE(FeedConnected(shootout._killInfoPanelController));
    // Kept last, because it counts the errors logged by the registrations and by each HUD built
    // above.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Glimmets::Content
