/*
 * Turns a one-time trigger touch into a notification, a short shrink and a heal. A latch set on
 * the first accepted touch guards all of it, listeners run before the heal, and the hiding waits
 * for the tween to finish.
 */
#include "tutorial/flow/TutorialCollectable.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialMapController.h"

namespace Glimmets::PvP::Tutorial {
namespace {

constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void TutorialCollectable::Awake() {
    _tutorialControllerService = FindService<TutorialControllerService>();
}

void TutorialCollectable::OnTriggerEnter(engine::Collider& other) {
    if (_collected || !other.gameObject().CompareTag("Player"))
        return;
    // Set before anything else because the object stays active during the shrink, so another touch
    // within those 0.1 s would otherwise notify and heal again.
    _collected = true;
    OnCollected.Fire();
    engine::GameObject* self = &gameObject();
    engine::Tweens::Scale(transform(), 0.0f, kShrinkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] { self->SetActive(false); });
    auto* service = _tutorialControllerService.Get();
    auto* steps = service ? service->TutorialController.Get() : nullptr;
    auto* map = steps ? steps->MapController.Get() : nullptr;
    auto* player = map ? map->Player.Get() : nullptr;
    auto* combat = player ? player->CombatController.Get() : nullptr;
    // A null at any link from the service to the health controller skips only the heal; the pill
    // still counts as collected.
    if (combat && combat->CharacterHealthController)
        combat->CharacterHealthController->Heal(_healAmount);
}

}  // namespace Glimmets::PvP::Tutorial
