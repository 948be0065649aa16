/*
 * Passes a colour, taken by value, to the engine's matching call and returns the result, so the
 * caller's colour stays unchanged.
 */
#pragma once

#include "engine/math/Color.h"

namespace Glimmets {

// A colour with one channel replaced.
struct ColorExtensions {
    static engine::Color WithSetAlpha(engine::Color c, float a) { return c.WithAlpha(a); }
    static engine::Color WithSetRed(engine::Color c, float r) { return c.WithR(r); }
    static engine::Color WithSetGrean(engine::Color c, float g) { return c.WithG(g); }
    static engine::Color WithSetBlue(engine::Color c, float b) { return c.WithB(b); }
};

}  // namespace Glimmets
