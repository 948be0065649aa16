/*
 * Sets up a small scene for trying out vision cones and aiming lines side by side. The boxes come
 * first, then the target, and then the prototypes, which are all placed at the target's position.
 * Some of them also keep a pointer to the target's transform, so it must exist before them and
 * stay alive with them. Values from the data file are copied into the components while the build
 * scope is open, before they wake.
 */
#include "content/devtools/VisionSceneBuilder.h"

#include <memory>

#include "content/battle/BattleScene.h"
#include "content/devtools/VisionSceneData.h"
#include "devtools/vision/ExampleDirection.h"
#include "devtools/vision/FovExample.h"
#include "devtools/vision/FovExampleLast.h"
#include "devtools/vision/FovExampleNew.h"
#include "devtools/vision/ReflectExample.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;

// The name the scene data is read under; it is separate from the scene's own name, kVisionScene.
constexpr const char* kVisionSceneData = "VisionScene";

// A list of any length other than three, including a missing one, gives the zero vector. [1, 2]
// thus becomes (0, 0, 0), not (1, 2, 0).
engine::Vector3 ToVector3(const std::vector<float>& v) {
    return v.size() == 3 ? engine::Vector3(v[0], v[1], v[2]) : engine::Vector3(0.0f);
}

// Without exactly four components the material keeps its default colour, so a list with only red,
// green and blue is ignored.
std::shared_ptr<engine::Material> ColoredMaterial(const char* name, const std::vector<float>& c) {
    auto material = std::make_shared<engine::Material>(name);
    if (c.size() == 4)
        material->SetColor({c[0], c[1], c[2], c[3]});
    return material;
}

void AddBoxes(engine::Scene& scene, const std::vector<VisionBoxData>& boxes) {
    for (const auto& box : boxes) {
        // An untagged box is called "Wall", but only as an object name; its tag stays empty, so
        // tag checks do not see it as a wall.
        GameObject& object = scene.CreateGameObject(box.Tag.empty() ? "Wall" : box.Tag);
        object.SetTag(box.Tag);
        object.transform().SetPosition(ToVector3(box.Position));
        // A Size that does not have three entries gives a collider of size zero.
        object.AddComponent<engine::BoxCollider>().SetSize(ToVector3(box.Size));
    }
}

// The position is in world space, and the object is a root of the scene.
GameObject& AddAt(engine::Scene& scene, const char* name, const engine::Vector3& position) {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(position);
    return object;
}

// Builds the two cone prototypes. The fan only starts at the target's position, while the second
// cone gets the target itself and can follow it.
void AddCones(engine::Scene& scene, engine::Transform& target, const VisionSceneData& data) {
    GameObject& fan = AddAt(scene, "FovExample", target.position());
    // The fan's mesh components are added to the same object as the script.
    fan.AddComponent<engine::MeshFilter>();
    fan.AddComponent<engine::MeshRenderer>();
    auto& fov = fan.AddComponent<FovExample>();
    fov._fieldOfView = data.FovExample._fieldOfView;
    fov._rayCount = data.FovExample._rayCount;
    fov._viewDistance = data.FovExample._viewDistance;

    const auto& values = data.FovExampleLast;
    auto& cone = AddAt(scene, "FovExampleLast", target.position()).AddComponent<FovExampleLast>();
    // Points to the transform in the scene, so later moves of the target are visible to the cone.
    cone.target = &target;
    cone.vision_angle = values.vision_angle;
    cone.vision_range = values.vision_range;
    cone.vision_near_range = values.vision_near_range;
    cone.show_two_levels = values.show_two_levels;
    cone.sort_order = values.sort_order;
    cone.precision = values.precision;
    cone.refresh_rate = values.refresh_rate;
    // Each cone level has its own material, so the near and the far colour can differ.
    cone.cone_material = ColoredMaterial("VisionCone", values.ConeColor);
    cone.cone_far_material = ColoredMaterial("VisionConeFar", values.FarConeColor);
}

void AddAimTests(engine::Scene& scene, engine::Transform& target, const VisionSceneData& data) {
    auto& direction =
        AddAt(scene, "ExampleDirection", target.position()).AddComponent<ExampleDirection>();
    direction.target = &target;
    // The test measures between its own object and the target. Both start at the same point, so
    // the direction between them has no length until one is moved.
    direction.me = &direction.transform();
    direction.offset = data.offset;

    GameObject& aim = AddAt(scene, "ReflectExample", target.position());
    auto& reflect = aim.AddComponent<ReflectExample>();
    // The line renderer lives on the same object as the script, which reaches it through this
    // pointer.
    reflect.lineRenderer = &aim.AddComponent<engine::LineRenderer>();
    reflect.reflections = data.ReflectExample.reflections;
    reflect.maxLength = data.ReflectExample.maxLength;

    const auto& values = data.FovExampleNew;
    auto& view =
        AddAt(scene, "FovExampleNew", target.position()).AddComponent<PvP::FovExampleNew>();
    view.MeshResolution = values.MeshResolution;
    view.ViewAngle = values.ViewAngle;
    view.ViewRadius = values.ViewRadius;
    // Shown for a fixed stick, as if a skill were aimed.
    if (values.Drag.size() == 2) {
        // A Drag of [1, 0] is stored as the stick input and switches the indicator on. With any
        // other number of entries both fields keep their defaults.
        view._dragInput = {values.Drag[0], values.Drag[1]};
        view.IsActivated = true;
    }
}

}  // namespace

void BuildVisionScene(engine::Scene& scene) {
    // Stays open until the function returns, so components do not wake between being added and
    // receiving their values.
    engine::BuildScope build;
    const auto data = ReadSceneData<VisionSceneData>(kVisionSceneData, "data/VisionScene.json");
    AddBoxes(scene, data.Boxes);
    // An absent Target list puts the target, and with it every prototype, at the origin.
    engine::Transform& target = AddAt(scene, "Target", ToVector3(data.Target)).transform();
    AddCones(scene, target, data);
    AddAimTests(scene, target, data);
}

}  // namespace Glimmets::Content
