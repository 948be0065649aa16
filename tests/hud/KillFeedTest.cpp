/*
 * Reports deaths to the kill feed and checks that it shows them one at a time, in order of
 * arrival, each for the length of the banner clip. The fixture wires a feed with its own
 * animation, images and labels, and Character makes the killers and victims. AddKillInfo shows a
 * row at once on an idle feed and queues it on a busy one; stepping the world past the end of the
 * clip brings up the next. Row and ClipTime let a test see which death is on screen and how far
 * its clip has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "hud/killfeed/KillInfoPanelController.h"
#include "tests/hud/support/HudWorld.h"

namespace Glimmets {
namespace {

// Stepping by this length takes the feed from one row to the next.
constexpr float kClip = 1.0f;

// A feed with a banner clip of one second and characters to kill.
struct KillFeedTest : ::testing::Test {
    Hud::testing::HudWorld hud;
    KillInfoPanelController* feed = nullptr;
    engine::AnimationPlayer* banner = nullptr;

    KillFeedTest() {
        // Lives until the constructor ends, so it spans the wiring of all the fields below.
        engine::BuildScope build;
        auto& object = hud.world.Create("KillFeed", hud.canvasObject);
        banner = &object.AddComponent<engine::AnimationPlayer>();
        banner->AddClip({"KillInfo", kClip, false, {}});
        feed = &object.AddComponent<KillInfoPanelController>();
        feed->_animation = banner;
        // Must match the name given to AddClip above, since the feed names its clip by this
        // string.
        feed->_killUIAnimationClip = "KillInfo";
        feed->_killerGlimmetImg =
            &hud.world.Create("Killer", &object).AddComponent<engine::Image>();
        feed->_deadGlimmetImg = &hud.world.Create("Dead", &object).AddComponent<engine::Image>();
        feed->_killerNameText =
            &hud.world.Create("KillerName", &object).AddComponent<engine::TextLabel>();
        feed->_victimNameText =
            &hud.world.Create("VictimName", &object).AddComponent<engine::TextLabel>();
    }

    // Makes a character whose dead portrait is the normal sprite name plus "_dead", so a test can
    // tell from the name which portrait the feed picked. The returned reference belongs to an
    // object in the test world and dies with it.
    PvP::PvPCharacterStateMachine& Character(const std::string& name, const std::string& sprite) {
        auto& object = hud.world.Create(name);
        auto& character = object.AddComponent<PvP::PvPPlayerStateMachine>();
        auto& glimmet = object.AddComponent<PvP::PvPGlimmetController>();
        glimmet.PersistentData.UIData.ProfileSprite = sprite;
        glimmet.PersistentData.UIData.DeadProfileSprite = sprite + "_dead";
        character.GlimmetController = &glimmet;
        character.UserName = name;
        return character;
    }

    // Joins the labels as killer>victim. The entries passed to AddKillInfo are the other way
    // round, victim first, so {&b, &a} reads "ann>bob".
    std::string Row() const {
        return feed->_killerNameText->text() + ">" + feed->_victimNameText->text();
    }
    float ClipTime() const { return banner->GetLayer(0)->current().time(); }
};

TEST_F(KillFeedTest, DeathsOfOneFrameShowOneAtATimeInOrder) {
    auto& a = Character("ann", "killer");
    auto& b = Character("bob", "victim");
    auto& c = Character("cid", "victim");
    feed->AddKillInfo({&b, &a});
    feed->AddKillInfo({&c, &a});
    feed->AddKillInfo({&a, &b});
    // Taken before any step, because the first death shows immediately while the other two wait.
    std::vector<std::string> shown{Row()};
    for (int i = 0; i < 3; ++i) {
        hud.world.Step(kClip);
        shown.push_back(Row());
    }
    // Three steps show the second row, the third row, and then nothing new: the labels keep their
    // last text when the queue is empty, hence the repeated entry.
    EXPECT_EQ(shown, (std::vector<std::string>{"ann>bob", "ann>cid", "bob>ann", "bob>ann"}));
    EXPECT_FALSE(feed->IsAnimationRunning());
}

TEST_F(KillFeedTest, ADeathDuringAShowingWaitsItsTurn) {
    auto& a = Character("ann", "killer");
    auto& b = Character("bob", "victim");
    feed->AddKillInfo({&b, &a});
    hud.world.Step(0.5);
    feed->AddKillInfo({&a, &b});
    EXPECT_EQ(Row(), "ann>bob");
    // The clip is still near 0.5, so the second death neither replaced the row nor restarted the
    // animation.
    EXPECT_GE(ClipTime(), 0.45f);
    hud.world.Step(0.55);
    EXPECT_EQ(Row(), "bob>ann");
    // 0.5 + 0.55 is 1.05 seconds, just past the clip's end, so the next row has been running for
    // about 0.05.
    EXPECT_LT(ClipTime(), 0.1f);
}

TEST_F(KillFeedTest, ADeathWithoutADealerShowsTheSameCharacterOnBothSides) {
    auto& a = Character("ann", "victim");
    // The same character in both places stands for a death without a dealer; the killer side shows
    // the normal portrait and the victim side the dead one.
    feed->AddKillInfo({&a, &a});
    EXPECT_EQ(Row(), "ann>ann");
    EXPECT_EQ(feed->_killerGlimmetImg->sprite(), "victim");
    EXPECT_EQ(feed->_deadGlimmetImg->sprite(), "victim_dead");
}

TEST_F(KillFeedTest, RowsKeepWhatTheyCopiedWhenTheCharactersAreGone) {
    auto& a = Character("ann", "killer");
    auto& b = Character("bob", "victim");
    feed->AddKillInfo({&b, &a});
    feed->AddKillInfo({&a, &b});
    // The second row is still waiting at this point. It has to hold copies of names and sprites,
    // since reading the characters when its turn comes would touch destroyed objects.
    engine::DestroyImmediate(&a.gameObject());
    engine::DestroyImmediate(&b.gameObject());
    hud.world.Step(kClip);
    EXPECT_EQ(Row(), "bob>ann");
    EXPECT_EQ(feed->_killerGlimmetImg->sprite(), "victim");
    EXPECT_EQ(feed->_deadGlimmetImg->sprite(), "killer_dead");
}

TEST_F(KillFeedTest, UserNamesShowAsPlainText) {
    auto& a = Character("<color=red>ann</color>", "killer");
    auto& b = Character("bob", "victim");
    feed->AddKillInfo({&b, &a});
    // Each opening bracket is wrapped in its own noparse pair, which keeps the label from reading
    // the name as a colour tag. The closing brackets stay as they are.
    EXPECT_EQ(feed->_killerNameText->text(),
              "<noparse><</noparse>color=red>ann<noparse><</noparse>/color>");
}

TEST_F(KillFeedTest, AnIdleFeedStartsTheClipAgainFromItsStart) {
    auto& a = Character("ann", "killer");
    auto& b = Character("bob", "victim");
    feed->AddKillInfo({&b, &a});
    // Runs half a second past the clip, so the feed is idle and the next death has to start the
    // animation from 0, not from where it stopped.
    hud.world.Step(kClip + 0.5);
    EXPECT_FALSE(feed->IsAnimationRunning());
    feed->AddKillInfo({&a, &b});
    EXPECT_TRUE(feed->IsAnimationRunning());
    EXPECT_EQ(ClipTime(), 0);
    EXPECT_EQ(Row(), "bob>ann");
}

}  // namespace
}  // namespace Glimmets
