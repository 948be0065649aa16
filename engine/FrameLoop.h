#pragma once

#include <functional>

namespace engine {

class Engine;

struct FrameLoopSettings {
    // Frames per second of game time; every frame steps 1 / fps.
    int framesPerSecond = 60;
    // Sleep so that frames follow real time; off steps as fast as the machine allows.
    bool paced = true;
    // Stop after this many seconds of game time; negative runs until stopped.
    double runSeconds = -1;
};

// Runs frames of a fixed step until the run time is over, the engine quits, or shouldStop says so.
// Returns the number of frames run.
long RunFrameLoop(Engine& engine, const FrameLoopSettings& settings,
                  const std::function<bool()>& shouldStop = nullptr);

}  // namespace engine
