/*
 * Checks the sizes that matter for the shape's kind and returns the first fault as text, with the
 * offending values, or an empty string when there is none.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

bool Positive(float value) {
    // The isfinite test is needed for infinity, which is above zero; NaN fails either way.
    return std::isfinite(value) && value > 0;
}

std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

std::string ColliderShape::Problem() const {
    switch (kind) {
        case Kind::Sphere:
            return Positive(radius) ? ""
                                    : "radius must be positive and finite (" + Text(radius) + ")";
        case Kind::Box:
            if (Positive(halfExtents.x) && Positive(halfExtents.y) && Positive(halfExtents.z))
                return "";
            // Doubled back to the full size that a box is given in: a half extent of -0.5 is
            // reported as -1.
            return "size must be positive and finite (" + Text(halfExtents.x * 2) + ", " +
                   Text(halfExtents.y * 2) + ", " + Text(halfExtents.z * 2) + ")";
        case Kind::Capsule:
            if (!Positive(radius))
                return "radius must be positive and finite (" + Text(radius) + ")";
            return Positive(height) ? ""
                                    : "height must be positive and finite (" + Text(height) + ")";
    }
    // Reached only when kind holds a value outside the enum.
    return "unknown shape";
}

}  // namespace engine
