/*
 * Tests how a currency gain becomes flying icons and a moving counter, from the split of an amount
 * up to the coin counter in a running lobby. FlowFixture drives the tweened flow, where values go
 * in through Launch and come back through a landing callback. PhysicsFlowFixture covers icons
 * launched with a random force, which is checked by its bounds. CounterFixture starts a whole
 * lobby, so that Gain runs through split, flight and balance together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/TextLabel.h"
#include "lobby/rewards/CoinController.h"
#include "lobby/rewards/CurrencyPanelController.h"
#include "lobby/rewards/DnaController.h"
#include "lobby/rewards/FlowValues.h"
#include "lobby/rewards/TweenUIFlow.h"
#include "lobby/rewards/UIFlowParticlePhysics.h"
#include "lobby/rewards/UIFlowPhysics.h"
#include "online/user/UserDataService.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using PvP::UI::TweenUIFlow;
using PvP::UI::TweenUIFlowParticle;

// The last entry is what the full icons leave over, present even when it is 0: 10 by 3 gives 3, 3,
// 3, 1 and 9 by 3 gives 3, 3, 3, 0. With a share of 0, or a negative amount, nothing is split and
// the whole amount travels as one icon.
TEST(RewardFlowTest, AmountsSplitIntoFullIconsAndAlwaysOneRemainder) {
    struct Case {
        int amount, perParticle;
        std::vector<int> values;
    };
    const Case cases[] = {
        {10, 3, {3, 3, 3, 1}},      {9, 3, {3, 3, 3, 0}}, {0, 3, {0}},
        {5, 1, {1, 1, 1, 1, 1, 0}}, {7, 0, {7}},          {-4, 3, {-4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PvP::UI::FlowValues(c.amount, c.perParticle), c.values)
            << c.amount << " by " << c.perParticle;
}

// A flow at the origin flying to (300, 200), with no Start run yet.
struct FlowFixture {
    engine::testing::TestWorld world;
    engine::GameObject& end = world.Create("End");
    TweenUIFlow& flow = world.Create("Flow").AddComponent<TweenUIFlow>();
    std::vector<int> landed;
    int completions = 0;

    FlowFixture() {
        end.transform().SetPosition({300.0f, 200.0f, 0.0f});
        flow._endPoint = end.transform();
        flow._randomness = {20.0f, 20.0f};
        // Icons start at scale 2, so a test can tell the template's scale from the 1 they have
        // after landing.
        flow._particleTemplate = {"Icon", [](engine::GameObject& root) {
                                      root.AddComponent<TweenUIFlowParticle>();
                                      root.transform().SetLocalScale(engine::Vector3(2.0f));
                                  }};
        flow.OnComplete = [this] { ++completions; };
    }
    // One icon flies per entry, and landed records a value when its icon arrives.
    void Launch(const std::vector<int>& values) {
        flow.Use<int>(
            {0.0f, 0.0f}, [this](int v) { landed.push_back(v); }, values);
    }
    std::vector<TweenUIFlowParticle*> Icons() const {
        // The true includes inactive icons, which matters because landed ones are switched off.
        return flow.gameObject().GetComponentsInChildren<TweenUIFlowParticle>(true);
    }
};

TEST(RewardFlowTest, EachIconCarriesItsValueToTheEndAndTheFlowCompletesOnceAllLanded) {
    FlowFixture f;
    f.Launch({3, 3, 1});  // before the flow's first frame: the pool is made on demand
    // A value of 0 still gets an icon, which makes four. Completion must wait for the icons of all
    // three launches, also the 5 added in mid-flight, and then fire once.
    f.Launch({0});
    f.world.Frame();
    ASSERT_EQ(f.Icons().size(), 4u);
    EXPECT_EQ(f.completions, 0);
    f.world.Step(0.2);
    f.Launch({5});  // more before any landed
    f.world.Step(2.0);

    // Sorted so that the check does not depend on the order of landing.
    std::sort(f.landed.begin(), f.landed.end());
    EXPECT_EQ(f.landed, (std::vector<int>{0, 1, 3, 3, 5}));
    EXPECT_EQ(f.completions, 1);
    for (TweenUIFlowParticle* icon : f.Icons()) {
        EXPECT_FALSE(icon->gameObject().activeSelf());
        EXPECT_EQ(icon->transform().position(), engine::Vector3(300.0f, 200.0f, 0.0f));
        EXPECT_EQ(icon->transform().localScale(), engine::Vector3(1.0f));
        EXPECT_EQ(icon->InitialScale(), engine::Vector3(2.0f));
    }
}

TEST(RewardFlowTest, LandedIconsAreReusedAndCarryTheArrivalCountOnce) {
    FlowFixture f;
    f.world.Frame();
    f.Launch({1, 1});
    f.world.Step(2.0);
    f.Launch({1, 1});
    f.world.Step(2.0);
    EXPECT_EQ(f.Icons().size(), 2u);
    // Two icon objects serve four flights: the counters go by launches, not by objects.
    EXPECT_EQ(f.flow.CreatedParticleCount(), 4);
    EXPECT_EQ(f.flow.CompletedParticleCount(), 4);
    EXPECT_EQ(f.completions, 2);
    // A reused icon must not gain a second completion handler, or one landing would be counted
    // twice.
    for (TweenUIFlowParticle* icon : f.Icons())
        EXPECT_EQ(icon->OnComplete.Count(), 1u);
}

TEST(RewardFlowTest, IconsScatterWithinTheRandomnessBeforeTheyFly) {
    FlowFixture f;
    f.world.Frame();
    f.Launch(std::vector<int>(40, 1));
    f.world.Step(0.12);  // inside the shortest scatter
    for (TweenUIFlowParticle* icon : f.Icons()) {
        const engine::Vector3 at = icon->transform().position();
        EXPECT_LE(std::abs(at.x), 20.0f);
        EXPECT_LE(std::abs(at.y), 20.0f);
        EXPECT_EQ(at.z, 0.0f);
    }
}

// With no icon to land, OnComplete does not fire, so code that waits for it must not launch an
// empty list.
TEST(RewardFlowTest, AnEmptyLaunchFliesNothingAndCompletesNothing) {
    FlowFixture f;
    f.world.Frame();
    f.Launch({});
    f.world.Step(1.0);
    EXPECT_TRUE(f.Icons().empty());
    EXPECT_EQ(f.completions, 0);
}

TEST(RewardFlowTest, APhysicsIconIsPulledHarderAsItNearsAndHidesNearItsTarget) {
    engine::testing::TestWorld world(0.02f);  // one physics step a frame
    auto& icon = world.Create("Icon").AddComponent<PvP::UI::UIFlowParticlePhysics>();
    icon._minDivider = 30.0f;
    world.Frame();  // the first frame has no time to step
    icon.Init({0.0f, 0.0f}, {100.0f, 0.0f}, {0.0f, 0.0f}, 1.0f);
    world.Frame();  // d = 100: a pull of 1 / (100 * 100 * 0.00001) = 10, moved a whole velocity
    EXPECT_FLOAT_EQ(icon.Acceleration().x, 10.0f);
    EXPECT_FLOAT_EQ(icon.Velocity().x, 10.0f);
    EXPECT_FLOAT_EQ(icon.transform().position().x, 10.0f);
    world.Frame();  // d = 90
    // The divisor is 90 * 90 * 0.00001 = 0.081, a pull of about 12.35. The velocity grows to 22.35
    // and is added whole, so the icon moves from 10 to about 32.35.
    EXPECT_FLOAT_EQ(icon.Acceleration().x, 1.0f / 0.081f);
    EXPECT_FLOAT_EQ(icon.Position().x, 10.0f + 10.0f + 1.0f / 0.081f);
    EXPECT_TRUE(icon.gameObject().activeSelf());
    // The pull is now about 21.85 and the velocity 44.2, which takes the icon from 32.35 to 76.5.
    // That leaves 23.5 to the target, below _minDivider, so it hides.
    world.Frame();  // d = 67.7: on to 76.5, within 30 of the target
    EXPECT_NEAR(icon.Position().x, 76.5f, 0.1f);
    EXPECT_FALSE(icon.gameObject().activeSelf());
}

// At distance 0 the pull formula would divide by zero. The expected result is no pull, no movement
// and a hidden icon.
TEST(RewardFlowTest, APhysicsIconOnItsTargetFeelsNoPullAndHides) {
    engine::testing::TestWorld world;
    auto& icon = world.Create("Icon").AddComponent<PvP::UI::UIFlowParticlePhysics>();
    icon._minDivider = 1.0f;
    icon.Init({50.0f, 50.0f}, {50.0f, 50.0f}, {0.0f, 0.0f}, 1.0f);
    world.Step(0.1);
    EXPECT_EQ(icon.Acceleration(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(icon.Position(), engine::Vector2(50.0f, 50.0f));
    EXPECT_FALSE(icon.gameObject().activeSelf());
}

// A physics preview of two placed icons from (0, 0) toward (0, 1000), without pull.
struct PhysicsFlowFixture {
    engine::testing::TestWorld world;
    engine::GameObject& end = world.Create("End");
    PvP::UI::UIFlowPhysics& flow = world.Create("Flow").AddComponent<PvP::UI::UIFlowPhysics>();
    std::vector<PvP::UI::UIFlowParticlePhysics*> icons;

    PhysicsFlowFixture() {
        end.transform().SetPosition({0.0f, 1000.0f, 0.0f});
        flow._startPoint = flow.transform();
        flow._endPoint = end.transform();
        flow._randXForce = 20.0f;
        flow._randYForceMin = 5.0f;
        flow._randYForceMax = 8.0f;
        flow._particleCreationMaxDelay = 0.2f;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& object = world.Create("Icon", &flow.gameObject());
            // Hidden from the start, so an active icon later proves that it was launched.
            object.SetActive(false);
            icons.push_back(&object.AddComponent<PvP::UI::UIFlowParticlePhysics>());
            flow._flowParticles.emplace_back(*icons.back());
        }
    }
};

TEST(RewardFlowTest, APhysicsPreviewLaunchesEachIconAfterItsDelayWithARandomForce) {
    PhysicsFlowFixture f;
    f.flow.PlayInEditor();
    // Longer than the largest delay of 0.2 s, so both icons are out. With no pull the velocity
    // still equals the launch force and can be held to the force ranges.
    f.world.Step(0.25);
    for (auto* icon : f.icons) {
        EXPECT_TRUE(icon->gameObject().activeSelf());
        EXPECT_LE(std::abs(icon->Velocity().x), 20.0f);
        EXPECT_GE(icon->Velocity().y, 5.0f);
        EXPECT_LE(icon->Velocity().y, 8.0f);
        EXPECT_GT(icon->Position().y, 0.0f);
    }
}

TEST(RewardFlowTest, APhysicsPreviewDestroyedBeforeItsDelaysLaunchesNothing) {
    PhysicsFlowFixture f;
    // With no delay the launches are due at once, and destroying the flow before the next frame
    // has to cancel them.
    f.flow._particleCreationMaxDelay = 0.0f;
    f.icons[0]->gameObject().transform().SetParent(nullptr);  // outlives the flow
    f.flow.PlayInEditor();
    engine::DestroyImmediate(&f.flow.gameObject());
    f.world.Step(0.1);
    EXPECT_FALSE(f.icons[0]->gameObject().activeSelf());
}

struct CounterFixture {
    testing::LobbyWorld lobby;
    Currency::CoinController* coin = nullptr;

    CounterFixture() {
        lobby.Start();
        // The coin counter belongs to the lobby, so it is looked up after Start.
        coin = &lobby.Find<Currency::CoinController>();
    }
    // Refers to the live user data, so a test changes the stored balance by writing to it.
    UserBalance& Balance() {
        return *FindService<UserDataService>()->userData.profileData->userBalance;
    }
    std::string Shown() { return coin->CurrencyText->text(); }
};

TEST(RewardFlowTest, ThePanelRegistersItselfAndShowsTheStoredBalances) {
    CounterFixture f;
    EXPECT_EQ(FindService<UserDataService>()->CurrencyService->CurrencyPanelController.Get(),
              &f.lobby.Find<Currency::CurrencyPanelController>());
    EXPECT_EQ(f.Shown(), "500");
    EXPECT_EQ(f.lobby.Find<Currency::DnaController>().CurrencyText->text(), "100");
    // The session's holder outlives the lobby: its handle reads as none once the panel is gone.
    engine::DestroyImmediate(&f.lobby.Find<Currency::CurrencyPanelController>().gameObject());
    EXPECT_EQ(FindService<UserDataService>()->CurrencyService->CurrencyPanelController.Get(),
              nullptr);
}

TEST(RewardFlowTest, AGainFliesIconsThatEachAddTheirShareAndTheCounterEndsAtTheNewBalance) {
    CounterFixture f;
    // Sets a known start: the balance is written first and SetToUserData then brings the counter
    // in line with it. At 3 per icon, the gain of 7 travels as 3, 3 and 1.
    f.Balance().Coin = 120;
    f.coin->SetToUserData();
    f.coin->CountPerParticle = 3;
    f.coin->Gain(7);
    // Gain itself leaves the balance alone; it grows as the icons land.
    EXPECT_EQ(f.Balance().Coin, 120);
    // Collects the distinct balances in order of appearance, to show that the balance climbs in
    // steps and does not drop.
    std::vector<int> seen;
    for (int frame = 0; frame < 150; ++frame) {
        f.lobby.world.Frame();
        if (seen.empty() || seen.back() != f.Balance().Coin)
            seen.push_back(f.Balance().Coin);
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.size(), 3u);  // 120, then at least two landing frames of 3, 3 and 1
    EXPECT_EQ(f.coin->Flow->CreatedParticleCount(), 3);
    EXPECT_EQ(f.Balance().Coin, 127);
    EXPECT_EQ(f.coin->Amount, 127);
    EXPECT_EQ(f.Shown(), "127");

    // A gain of 0 launches nothing, although FlowValues alone would give one icon for it.
    f.coin->Gain(0);
    EXPECT_EQ(f.coin->Flow->CreatedParticleCount(), 3);
}

TEST(RewardFlowTest, ACountUpRestartsFromTheNumberShownAndAJumpSkipsTheAnimation) {
    CounterFixture f;
    f.Balance().Coin = 800;
    f.coin->AnimateToUserData();
    f.lobby.world.Step(0.15);
    const int midway = f.coin->Amount;
    EXPECT_GT(midway, 500);
    EXPECT_LT(midway, 800);
    // The second count runs down from the number on show. Had it restarted from the old target of
    // 800, the first frame would most likely still show more than midway.
    f.Balance().Coin = 200;
    f.coin->AnimateToUserData();
    f.lobby.world.Frame();
    EXPECT_LE(f.coin->Amount, midway);
    f.lobby.world.Step(0.4);
    EXPECT_EQ(f.Shown(), "200");

    f.Balance().Coin = 950;
    f.coin->SetToUserData();
    EXPECT_EQ(f.Shown(), "950");
    // Waits to show that no earlier count is still running that would overwrite the jump.
    f.lobby.world.Step(0.4);
    EXPECT_EQ(f.coin->Amount, 950);
}

}  // namespace
}  // namespace Glimmets
