#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/interfaces/EndgamePanel.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "lobby/hints/MiniDescriptionController.h"
#include "online/protocol/SocketCommands.h"
#include "online/quest/Quest.h"

namespace Glimmets {
class BaseSceneGlimmet;
class GameServerService;
class HttpFailedException;
class LoadSceneEvent;
class QuestService;
class UserDataService;
class UserProfileDataFetchEvent;
class UserProfileDataRequiredEvent;
namespace PvP {
class PvPCharacterStateMachine;
class PvPControllerService;
namespace UI {
class EndgameGainedMedalGUI;
}
}  // namespace PvP
}  // namespace Glimmets

namespace Glimmets::BattleEnd {

class EndgameQuestGUI;
class EndgameResultGUI;
class EndgameTrophyGUI;
class TeamGameScoreBoardGUI;

// The result screen of every real battle: completes and posts the battle log (retried with a
// growing pause, then the player is told), shows the creature with the result, builds the quest
// cards from the reply, refreshes the profile and reveals the result once, when the profile
// arrives or after kProfileWaitSeconds; it is left by the rematch, base or trophy button. A
// development run (--play) goes back to base by itself once the reveal is over. Main thread;
// everything it starts dies with it, and when it goes the battle's totals are reset.
class EndgamePanel : public PvP::EndgamePanel {
public:
    static constexpr int kPostTries = 5;
    static constexpr float kProfileWaitSeconds = 10.0f;
    static constexpr float kHintDelay = 1.25f;
    static constexpr float kHintShowSeconds = 5.0f;

    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Button> _backToBaseButton;
    engine::Ref<engine::Button> _trophyButton;
    engine::Ref<BattleEnd::EndgameTrophyGUI> EndgameTrophyGUI;
    engine::Ref<BattleEnd::EndgameQuestGUI> EndgameQuestGUI;
    engine::Ref<BattleEnd::EndgameResultGUI> EndgameResultGUI;
    engine::Ref<PvP::UI::EndgameGainedMedalGUI> GainedMedalGUI;
    engine::Ref<engine::Transform> _buttonsPanel;
    engine::Ref<TeamGameScoreBoardGUI> _teamGameScoreBoardGUI;
    engine::Ref<engine::Button> _teamGUIContinueButton;
    engine::Ref<engine::Transform> _playerParent;
    engine::Ref<engine::GameObject> _soundOBJ;
    MiniDescriptionControllers _miniDescriptionControllers;
    // Development runs: seconds after the reveal before going back to base by itself; none in
    // the game.
    std::optional<float> _autoBackToBaseDelay;
    // The popup text when the battle result could not be posted.
    std::string _postFailedInfo = "The battle result could not be sent.";

    void Init(bool isWon, PvP::PvPCharacterStateMachine& playerStateMachine,
              const UserGainCommand& gainCommand) override;

    void OnRestartButtonClick();
    void OnBackToBaseButtonClick();
    void OnTrophyButtonClick();
    void OnTeamGUIContinueButtonClick();
    void OnQuestLoadSuccess(const std::string& reply, std::int64_t milliseconds);
    void OnQuestLoadFail(const HttpFailedException& error, std::int64_t milliseconds);
    void OnProfileDataFetch(bool flag);

    static bool IsTeamMatch();
    bool Revealed() const { return _revealed; }
    BaseSceneGlimmet* Model() const { return _model.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void SetData();
    void InitializeGlimmet();
    void InitializeScreenParts();
    void SendBattleLog();
    void PostBattleLog(int attempt);
    void UserProfileDataRequired();
    void CreateScreenParts();
    void OnScoreBoardDisposed();
    int PlayedGlimmyId() const;
    engine::Routine CheckDescription();

    engine::Ref<LoadSceneEvent> _loadSceneEvent;
    engine::Ref<PvP::PvPControllerService> _pvpControllerService;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<UserProfileDataFetchEvent> _userProfileDataFetchEvent;
    engine::Ref<UserProfileDataRequiredEvent> _userProfileDataRequiredEvent;
    engine::Ref<QuestService> _questService;
    engine::Ref<GameServerService> _gameServerService;
    std::vector<Quest::Quest> _progressedQuests;
    engine::Ref<PvP::PvPCharacterStateMachine> _playerStateMachine;
    UserGainCommand _gainCommand;
    bool _isWon = false;
    engine::Ref<BaseSceneGlimmet> _model;
    engine::Sequence _creationSequence;
    engine::Sequence _secondaryCreationSequence;
    engine::Tween _profileWait;
    engine::Tween _autoBackToBase;
    engine::ListenerToken _profileFetchToken = 0;
    bool _revealed = false;
};

}  // namespace Glimmets::BattleEnd
