#pragma once

namespace engine {

// How the brain moves from one live virtual camera to the next.
struct CameraBlend {
    enum class Style { Cut, EaseInOut, Linear };

    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds

    // True when the change is a cut (no time to blend over).
    bool IsCut() const { return style == Style::Cut || time <= 0.0f; }
    // The weight of the incoming camera after elapsed seconds, in [0, 1].
    float Weight(float elapsed) const;
};

}  // namespace engine
