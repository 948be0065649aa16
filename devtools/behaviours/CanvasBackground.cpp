/*
 * Scales a quad to a viewport rectangle worked out from the screen's aspect and the camera's
 * orthographic size. Awake finds the camera first, because Refresh reads its size.
 */
#include "devtools/behaviours/CanvasBackground.h"

#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"

namespace Glimmets::PvP::Test {

CanvasBackground::Rect CanvasBackground::ViewRect(float aspect, float orthographicSize) {
    // A size of 0, which Refresh passes without a camera, must stop here or the division below
    // would be 0 / 0.
    if (aspect >= 1 || orthographicSize == 0)
        return {0, 0, 1, 1};
    const float s = orthographicSize;
    // The size cancels out: aspect 0.5 with size 5 gives y0 = -0.5 and height 2, as any other size
    // would.
    const float y0 = (s - s / aspect) / (2 * s);
    return {0, y0, 1, 1 - 2 * y0};
}

void CanvasBackground::Awake() {
    mainCamera = engine::Camera::main();
}

void CanvasBackground::Update() {
    // The rectangle is in viewport units, so on a real screen this refreshes every frame.
    if (cameraRect.width != engine::Screen::width() ||
        cameraRect.height != engine::Screen::height())
        Refresh();
}

void CanvasBackground::Refresh() {
    const float height = static_cast<float>(engine::Screen::height());
    const float aspect = height > 0 ? engine::Screen::width() / height : 1;
    cameraRect = ViewRect(aspect, mainCamera ? mainCamera->orthographicSize() : 0);
    transform().SetPosition({0, 0, 0});
    transform().SetLocalScale({cameraRect.width, cameraRect.height, 1});
}

}  // namespace Glimmets::PvP::Test
