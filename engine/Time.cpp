#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
const TimeState& State() {
    return Engine::Current().time();
}
}  // namespace

float Time::time() {
    return static_cast<float>(State().time);
}
float Time::deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().time().timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
int Time::frameCount() {
    return State().frameCount;
}
double Time::realtimeSinceStartup() {
    return State().realtime;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

}  // namespace engine
