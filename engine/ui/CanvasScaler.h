#pragma once

#include "engine/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Scales the screen-space canvas beside it with the screen: the scale factor blends, in log
// space, between the covered width over the reference width (match 0) and the covered height
// over the reference height (match 1). Disabling it returns the canvas to scale 1.
class CanvasScaler : public Component {
public:
    const Vector2& referenceResolution() const { return referenceResolution_; }
    // Both sides must be above 0; anything else is refused with a warning.
    void SetReferenceResolution(const Vector2& resolution);
    float matchWidthOrHeight() const { return match_; }
    // Clamped into [0, 1].
    void SetMatchWidthOrHeight(float match);

    float ScaleFactorFor(const Vector2& pixelSize) const;

protected:
    void OnEnableInternal() override { RefreshCanvas(); }
    void OnDisableInternal() override;

private:
    void RefreshCanvas();

    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
};

}  // namespace engine
