#include "engine/input/Finger.h"

#include "engine/camera/Camera.h"

namespace engine {

std::optional<Ray> Finger::GetRay(const Camera* camera) const {
    const Camera* view = camera ? camera : Camera::main();
    if (!view)
        return std::nullopt;
    return view->ScreenPointToRay(screenPosition);
}

}  // namespace engine
