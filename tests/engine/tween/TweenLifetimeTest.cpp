/*
 * Checks when a tween stops running: after its owner is destroyed, when it is killed by target or
 * all at once, when callbacks change other tweens in the middle of an update, when a callback
 * throws, and when a handle outlives its tween or its world. The tests create tweens through
 * Tweens, step the world in 0.1 s frames, then compare captured counters, handle state and the
 * log. Callbacks capture locals by reference, so those locals have to outlive the frames that may
 * run them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A component the tweens write into; any write after its object is destroyed is a
// use-after-free that the sanitizer build reports.
class Gauge : public Component {
public:
    float level = 0.0f;
};

class TweenLifetimeTest : public ::testing::Test {
protected:
    // Declared before owner, because members are initialized in order and owner's initializer
    // calls world.Create.
    testing::TestWorld world{0.1f};
    GameObject& owner = world.Create("owner");
    int calls = 0;
};

// Each row gets one frame before its owner dies and twelve after, and no callback may run in those
// twelve.
TEST_F(TweenLifetimeTest, TweensOfADestroyedOwnerNeverRunAgain) {
    struct Case {
        const char* name;
        std::function<Tween(GameObject&, Gauge&, int&)> make;
        // An unlinked sequence plays on without the dead owner's tween and ends normally.
        bool endsNormally = false;
    };
    const Case cases[] = {
        {"owned delayed call",
         [](GameObject&, Gauge& g, int& calls) {
             // Due on frame 3, while the owner dies after frame 1. A late call would write into
             // the destroyed component.
             return Tweens::DelayedCall(g, 0.3f, [&g, &calls] {
                 g.level = 1.0f;
                 ++calls;
             });
         }},
        {"owned value tween",
         [](GameObject& owner, Gauge& g, int& calls) {
             // The setter already runs in the first frame, so calls is above zero when the owner
             // dies. OnUpdate adds zero only to touch the component's memory without changing its
             // value.
             return Tweens::To(
                        owner, [&g] { return g.level; },
                        [&g, &calls](float v) {
                            g.level = v;
                            ++calls;
                        },
                        5.0f, 1.0f)
                 .OnUpdate([&g] { g.level += 0.0f; });
         }},
        {"transform tween in its delay",
         [](GameObject& owner, Gauge&, int& calls) {
             // Only 0.1 s of the 0.5 s delay has passed when the owner dies, so this covers a
             // tween that has not started moving.
             return Tweens::Move(owner.transform(), Vector3(1, 2, 3), 1.0f)
                 .SetDelay(0.5f)
                 .OnComplete([&calls] { ++calls; });
         }},
        {"owned sequence",
         [](GameObject& owner, Gauge& g, int& calls) {
             Sequence sequence = Tweens::Sequence(owner);
             sequence.Append(Tweens::Scale(owner.transform(), 2.0f, 0.5f))
                 .AppendCallback([&g, &calls] {
                     g.level = 2.0f;
                     ++calls;
                 });
             return sequence;
         }},
        {"tween of the owner inside an unowned sequence",
         [](GameObject& owner, Gauge&, int& calls) {
             // Unowned: shows that the sequence outlives the dead owner's tween in it.
             Sequence sequence = Tweens::SequenceUnowned();
             // Only the inner tween is linked to the owner. The sequence still reaches its end
             // within the twelve frames, but the inner OnComplete must not fire.
             sequence.Append(Tweens::LocalMoveY(owner.transform(), 3.0f, 0.5f).OnComplete([&calls] {
                 ++calls;
             }));
             return sequence;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        // Hides the fixture's owner, so each row destroys an object of its own.
        GameObject& owner = world.Create("owner");
        Gauge& gauge = owner.AddComponent<Gauge>();
        int kills = 0;
        Tween tween = c.make(owner, gauge, calls).OnKill([&kills] { ++kills; });
        world.Frame();
        // Taken after the first frame because some rows have called back by then; the test is that
        // the count stops growing, not that it is zero.
        const int before = calls;
        DestroyImmediate(&owner);
        world.Frames(12);
        EXPECT_EQ(calls, before);
        // Destroying the owner drops a tween without firing OnKill. The unowned sequence ends by
        // itself, so its OnKill fires once.
        EXPECT_EQ(kills, c.endsNormally ? 1 : 0);
        EXPECT_FALSE(tween.IsActive());
    }
}

// Kill and KillAll return how many tweens they ended, which shows exactly what each target
// matched.
TEST_F(TweenLifetimeTest, KillByTargetAndKillAllSpareTheExempt) {
    GameObject& a = world.Create("a");
    GameObject& b = world.Create("b");
    GameObject& c = world.Create("c");
    Tween aMove = Tweens::Move(a.transform(), Vector3(1, 0, 0), 1.0f);
    Tween aTimer = Tweens::DelayedCall(a, 1.0f, nullptr);
    Tween bMove = Tweens::Move(b.transform(), Vector3(1, 0, 0), 1.0f);
    Tween bScale = Tweens::Scale(b.transform(), 2.0f, 1.0f);
    Tween transport = Tweens::DelayedCall(c, 1.0f, nullptr).SetKillAllExempt();
    Tween loose = Tweens::DelayedCall(c, 1.0f, nullptr);
    world.Frame();

    // Matches only the move. The delayed call is linked to the game object, not to its transform,
    // and stays active.
    EXPECT_EQ(Tweens::Kill(a.transform()), 1);
    EXPECT_FALSE(aMove.IsActive());
    EXPECT_TRUE(aTimer.IsActive());
    EXPECT_EQ(Tweens::Kill(b, true), 2);  // by game object: the transform tweens link to it
    EXPECT_FALSE(bMove.IsActive() || bScale.IsActive());
    // Passing true completes before killing, so after one frame of a 1 s tween both properties
    // already hold their end values.
    EXPECT_EQ(b.transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(b.transform().localScale(), Vector3(2.0f));

    // Three tweens are left: aTimer, loose and transport. The exempt one is neither killed nor
    // counted, which gives 2.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(aTimer.IsActive());
    EXPECT_FALSE(loose.IsActive());
    EXPECT_TRUE(transport.IsActive());
}

TEST_F(TweenLifetimeTest, CallbacksMayKillCompleteAndCreateTweensDuringAnUpdate) {
    float later = 0.0f;
    float completed = 0.0f;
    int created = 0;
    // Empty until assigned below. The first tween's lambda captures them by reference and
    // dereferences them only during a frame, so both must be set before world.Frame().
    std::optional<Tween> victim;
    std::optional<Tween> finished;
    Tween self;
    // The first tween's update kills one made after it (not yet updated this frame), completes
    // another, kills itself and starts a new delayed call.
    self = Tweens::DelayedCall(owner, 1.0f, nullptr).OnUpdate([&] {
        victim->Kill();
        finished->Complete();
        self.Kill();
        Tweens::DelayedCall(owner, 0.0f, [&] { ++created; });
    });
    victim = Tweens::To(
        owner, [&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f);
    finished = Tweens::To(
        owner, [&] { return completed; }, [&](float v) { completed = v; }, 4.0f, 1.0f);
    Tweens::DelayedCall(owner, 0.1f, [&] { ++calls; });  // a bystander updated after them

    world.Frame();
    // The kill arrives before the victim's first update, so its setter never ran. Complete() on
    // the other tween writes 4 at once instead of after 1 s.
    EXPECT_EQ(later, 0.0f);
    EXPECT_EQ(completed, 4.0f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(created, 0);  // new tweens start at the next update
    world.Frame();
    EXPECT_EQ(created, 1);
}

// An exception ends neither the update nor the other tweens; it becomes an error in the log.
TEST_F(TweenLifetimeTest, AThrowingCallbackIsLoggedAndTheOthersCarryOn) {
    int completes = 0;
    Tweens::DelayedCall(owner, 0.1f, [] { throw std::runtime_error("boom"); })
        .SetLoops(2)
        .OnComplete([&] { ++completes; });
    Tweens::DelayedCall(owner, 0.1f, [&] { ++calls; });
    float broken = 0.0f;
    Tween throwingSetter = Tweens::To(
        owner, [&] { return broken; }, [](float) { throw std::runtime_error("setter"); }, 1.0f,
        1.0f);
    world.Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);
    // The looping call throws on frames 1 and 2, and the setter throws once before its tween is
    // ended: 2 + 1 = 3. A setter tween left running would log a fourth error.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 3);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "boom"));
    EXPECT_FALSE(throwingSetter.IsActive());
}

TEST_F(TweenLifetimeTest, HandlesStaySafeAfterTheTweenAndItsEngineAreGone) {
    Tween done = Tweens::DelayedCall(owner, 0.0f, nullptr);
    world.Frame();
    EXPECT_FALSE(done.IsActive());
    done.Kill(true);
    // Setting options on a finished tween has no effect: it does not start again, and the new
    // OnComplete is not called.
    done.SetLoops(3).OnComplete([&] { ++calls; });
    EXPECT_EQ(calls, 0);

    // Declared outside the block so that the handle outlives the world its tween ran in.
    Tween orphan;
    {
        testing::TestWorld other(0.1f);
        orphan = Tweens::DelayedCall(other.Create("owner"), 5.0f, nullptr);
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill(true);
    EXPECT_FALSE(Tween().IsPlaying());
}

}  // namespace
}  // namespace engine
