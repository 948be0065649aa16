/*
 * Builds the table of times and shoot points for four slashes, and copies a shoot point's local
 * scale and rotation onto a slash's body.
 */
#include "skills/kits/Videv/ShredderSlashes.h"

#include "engine/Transform.h"

namespace Glimmets::PvP {

std::array<ShredderSlash, 4> ShredderSlashes(float first, float second, float third, float fourth) {
    return {{{first, 0}, {second, 1}, {third, 0}, {fourth, 1}}};
}

void FitSlashBody(engine::Transform& slash, const engine::Transform& point) {
    // The first child is taken as the body, so a slash without children is left unchanged.
    if (slash.childCount() == 0)
        return;
    engine::Transform& body = slash.GetChild(0);
    body.SetLocalScale(point.localScale());
    body.SetLocalRotation(point.localRotation());
}

}  // namespace Glimmets::PvP
