#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
}

namespace Glimmets::PvP::Test {

// A background quad sized to the camera's view: on portrait screens it is trimmed top and
// bottom to the camera's orthographic height.
class CanvasBackground : public engine::Behaviour {
public:
    // x, y, width, height in normalised viewport units.
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    engine::Ref<engine::Camera> mainCamera;
    Rect cameraRect;

    // The rectangle for a screen aspect (width / height) and an orthographic size.
    static Rect ViewRect(float aspect, float orthographicSize);

    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override;

private:
    void Refresh();
};

}  // namespace Glimmets::PvP::Test
