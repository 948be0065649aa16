#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/services/Service.h"

namespace Glimmets {

// Base of a service that shows and hides one panel of its scene.
template <class T>
class UIPanelService : public ServiceT<T> {
public:
    // The panel; set on the scene object.
    engine::Ref<engine::GameObject> panel;

    // Activates the panel when it is inactive.
    virtual void OpenPanel() {
        if (panel && !panel->activeSelf())
            panel->SetActive(true);
    }
    // Deactivates the panel when it is active.
    virtual void ClosePanel() {
        if (panel && panel->activeSelf())
            panel->SetActive(false);
    }
};

}  // namespace Glimmets
