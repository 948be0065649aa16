/*
 * Converts points between world, viewport and screen space for a perspective or orthographic lens.
 * Viewport coordinates are the middle step: HalfExtents gives the visible half size at a depth,
 * and the pixel rectangle maps 0..1 onto the camera's part of the screen. In all three spaces z
 * carries the distance along the camera's forward axis. Enabling and disabling add the camera to
 * the camera system and take it out again.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"

namespace engine {
namespace {

constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;
// Points this close to the camera plane project as if they were this far away.
constexpr float kMinDepth = 1e-6f;

// Keeps the sign, so points just behind the camera stay on their side; exactly 0 counts as in
// front. Without it the perspective projection would divide by zero on the camera plane.
float SafeDepth(float z) {
    if (std::abs(z) >= kMinDepth)
        return z;
    return z < 0.0f ? -kMinDepth : kMinDepth;
}

}  // namespace

Camera* Camera::main() {
    CameraSystem* system = CameraSystem::Find();
    return system ? system->Main() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    CameraSystem* system = CameraSystem::Find();
    return system ? system->cameras() : std::vector<Camera*>{};
}

void Camera::SetRect(const Rect& viewport) {
    float xMin = Mathf::Clamp01(viewport.xMin());
    float yMin = Mathf::Clamp01(viewport.yMin());
    // The far edges are clamped from the near ones up, so the size cannot turn negative. An x
    // range of -0.25 to 0.25 becomes 0 to 0.25, and one wholly beyond 1 collapses to zero width.
    float xMax = Mathf::Clamp(viewport.xMax(), xMin, 1.0f);
    float yMax = Mathf::Clamp(viewport.yMax(), yMin, 1.0f);
    rect_ = Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

Rect Camera::pixelRect() const {
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetFieldOfView(float degrees) {
    lens_.fieldOfView = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::SetLens(const LensSettings& lens) {
    lens_ = lens;
    // The copy above takes the field of view as given, so it goes through the setter again to be
    // clamped.
    SetFieldOfView(lens.fieldOfView);
}

Vector2 Camera::HalfExtents(float depth) const {
    // The field of view is vertical and the width follows from the aspect. At 90 degrees and depth
    // 10 the half height is 10, and aspect 1.5 makes the half width 15. Orthographic size ignores
    // depth.
    float halfHeight = orthographic_ ? lens_.orthographicSize
                                     : std::tan(lens_.fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& pose = transform();
    Vector3 local = Quat::Inverse(pose.rotation()) * (world - pose.position());
    Vector2 half = HalfExtents(SafeDepth(local.z));
    // Maps -half..half to 0..1, so local x 7.5 with half width 15 gives 0.75. The returned z is
    // the true depth, not the adjusted one used for dividing.
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 half = HalfExtents(viewport.z);
    Vector3 local((viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y,
                  viewport.z);
    const Transform& pose = transform();
    return pose.position() + pose.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

Vector2 Camera::ScreenToViewport(const Vector2& screen) const {
    Rect pixels = pixelRect();
    // For a camera on the right half of an 800 pixel wide screen, x 600 gives (600 - 400) / 400 =
    // 0.5.
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector2 viewport = ScreenToViewport(Vector2(screen));
    return ViewportToWorldPoint({viewport, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector2 viewport = ScreenToViewport(screen);
    Vector3 origin = ViewportToWorldPoint({viewport, lens_.nearClipPlane});
    // Orthographic rays are parallel to the camera's forward axis. Perspective rays fan out from
    // the camera position, so the direction comes from a point at depth 1 under the same screen
    // position.
    Vector3 direction = orthographic_
                            ? transform().forward()
                            : ViewportToWorldPoint({viewport, 1.0f}) - transform().position();
    return {origin, direction};
}

void Camera::OnEnableInternal() {
    Engine::Current().Module<CameraSystem>().Add(*this);
}

void Camera::OnDisableInternal() {
    // The system may already be gone when a camera is disabled, so it is looked up and checked
    // first.
    if (CameraSystem* system = CameraSystem::Find())
        system->Remove(*this);
}

}  // namespace engine
