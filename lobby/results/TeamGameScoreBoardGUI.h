#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/scene/PlayerRoster.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "lobby/results/TeamGameScoreBoardData.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::BattleEnd {

// The two-team scoreboard of team matches: the player's team and the other, each sorted by kills
// (ties keep the battle's order). Rows past the editor's row count are left out; names show as
// plain text, the local player's in yellow. Main thread; its tween dies with it.
class TeamGameScoreBoardGUI : public engine::Behaviour {
public:
    // One row, wired in the editor.
    struct TeamGameScoreBoardItemGUI {
        int TeamId = 0;
        engine::Ref<engine::TextLabel> NameText;
        engine::Ref<engine::TextLabel> KillCountText;
        engine::Ref<engine::TextLabel> TotalDamageText;
        engine::Ref<engine::Image> profileImage;
    };

    static constexpr engine::Color kPlayerNameColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    std::vector<TeamGameScoreBoardItemGUI> Team1scoreBoardItems;
    std::vector<TeamGameScoreBoardItemGUI> Team2scoreBoardItems;
    engine::Ref<engine::GameObject> _panel;

    void Init(PvP::PvPCharacterStateMachine& player, const PvP::PlayerRoster& allPlayers);
    void Begin();
    // Scales the panel out, hides it and calls back.
    void Dispose(std::function<void()> callback);

    bool IsPlayerData(const PvP::PvPCharacterStateMachine& character) const;
    static std::string GetUserName(const PvP::PvPCharacterStateMachine& character);
    static int GetTeam(const PvP::PvPCharacterStateMachine& character);
    static int GetKillCount(const PvP::PvPCharacterStateMachine& character);
    static int GetTotalDamage(const PvP::PvPCharacterStateMachine& character);
    static std::string GetProfileSprite(const PvP::PvPCharacterStateMachine& character);

    const std::vector<TeamGameScoreBoardData>& PlayerTeamData() const { return _playerTeamData; }
    const std::vector<TeamGameScoreBoardData>& EnemyTeamData() const { return _enemyTeamData; }

    void OnDestroy() override { _creationAnimationTween.Kill(); }

private:
    void CreateData();
    static void Fill(std::vector<TeamGameScoreBoardItemGUI>& rows,
                     const std::vector<TeamGameScoreBoardData>& data);

    engine::Ref<PvP::PvPCharacterStateMachine> _playerStateMachine;
    std::vector<engine::Ref<PvP::PvPCharacterStateMachine>> _remainingCharacters;
    std::vector<TeamGameScoreBoardData> _playerTeamData;
    std::vector<TeamGameScoreBoardData> _enemyTeamData;
    int _playerTeam = 0;
    engine::Tween _creationAnimationTween;
};

}  // namespace Glimmets::BattleEnd
