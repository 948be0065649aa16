#include "devtools/vision/ReflectExample.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Glimmets {

void ReflectExample::Awake() {
    if (!lineRenderer)
        lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
}

void ReflectExample::Update() {
    auto* line = lineRenderer.Get();
    if (!line)
        return;
    engine::Vector3 origin = transform().position();
    engine::Vector3 direction = transform().forward();
    std::vector<engine::Vector3> points{origin};
    float remaining = maxLength;
    for (int i = 0; i < reflections; ++i) {
        const auto hit = engine::Physics::Raycast(origin, direction, remaining);
        if (!hit) {
            // The same ray is cast again in the passes left, each adding the same end.
            points.push_back(origin + direction * remaining);
            continue;
        }
        points.push_back(hit->point);
        if (!hit->collider || hit->collider->tag() != kBounceTag)
            break;
        remaining -= engine::Vec::Distance(origin, hit->point);
        origin = hit->point;
        direction = engine::Vec::Reflect(direction, hit->normal);
    }
    line->SetPositions(std::move(points));
}

}  // namespace Glimmets
