#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// The name of the developer's vision scene, which no scene request names.
inline constexpr const char* kVisionScene = "VisionTestScene";

// The vision and aiming prototypes around one target among a few boxes (one tagged "Bush"): the
// direction test, the fan, the two-level cone following the target, the bouncing aim line and the
// debug-line aim indicator shown for a fixed stick, with the editor values of
// data/VisionScene.json.
void BuildVisionScene(engine::Scene& scene);

}  // namespace Glimmets::Content
