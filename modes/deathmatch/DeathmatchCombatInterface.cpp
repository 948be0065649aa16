/*
 * Keeps a list of the characters still alive and derives both the count on screen and the player's
 * placing from it. A death must first remove its victim from that list; only then do the kill
 * feed, the portrait and the result follow.
 */
#include "modes/deathmatch/DeathmatchCombatInterface.h"

#include <algorithm>

#include "engine/Preferences.h"
#include "modes/framework/HudWidgets.h"

namespace Glimmets::PvP::UI {

void DeathmatchCombatInterface::OnInit() {
    _remainingCharacters = Characters();
    Listen<GlimmetDeadEvent>([this](GlimmetDeathInfo info) { OnGlimmetDead(info); },
                             Until::Disabled);
    // Fixed here while the list is still whole; later deaths shrink the list but not this total.
    _totalGlimmetCount = static_cast<int>(_remainingCharacters.size());
    if (_playerInterfaceElement)
        _playerInterfaceElement->Init(*Player());
    RefreshRemainingCount();
    HudWidgets::SetActive(_remainingTextArea, true);
    ShowHintOnce();
}

void DeathmatchCombatInterface::ShowHintOnce() {
    // A stored 0 means not shown yet. The 1 is written at once, so the next round hides the hint.
    bool first = engine::PlayerPrefs::GetInt("InfoTextShown") == 0;
    if (first)
        engine::PlayerPrefs::SetInt("InfoTextShown", 1);
    HudWidgets::SetActive(_infoText, first);
}

void DeathmatchCombatInterface::OnGlimmetDead(const GlimmetDeathInfo& info) {
    // A second event for the same victim finds nothing to remove and stops here, so no death is
    // counted twice.
    if (!RemoveRemaining(info.DeadGlimmet.Get()))
        return;
    _deadGlimmetCount += 1;
    if (_killInfoPanelController)
        _killInfoPanelController->AddKillInfo(info);
    if (IsPlayer(info.DeadGlimmet.Get())) {
        // The count on screen keeps its number until the next death of another character.
        if (_playerInterfaceElement)
            _playerInterfaceElement->OnDeath();
        // The player is already off the list, so the survivors plus one give the placing: with 3
        // others alive the player is 4th.
        Finish(static_cast<int>(_remainingCharacters.size()) + 1);
        return;
    }
    RefreshRemainingCount();
    if (_deadGlimmetCount >= _totalGlimmetCount - 1)
        Finish(1);
}

bool DeathmatchCombatInterface::RemoveRemaining(const PvPCharacterStateMachine* character) {
    // A null character matches nothing, so it cannot remove an empty ref held in the list.
    auto found = std::find_if(_remainingCharacters.begin(), _remainingCharacters.end(),
                              [&](const auto& c) { return character && c.Get() == character; });
    if (found == _remainingCharacters.end())
        return false;
    _remainingCharacters.erase(found);
    return true;
}

void DeathmatchCombatInterface::RefreshRemainingCount() {
    if (_remainingCountTween)
        _remainingCountTween->Restart();
    HudWidgets::SetText(_remainingCharacterCountText, std::to_string(_remainingCharacters.size()));
}

void DeathmatchCombatInterface::Finish(int rank) {
    if (OnBattleFinish)
        OnBattleFinish(rank);
}

void DeathmatchCombatInterface::ManageFinalSoundTheme() {
    if (static_cast<int>(_remainingCharacters.size()) > _remainGlimmetCountOpenFinalSound)
        return;
    if (_themeSound)
        _themeSound->Stop();
    HudWidgets::SetActive(_finalSoundTheme, true);
}

}  // namespace Glimmets::PvP::UI
