/*
 * Checks the component that holds a tween's settings and plays it on an object, by itself or
 * through calls such as PlayForward and Restart. The settings are turned into a real tween when it
 * starts; once that tween is gone, the next call makes a new one from the values of that moment.
 * With 0.1 s frames and a linear ease, a value after n frames is n tenths of the way.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Frames of 0.1 s; the authored tweens run 1 s with a linear ease.
class TweenAnimationTest : public ::testing::Test {
protected:
    // Tests set the remaining fields on the returned component before stepping the first frame, so
    // autoplay picks them up.
    TweenAnimation& Author(GameObject& object, TweenAnimationKind kind) {
        auto& animation = object.AddComponent<TweenAnimation>();
        animation.kind = kind;
        animation.ease = Ease::Linear;
        return animation;
    }

    testing::TestWorld world{0.1f};
};

TEST_F(TweenAnimationTest, AutoplayStartsTheAuthoredTweenOtherwiseAVerbDoes) {
    GameObject& played = world.Create("played");
    Author(played, TweenAnimationKind::Scale).endVector = Vector3(3.0f);
    GameObject& waiting = world.Create("waiting");
    TweenAnimation& idle = Author(waiting, TweenAnimationKind::LocalMove);
    idle.endVector = Vector3(0.0f, 10.0f, 0.0f);
    idle.autoplay = false;
    idle.delay = 0.2f;

    world.Frames(5);
    // Scale goes from 1 to 3, so halfway is 2.
    EXPECT_NEAR(played.transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(waiting.transform().localPosition(), Vector3(0.0f));

    idle.PlayForward();
    // Two frames go to the 0.2 s delay and five to the move: half of 10.
    world.Frames(7);
    EXPECT_NEAR(waiting.transform().localPosition().y, 5.0f, 1e-4f);
}

TEST_F(TweenAnimationTest, VerbsPlayAWidgetBothWaysAndRebuildFromItsValuesNow) {
    GameObject& overlay = world.Create("overlay");
    Image& image = overlay.AddComponent<Image>();
    image.SetAlpha(0.0f);
    TweenAnimation& hit = Author(overlay, TweenAnimationKind::Fade);
    hit.endFloat = 1.0f;
    hit.autoplay = false;
    // Without this the tween would be gone after its end, with nothing left to play backwards.
    hit.autoKill = false;
    world.Frame();

    hit.PlayForward();
    // Two frames more than the tween needs; the extra time must not count, so three frames
    // backwards give 0.7.
    world.Frames(12);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
    hit.PlayBackwards();
    world.Frames(3);
    EXPECT_NEAR(image.alpha(), 0.7f, 1e-4f);
    hit.Restart();
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
    world.Frames(4);
    EXPECT_NEAR(image.alpha(), 0.4f, 1e-4f);
    hit.Rewind();
    world.Frames(3);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);

    // Rebuilt from an alpha of 0.5: its start is read when it plays again.
    image.SetAlpha(0.5f);
    // Autoplay is off, so the rebuilt tween waits and alpha keeps its 0.5. Played, it runs from
    // 0.5 to 1 and is at 0.75 halfway.
    hit.Rebuild();
    world.Frames(3);
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
    hit.Play();
    world.Frames(5);
    EXPECT_NEAR(image.alpha(), 0.75f, 1e-4f);
}

TEST_F(TweenAnimationTest, AVerbRemakesATweenThatAKillAllOrItsEndTookAway) {
    GameObject& counter = world.Create("counter");
    TweenAnimation& pulse = Author(counter, TweenAnimationKind::Scale);
    pulse.endVector = Vector3(2.0f);
    world.Frames(12);
    EXPECT_FLOAT_EQ(counter.transform().localScale().x, 2.0f);

    // The new tween reads its start here: from 1 to 2, it is at 1.5 after five frames.
    counter.transform().SetLocalScale(Vector3(1.0f));
    pulse.Restart();  // auto-killed at its end: made again
    world.Frames(5);
    EXPECT_NEAR(counter.transform().localScale().x, 1.5f, 1e-4f);

    // This leaves the scale at 1.5. The tween made next runs from there to 2, so halfway is 1.75.
    Tweens::KillAll();
    pulse.Restart();
    world.Frames(5);
    EXPECT_NEAR(counter.transform().localScale().x, 1.75f, 1e-4f);
}

TEST_F(TweenAnimationTest, ItDiesWithItsObjectAndNeedsATargetOfItsKind) {
    GameObject& platform = world.Create("platform");
    GameObject& owner = world.Create("owner");
    TweenAnimation& move = Author(owner, TweenAnimationKind::Move);
    // The tween moves another object but belongs to its owner: destroying the owner stops the
    // platform at 3.
    move.target = &platform.transform();
    move.endVector = Vector3(10.0f, 0.0f, 0.0f);
    world.Frames(3);
    EXPECT_NEAR(platform.transform().position().x, 3.0f, 1e-4f);
    DestroyImmediate(&owner);
    world.Frames(3);
    EXPECT_NEAR(platform.transform().position().x, 3.0f, 1e-4f);

    GameObject& bare = world.Create("bare");
    TweenAnimation& fill = Author(bare, TweenAnimationKind::Fill);  // no image on it
    world.Frame();
    fill.PlayForward();
    // One error from autoplay in the first frame and one from PlayForward, since each tries to
    // build the tween.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "\"bare\" has no target to animate"));
}

}  // namespace
}  // namespace engine
