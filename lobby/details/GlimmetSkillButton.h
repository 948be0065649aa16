#pragma once

#include <functional>

#include "lobby/scene/ActionButton.h"

namespace Glimmets {

// A details button that previews one skill: 0 the basic attack, 1 and 2 the skills.
class GlimmetSkillButton : public ActionButton {
public:
    std::function<void(int)> OnSkillUseRequest;
    int Index = 0;

protected:
    void OnClick() override {
        if (OnSkillUseRequest)
            OnSkillUseRequest(Index);
    }
};

}  // namespace Glimmets
