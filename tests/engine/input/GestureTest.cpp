/*
 * Checks the finger events that the gesture system derives from touches, with FingerLog copying
 * each event's finger for later comparison. The scene's Down, Move and Up each run a frame, which
 * is why ages count in sixtieths of a second and events can be read right after the call. Fingers
 * over the interface, rays through the main camera, and the lifetime of listeners are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/GestureSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::ScreenPoint;
using uitest::UiScene;

// Keeps a copy of every finger event.
struct FingerLog {
    struct Entry {
        std::string event;
        // Held by value, so each entry shows the finger as it was at that event and not as it is
        // now.
        Finger finger;
    };
    std::vector<Entry> entries;

    // The callbacks hold this, so the log has to stay where it is while it listens. An event keeps
    // one listener per owner, so a second log needs an owner of its own.
    void Listen(GestureSystem& gestures, const Object& owner) {
        gestures.onFingerDown.Add(owner, [this](const Finger& f) {
            entries.push_back({"down", f});
        });
        gestures.onFingerUpdate.Add(owner, [this](const Finger& f) {
            entries.push_back({"update", f});
        });
        gestures.onFingerUp.Add(owner, [this](const Finger& f) { entries.push_back({"up", f}); });
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Entry& e : entries)
            events.push_back(e.event);
        return events;
    }
};

TEST(GestureTest, FingerAgesAndMovesFromDownToUp) {
    UiScene ui;
    GestureSystem& gestures = GestureSystem::current();
    FingerLog log;
    log.Listen(gestures, ui.canvasObject);
    ui.Down({100, 100});
    ui.world.Frame();
    ui.Move({130, 100});
    ui.Up({130, 110});
    ui.world.Frame();

    using Events = std::vector<std::string>;
    // The first frame reports both down and an update. The idle frame and the move add one update
    // each, and the frame of the lift reports up without another update.
    EXPECT_EQ(log.Events(), (Events{"down", "update", "update", "update", "up"}));
    const Finger& down = log.entries[0].finger;
    EXPECT_EQ(down.id, 0);
    EXPECT_FLOAT_EQ(down.age, 0.0f);
    EXPECT_TRUE(down.down);
    EXPECT_EQ(down.screenDelta(), Vector2(0, 0));
    const Finger& moved = log.entries[3].finger;
    EXPECT_NEAR(moved.age, 2.0f / 60.0f, 1e-6f);
    // The delta is the movement since the frame before, while the start position stays where the
    // finger went down.
    EXPECT_EQ(moved.screenDelta(), Vector2(30, 0));
    EXPECT_EQ(moved.startScreenPosition, Vector2(100, 100));
    const Finger& up = log.entries[4].finger;
    EXPECT_TRUE(up.up);
    // From (130, 100) to (130, 110): a lift can carry a last movement of its own.
    EXPECT_EQ(up.screenDelta(), Vector2(0, 10));
    EXPECT_NEAR(up.age, 3.0f / 60.0f, 1e-6f);
    // The finger leaves the list by the frame after its up event.
    EXPECT_TRUE(gestures.fingers().empty());
}

TEST(GestureTest, FingersOverTheUiAreReportedAndStillReachTheUi) {
    UiScene ui;
    GestureSystem& gestures = GestureSystem::current();
    FingerLog log;
    log.Listen(gestures, ui.canvasObject);
    ui.AddRecorder("panel", {0, 0}, {200, 200});
    ui.Down(ScreenPoint({0, 0}));
    // The panel reaches 100 units from the centre, so 400 is well off it. The current flag turns
    // false while the one taken at the start stays true.
    ui.Move(ScreenPoint({400, 0}));
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_TRUE(log.entries[0].finger.isOverGui);
    EXPECT_TRUE(log.entries[0].finger.startedOverGui);
    EXPECT_FALSE(log.entries[2].finger.isOverGui);
    EXPECT_TRUE(log.entries[2].finger.startedOverGui);
    // The gesture system watches touches without using them up, so the panel gets its press too.
    EXPECT_EQ(ui.log.front(), "panel:down");
}

TEST(GestureTest, RayThroughTheMainCamera) {
    UiScene ui;
    GestureSystem& gestures = GestureSystem::current();
    ui.Down({960, 540});
    const Finger& finger = gestures.fingers().at(0);
    // Without a main camera the result is empty, not a default ray.
    EXPECT_FALSE(finger.GetRay());

    GameObject& cameraObject = ui.world.Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 5, 0});
    cameraObject.AddComponent<Camera>();
    // The same finger now has a ray without a frame in between, so the main camera is looked up on
    // each call.
    std::optional<Ray> ray = finger.GetRay();
    ASSERT_TRUE(ray);
    // The finger is at the centre of the screen, so the ray runs along the camera's own forward
    // axis.
    EXPECT_NEAR(ray->direction().z, 1.0f, 1e-6f);
    EXPECT_NEAR(ray->origin().y, 5.0f, 1e-6f);
}

TEST(GestureTest, ListenersAreKeyedByTheirOwner) {
    UiScene ui;
    GestureSystem& gestures = GestureSystem::current();
    GameObject& owner = ui.world.Create("owner");
    int calls = 0;
    gestures.onFingerDown.Add(owner, [&](const Finger&) { ++calls; });
    // Replaces the first listener of the same owner, so one tap adds 10 and not 11.
    gestures.onFingerDown.Add(owner, [&](const Finger&) { calls += 10; });
    EXPECT_EQ(gestures.onFingerDown.Count(), 1u);
    ui.Tap({5, 5});
    EXPECT_EQ(calls, 10);

    EXPECT_TRUE(gestures.onFingerDown.Remove(owner));
    // Tells whether there was a listener to remove, so a second call is harmless and gives false.
    EXPECT_FALSE(gestures.onFingerDown.Remove(owner));
    ui.Tap({5, 5});
    EXPECT_EQ(calls, 10);

    gestures.onFingerDown.Add(owner, [&](const Finger&) { ++calls; });
    EXPECT_TRUE(gestures.onFingerDown.Contains(owner));
    DestroyImmediate(&owner);
    // The owner is gone, so its listener must not run; calls would be 11 if it did.
    ui.Tap({5, 5});
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(gestures.onFingerDown.Count(), 0u);
}

}  // namespace
}  // namespace engine
