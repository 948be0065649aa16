#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite on the UI, by name. Names must be registered with the SpriteRegistry (the empty name
// shows no sprite); an unknown name logs a warning and changes nothing. The override sprite,
// when set, is shown in place of the sprite (buttons swap their state sprites through it).
class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string_view name);
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string_view name);
    // The override sprite when set, otherwise the sprite.
    const std::string& activeSprite() const;

    float fillAmount() const { return fillAmount_; }
    // Clamped into [0, 1].
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

private:
    std::string sprite_;
    std::string overrideSprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
};

}  // namespace engine
