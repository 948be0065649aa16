/*
 * Switches a model between its two looks in one of two exclusive ways, chosen by whether it has
 * any renderers.
 */
#include "lobby/trophy_road/ItemModel.h"

namespace Glimmets::PvPBase::TrophyRoad {

void ItemModel::SetLook(bool locked) {
    if (!IsRendererLockType()) {
        if (LockedObject)
            LockedObject->SetActive(locked);
        if (DefaultObject)
            DefaultObject->SetActive(!locked);
        return;
    }
    // One shared material goes to all set renderers; LockedObject and DefaultObject stay untouched
    // here.
    const auto& material = locked ? LockedMat : DefaultMat;
    for (const auto& renderer : Renderers)
        if (renderer)
            renderer->SetSharedMaterial(material);
}

}  // namespace Glimmets::PvPBase::TrophyRoad
