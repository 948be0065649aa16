#pragma once

namespace engine {

// Named easing curves (the bundled curves of tweeny), mapping time progress to value progress.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Value progress at time progress t: exactly 0 at t <= 0 and exactly 1 at t >= 1; between them
// the curve may leave [0, 1] (back and elastic curves overshoot).
float EaseProgress(Ease ease, float t);

}  // namespace engine
