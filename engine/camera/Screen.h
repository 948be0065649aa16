#pragma once

#include "engine/ListenerList.h"

namespace engine {

// The size of the screen in pixels, kept per engine: 1920 x 1080 (landscape) until set.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below one pixel are refused with an error line.
    static void SetResolution(int width, int height);
    // Fired after the size changes.
    static ListenerList<>& resolutionChanged();
};

}  // namespace engine
