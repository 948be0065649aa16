#pragma once

#include <map>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets {

enum class BackgroundType { RoomBackground = 0, PatternedBackground = 1 };

// Switches the lobby's backdrop between the room and the patterned one.
class BackgroundController : public engine::Behaviour {
public:
    BackgroundType ActiveBackground = BackgroundType::RoomBackground;
    std::map<BackgroundType, engine::Ref<engine::GameObject>> Backgrounds;
    engine::Ref<engine::GameObject> _roomBackground;
    engine::Ref<engine::GameObject> _patternedBackground;

    // Prepares the switch; switches no backdrop object.
    void Init();
    void CreateDictionary();
    // Nothing when the backdrop is already shown.
    void SetBackground(BackgroundType type);
};

}  // namespace Glimmets
