/*
 * Keeps a sprite name and an override name, each replaced only when the registry accepts the new
 * one; setting the override to the empty name brings the plain sprite back.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
    if (SpriteRegistry::CheckName(name))
        sprite_ = name;
}

void Image::SetOverrideSprite(std::string_view name) {
    if (SpriteRegistry::CheckName(name))
        overrideSprite_ = name;
}

const std::string& Image::activeSprite() const {
    return overrideSprite_.empty() ? sprite_ : overrideSprite_;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
