#include "engine/device/Orientation.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kTargets = 4;  // the orientations before AutoRotation

struct OrientationState : EngineModule {
    explicit OrientationState(Engine& /*engine*/) {}
    ScreenOrientation mode = ScreenOrientation::LandscapeLeft;
    std::array<bool, kTargets> autorotate{true, true, true, true};
};

OrientationState& State() {
    return Engine::Current().Module<OrientationState>();
}

bool IsTarget(ScreenOrientation orientation) {
    return static_cast<int>(orientation) < kTargets;
}

}  // namespace

ScreenOrientation Orientation::mode() {
    return State().mode;
}

void Orientation::SetMode(ScreenOrientation mode) {
    State().mode = mode;
}

bool Orientation::autorotateTo(ScreenOrientation orientation) {
    return IsTarget(orientation) && State().autorotate[static_cast<int>(orientation)];
}

void Orientation::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    if (!IsTarget(orientation)) {
        Log::Warning("Auto-rotation is not an orientation to rotate to");
        return;
    }
    State().autorotate[static_cast<int>(orientation)] = allowed;
}

}  // namespace engine
