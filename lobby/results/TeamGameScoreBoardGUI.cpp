/*
 * Builds and shows a scoreboard of two teams. Init collects the characters, turns them into rows
 * split by team, sorts both lists and writes them into the editor's row slots, leaving the panel
 * active but scaled to zero. Begin then scales it up, and Dispose scales it down and hides it.
 * Both share one tween handle, so Dispose can stop a reveal that is still running.
 */
#include "lobby/results/TeamGameScoreBoardGUI.h"

#include <algorithm>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "lobby/results/CharacterFigures.h"
#include "lobby/results/RevealTweens.h"

namespace Glimmets::BattleEnd {

void TeamGameScoreBoardGUI::Init(PvP::PvPCharacterStateMachine& player,
                                 const PvP::PlayerRoster& allPlayers) {
    _playerStateMachine = &player;
    // The lists are added to and not cleared, so this expects to run once per board.
    for (const auto& [id, character] : allPlayers)
        _remainingCharacters.push_back(character);
    // Needed before CreateData, which sorts the rows into teams by it.
    _playerTeam = player.Team;
    CreateData();
    const auto byKills = [](const TeamGameScoreBoardData& a, const TeamGameScoreBoardData& b) {
        return a.KillCount > b.KillCount;
    };
    // The stable sort leaves equal kill counts in the order they were collected: kills of 2, 5 and
    // 2 become 5, then the two 2s as they stood.
    std::stable_sort(_playerTeamData.begin(), _playerTeamData.end(), byKills);
    std::stable_sort(_enemyTeamData.begin(), _enemyTeamData.end(), byKills);
    Fill(Team1scoreBoardItems, _playerTeamData);
    Fill(Team2scoreBoardItems, _enemyTeamData);
    if (_panel) {
        _panel->SetActive(true);
        // Starts at zero size so that Begin has something to grow from.
        _panel->transform().SetLocalScale(engine::Vector3(0.0f));
    }
}

void TeamGameScoreBoardGUI::CreateData() {
    for (const auto& character : _remainingCharacters) {
        // Empty references in the roster get no row.
        if (!character)
            continue;
        // The figures are read once here; later changes to the character do not reach the board.
        TeamGameScoreBoardData row(IsPlayerData(*character), GetUserName(*character),
                                   GetTeam(*character), GetKillCount(*character),
                                   GetTotalDamage(*character), GetProfileSprite(*character));
        (row.Team == _playerTeam ? _playerTeamData : _enemyTeamData).push_back(std::move(row));
    }
}

void TeamGameScoreBoardGUI::Fill(std::vector<TeamGameScoreBoardItemGUI>& rows,
                                 const std::vector<TeamGameScoreBoardData>& data) {
    // The shorter list sets the limit: 3 slots and 5 players fill 3 rows, while 5 slots and 3
    // players leave the last 2 slots untouched.
    const std::size_t count = std::min(rows.size(), data.size());
    for (std::size_t i = 0; i < count; ++i) {
        TeamGameScoreBoardItemGUI& row = rows[i];
        const TeamGameScoreBoardData& entry = data[i];
        row.TeamId = entry.Team;
        if (row.KillCountText)
            row.KillCountText->SetText(std::to_string(entry.KillCount));
        if (row.TotalDamageText)
            row.TotalDamageText->SetText(std::to_string(entry.TotalDamage));
        if (row.profileImage)
            row.profileImage->SetSprite(entry.ProfileSprite);
        if (row.NameText) {
            // Player names are escaped so that markup in them shows as text and is not applied to
            // the label.
            row.NameText->SetText(engine::TextLabel::Escape(entry.Name));
            if (entry.IsPlayerData)
                row.NameText->SetColor(kPlayerNameColor);
        }
    }
}

void TeamGameScoreBoardGUI::Begin() {
    if (_panel)
        _creationAnimationTween = ScaleIn(_panel->transform());
}

void TeamGameScoreBoardGUI::Dispose(std::function<void()> callback) {
    // A reveal still in progress would go on scaling the panel up against the closing tween.
    _creationAnimationTween.Kill();
    // With no panel to animate, the callback runs at once, so a caller waiting on it still goes
    // on.
    if (!_panel) {
        if (callback)
            callback();
        return;
    }
    _creationAnimationTween = ScaleIn(_panel->transform(), engine::kDefaultEase, 0.0f);
    // The callback moves into the closure because it runs after Dispose has returned. The panel is
    // hidden before it is called.
    _creationAnimationTween.OnComplete([this, callback = std::move(callback)] {
        _panel->SetActive(false);
        if (callback)
            callback();
    });
}

bool TeamGameScoreBoardGUI::IsPlayerData(const PvP::PvPCharacterStateMachine& character) const {
    // Compares addresses, so a different character with the same name is not taken for the local
    // player.
    return _playerStateMachine.Get() == &character;
}

std::string TeamGameScoreBoardGUI::GetUserName(const PvP::PvPCharacterStateMachine& character) {
    return character.UserName;
}

int TeamGameScoreBoardGUI::GetTeam(const PvP::PvPCharacterStateMachine& character) {
    return character.Team;
}

int TeamGameScoreBoardGUI::GetKillCount(const PvP::PvPCharacterStateMachine& character) {
    return KillCount(character);
}

int TeamGameScoreBoardGUI::GetTotalDamage(const PvP::PvPCharacterStateMachine& character) {
    return TotalDamage(SkillUsage(character));
}

std::string TeamGameScoreBoardGUI::GetProfileSprite(
    const PvP::PvPCharacterStateMachine& character) {
    return ProfileSprite(character);
}

}  // namespace Glimmets::BattleEnd
