/*
 * Draws a fan of debug lines about the stick's direction and answers direction queries in the same
 * angle convention. Both methods go from drag to angle through DragAngle and from angle to flat
 * vector through AngleDirection, and store nothing.
 */
#include "devtools/vision/FovExampleNew.h"

#include "devtools/vision/AngleDirection.h"
#include "engine/math/Mathf.h"
#include "engine/render/DebugLines.h"

namespace Glimmets::PvP {

void FovExampleNew::SetTelemetry(const engine::Vector2& dragInput, float /*range*/) {
    const int count = engine::Mathf::RoundToInt(ViewAngle * MeshResolution);
    if (count <= 0)
        return;
    const float drag = DragAngle(dragInput.x, dragInput.y);
    const float step = ViewAngle / static_cast<float>(count);
    const engine::Vector3 from = transform().position();
    for (int i = 0; i < count; ++i) {
        // With ViewAngle 90 and 9 lines the step is 10, and the angles run from drag - 45 to drag
        // + 35.
        const float angle = drag - ViewAngle / 2 + static_cast<float>(i) * step;
        engine::DebugLines::DrawLine(from, from + ViewRadius * AngleDirection(angle));
    }
}

engine::Vector3 FovExampleNew::DirFromAngle(float angleInDegrees, bool angleIsGlobal,
                                            const engine::Vector3& dragInput) const {
    // For a drag of (1, 0) the added angle is 90, so a local angle of 0 returns +x.
    if (!angleIsGlobal)
        angleInDegrees += DragAngle(dragInput.x, dragInput.y);
    return AngleDirection(angleInDegrees);
}

}  // namespace Glimmets::PvP
