#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a sprite, named by its asset key ("" draws nothing), tinted by a colour (white unless
// set).
class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

private:
    std::string sprite_;
    Color color_ = Color::white;
};

}  // namespace engine
