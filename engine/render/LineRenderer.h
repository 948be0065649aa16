#pragma once

#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through a list of points; drawn while enabled.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; a negative count warns and empties the line.
    void SetPositionCount(int count);
    // Indices outside 0..positionCount()-1 warn: the origin on get, no effect on set.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    // Replaces every point (and the count).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

private:
    bool CheckIndex(int index) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
