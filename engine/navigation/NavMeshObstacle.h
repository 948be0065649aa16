#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class NavigationWorld;

enum class NavMeshObstacleShape { Cylinder, Box };

// Something agents go around. With carving on it cuts its shape (widened by the agents' radius)
// out of the nav mesh, which changes within the frame; with carving off agents steer around it
// as they steer around each other. Changes are picked up each frame; a carving obstacle is cut
// again when it has moved more than a tenth of a unit.
class NavMeshObstacle : public Component {
public:
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape() const { return shape_; }
    void SetShape(NavMeshObstacleShape shape) { shape_ = shape; }
    // In the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    // Box size.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }
    // Cylinder radius and height.
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    bool carving() const { return carving_; }
    void SetCarving(bool carving) { carving_ = carving; }

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class NavigationWorld;

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Cylinder;
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool carving_ = false;

    // Kept by the navigation world.
    NavigationWorld* world_ = nullptr;
    std::size_t worldIndex_ = 0;
    unsigned carveRef_ = 0;  // tile cache obstacle while carving
    int crowdIndex_ = -1;    // steering stand-in while not carving
    bool placed_ = false;
    bool placedCarving_ = false;
    NavMeshObstacleShape placedShape_ = NavMeshObstacleShape::Cylinder;
    Vector3 placedCenter_{0.0f};
    Vector3 placedExtents_{0.0f};
    float placedYaw_ = 0;
    std::string problem_;
};

}  // namespace engine
