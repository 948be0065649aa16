#pragma once

namespace Glimmets {

// Which axes an on-screen stick reports.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

// How the movement stick's ring behaves: fixed in place, shown under the finger at each press,
// or also following the finger.
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

}  // namespace Glimmets
