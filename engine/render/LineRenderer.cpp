/*
 * Keeps a line's points in one list whose length is the point count, and passes each indexed
 * access through one bounds check that warns.
 */
#include "engine/render/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Warning("LineRenderer on \"" + gameObject().name() + "\": negative point count " +
                     std::to_string(count));
        count = 0;
    }
    // Resizing keeps the points that still fit: going from 2 to 4 keeps points 0 and 1 and adds
    // two at the origin.
    positions_.resize(static_cast<std::size_t>(count), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index) ? positions_[index] : Vector3(0.0f);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (CheckIndex(index))
        positions_[index] = position;
}

bool LineRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < positionCount())
        return true;
    Log::Warning("LineRenderer on \"" + gameObject().name() + "\" has no point " +
                 std::to_string(index) + " (" + std::to_string(positionCount()) + " points)");
    return false;
}

}  // namespace engine
