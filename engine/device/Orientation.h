#pragma once

namespace engine {

// Screen orientations; AutoRotation lets the device turn to any orientation allowed by the
// auto-rotation flags.
enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

// The orientation settings of the running engine's screen (its size is Screen's): the
// orientation mode (LandscapeLeft until set) and, per orientation, whether auto-rotation may turn
// the screen to it (all allowed until set). Main thread only.
class Orientation {
public:
    static ScreenOrientation mode();
    static void SetMode(ScreenOrientation mode);

    // AutoRotation itself is no orientation to turn to: false, and setting it warns.
    static bool autorotateTo(ScreenOrientation orientation);
    static void SetAutorotateTo(ScreenOrientation orientation, bool allowed);
};

}  // namespace engine
