#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Glimmets {

// Fits a camera's viewport to a 16:9 area of the screen, with bars where the screen is wider
// or taller, and sets the background colour of the camera beside it. Both run on its first
// frame. Main thread only.
class ScreenManager : public engine::Behaviour {
public:
    static constexpr float kTargetAspect = 1.7777778f;

    engine::Ref<engine::Camera> mainCamera;     // editor
    engine::Color backgroundColor{0, 0, 0, 1};  // editor

    void Start() override;
    void SetCameraViewport();
    void SetBackgroundColor();

    // The 16:9 viewport of a screen of that size.
    static engine::Rect FittedViewport(int screenWidth, int screenHeight);
};

}  // namespace Glimmets
