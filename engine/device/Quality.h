#pragma once

#include <string>

namespace engine {

// The running engine's quality level: 0 (low), 1 (medium) or 2 (high, the default), each with a
// name and the render pipeline it uses. Main thread only.
class Quality {
public:
    static constexpr int kLevelCount = 3;

    static int level();
    // Levels outside 0-2 are clamped into range.
    static void SetLevel(int level);

    // "Low", "Medium" or "High" (the level clamped into range).
    static std::string levelName(int level);
    // The render pipeline of the current level ("LowPipeline", "MediumPipeline", "HighPipeline"
    // unless set).
    static std::string renderPipelineName();
    // Names the pipeline of one level; levels outside 0-2 are refused with a warning.
    static void SetRenderPipelineName(int level, std::string name);
};

}  // namespace engine
