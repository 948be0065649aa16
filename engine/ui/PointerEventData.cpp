/*
 * Walks up from the object hit at the press; a press that hit nothing gives false.
 */
#include "engine/ui/PointerEventData.h"

namespace engine {

bool PointerEventData::StartedOn(const GameObject& widget) const {
    for (const GameObject* o = pointerPressRaycast.Get(); o; o = o->parent())
        if (o == &widget)
            return true;
    return false;
}

}  // namespace engine
