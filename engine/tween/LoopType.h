#pragma once

namespace engine {

// How a looping tween repeats: from the start each time, or forward then backward.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
