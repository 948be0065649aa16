#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets::PvP {

// An aim indicator that only draws its field of view as debug lines: a fan ViewAngle wide
// around the stick's direction, ViewRadius long, of ViewAngle × MeshResolution lines.
class FovExampleNew : public BaseTelemetry {
public:
    // One ray of a view cast.
    struct ViewCastInfo {
        bool hit;
        engine::Vector3 point;
        float dst;
        float angle;

        ViewCastInfo(bool hit, const engine::Vector3& point, float dst, float angle)
            : hit(hit), point(point), dst(dst), angle(angle) {}
    };

    float MeshResolution = 0;
    float ViewAngle = 0;
    float ViewRadius = 10;
    engine::Ref<engine::MeshFilter> viewMeshFilter;
    std::shared_ptr<engine::Mesh> viewMesh;
    float maskCutawayDst = 0.1f;

    // Draws the fan for the drag; the range is not used. No lines when the rounded line count is
    // not positive.
    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    // The flat direction at angleInDegrees, turned by the drag's angle unless angleIsGlobal.
    engine::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal,
                                 const engine::Vector3& dragInput) const;
};

}  // namespace Glimmets::PvP
