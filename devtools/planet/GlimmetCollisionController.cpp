/*
 * Passes trigger events on to the IPlanetAnimatable component of the other collider's object, as
 * OnEnter and OnExit, and ignores objects that have none.
 */
#include "devtools/planet/GlimmetCollisionController.h"

#include "devtools/planet/IPlanetAnimatable.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Glimmets {

void GlimmetCollisionController::OnTriggerEnter(engine::Collider& other) {
    if (auto* animatable = other.gameObject().GetComponent<IPlanetAnimatable>())
        animatable->OnEnter();
}

void GlimmetCollisionController::OnTriggerExit(engine::Collider& other) {
    if (auto* animatable = other.gameObject().GetComponent<IPlanetAnimatable>())
        animatable->OnExit();
}

}  // namespace Glimmets
