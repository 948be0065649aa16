#pragma once

namespace engine {

// Frame time of the running engine. Scaled values follow timeScale; unscaled ones do not.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static int frameCount();
    static double realtimeSinceStartup();
    static bool inFixedTimeStep();
};

// The values behind Time, owned by the engine.
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    double realtime = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

}  // namespace engine
