/*
 * Fits a root screen-space canvas to the pixels or camera view it covers. Setters that affect
 * placement store their value and call Refresh, which works everything out again from the current
 * state; a new sorting order only notifies the event system. Scale factor and event camera are
 * read from the root, so nested canvases follow it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/camera/Screen.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Refresh();
}

float Canvas::scaleFactor() const {
    return rootCanvas().scaleFactor_;
}

void Canvas::SetScaleFactor(float scale) {
    // The negated comparison also refuses NaN, and isfinite refuses infinity; Refresh divides by
    // this value.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        Log::Warning("Canvas scale factor must be above 0; " + std::to_string(scale) + " ignored");
        return;
    }
    scaleFactor_ = scale;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Refresh();
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_)
        return;
    sortingOrder_ = order;
    EventSystem::UiChanged();
}

bool Canvas::isRootCanvas() const {
    return &rootCanvas() == this;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas it meets, so the last one assigned is the outermost.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>())
            root = canvas;
    return *root;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    switch (root.renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera();
        case RenderMode::WorldSpace:
            return root.worldCamera() ? root.worldCamera() : Camera::main();
    }
    return nullptr;
}

Camera* Canvas::placingCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
}

Rect Canvas::pixelRect() const {
    if (Camera* camera = placingCamera())
        return camera->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::Refresh() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas())
        return;
    Rect pixels = pixelRect();
    // With no pixels to cover, the last size and placement stay, and size.y below cannot become a
    // zero divisor.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f)
        return;
    auto* scaler = GetComponent<CanvasScaler>();
    // An active scaler overwrites whatever SetScaleFactor stored.
    if (scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->ScaleFactorFor(pixels.size());

    RectTransform& rect = RectTransform::Of(gameObject());
    const Vector2 centre(0.5f, 0.5f);
    // For example, 1920 by 1080 pixels at factor 2 give a rect of 960 by 540 units, which the
    // overlay's local scale of 2 stretches back over the pixels.
    Vector2 size = pixels.size() / scaleFactor_;
    if (rect.pivot() != centre)
        rect.SetPivot(centre);
    if (rect.sizeDelta() != size)
        rect.SetSizeDelta(size);

    Camera* camera = placingCamera();
    if (!camera) {
        transform().SetPositionAndRotation({pixels.center(), 0.0f}, Quat::Identity());
        transform().SetLocalScale(Vector3(scaleFactor_));
        return;
    }
    Vector3 bottom = camera->ViewportToWorldPoint({0.5f, 0.0f, planeDistance_});
    Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, planeDistance_});
    transform().SetPositionAndRotation(camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance_}),
                                       camera->transform().rotation());
    // World height of the view at the plane distance over the rect's height: 10 world units over
    // 540 canvas units scale each unit to about 0.0185.
    transform().SetLocalScale(Vector3(Vec::Distance(bottom, top) / size.y));
}

void Canvas::OnEnableInternal() {
    EventSystem::current().AddCanvas(*this);
    Refresh();
}

void Canvas::OnDisableInternal() {
    // Unlike on enabling, there may be no event system left to tell.
    if (EventSystem* events = EventSystem::Find())
        events->RemoveCanvas(*this);
}

}  // namespace engine
