#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/camera/LensSettings.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {

// A view into the scene: its place on the screen (the viewport rect, 0..1 of the screen), its
// projection, and conversions between world, viewport and screen points. Screen points are
// pixels from the bottom-left corner of the screen, viewport points run 0..1 across the camera's
// rect, and the z of a converted point is the distance along the camera's forward axis. The
// camera's pose is its transform's position and rotation (scale is ignored).
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", in the order cameras were enabled; null when
    // there is none.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    const Rect& rect() const { return rect_; }
    // Clamped into the unit square.
    void SetRect(const Rect& viewport);
    // The viewport rect in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect (1 for an empty rect).
    float aspect() const;

    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return lens_.orthographicSize; }
    void SetOrthographicSize(float size) { lens_.orthographicSize = size; }
    // Vertical, in degrees; clamped into [0.00001, 179].
    float fieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return lens_.nearClipPlane; }
    void SetNearClipPlane(float distance) { lens_.nearClipPlane = distance; }
    float farClipPlane() const { return lens_.farClipPlane; }
    void SetFarClipPlane(float distance) { lens_.farClipPlane = distance; }
    const LensSettings& lens() const { return lens_; }
    void SetLens(const LensSettings& lens);

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point (along forward when orthographic).
    Ray ScreenPointToRay(const Vector2& screen) const;

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    // Half the view's width and height at a distance along forward.
    Vector2 HalfExtents(float depth) const;
    Vector2 ScreenToViewport(const Vector2& screen) const;

    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor_ = Color::FromBytes(49, 77, 121, 5);
    bool orthographic_ = false;
    LensSettings lens_;
};

}  // namespace engine
