#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "online/catalogue/GameModeData.h"

namespace Glimmets {

class UserDataService;

// One card of the mode selection: playable when the profile lists its mode, greyed with the
// fame-road note otherwise.
class GameModeSelectionButton : public engine::Behaviour {
public:
    // Called with the card when it is tapped.
    std::function<void(GameModeSelectionButton&)> OnGameModeSelectionRequest;
    Glimmets::GameModeData GameModeData;
    engine::Ref<engine::Image> _selectedFrame;
    engine::Ref<engine::TextLabel> _descriptionText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _unlocksViaFameRoadText;

    void Init(const Glimmets::GameModeData& modeData);
    void SetGUI();
    // Interactable exactly when the profile owns the card's mode.
    void CheckOwnership();
    void Select();
    void Deselect();
    bool IsSelectable() const { return _button && _button->interactable(); }
    void OnButtonClick();

    void OnDestroy() override;

private:
    engine::Tween _selectedFrameTween;
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets
