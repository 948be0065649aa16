#include "engine/camera/Screen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct ScreenState : EngineModule {
    explicit ScreenState(Engine& /*engine*/) {}
    int width = 1920;
    int height = 1080;
    ListenerList<> changed;
};

ScreenState& State() {
    return Engine::Current().Module<ScreenState>();
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Screen resolution must be at least 1x1, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    ScreenState& state = State();
    if (state.width == width && state.height == height)
        return;
    state.width = width;
    state.height = height;
    state.changed.Fire();
}

ListenerList<>& Screen::resolutionChanged() {
    return State().changed;
}

}  // namespace engine
