#pragma once

#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "online/protocol/GameModeType.h"

namespace Glimmets {

class GameModeSelectButton;
class GameModeSelectionButton;
class ModesButton;
class PvPBaseSceneControllerService;
class UserDataService;
namespace PvP::Data {
class GlimmetDataService;
}

// The mode selection: one card per catalogue mode; the applied card is the mode the next battle
// runs, written into the local profile and the persistent data (and kept there across profile
// refreshes until a battle starts with it).
class ModeSelectionController : public engine::Behaviour {
public:
    // The applied card, shown on the modes button.
    engine::Ref<GameModeSelectionButton> SelectedButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _selectRandomButton;
    engine::Ref<GameModeSelectButton> _selectButton;
    engine::Ref<ModesButton> _modesButton;
    engine::Prefab _gameModeButtonTemplate;
    engine::Ref<engine::Transform> _gameModeButtonParent;

    // From the lobby's start: binds the buttons, makes the cards and applies the profile's
    // last-played mode (an unknown one gives the first owned catalogue mode).
    void Init();
    void CreateModeSelectionButtons();
    void OnModesButtonClick();
    void InitializeModeSelection();
    void OpenModeSelection();
    void SelectButton(GameModeSelectionButton& card);
    // A tap or a random pick: highlights the card unless it already is.
    void OnGameModeSelectionRequest(GameModeSelectionButton& card);
    void OnSelectButtonClick();
    // A uniform pick among the interactable cards; nothing when none is.
    void SelectRandom();
    void BackToMainMenu();
    // Every profile fetch: the ownership test on every card.
    void OnProfileDataReloaded();

    // The cards in catalogue order.
    std::vector<engine::Ref<GameModeSelectionButton>> Cards() const;
    GameModeSelectionButton* HighlightedCard() const { return _currentSelectedModeButton.Get(); }

    void OnDestroy() override;

private:
    GameModeSelectionButton* CardOf(GameModeType type) const;
    // The card of the profile's last-played mode, else the first interactable card, else the
    // first card.
    GameModeSelectionButton* LastPlayedCard() const;
    int LastPlayedMode() const;

    std::vector<std::pair<GameModeType, engine::Ref<GameModeSelectionButton>>>
        _gameModeSelectionButtons;
    engine::Ref<GameModeSelectionButton> _currentSelectedModeButton;
    engine::Ref<PvPBaseSceneControllerService> _pvpBaseSceneControllerService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<PvP::Data::GlimmetDataService> _glimmetDataService;
    engine::ListenerToken _selectToken = 0;
    engine::ListenerToken _modesToken = 0;
};

}  // namespace Glimmets
