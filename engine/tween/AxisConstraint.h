#pragma once

namespace engine {

// Limits a look-at turn: None turns freely, Y only about the vertical axis (yaw).
enum class AxisConstraint { None, Y };

}  // namespace engine
