/*
 * Checks how a hit changes health, its texts and its two bars, and when it leads to death. A
 * derived controller counts deaths and hit animations, so tests can see which path a hit took. The
 * bar test then steps the world to separate what changes at once from what follows after a delay.
 */
#include <gtest/gtest.h>

#include "devtools/prototype/HealthController.h"
#include "engine/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
namespace {

// Counts what a hit led to.
class CountingHealth : public HealthController {
public:
    int deaths = 0;
    int animations = 0;
    // Counts first and then runs the base version, so the real death still happens.
    void Die() override {
        ++deaths;
        HealthController::Die();
    }

protected:
    // The base version is not called, so hits are counted without playing their animation.
    void TakeDamageAnimations() override { ++animations; }
};

class PrototypeHealthTest : public ::testing::Test {
protected:
    PrototypeHealthTest() {
        engine::BuildScope build;
        auto& object = world.Create("Creature");
        health = &object.AddComponent<CountingHealth>();
        // With 100 as the start, a bar's fill is the health left divided by 100: after a hit of 20
        // it is 0.8.
        health->StartingHealth = 100;
        health->HealthPanel = &world.Create("Panel").transform();
        health->_healthBar = &world.Create("Bar").AddComponent<engine::Image>();
        health->_innerHealthBar = &world.Create("Inner").AddComponent<engine::Image>();
        health->_damageText = &world.Create("Damage").AddComponent<engine::TextLabel>();
        health->_healthText = &world.Create("Health").AddComponent<engine::TextLabel>();
    }

    engine::testing::TestWorld world;
    CountingHealth* health = nullptr;
};

TEST_F(PrototypeHealthTest, AHitToExactlyZeroDiesWithoutTheHitAnimation) {
    health->TakeDamage(40);
    EXPECT_EQ(health->animations, 1);
    EXPECT_EQ(health->_healthText->text(), "60");
    EXPECT_EQ(health->_damageText->text(), "40");
    // 100 - 40 - 60 = 0, and zero already counts as dead. The animation count stays at 1 because
    // the deadly hit skips it.
    health->TakeDamage(60);
    EXPECT_EQ(health->deaths, 1);
    EXPECT_EQ(health->animations, 1);
    health->TakeDamage(10);
    EXPECT_FLOAT_EQ(health->GetHealth(), -10) << "not clamped";
}

TEST_F(PrototypeHealthTest, TheInnerBarFollowsTheLastHitAfterItsDelay) {
    health->TakeDamage(20);
    EXPECT_FLOAT_EQ(health->_healthBar->fillAmount(), 0.8f);
    world.Step(0.2);
    health->TakeDamage(30);
    EXPECT_FLOAT_EQ(health->_healthBar->fillAmount(), 0.5f) << "the immediate bar jumps";
    // This is 0.4 s after the first hit but 0.2 s after the second, and the inner bar has not
    // moved yet. It later settles at 0.5, the value after both hits, and not at the 0.8 left by
    // the first.
    world.Step(0.2);
    EXPECT_FLOAT_EQ(health->_innerHealthBar->fillAmount(), 1) << "still waiting";
    world.Step(0.5);
    EXPECT_NEAR(health->_innerHealthBar->fillAmount(), 0.5f, 1e-4);
    world.Step(0.5);
    EXPECT_FALSE(health->_damageText->gameObject().activeSelf()) << "the number is gone";
}

}  // namespace
}  // namespace Glimmets
