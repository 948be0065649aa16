/*
 * Sets up an engine for a test, optionally with a loaded scene, and ticks it in fixed steps.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>

namespace engine::testing {

TestWorld::TestWorld(float step, bool withTestScene) : step_(step) {
    Log::SetConsoleEnabled(false);
    PlayerPrefs::Use(&prefs_);
    if (!withTestScene)
        return;
    engine_.scenes().Register("TestScene", 0, nullptr);
    engine_.scenes().LoadScene("TestScene");
    engine_.scenes().Process();
    scene_ = engine_.scenes().GetSceneByName("TestScene");
}

void TestWorld::Step(double seconds) {
    // With a step of 0.02f, 0.1 seconds divides to about 5.0000001; taking off 1e-6 makes that 5
    // frames, not 6.
    int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-6));
    Frames(frames);
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

}  // namespace engine::testing
