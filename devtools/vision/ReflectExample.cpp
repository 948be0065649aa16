/*
 * Traces a ray that mirrors off tagged surfaces and gives its corner points to a line renderer.
 * Each cast in Update starts at the last hit, with the reflected direction and the length that is
 * left.
 */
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
            // Each pass left would cast this same ray again and add the same end.
            points.insert(points.end(), static_cast<std::size_t>(reflections - i),
                          origin + direction * remaining);
            // With reflections = 3 and a miss on the second cast, the line has four points: the
            // origin, the first hit and the end twice.
            break;
        }
        points.push_back(hit->point);
        if (!hit->collider || hit->collider->tag() != kBounceTag)
            break;
        // Must come before origin moves to the hit, or the distance would be 0 and the length
        // would never shrink.
        remaining -= engine::Vec::Distance(origin, hit->point);
        origin = hit->point;
        direction = engine::Vec::Reflect(direction, hit->normal);
    }
    line->SetPositions(std::move(points));
}

}  // namespace Glimmets
