/*
 * Answers each query from the TimeState of whichever engine is current at the moment of the call,
 * so the class keeps no values of its own. Clock totals are held as doubles and mostly narrowed to
 * float on the way out.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
const TimeState& SharedTimeState() {
    return Engine::Current().time();
}
}  // namespace

float Time::time() {
    return static_cast<float>(SharedTimeState().time);
}
float Time::deltaTime() {
    const TimeState& state = SharedTimeState();
    // Code run inside a fixed step gets the fixed step length here, so it can integrate with
    // deltaTime in both kinds of update.
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(SharedTimeState().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return SharedTimeState().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return SharedTimeState().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(SharedTimeState().fixedTime);
}
float Time::timeScale() {
    return SharedTimeState().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so scaled time can't be asked to run backwards.
    Engine::Current().time().timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() {
    return SharedTimeState().maximumDeltaTime;
}
int Time::frameCount() {
    return SharedTimeState().frameCount;
}
double Time::realtimeSinceStartup() {
    return SharedTimeState().realtime;
}
bool Time::inFixedTimeStep() {
    return SharedTimeState().inFixedStep;
}

}  // namespace engine
