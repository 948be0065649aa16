/*
 * Stores the orientation mode and one permission flag per real orientation in a module of the
 * current engine. The flags are indexed by enum value, so both flag methods first rule out
 * AutoRotation, which has no entry.
 */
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

OrientationState& SharedOrientationState() {
    return Engine::Current().Module<OrientationState>();
}

// Relies on the enum order: LandscapeRight is 3 and passes, AutoRotation is 4 and fails. A new
// orientation must go before AutoRotation and raise kTargets.
bool IsTarget(ScreenOrientation orientation) {
    return static_cast<int>(orientation) < kTargets;
}

}  // namespace

ScreenOrientation Orientation::mode() {
    return SharedOrientationState().mode;
}

void Orientation::SetMode(ScreenOrientation mode) {
    SharedOrientationState().mode = mode;
}

bool Orientation::autorotateTo(ScreenOrientation orientation) {
    // The check must come first, as && then skips the lookup past the array's end.
    return IsTarget(orientation) &&
           SharedOrientationState().autorotate[static_cast<int>(orientation)];
}

void Orientation::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    if (!IsTarget(orientation)) {
        Log::Warning("Auto-rotation is not an orientation to rotate to");
        return;
    }
    SharedOrientationState().autorotate[static_cast<int>(orientation)] = allowed;
}

}  // namespace engine
