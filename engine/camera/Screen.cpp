/*
 * Keeps one screen size per engine, in a module looked up through the current engine on each call.
 * SetResolution checks the size, stores both dimensions and only then fires the listeners, so they
 * read the new width and height together.
 */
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

ScreenState& SharedScreenState() {
    return Engine::Current().Module<ScreenState>();
}

}  // namespace

int Screen::width() {
    return SharedScreenState().width;
}

int Screen::height() {
    return SharedScreenState().height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Screen resolution must be at least 1x1, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    ScreenState& state = SharedScreenState();
    // Setting the current size again is silent, so listeners hear of real changes only.
    if (state.width == width && state.height == height)
        return;
    state.width = width;
    state.height = height;
    state.changed.Fire();
}

ListenerList<>& Screen::resolutionChanged() {
    return SharedScreenState().changed;
}

}  // namespace engine
