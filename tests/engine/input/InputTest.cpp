/*
 * Checks how queued input events turn into the state that game code polls: touches with phases,
 * keys, mouse and axes. InputScene queues events and then runs one frame, and the checks read the
 * state of that frame before the next one replaces it. Events that would hide each other within a
 * frame are spread over several, and events that make no sense are dropped with a warning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

struct InputScene {
    testing::TestWorld world;
    InputSystem& input = world.engine().Module<InputSystem>();

    // Queues all the events before running a single frame. An empty list still matters, as it lets
    // time pass and delivers what earlier frames held back.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            input.Queue(event);
        world.Frame();
    }
};

struct Expected {
    int id;
    TouchPhase phase;
    Vector2 position;
    // Movement since the frame before, not since the touch began.
    Vector2 delta;
};

// Compares by index, so the order of the touches counts as well as their values.
void ExpectTouches(const std::vector<Expected>& expected) {
    // Leaves this helper when the counts differ, which keeps the loop from asking for a touch that
    // is not there. The calling test goes on.
    ASSERT_EQ(Input::touchCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Touch touch = Input::GetTouch(static_cast<int>(i));
        EXPECT_EQ(touch.fingerId, expected[i].id);
        EXPECT_EQ(touch.phase, expected[i].phase);
        EXPECT_EQ(touch.position, expected[i].position);
        EXPECT_EQ(touch.deltaPosition, expected[i].delta);
    }
}

TEST(InputTest, TouchPhasesAcrossFrames) {
    using P = TouchPhase;
    InputScene scene;
    scene.Frame({InputEvent::TouchDown(0, {10, 10})});
    ExpectTouches({{0, P::Began, {10, 10}, {0, 0}}});
    scene.Frame();
    ExpectTouches({{0, P::Stationary, {10, 10}, {0, 0}}});
    // Moves within one frame merge into one step: from (10, 10) to (25, 20) gives a delta of (15,
    // 10).
    scene.Frame({InputEvent::TouchMove(0, {20, 15}), InputEvent::TouchMove(0, {25, 20})});
    ExpectTouches({{0, P::Moved, {25, 20}, {15, 10}}});
    // A move to the place where the finger already is does not count as moving.
    scene.Frame({InputEvent::TouchMove(0, {25, 20})});
    ExpectTouches({{0, P::Stationary, {25, 20}, {0, 0}}});
    // An ended touch is still listed for this one frame, with the movement of its lift, next to
    // the finger that has just begun.
    scene.Frame({InputEvent::TouchUp(0, {26, 20}), InputEvent::TouchDown(1, {50, 50})});
    ExpectTouches({{0, P::Ended, {26, 20}, {1, 0}}, {1, P::Began, {50, 50}, {0, 0}}});
    // A second down for a held finger is ignored, position included, so the touch stays at (50,
    // 50).
    scene.Frame({InputEvent::TouchDown(1, {60, 60})});
    ExpectTouches({{1, P::Stationary, {50, 50}, {0, 0}}});
    EXPECT_TRUE(scene.world.log().Contains(LogLevel::Warning, "Touch 1 is already down"));

    // A cancelled touch gets a last frame like a lifted one, while a move for an unknown finger
    // adds no touch.
    scene.Frame({InputEvent::TouchCancel(1, {50, 50}), InputEvent::TouchMove(7, {0, 0})});
    ExpectTouches({{1, P::Canceled, {50, 50}, {0, 0}}});
    EXPECT_TRUE(scene.world.log().Contains(LogLevel::Warning, "Touch 7 is not down"));

    // An index out of range gives a canceled touch and an error in the log, so the caller still
    // gets a value to read.
    Touch missing = Input::GetTouch(3);
    EXPECT_EQ(missing.phase, P::Canceled);
    EXPECT_TRUE(scene.world.log().Contains(LogLevel::Error, "index 3 is out of range"));
}

TEST(InputTest, ChangesQueuedTogetherAreSeenOnSeparateFrames) {
    using P = TouchPhase;
    InputScene scene;
    // Finger 2 has four changes waiting, which take four frames: Began, Moved, Ended and Began
    // again. Without this spreading, a quick tap could begin and end unseen within one frame.
    scene.Frame({InputEvent::TouchDown(2, {5, 5}), InputEvent::TouchMove(2, {9, 5}),
                 InputEvent::TouchUp(2, {9, 5}), InputEvent::TouchDown(2, {1, 1}),
                 InputEvent::KeyDown(KeyCode::Space), InputEvent::KeyUp(KeyCode::Space)});
    ExpectTouches({{2, P::Began, {5, 5}, {0, 0}}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    scene.Frame();
    ExpectTouches({{2, P::Moved, {9, 5}, {4, 0}}});
    // The release was queued after all the touch events, yet it arrives while two of them still
    // wait, so a finger's backlog does not hold up the keys.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    scene.Frame();
    ExpectTouches({{2, P::Ended, {9, 5}, {0, 0}}});
    scene.Frame();
    ExpectTouches({{2, P::Began, {1, 1}, {0, 0}}});
}

TEST(InputTest, KeysAndMouse) {
    InputScene scene;
    scene.Frame({InputEvent::KeyDown(KeyCode::W)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    scene.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    scene.Frame({InputEvent::KeyUp(KeyCode::W)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));

    // Sets the starting place for the movement measured in the next frame.
    scene.Frame({InputEvent::MouseMove({100, 100}), InputEvent::MouseDown(1)});
    scene.Frame({InputEvent::MouseMove({130, 90})});
    // The mouse axes give a tenth of the movement in pixels: 130 - 100 gives 3, and 90 - 100 gives
    // -1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 90, 0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    // One valid release together with a button and a key that do not exist; those two are refused
    // without disturbing the release.
    scene.Frame({InputEvent::MouseUp(1), InputEvent::MouseDown(9), InputEvent::KeyDown({})});
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    // The mouse did not move in this frame, so the axis returns to zero instead of keeping its
    // last value.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));

    EXPECT_FLOAT_EQ(Input::GetAxis("Wheel"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Wheel"), 0.0f);
    EXPECT_EQ(scene.world.log().Count(LogLevel::Warning), 3);  // button 9, key None, "Wheel" once
}

TEST(InputTest, KeyNames) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // Names must match whole and in their exact case: a lower-case q, a prefix such as Alpha and a
    // longer word such as Escapee give no key.
    const Case cases[] = {
        {"Escape", KeyCode::Escape}, {"Back", KeyCode::Escape},         {"Q", KeyCode::Q},
        {"Alpha3", KeyCode::Alpha3}, {"LeftShift", KeyCode::LeftShift}, {"q", std::nullopt},
        {"Alpha", std::nullopt},     {"Escapee", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace engine
