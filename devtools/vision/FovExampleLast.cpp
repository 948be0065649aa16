/*
 * Shows a cone of sight as meshes that are recast against obstacles while the object copies its
 * target's pose. Awake adds the renderers and filters, Start computes the directions both meshes
 * share and builds them, and Update moves the object and, when the timer allows, recasts. A recast
 * replaces vertex positions and bounds but leaves the triangles from Start, so the vertex order of
 * the refresh methods must stay in step with that of the builds.
 */
#include "devtools/vision/FovExampleLast.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Mesh.h"
#include "skills/indicators/ConeFan.h"

namespace Glimmets {
namespace {

// Does nothing when the filter or its mesh is absent. The bounds are recomputed because the new
// vertices can reach further than the old ones.
void Store(engine::MeshFilter* filter, std::vector<engine::Vector3> vertices) {
    if (!filter || !filter->mesh())
        return;
    filter->mesh()->SetVertices(std::move(vertices));
    filter->mesh()->RecalculateBounds();
}

}  // namespace

// Hands the new components back through the two Ref parameters, so that Awake can use it for this
// object and for the far child alike.
void FovExampleLast::SetUp(engine::GameObject& object,
                           const std::shared_ptr<engine::Material>& material,
                           engine::Ref<engine::MeshRenderer>& renderer,
                           engine::Ref<engine::MeshFilter>& filter) {
    auto& added = object.AddComponent<engine::MeshRenderer>();
    ConeFan::SetUpRenderer(added, material, sort_order);
    added.allowOcclusionWhenDynamic = false;
    renderer = &added;
    filter = &object.AddComponent<engine::MeshFilter>();
}

void FovExampleLast::Awake() {
    SetUp(gameObject(), cone_material, render, mesh);
    if (!show_two_levels)
        return;
    auto& far = engine::GameObject::Create(kFarCone, &gameObject());
    far.transform().SetPosition(transform().position());
    SetUp(far, cone_far_material, render_far, mesh_far);
}

void FovExampleLast::Start() {
    angles_ = ConeFan::Angles(vision_angle, precision);
    directions_ = ConeFan::Directions(angles_);
    auto near = std::make_shared<engine::Mesh>("FovExampleLast");
    ConeFan::Build(*near, directions_, vision_range);
    if (mesh)
        mesh->SetMesh(std::move(near));
    if (show_two_levels)
        BuildFar();
}

void FovExampleLast::BuildFar() {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    // Direction k owns vertices 2k (inner edge) and 2k + 1 (outer edge). Both start at
    // vision_range, so the band has no width until RefreshFar sets them apart.
    for (std::size_t k = 0; k < directions_.size(); ++k) {
        vertices.insert(vertices.end(), 2, directions_[k] * vision_range);
        if (k == 0)
            continue;
        const int s = static_cast<int>(2 * k);
        // Joins this pair to the one before it: k = 1 gives s = 2 and the triangles (2, 3, 0) and
        // (0, 3, 1).
        triangles.insert(triangles.end(), {s, s + 1, s - 2, s - 2, s + 1, s - 1});
    }
    auto far = std::make_shared<engine::Mesh>("FovExampleLastFar");
    far->SetVertices(vertices);
    far->SetNormals(std::vector<engine::Vector3>(vertices.size(), engine::Vector3(0, 1, 0)));
    far->SetUV(std::vector<engine::Vector2>(vertices.size(), engine::Vector2(0.0f)));
    far->SetTriangles(std::move(triangles));
    if (mesh_far)
        mesh_far->SetMesh(std::move(far));
}

void FovExampleLast::Update() {
    timer += engine::Time::deltaTime();
    if (!target) {
        engine::Destroy(&gameObject());
        return;
    }
    // The pose is copied before any recast, so the rays start from where the target is now.
    transform().SetPositionAndRotation(target->position(), target->rotation());
    // With a rate of 0, any frame that adds time recasts. With 0.1 and frames of 0.04 s the timer
    // reads 0.04, 0.08, 0.12, so every third frame does.
    if (timer <= refresh_rate)
        return;
    timer = 0;
    // With two levels the near fan ends at vision_near_range, where the far band begins.
    RefreshNear(show_two_levels ? vision_near_range : vision_range);
    if (show_two_levels)
        RefreshFar();
}

void FovExampleLast::RefreshNear(float range) {
    const auto reach = ConeFan::Reach(transform().position(), transform().rotation(), directions_,
                                      range, obstacle_mask);
    std::vector<engine::Vector3> vertices{engine::Vector3(0.0f)};
    for (std::size_t i = 0; i < directions_.size(); ++i)
        vertices.push_back(directions_[i] * reach[i]);
    Store(mesh.Get(), std::move(vertices));
}

// Casts over the full vision_range and keeps the part beyond the inner distance: with inner 3, a
// reach of 4.5 gives a band from 3 to 4.5, and a reach of 2 gives one of no width.
void FovExampleLast::RefreshFar() {
    const float inner = vision_near_range;
    const engine::Vector3 origin = transform().position();
    const engine::Quaternion rotation = transform().rotation();
    const auto reach = ConeFan::Reach(origin, rotation, directions_, vision_range, obstacle_mask);
    std::vector<engine::Vector3> vertices;
    for (std::size_t i = 0; i < directions_.size(); ++i) {
        // An obstacle nearer than the inner distance closes the band at this angle.
        const float outer = std::max(reach[i], inner);
        vertices.push_back(directions_[i] * inner);
        vertices.push_back(directions_[i] * outer);
        // The vertices stay in local space, but the debug line is drawn in world space and needs
        // the rotation applied.
        const engine::Vector3 world = rotation * directions_[i];
        engine::DebugLines::DrawLine(origin + world * inner, origin + world * outer);
    }
    Store(mesh_far.Get(), std::move(vertices));
}

}  // namespace Glimmets
