/*
 * Collects debug lines in one list on the engine's module, which a hook empties in each frame's
 * input slot, before new lines arrive.
 */
#include "engine/render/DebugLines.h"

namespace engine {

DebugLines::DebugLines(Engine& engine) {
    engine.AddSlotHook(FrameSlot::Input, [this] { lines_.clear(); });
}

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
    Engine::Current().Module<DebugLines>().lines_.push_back({start, end, color});
}

void DebugLines::DrawRay(const Vector3& start, const Vector3& direction, const Color& color) {
    DrawLine(start, start + direction, color);
}

}  // namespace engine
