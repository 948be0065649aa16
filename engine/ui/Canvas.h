#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/math/Rect.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas in a screen-space mode places itself over the screen:
// overlay canvases in pixel space (one canvas unit is scaleFactor pixels, z 0), camera canvases
// planeDistance in front of their world camera, filling its view (without a world camera, a
// camera canvas behaves as an overlay). Its rect is the covered pixels divided by the scale
// factor, which a CanvasScaler beside it sets. A world-space canvas is placed and sized like any
// element. Canvases nested in another draw as part of their root canvas.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // Screen pixels per canvas unit; a nested canvas reports its root's.
    float scaleFactor() const;
    // Values that are not above 0 are refused with a warning.
    void SetScaleFactor(float scale);
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // Canvases draw in ascending order, later ones over earlier ones.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    bool isRootCanvas() const;
    // The outermost canvas above this one, or this one.
    const Canvas& rootCanvas() const;
    // The camera through which screen points reach this canvas's elements: none for overlay
    // canvases, the world camera otherwise (the main camera for a world-space canvas without
    // one).
    Camera* eventCamera() const;
    // The screen pixels a root screen-space canvas covers.
    Rect pixelRect() const;

    // Places a root screen-space canvas for the current screen, scaler and camera; the event
    // system also does so at the start of every frame.
    void Refresh();

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    Camera* placingCamera() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
};

}  // namespace engine
