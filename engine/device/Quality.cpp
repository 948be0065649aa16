/*
 * Stores the current level and a pipeline name per level in a module of the current engine. Level
 * numbers index fixed arrays, so they are clamped or checked before use.
 */
#include "engine/device/Quality.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

const std::array<const char*, Quality::kLevelCount> kLevelNames{"Low", "Medium", "High"};

struct QualityState : EngineModule {
    explicit QualityState(Engine& /*engine*/) {}
    int level = Quality::kLevelCount - 1;
    std::array<std::string, Quality::kLevelCount> pipelines{"LowPipeline", "MediumPipeline",
                                                            "HighPipeline"};
};

QualityState& SharedQualityState() {
    return Engine::Current().Module<QualityState>();
}

int ClampLevel(int level) {
    return std::clamp(level, 0, Quality::kLevelCount - 1);
}

}  // namespace

int Quality::level() {
    return SharedQualityState().level;
}

void Quality::SetLevel(int level) {
    SharedQualityState().level = ClampLevel(level);
}

std::string Quality::levelName(int level) {
    return kLevelNames[ClampLevel(level)];
}

std::string Quality::renderPipelineName() {
    QualityState& state = SharedQualityState();
    // No check is needed here, because the level starts in range and SetLevel clamps it before
    // storing.
    return state.pipelines[state.level];
}

void Quality::SetRenderPipelineName(int level, std::string name) {
    // A level that clamping would change is out of range: 3 becomes 2, so it is refused rather
    // than renaming the pipeline of level 2.
    if (level != ClampLevel(level)) {
        Log::Warning("Quality: no quality level " + std::to_string(level));
        return;
    }
    SharedQualityState().pipelines[level] = std::move(name);
}

}  // namespace engine
