/*
 * Shows the visit button and sets the animator's flag when the player enters the trigger, and
 * undoes both on leaving. Colliders with another tag change nothing.
 */
#include "devtools/planet/PlanetHoverFake.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Glimmets {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kVisit = "Visit";

}  // namespace

void PlanetHoverFake::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag))
        return;
    if (DetailButton)
        DetailButton->SetActive(true);
    if (PlanetAnim)
        PlanetAnim->SetBool(kVisit, true);
}

void PlanetHoverFake::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag))
        return;
    // Entry shows only the button, but leaving hides the panel as well, so one opened in the
    // meantime does not stay up.
    for (const auto& object : {DetailButton, DetailPanel})
        if (object)
            object->SetActive(false);
    if (PlanetAnim)
        PlanetAnim->SetBool(kVisit, false);
}

}  // namespace Glimmets
