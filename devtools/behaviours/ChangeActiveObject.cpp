/*
 * Next hides every set object, shows the one at currentIndex and then advances the index with
 * wrap-around, so between calls currentIndex names the object to show next.
 */
#include "devtools/behaviours/ChangeActiveObject.h"

#include "engine/GameObject.h"

namespace Glimmets::PvP::Test {

void ChangeActiveObject::Next() {
    if (objects.empty())
        return;
    for (const auto& object : objects)
        if (object)
            object->SetActive(false);
    if (currentIndex < 0 || currentIndex >= static_cast<int>(objects.size()))
        currentIndex = 0;
    if (auto* shown = objects[currentIndex].Get())
        shown->SetActive(true);
    currentIndex = (currentIndex + 1) % static_cast<int>(objects.size());
}

}  // namespace Glimmets::PvP::Test
