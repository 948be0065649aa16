/*
 * Start gives the fitted viewport to mainCamera and the colour to the camera on its own object,
 * which may be two different cameras.
 */
#include "battle/camera/ScreenManager.h"

#include "engine/camera/Screen.h"

namespace Glimmets {

void ScreenManager::Start() {
    SetCameraViewport();
    SetBackgroundColor();
}

engine::Rect ScreenManager::FittedViewport(int screenWidth, int screenHeight) {
    // A 1024x768 screen gives 1.333 / 1.778 = 0.75: full width, height 0.75 from y 0.125.
    const float a =
        (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / kTargetAspect;
    if (a < 1)
        return engine::Rect(0, (1 - a) / 2, 1, a);
    return engine::Rect((1 - 1 / a) / 2, 0, 1 / a, 1);
}

void ScreenManager::SetCameraViewport() {
    if (mainCamera)
        mainCamera->SetRect(FittedViewport(engine::Screen::width(), engine::Screen::height()));
}

void ScreenManager::SetBackgroundColor() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->SetBackgroundColor(backgroundColor);
}

}  // namespace Glimmets
