/*
 * Records the steps of a single frame and compares them with the expected order. Behaviours,
 * callbacks and a routine note their own steps in a FrameRecord, while hooks at the start of the
 * slots make it look for changes in watched values. The test first sets up something for each
 * step, runs three frames to settle, then queues the one-off work and starts recording just before
 * the frame under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

// The steps of one frame in the order they ran. Steps with a callback note themselves; modules
// without one are seen through a value they change: each note, and a look at the start of every
// slot, first names the watched values that changed since the last look (joined by " & " when
// several did, so two modules sharing a slot show).
class FrameRecord {
public:
    // The last value starts at 0, so a watch whose value is already something else counts as
    // changed at its first look. Start takes that look before recording begins.
    void Watch(std::string name, std::function<float()> value) {
        watches_.push_back({std::move(name), std::move(value), 0});
    }
    // Looking first puts a silent module's change ahead of the step being noted, which ran after
    // it.
    void Note(const std::string& step) {
        Look();
        if (recording_)
            steps_.push_back(step);
    }
    // Stores the new values even while not recording, so changes from the settling frames are not
    // reported later. The comparison is exact: the smallest movement counts as a change.
    void Look() {
        std::string changed;
        for (auto& watch : watches_) {
            float value = watch.value();
            if (value != watch.last)
                changed += (changed.empty() ? "" : " & ") + watch.name;
            watch.last = value;
        }
        if (recording_ && !changed.empty())
            steps_.push_back(changed);
    }
    // The look must come before the flag is set. It takes in the changes made during setup, which
    // would otherwise appear as the frame's first step.
    void Start() {
        Look();
        recording_ = true;
    }
    const std::vector<std::string>& steps() const { return steps_; }

private:
    struct Watched {
        std::string name;
        std::function<float()> value;
        float last;
    };
    std::vector<Watched> watches_;
    std::vector<std::string> steps_;
    bool recording_ = false;
};

// Covers four steps with one component. The trigger note depends on its object having a collider
// and moving into the zone.
class Stepper : public Behaviour {
public:
    explicit Stepper(FrameRecord& record) : record_(record) {}
    void FixedUpdate() override { record_.Note("fixed update"); }
    void Update() override { record_.Note("update"); }
    void LateUpdate() override { record_.Note("late update"); }
    void OnTriggerEnter(Collider&) override { record_.Note("triggers"); }

private:
    FrameRecord& record_;
};

// Gets added just before the recorded frame, so that its Start falls within it.
class Starter : public Behaviour {
public:
    explicit Starter(FrameRecord& record) : record_(record) {}
    void Start() override { record_.Note("start"); }

private:
    FrameRecord& record_;
};

class Doomed : public Behaviour {
public:
    explicit Doomed(FrameRecord& record) : record_(record) {}
    void OnDestroy() override { record_.Note("deferred destroys"); }

private:
    FrameRecord& record_;
};

// Never ends by itself: it notes one step, then waits for the next frame, giving one "routines"
// entry per frame.
Routine EveryFrame(FrameRecord& record) {
    for (;;) {
        record.Note("routines");
        co_await NextFrame();
    }
}

TEST(FrameOrderTest, EveryStepRunsInItsSlotWhateverOrderTheModulesWereMadeIn) {
    testing::TestWorld world{0.02f};  // one fixed step per frame
    Engine& engine = world.engine();
    FrameRecord record;
    // A change made in one slot is named by the look at the start of the next, so it lands between
    // the steps around it.
    for (int slot = 0; slot < static_cast<int>(FrameSlot::Count); ++slot)
        engine.AddSlotHook(static_cast<FrameSlot>(slot), [&] { record.Look(); });
    // Audio, the last of these to run in a frame, is asked for first, and input, the first to run,
    // is asked for last. An order that followed creation would therefore fail the comparison.
    engine.Module<AudioSystem>();
    engine.Module<ParticleSimulation>();
    engine.Module<CameraSystem>();
    engine.Module<RoutineScheduler>();
    engine.Module<TweenManager>();
    engine.Module<NavigationWorld>();
    engine.Module<AnimationSystem>();
    engine.Module<PhysicsWorld>();
    engine.Module<InputSystem>().updated.Add([&] { record.Note("input"); });

    // Starts away from the zone, so no trigger fires in the settling frames. The move to the
    // origin later causes the entry.
    GameObject& stepper = testing::Place(world, "stepper", {10, 0, 0});
    testing::AddSphere(stepper, 0.5f);
    stepper.AddComponent<Stepper>(record).StartRoutine(EveryFrame(record));
    testing::AddBox(world.Create("zone"), {2, 2, 2}).SetIsTrigger(true);

    testing::BuildFloor(world);
    GameObject& walker = testing::Place(world, "walker", {-4, 0, 0});
    walker.AddComponent<NavMeshAgent>().SetDestination({4, 0, 0});
    // The walker heads from x -4 to x 4, so its x still changes in the recorded frame.
    record.Watch("navigation", [&] { return walker.transform().position().x; });

    auto& animation = world.Create("animated").AddComponent<AnimationPlayer>();
    // The clip's 0.02 equals the frame's step, so the looping clip passes its "Beat" event in the
    // recorded frame too.
    animation.AddClip({"loop", 0.02f, true, {{"Beat", 0.5f}}});
    animation.SetEventHandler(animation, "Beat", [&] { record.Note("animation"); });
    animation.Play("loop");

    auto& particles = world.Create("particles").AddComponent<ParticleSystem>();
    record.Watch("particles", [&] { return particles.time(); });

    GameObject& cameraObject = world.Create("Main Camera");
    cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<CameraBrain>();
    auto& virtualCamera = world.Create("virtual camera").AddComponent<VirtualCamera>();
    // Watches the real camera, not the virtual one. Its x changes only when the camera step
    // carries the virtual camera's later move over to it.
    record.Watch("cameras", [&] { return cameraObject.transform().position().x; });

    engine.Module<AudioSystem>().AddClip({"hum", 10});
    auto& hum = world.Create("hum").AddComponent<AudioSource>();
    hum.loop = true;
    hum.SetClip("hum");
    hum.Play();
    record.Watch("audio", [&] { return hum.time(); });

    // Lets the objects made so far run their Start and settle, so that only the Starter
    // contributes a "start" to the recorded frame.
    world.Frames(3);

    engine.mainThread().Enqueue([&] { record.Note("queue"); });
    // The scene needs no build function, since only the sceneLoaded event matters here.
    engine.scenes().Register("Extra", 1, nullptr);
    engine.scenes().sceneLoaded.Add([&](Scene&) { record.Note("scene loads"); });
    engine.scenes().LoadScene("Extra");
    stepper.transform().SetPosition({0, 0, 0});
    world.Create("starter").AddComponent<Starter>(record);
    // The delay of 0.01 is shorter than the frame's 0.02, so the call comes due in the very next
    // frame.
    Tweens::DelayedCall(stepper, 0.01f, [&] { record.Note("tweens"); });
    virtualCamera.transform().SetPosition({1, 0, 0});
    // Destroy only marks the object. Its OnDestroy runs at the end of the frame, which is why this
    // step is expected last.
    Destroy(&world.Create("doomed").AddComponent<Doomed>(record).gameObject());

    record.Start();
    world.Frame();
    // Each silent module has its own entry. Two of them sharing a slot would give one entry joined
    // by " & " and fail.
    EXPECT_EQ(record.steps(),
              (std::vector<std::string>{"queue", "scene loads", "input", "fixed update", "triggers",
                                        "start", "update", "navigation", "routines", "tweens",
                                        "animation", "particles", "late update", "cameras", "audio",
                                        "deferred destroys"}));
}

}  // namespace
}  // namespace engine
