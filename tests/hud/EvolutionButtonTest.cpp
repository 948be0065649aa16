/*
 * Drives the evolution button with points, timers, locks and taps, and reads the result back from
 * its widgets. The fixture builds a fresh HudWorld with one button per test and counts
 * OnClickEvolution calls, so a test sees both what the button shows and whether a tap got through.
 * Time moves on through the Step calls, which is why an expectation after a Step depends on the
 * sum of the steps before it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/hud/support/HudWorld.h"

namespace Glimmets::Hud {
namespace {

using testing::HudWorld;
const engine::Vector2 kButtonCentre{600, 100};

struct EvolutionButtonTest : ::testing::Test {
    HudWorld hud;
    // Members initialise in declaration order, so hud has to stay above this reference, whose
    // initialiser calls it.
    EvolutionButton& button = hud.AddEvolveButton(kButtonCentre);
    int evolves = 0;

    EvolutionButtonTest() {
        button.OnClickEvolution.Add([this] { ++evolves; });
    }

    bool Tappable() const { return button._button->interactable(); }
    float Fill() const { return button._coolDownImage->fillAmount(); }
    const std::string& Countdown() const { return button._cdText->text(); }
};

TEST_F(EvolutionButtonTest, PointsChargeTheButtonAndATapEvolvesOnce) {
    EXPECT_FALSE(Tappable());
    button.SetAttackBar();
    button.FillEvolutionBar(3000);
    // 3000 of 5000 points aim at a fill of 0.6, but the overlay glides there, so after this step
    // it is still somewhere below.
    hud.world.Step(0.6);  // on the way to 0.6
    EXPECT_GT(Fill(), 0);
    EXPECT_LT(Fill(), 0.6f);
    button.FillEvolutionBar(2500);
    // 3000 + 2500 would be 5500; the total is capped at the full charge of 5000.
    EXPECT_EQ(button.EvolvePoint, 5000);
    EXPECT_TRUE(button.HasEvolve);
    EXPECT_TRUE(Tappable());
    hud.world.Step(1.5);
    EXPECT_EQ(Fill(), 0);

    button.FillEvolutionBar(1000);
    EXPECT_EQ(button.EvolvePoint, 5000);
    hud.Tap(kButtonCentre);
    // The first tap spends the charge and makes the button untappable, so this second one must not
    // count.
    hud.Tap(kButtonCentre);
    EXPECT_EQ(evolves, 1);
    EXPECT_FALSE(Tappable());
    EXPECT_TRUE(button.HasEvolve);  // spent, frozen until the next SetAttackBar
}

TEST_F(EvolutionButtonTest, PointsStayWithinTheFullCharge) {
    button.FillEvolutionBar(-300);
    EXPECT_EQ(button.EvolvePoint, 0);
    button.FillEvolutionBar(1000);
    // 1000 / 5000 gives 0.2, reached once the glide has had time to end.
    hud.world.Step(1.3);
    EXPECT_NEAR(Fill(), 0.2f, 1e-4f);
}

TEST_F(EvolutionButtonTest, TheCooldownFillsTheOverlayThenMakesTheButtonTappable) {
    button.SetCoolDown(10);
    hud.world.Step(5);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    EXPECT_FALSE(Tappable());
    hud.Tap(kButtonCentre);
    EXPECT_EQ(evolves, 0);

    hud.world.Step(5.1);
    EXPECT_TRUE(Tappable());
    EXPECT_EQ(Fill(), 0);
    hud.Tap(kButtonCentre);
    EXPECT_EQ(evolves, 1);
    EXPECT_FALSE(Tappable());
}

TEST_F(EvolutionButtonTest, TheEvolutionCountsDownInWholeSeconds) {
    button.SetEvolutionDuration(20);
    hud.world.Step(0.5);
    // The remaining 19.5 seconds are cut down to 19, not rounded up; with 0.5 left the text reads
    // 0, and it empties when the time is over.
    EXPECT_EQ(Countdown(), "19");
    hud.world.Step(19);
    EXPECT_EQ(Countdown(), "0");
    hud.world.Step(0.6);
    EXPECT_EQ(Countdown(), "");
    EXPECT_FALSE(Tappable());
}

TEST_F(EvolutionButtonTest, ANewTimerReplacesTheRunningOneOfItsKind) {
    button.SetCoolDown(10);
    hud.world.Step(5);
    button.SetCoolDown(10);
    // 10.5 seconds after the first call the old timer would have finished, while the new one
    // stands at 5.5 / 10.
    hud.world.Step(5.5);
    EXPECT_FALSE(Tappable());
    EXPECT_NEAR(Fill(), 0.55f, 0.03f);
    hud.world.Step(5);
    EXPECT_TRUE(Tappable());

    button.SetEvolutionDuration(3);
    hud.world.Step(2);
    button.SetEvolutionDuration(5);
    // Makes the button tappable, so that a surviving old countdown would show by switching it off
    // again 1 second later. The new one has 3.5 seconds left by the check.
    button.ActivateButton();
    hud.world.Step(1.5);  // past the end of the replaced countdown
    EXPECT_TRUE(Tappable());
    EXPECT_EQ(Countdown(), "3");
}

TEST_F(EvolutionButtonTest, ANonPositiveDurationTakesEffectAtOnce) {
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        button.SetCoolDown(duration);
        EXPECT_TRUE(Tappable());
        EXPECT_EQ(Fill(), 0);
        button.SetEvolutionDuration(duration);
        EXPECT_FALSE(Tappable());
        EXPECT_EQ(Countdown(), "");
    }
}

TEST_F(EvolutionButtonTest, TimersDieWithTheButton) {
    button.SetCoolDown(1);
    button.SetEvolutionDuration(1);
    // The button reference dangles from here on, so the test reads just its own counter
    // afterwards.
    engine::DestroyImmediate(&button.gameObject());
    hud.world.Step(1.5);  // neither timer touches the destroyed button
    EXPECT_EQ(evolves, 0);
}

TEST_F(EvolutionButtonTest, ALockedButtonIgnoresTapsAndComesBackChargedOnUnlock) {
    button.SetCoolDown(1);
    hud.ui->LockAllButtons();
    hud.world.Step(1.2);
    EXPECT_FALSE(Tappable());
    hud.Tap(kButtonCentre);
    // Calls the click handler directly, past the tappable check a tap goes through; the lock has
    // to refuse this too.
    button.OnClickEvolutionButton();
    EXPECT_EQ(evolves, 0);

    hud.ui->UnlockAllButtons();
    // The cooldown ran out during the lock, and the unlock must bring that result to the button
    // without a new timer.
    EXPECT_TRUE(Tappable());
    hud.Tap(kButtonCentre);
    EXPECT_EQ(evolves, 1);
}

}  // namespace
}  // namespace Glimmets::Hud
