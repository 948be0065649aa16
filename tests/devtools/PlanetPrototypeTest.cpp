/*
 * Covers five planet prototype pieces: a breakable rock, grass tied to a rock, a wave countdown,
 * an experience panel and a planet that shows a button to a visitor. The helpers build rocks and
 * particles with their references filled in, and each test calls the component directly. Where a
 * tween is involved, the world is stepped past its length before the outcome is read.
 */
#include <gtest/gtest.h>

#include "devtools/planet/ExperiencePanel.h"
#include "devtools/planet/Grass.h"
#include "devtools/planet/NewWaveIncomingPanel.h"
#include "devtools/planet/PlanetBreakable.h"
#include "devtools/planet/PlanetHoverFake.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
namespace {

class PlanetPrototypeTest : public ::testing::Test {
protected:
    // Stopped on creation, so a particle found playing later was started by the component under
    // test.
    engine::ParticleSystem& Particle(const char* name) {
        auto& particle = world.Create(name).AddComponent<engine::ParticleSystem>();
        particle.Stop();
        return particle;
    }
    // The number of ranks is the number of models, and a rock breaks one hit earlier than that:
    // three ranks take two hits, two ranks take one.
    PlanetBreakable& Breakable(int ranks) {
        engine::BuildScope build;
        auto& object = world.Create("Rock");
        auto& rock = object.AddComponent<PlanetBreakable>();
        for (int rank = 0; rank < ranks; ++rank)
            rock._rankModels.push_back(&world.Create("Rank" + std::to_string(rank)));
        rock._collider = &object.AddComponent<engine::BoxCollider>();
        rock._hitParticle = &Particle("Hit");
        rock._breakParticle = &Particle("Break");
        return rock;
    }

    engine::testing::TestWorld world;
};

TEST_F(PlanetPrototypeTest, ABreakableOfThreeRanksBreaksOnTheSecondHitAndStaysBroken) {
    auto& rock = Breakable(3);
    int destroyed = 0;
    rock.OnDestroyed.Add([&] { ++destroyed; });
    // A damage of 1 already moves the rock a whole rank, from 0 to 1, so hits count here and not
    // the amount.
    rock.TakeDamage(1, nullptr);
    EXPECT_EQ(rock._rank, 1);
    EXPECT_TRUE(rock._rankModels[1]->activeSelf());
    EXPECT_FALSE(rock._rankModels[2]->activeSelf());
    EXPECT_EQ(destroyed, 0);
    rock.TakeDamage(1000, nullptr);
    EXPECT_TRUE(rock.IsBroken());
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(rock._collider->enabled());
    EXPECT_TRUE(rock._breakParticle->isPlaying());
    // The earlier hits may have left this particle playing, so it is stopped to make the last
    // check meaningful.
    rock._hitParticle->Stop();
    rock.TakeDamage(1, nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(rock._hitParticle->isPlaying()) << "no particle once broken";
}

TEST_F(PlanetPrototypeTest, GrassPunchesOnceWhileAPunchRunsAndFollowsItsBreakable) {
    auto& rock = Breakable(2);
    Grass* grass = nullptr;
    {
        engine::BuildScope build;
        grass = &world.Create("Grass").AddComponent<Grass>();
        grass->_breakable = &rock;
        grass->_enteredParticle = &Particle("Entered");
    }
    grass->OnEnter();
    // Keeps a copy of the tween handle, so that the second entry can be shown to reuse the running
    // punch.
    const auto first = grass->_grassScalerTween;
    EXPECT_TRUE(grass->_isTweening);
    grass->_enteredParticle->Stop();
    grass->OnEnter();
    EXPECT_TRUE(grass->_enteredParticle->isPlaying()) << "the particle plays on every entry";
    EXPECT_TRUE(grass->_grassScalerTween == first) << "no second punch";
    // Longer than the punch, after which the flag is cleared.
    world.Step(0.6);
    EXPECT_FALSE(grass->_isTweening);
    int gone = 0;
    // Subscribed before the hit, since a rock of two ranks breaks on its first hit and the grass
    // raises its own event in response.
    grass->OnDestroyed.Add([&] { ++gone; });
    rock.TakeDamage(1, nullptr);
    EXPECT_EQ(gone, 1);
}

TEST_F(PlanetPrototypeTest, TheWaveCountdownRoundsUp) {
    auto& panel = world.Create("Wave").AddComponent<NewWaveIncomingPanel>();
    panel._countdownText = &world.Create("Text").AddComponent<engine::TextLabel>();
    // 2.1 shows 3, an exact 3 stays 3 instead of becoming 4, and 0.01 still shows 1, so zero is
    // not displayed while time remains.
    const std::pair<float, const char*> cases[] = {{2.1f, "3"}, {3, "3"}, {0.01f, "1"}};
    for (const auto& [remaining, shown] : cases) {
        panel.SetCountdownText(remaining);
        EXPECT_EQ(panel._countdownText->text(), shown) << remaining;
    }
    panel.Deactivate();
    // The panel goes inactive within this step; the test does not expect it to be hidden as soon
    // as Deactivate returns.
    world.Step(0.3);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(PlanetPrototypeTest, AGainThatReachesTheNextLevelLevelsUp) {
    auto& panel = world.Create("Experience").AddComponent<ExperiencePanel>();
    panel._experienceBar = &world.Create("Bar").AddComponent<engine::Image>();
    panel._expText = &world.Create("Exp").AddComponent<engine::TextLabel>();
    panel.Activate(3, 150, true);
    // The bar runs from 100 to 200, so 150 fills (150 - 100) / (200 - 100) = 0.5 of it, while the
    // text shows the plain total.
    panel.ActivateBar(100, 200, 200);
    EXPECT_FLOAT_EQ(panel.GetCurrentExpRatio(), 0.5f);
    EXPECT_EQ(panel._expText->text(), "150 / 200");
    bool levelledUp = false;
    bool completed = false;
    panel.OnAnimationsCompleted = [&] { completed = true; };
    panel.SetExperience([&] { levelledUp = true; });
    // The checks at 0.6 s and 1.1 s bracket the level-up callback. By the second one the bar is
    // full and the completion callback has still not run.
    world.Step(0.6);
    EXPECT_FALSE(levelledUp) << "after the punch";
    world.Step(0.5);
    EXPECT_TRUE(levelledUp);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(panel._experienceBar->fillAmount(), 1);
}

TEST_F(PlanetPrototypeTest, OnlyThePlayerOpensThePlanetsVisit) {
    auto& planet = world.Create("Planet").AddComponent<PlanetHoverFake>();
    planet.DetailButton = &world.Create("Button");
    planet.DetailButton->SetActive(false);
    auto& visitor = world.Create("Visitor");
    auto& collider = visitor.AddComponent<engine::BoxCollider>();
    planet.OnTriggerEnter(collider);
    EXPECT_FALSE(planet.DetailButton->activeSelf());
    // The tag is the one thing that changes between the two entries, so it alone decides whether
    // the button appears.
    visitor.SetTag("Player");
    planet.OnTriggerEnter(collider);
    EXPECT_TRUE(planet.DetailButton->activeSelf());
    planet.OnTriggerExit(collider);
    EXPECT_FALSE(planet.DetailButton->activeSelf());
}

}  // namespace
}  // namespace Glimmets
