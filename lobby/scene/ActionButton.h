#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmets {

// A lobby button component: it binds its engine button's click when it wakes and removes the
// button's click listeners when destroyed; subclasses say what a tap does.
class ActionButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnClick() = 0;
};

}  // namespace Glimmets
