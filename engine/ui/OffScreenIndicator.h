#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/TargetIndicator.h"

namespace engine {

// The arrow at the screen edge that points to a target while the target is off screen.
class OffScreenIndicator : public TargetIndicator {
public:
    const std::string& arrowStyle() const { return arrowStyle_; }
    void SetArrowStyle(std::string style) { arrowStyle_ = std::move(style); }
    const std::string& arrowTexture() const { return arrowTexture_; }
    void SetArrowTexture(std::string texture) { arrowTexture_ = std::move(texture); }

    bool IsDrawn() const override;
    // Where the arrow sits: on the camera's pixel rect, inset by the renderer's edge margin,
    // from the centre toward the target (for a target behind the camera, the side it lies on).
    Vector2 arrowPosition() const;
    // The arrow's direction in degrees, counter-clockwise from screen right, in (-180, 180].
    float arrowAngle() const;

private:
    // The direction from the screen centre toward the target; down for a target straight
    // behind the camera. Zero without a camera.
    Vector2 Direction() const;

    std::string arrowStyle_;
    std::string arrowTexture_;
};

}  // namespace engine
