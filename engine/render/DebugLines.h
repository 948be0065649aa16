#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

// One line drawn for the editor's views.
struct DebugLine {
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    Color color = Color::white;
};

// Lines drawn only in the editor's views; headless, the lines of the current frame are kept for
// tests to read and dropped when the next frame's input begins.
class DebugLines : public EngineModule {
public:
    explicit DebugLines(Engine& engine);

    // Into the current engine's frame.
    static void DrawLine(const Vector3& start, const Vector3& end,
                         const Color& color = Color::white);
    // From start to start + direction.
    static void DrawRay(const Vector3& start, const Vector3& direction,
                        const Color& color = Color::white);

    // In the order drawn.
    const std::vector<DebugLine>& lines() const { return lines_; }

private:
    std::vector<DebugLine> lines_;
};

}  // namespace engine
