#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmets {

// Makes action the button's one click listener, owned by owner.
inline void BindClick(const engine::Ref<engine::Button>& button, engine::Object& owner,
                      std::function<void()> action) {
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action), &owner);
}

}  // namespace Glimmets
