#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class IndicatorRenderer;

// A HUD indicator for the object it is attached to: the on-screen marker or the off-screen
// edge arrow (see the two kinds). It draws once it has a renderer, has been initialised and is
// shown; where, follows from its target's place on the screen, worked out when asked.
class TargetIndicator : public Component {
public:
    void RegisterRenderer(IndicatorRenderer& renderer);
    IndicatorRenderer* renderer() const;
    // Makes the indicator ready to draw. Without a renderer it logs an error and stays unready.
    bool Init();
    bool initialized() const { return initialized_; }

    void ShowIndicator(bool show) { shown_ = show; }
    bool shown() const { return shown_; }

    const std::string& iconStyle() const { return iconStyle_; }
    void SetIconStyle(std::string style) { iconStyle_ = std::move(style); }
    // The point marked, relative to the target's position (world axes).
    const Vector3& worldOffset() const { return worldOffset_; }
    void SetWorldOffset(const Vector3& offset) { worldOffset_ = offset; }

    // The marked point on screen through the renderer's camera, z its depth (negative behind
    // the camera); none without a renderer or camera.
    std::optional<Vector3> TargetScreenPoint() const;
    // In front of the camera and inside its pixel rect.
    bool IsTargetOnScreen() const;
    // Whether the indicator is drawn now.
    virtual bool IsDrawn() const = 0;

protected:
    // Ready, shown, active and enabled.
    bool IsLive() const;
    Camera* camera() const;

private:
    Ref<IndicatorRenderer> renderer_;
    bool initialized_ = false;
    bool shown_ = true;
    std::string iconStyle_;
    Vector3 worldOffset_{0.0f};
};

}  // namespace engine
