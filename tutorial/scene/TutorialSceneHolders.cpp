/*
 * Fills the pill list by searching under each root object of the scene. A repeated call rebuilds
 * the list instead of doubling it, and leaves it empty when the object has no scene.
 */
#include "tutorial/scene/TutorialSceneHolders.h"

#include "engine/Scene.h"
#include "tutorial/flow/TutorialCollectable.h"

namespace Glimmets::PvP::Tutorial {

void TutorialCollectableController::GetCollectables() {
    Collectables.clear();
    engine::Scene* scene = gameObject().scene();
    if (!scene)
        return;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        for (TutorialCollectable* pill : root->GetComponentsInChildren<TutorialCollectable>(true))
            Collectables.emplace_back(pill);
}

}  // namespace Glimmets::PvP::Tutorial
