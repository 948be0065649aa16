#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/FakeClock.h"

namespace engine::testing {

// A fresh engine per test with a fixed step, an empty active scene, the log captured, a fake
// clock and in-memory preferences.
class TestWorld {
public:
    // Without the test scene, the test loads the scenes it needs.
    explicit TestWorld(float step = 1.0f / 60.0f, bool withTestScene = true);

    Engine& engine() { return engine_; }
    // The test scene (only when made with it).
    Scene& scene() { return *scene_; }
    LogCapture& log() { return log_; }
    FakeClock& clock() { return clock_; }
    Preferences& prefs() { return prefs_; }

    // One frame of the fixed step.
    void Frame() { engine_.Tick(step_); }
    // Frames of the fixed step until at least the given seconds have passed.
    void Step(double seconds);
    void Frames(int count);

    GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }

private:
    LogCapture log_;
    FakeClock clock_;
    Preferences prefs_;
    Engine engine_;
    Scene* scene_ = nullptr;
    float step_;
};

}  // namespace engine::testing
