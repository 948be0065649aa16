#pragma once

#include <array>
#include <cstddef>

namespace engine {
class Transform;
}

namespace Glimmets::PvP {

// One slash of a shredder use: the normalised clip time of its release and its shoot point.
struct ShredderSlash {
    float time = 0;
    std::size_t point = 0;
};

// The four slashes of a use, from shoot points 0, 1, 0 and 1 at the four times given.
std::array<ShredderSlash, 4> ShredderSlashes(float first, float second, float third, float fourth);
// A slash's body (its first child, when it has one) takes its shoot point's local scale and
// local rotation.
void FitSlashBody(engine::Transform& slash, const engine::Transform& point);

}  // namespace Glimmets::PvP
