#pragma once

#include "engine/GameObject.h"

namespace Glimmets {

// Shows or hides a menu object; nothing when it is unset.
inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace Glimmets
