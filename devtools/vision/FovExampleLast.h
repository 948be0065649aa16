#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Glimmets {

// A vision cone that follows its target: a near fan cut at the first obstacle and, with
// show_two_levels, a far band between vision_near_range and vision_range on the child "FarCone".
// The meshes are made on the first frame and recast every refresh_rate seconds; the cone's
// object is destroyed once its target has gone.
class FovExampleLast : public engine::Behaviour {
public:
    static constexpr const char* kFarCone = "FarCone";

    engine::Ref<engine::Transform> target;
    float vision_angle = 30;
    float vision_range = 5;
    float vision_near_range = 3;
    engine::LayerMask obstacle_mask = engine::Physics::AllLayers;
    bool show_two_levels = false;
    std::shared_ptr<engine::Material> cone_material;
    std::shared_ptr<engine::Material> cone_far_material;
    int sort_order = 1;
    int precision = 60;
    float refresh_rate = 0;
    engine::Ref<engine::MeshRenderer> render;
    engine::Ref<engine::MeshFilter> mesh;
    engine::Ref<engine::MeshRenderer> render_far;
    engine::Ref<engine::MeshFilter> mesh_far;
    float timer = 0;

    // Adds the renderers and mesh holders (and "FarCone" with show_two_levels).
    void Awake() override;
    void Start() override;
    void Update() override;

    // The ray angles of both meshes, from the first frame on.
    const std::vector<float>& Angles() const { return angles_; }

private:
    void SetUp(engine::GameObject& object, const std::shared_ptr<engine::Material>& material,
               engine::Ref<engine::MeshRenderer>& renderer,
               engine::Ref<engine::MeshFilter>& filter);
    void BuildFar();
    void RefreshNear(float range);
    void RefreshFar();

    std::vector<float> angles_;
    std::vector<engine::Vector3> directions_;  // local, one per angle
};

}  // namespace Glimmets
