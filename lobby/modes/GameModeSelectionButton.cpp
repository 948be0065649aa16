/*
 * Fills a mode card from its catalogue entry, sets its lock state from the profile and fades its
 * selection frame. Init stores the entry before SetGUI and CheckOwnership, which both read it. A
 * tap is passed on to the OnGameModeSelectionRequest callback and changes nothing here; the owner
 * answers with Select or Deselect, which share one tween handle.
 */
#include "lobby/modes/GameModeSelectionButton.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void GameModeSelectionButton::Init(const Glimmets::GameModeData& modeData) {
    if (_button)
        _button->onClick.AddListener([this] { OnButtonClick(); }, this);
    _userDataService = FindService<UserDataService>();
    GameModeData = modeData;
    SetGUI();
    CheckOwnership();
}

void GameModeSelectionButton::SetGUI() {
    if (_descriptionText)
        _descriptionText->SetText(GameModeData.Description);
    if (_image)
        _image->SetSprite(GameModeData.Sprite);
    if (!_button)
        return;
    engine::SpriteState state = _button->spriteState();
    state.highlightedSprite = GameModeData.Sprite;
    state.pressedSprite = GameModeData.Sprite;
    state.disabledSprite = GameModeData.DisabledSprite;
    _button->SetSpriteState(state);
}

// Matches the mode's numeric id against the profile's userGameModes. Without a service or a loaded
// profile the card counts as not owned, until a later call finds the mode.
void GameModeSelectionButton::CheckOwnership() {
    const int type = static_cast<int>(GameModeData.GameMode.GameModeType);
    bool owned = false;
    if (_userDataService && _userDataService->userData.profileData) {
        const auto& modes = _userDataService->userData.profileData->userGameModes;
        owned = std::any_of(modes.begin(), modes.end(),
                            [type](const UserGameMode& mode) { return mode.Id == type; });
    }
    if (_button)
        _button->SetInteractable(owned);
    if (_unlocksViaFameRoadText)
        _unlocksViaFameRoadText->SetActive(!owned);
}

void GameModeSelectionButton::Select() {
    // Ends a pending Deselect fade, whose completion would switch off the frame just selected.
    _selectedFrameTween.Kill(false);
    if (!_selectedFrame)
        return;
    _selectedFrame->gameObject().SetActive(true);
    _selectedFrameTween = engine::Tweens::Fade(*_selectedFrame, 1.0f, 0.1f);
}

void GameModeSelectionButton::Deselect() {
    _selectedFrameTween.Kill(false);
    if (!_selectedFrame)
        return;
    // The completion holds its own reference instead of this, and tests it because the frame may
    // be gone when the fade ends.
    engine::Ref<engine::Image> frame = _selectedFrame;
    _selectedFrameTween = engine::Tweens::Fade(*_selectedFrame, 0.0f, 0.1f).OnComplete([frame] {
        if (frame)
            frame->gameObject().SetActive(false);
    });
}

void GameModeSelectionButton::OnButtonClick() {
    if (OnGameModeSelectionRequest)
        OnGameModeSelectionRequest(*this);
}

void GameModeSelectionButton::OnDestroy() {
    if (_button)
        _button->onClick.RemoveAllListeners();
    _selectedFrameTween.Kill(false);
}

}  // namespace Glimmets
