/*
 * Ticks the engine with a constant step, whatever the real time between frames, until the frame
 * limit, a quit or shouldStop ends the run. Pacing only decides how long to sleep between ticks.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace engine {

long RunFrameLoop(Engine& engine, const FrameLoopSettings& settings,
                  const std::function<bool()>& shouldStop) {
    using clock = std::chrono::steady_clock;
    const int fps = std::max(1, settings.framesPerSecond);
    const float step = 1.0f / static_cast<float>(fps);
    const auto frameDuration =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(step));
    // Rounds to the nearest frame: 0.99 s at 60 fps is 59.4, which gives 59 frames.
    const long maxFrames =
        settings.runSeconds < 0 ? -1 : static_cast<long>(settings.runSeconds * fps + 0.5);

    auto next = clock::now();
    long frames = 0;
    while (maxFrames < 0 || frames < maxFrames) {
        if (engine.IsQuitting() || (shouldStop && shouldStop()))
            break;
        engine.Tick(step);
        ++frames;
        if (settings.paced) {
            // Counting from the last deadline instead of from now keeps sleep overshoot from
            // adding up; after a slightly late frame, the next ones sleep less or not at all.
            next += frameDuration;
            auto now = clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else if (now - next > frameDuration * 10)
                next = now;  // far behind (a debugger pause, a slow frame): don't race to catch up
        }
    }
    return frames;
}

}  // namespace engine
