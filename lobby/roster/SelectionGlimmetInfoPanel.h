#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

class BaseSceneGlimmet;
class UserDataService;

// The roster's name, fame and level of the shown creature.
class SelectionGlimmetInfoPanel : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> _glimmetName;
    engine::Ref<engine::TextLabel> _gainedFameText;
    engine::Ref<engine::TextLabel> _levelText;

    void Init();
    // A locked model shows fame 0 and level 1; an owned one its record's.
    void SetInfo(const BaseSceneGlimmet& model);

private:
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets
