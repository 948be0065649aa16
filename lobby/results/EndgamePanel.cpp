/*
 * Runs the end screen from the battle's final figures to the change of scene. Init gathers
 * services and totals, hides the parts at scale zero and posts the battle log. The reply, the last
 * failed attempt, or a missing log or backend each lead to UserProfileDataRequired; from there the
 * profile event or the timeout leads to CreateScreenParts, whose reveal runs once. In team matches
 * the buttons and quest cards wait until the scoreboard is dismissed. The totals in Data are
 * static and outlive the panel, so SetData must complete them before SendBattleLog reads them, and
 * OnDestroy resets them.
 */
#include "lobby/results/EndgamePanel.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/log/PlayerBattlePersistentData.h"
#include "battle/log/PvPAnalyticsController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "lobby/results/CharacterFigures.h"
#include "lobby/results/EndgameGainedMedalGUI.h"
#include "lobby/results/EndgameQuestGUI.h"
#include "lobby/results/EndgameResultGUI.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/LeaveEndScreen.h"
#include "lobby/results/LobbyModel.h"
#include "lobby/results/RevealTweens.h"
#include "lobby/results/TeamGameScoreBoardGUI.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/scene/FailurePopup.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/http/HttpFailedException.h"
#include "online/http/RetryPause.h"
#include "online/protocol/Json.h"
#include "online/quest/QuestService.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::BattleEnd {
namespace {

using Data = PvP::Data::PlayerBattlePersistentData;

// Times of the reveal, in seconds from its start.
constexpr float kMedalsAt = 0.35f;
constexpr float kFameBarAt = 0.65f;
// In a team match the scoreboard takes this moment, and the buttons panel follows only after the
// board is dismissed.
constexpr float kButtonsAt = 0.95f;
// In a team match the continue button scales in here; the quest cards then start from
// OnScoreBoardDisposed.
constexpr float kQuestsAt = 1.25f;
// After the team scoreboard: the quest cards start this long after it has gone.
constexpr float kQuestsAfterScoreBoard = 0.6f;

// The presentation of a progress record's template type; null for a type the client does not know.
std::shared_ptr<const Quest::QuestData> QuestDataOf(const QuestService* quests,
                                                    const Quest::UserQuestProgress& progress) {
    // Null also covers a missing service or a record without a template; the caller skips such a
    // quest.
    if (!quests || !progress.Template)
        return nullptr;
    // The cast may give a value that matches no known enumerator. It serves only as a lookup key,
    // so such a value simply finds no entry.
    const auto data =
        quests->QuestData.find(static_cast<Quest::QuestTemplateType>(progress.Template->Type));
    return data == quests->QuestData.end() ? nullptr : data->second;
}

// A null part is ignored, so optional scene references can be passed unchecked. Scale zero hides a
// part while its object stays active, ready for a later ScaleIn.
void SetScale(engine::Transform* part, float scale) {
    if (part)
        part->SetLocalScale(engine::Vector3(scale));
}

}  // namespace

// Decides whether the scoreboard stage takes place; no selected mode counts as no team match.
// InitializeScreenParts and CreateScreenParts each ask anew, so the mode must not change between
// them, or the reveal could show a continue button that has no listener.
bool EndgamePanel::IsTeamMatch() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    return mode && (mode->GameModeType == GameModeType::Team ||
                    mode->GameModeType == GameModeType::Shootout);
}

// The order matters. The state machine must be stored before SetData and InitializeGlimmet use it,
// and the model must be requested before the result part receives it. The log goes last because a
// missing log or backend leads straight to the profile request, which may reveal the screen, and
// by then the parts must be hidden and initialized.
void EndgamePanel::Init(bool isWon, PvP::PvPCharacterStateMachine& playerStateMachine,
                        const UserGainCommand& gainCommand) {
    _loadSceneEvent = FindService<LoadSceneEvent>();
    _pvpControllerService = FindService<PvP::PvPControllerService>();
    _userDataService = FindService<UserDataService>();
    _questService = FindService<QuestService>();
    _userProfileDataFetchEvent = FindService<UserProfileDataFetchEvent>();
    _userProfileDataRequiredEvent = FindService<UserProfileDataRequiredEvent>();
    _gameServerService = FindService<GameServerService>();
    BindButtons();
    _playerStateMachine = &playerStateMachine;
    _gainCommand = gainCommand;
    _isWon = isWon;
    SetData();
    InitializeGlimmet();
    if (EndgameResultGUI)
        EndgameResultGUI->Init(gainCommand, _model.Get());
    engine::Log::Info("End screen: " + (EndgameResultGUI && EndgameResultGUI->ResultText
                                            ? EndgameResultGUI->ResultText->text()
                                            : std::string()));
    if (_soundOBJ)
        _soundOBJ->SetActive(false);
    if (_trophyButton)
        SetScale(&_trophyButton->transform(), 0.0f);
    InitializeScreenParts();
    SendBattleLog();
}

void EndgamePanel::BindButtons() {
    const std::pair<engine::Ref<engine::Button>, void (EndgamePanel::*)()> buttons[] = {
        {_restartButton, &EndgamePanel::OnRestartButtonClick},
        {_backToBaseButton, &EndgamePanel::OnBackToBaseButtonClick},
        {_trophyButton, &EndgamePanel::OnTrophyButtonClick},
    };
    // The handler is copied into the listener because the array is gone once this method returns.
    // The continue button is not in the list: InitializeScreenParts binds it, for team matches
    // alone.
    for (const auto& [button, handler] : buttons)
        if (button)
            button->onClick.AddListener([this, handler = handler] { (this->*handler)(); }, this);
}

// Copies the skill figures into the static totals and from there into the log.
// Data::SkillUsageData needs a slot for each entry that SkillUsage returns.
void EndgamePanel::SetData() {
    const auto usage = SkillUsage(*_playerStateMachine);
    for (std::size_t i = 0; i < usage.size(); ++i) {
        Data::SkillUsageData[i].UsageCount = usage[i].UsageCount;
        Data::SkillUsageData[i].DamageGiven = usage[i].DamageGiven;
    }
    auto* log = _pvpControllerService ? _pvpControllerService->BattleLog.get() : nullptr;
    const auto* combat = _playerStateMachine->CombatController.Get();
    if (log) {
        // Read from Data and not from usage, so these three fixed indexes do not depend on how
        // many entries usage has.
        log->Skill1Damage = Truncated(Data::SkillUsageData[0].DamageGiven);
        log->Skill2Damage = Truncated(Data::SkillUsageData[1].DamageGiven);
        log->Skill3Damage = Truncated(Data::SkillUsageData[2].DamageGiven);
        log->HighestKillStreak = combat ? combat->HighestKillStreak : 0;
    }
    // Added to the total, not assigned, so running this twice for one battle would count the same
    // healing twice.
    if (const auto* health = combat ? combat->CharacterHealthController.Get() : nullptr)
        Data::HealAmount += health->TotalHealAmountInBattle;
}

void EndgamePanel::InitializeGlimmet() {
    _model = InstantiateLobbyModel(AssetCode(*_playerStateMachine), _playerParent.Get());
}

void EndgamePanel::InitializeScreenParts() {
    if (EndgameResultGUI && EndgameResultGUI->ResultText)
        SetScale(&EndgameResultGUI->ResultText->transform(), 0.0f);
    // The gained count is signed: with bf 120 and af 145 it is 25, with af 112 it is -8. The fame
    // bar below starts from the same bf, so both parts count from one number.
    if (GainedMedalGUI)
        GainedMedalGUI->Init(_gainCommand.bf, _gainCommand.af - _gainCommand.bf);
    SetScale(_buttonsPanel.Get(), 0.0f);
    if (EndgameTrophyGUI && _trophyButton)
        EndgameTrophyGUI->Init(_gainCommand.bf, *_trophyButton);
    // What follows belongs to the scoreboard stage. In other modes the continue button keeps the
    // state the scene gave it and gets no listener.
    if (!IsTeamMatch())
        return;
    if (_teamGameScoreBoardGUI && _pvpControllerService && _pvpControllerService->CombatController)
        _teamGameScoreBoardGUI->Init(*_playerStateMachine,
                                     _pvpControllerService->CombatController->AllPlayers);
    if (_teamGUIContinueButton) {
        _teamGUIContinueButton->gameObject().SetActive(true);
        SetScale(&_teamGUIContinueButton->transform(), 0.0f);
        _teamGUIContinueButton->onClick.AddListener([this] { OnTeamGUIContinueButtonClick(); },
                                                    this);
    }
}

// Gives 0 when there is no user data service or the code is not in the catalogue. The code taken
// from the battle character comes first; the selected one is used only when that is empty.
int EndgamePanel::PlayedGlimmyId() const {
    if (!_userDataService)
        return 0;
    std::string code = AssetCode(*_playerStateMachine);
    if (code.empty())
        code = PvpPersistentSceneData::SelectedGlimmetAssetCode;
    if (const Glimmy* glimmy = _userDataService->GetGlimmetDataWithAssetCode(code))
        return glimmy->id;
    engine::Log::Warning("The creature played (" + code + ") is not in the catalogue");
    return 0;
}

// Completes the shared battle log in place, then makes the first attempt. Retries send the same
// object, so its fields are written here once and not per attempt.
void EndgamePanel::SendBattleLog() {
    auto* log = _pvpControllerService ? _pvpControllerService->BattleLog.get() : nullptr;
    if (!log) {
        engine::Log::Error("No battle log to send");
        // With no log there is no reply to wait for. Returning without this request would leave
        // the screen hidden.
        UserProfileDataRequired();
        return;
    }
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    log->GameMode = mode ? static_cast<int>(mode->GameModeType) : 0;
    log->HealAmount = Truncated(Data::HealAmount);
    log->IsWin = _isWon;
    log->KillCount = KillCount(*_playerStateMachine);
    log->GlimmyId = PlayedGlimmyId();
    log->RageTime = Truncated(Data::TotalRageTime);
    log->UserRank = _gainCommand.ur;
    PostBattleLog(0);
}

void EndgamePanel::PostBattleLog(int attempt) {
    // Looked up again on each attempt, since the service or its log may have gone during the pause
    // before a retry.
    auto* log = _pvpControllerService ? _pvpControllerService->BattleLog.get() : nullptr;
    if (!_gameServerService || !log) {
        engine::Log::Error("No backend to send the battle log to");
        UserProfileDataRequired();
        return;
    }
    _gameServerService->Quest.SetUserQuest(
        *log, [this](const std::string& reply, std::int64_t ms) { OnQuestLoadSuccess(reply, ms); },
        [this, attempt](const HttpFailedException& error, std::int64_t ms) {
            // Attempts count from 0. With kPostTries at 5, attempts 0 to 3 schedule another one,
            // and attempt 4, the fifth, reports the failure because 4 + 1 >= 5.
            if (attempt + 1 >= kPostTries) {
                OnQuestLoadFail(error, ms);
                return;
            }
            engine::Log::Warning("Battle result not sent, retrying: " + error.ToString());
            ScheduleRetry(attempt, *this, [this, attempt] { PostBattleLog(attempt + 1); });
        },
        this);
}

// An unreadable reply is logged but neither retried nor treated as a failed post: the method goes
// on with no quests, and the reveal still follows.
void EndgamePanel::OnQuestLoadSuccess(const std::string& reply, std::int64_t /*milliseconds*/) {
    engine::Log::Info("Set quest response: " + reply);
    std::optional<std::vector<Quest::UserQuestProgress>> progresses;
    try {
        progresses = Json::Parse<std::vector<Quest::UserQuestProgress>>(reply);
    } catch (const Json::ParseError& e) {
        engine::Log::Error(std::string("Unreadable quest progress: ") + e.what());
    }
    if (!progresses)
        engine::Log::Info("Quest progresses cannot deserialized");
    for (const Quest::UserQuestProgress& progress :
         progresses.value_or(std::vector<Quest::UserQuestProgress>{})) {
        auto data = QuestDataOf(_questService.Get(), progress);
        if (!data) {
            engine::Log::Warning("Quest " + std::to_string(progress.QuestId) +
                                 " has no known template and is skipped");
            continue;
        }
        _progressedQuests.push_back(
            Quest::CreateQuest(progress, std::move(data), _userDataService.Get()));
    }
    // The cards are built before the profile is requested. If the reveal came first, Begin would
    // find no cards and go straight to the medals.
    if (EndgameQuestGUI)
        EndgameQuestGUI->Init(_progressedQuests);
    UserProfileDataRequired();
}

// The profile is requested before the popup is shown, so the reveal does not depend on the popup
// being closed.
void EndgamePanel::OnQuestLoadFail(const HttpFailedException& error,
                                   std::int64_t /*milliseconds*/) {
    UserProfileDataRequired();
    engine::Log::Info("User quest load failed: " + error.ToString());
    ShowGeneralFailedPopup(_postFailedInfo);
}

void EndgamePanel::UserProfileDataRequired() {
    // The token also marks the subscription, 0 meaning none, so a repeated call does not subscribe
    // twice. Both the subscription and the timeout are set up before Fire, so an answer given
    // during Fire is not missed and its reveal can stop the timer.
    if (_userProfileDataFetchEvent && !_profileFetchToken)
        _profileFetchToken = _userProfileDataFetchEvent->Subscribe(
            [this](bool flag) { OnProfileDataFetch(flag); }, this);
    _profileWait.Kill();
    _profileWait = engine::Tweens::DelayedCall(*this, kProfileWaitSeconds, [this] {
        engine::Log::Warning("No profile within " + std::to_string(int(kProfileWaitSeconds)) +
                             " s; the end screen shows what it has");
        CreateScreenParts();
    });
    const auto* user = _userDataService ? &_userDataService->userData : nullptr;
    const bool signedIn = user && user->userInfoData && user->userInfoData->user;
    if (_userProfileDataRequiredEvent)
        _userProfileDataRequiredEvent->Fire(signedIn ? user->userInfoData->user->hashId
                                                     : std::string());
}

// Reveals the screen whatever the flag says. The balance is only logged, not shown from here, and
// a fetch that arrives after the reveal changes nothing.
void EndgamePanel::OnProfileDataFetch(bool /*flag*/) {
    const auto* profile = _userDataService ? &_userDataService->userData.profileData : nullptr;
    if (!_revealed && profile && *profile && (*profile)->userBalance) {
        const UserBalance& balance = *(*profile)->userBalance;
        engine::Log::Info("Profile after the battle: fame " + std::to_string(balance.CurrentFame) +
                          ", coins " + std::to_string(balance.Coin) + ", DNA " +
                          std::to_string(balance.Dna));
    }
    CreateScreenParts();
}

// Builds the timed reveal. Both the profile event and the timeout end here, and whichever comes
// second returns at the first check.
void EndgamePanel::CreateScreenParts() {
    if (_revealed)
        return;
    _revealed = true;
    _profileWait.Kill();
    engine::Log::Info("End screen revealed");
    _creationSequence = engine::Tweens::Sequence(*this);
    auto& sequence = _creationSequence;
    if (EndgameResultGUI && EndgameResultGUI->ResultText)
        sequence.Insert(0.0f, ScaleIn(EndgameResultGUI->ResultText->transform()));
    // The callbacks hold copies of these references and test them when they run, because a part
    // may be destroyed before its moment comes.
    engine::Ref<PvP::UI::EndgameGainedMedalGUI> medals = GainedMedalGUI;
    engine::Ref<BattleEnd::EndgameTrophyGUI> bar = EndgameTrophyGUI;
    engine::Ref<BattleEnd::EndgameQuestGUI> quests = EndgameQuestGUI;
    sequence.InsertCallback(kMedalsAt, [medals] {
        if (medals)
            medals->Begin();
    });
    sequence.InsertCallback(kFameBarAt, [bar] {
        if (bar)
            bar->Begin();
    });
    // A team match shows the scoreboard and its continue button first. Buttons panel and quests
    // are not scheduled in this branch; the click on continue starts them.
    if (IsTeamMatch()) {
        engine::Ref<TeamGameScoreBoardGUI> board = _teamGameScoreBoardGUI;
        sequence.InsertCallback(kButtonsAt, [board] {
            if (board)
                board->Begin();
        });
        if (_teamGUIContinueButton)
            sequence.Insert(kQuestsAt, ScaleIn(_teamGUIContinueButton->transform()));
    } else {
        if (_buttonsPanel)
            sequence.Insert(kButtonsAt, ScaleIn(*_buttonsPanel));
        sequence.InsertCallback(kQuestsAt, [quests] {
            if (quests)
                quests->Begin();
        });
    }
    // Timed from the start of the sequence: a delay of 2 gives 1.25 + 2 = 3.25 s plus
    // kScaleSeconds. It is scheduled in team matches too, whether or not continue was clicked.
    if (_autoBackToBaseDelay)
        sequence.InsertCallback(kQuestsAt + kScaleSeconds + *_autoBackToBaseDelay, [this] {
            engine::Log::Info("Development run: back to base");
            OnBackToBaseButtonClick();
        });
}

void EndgamePanel::OnTeamGUIContinueButtonClick() {
    if (!_teamGUIContinueButton)
        return;
    // The button is disarmed before the board is disposed, since disposal reports back through a
    // callback and a second click meanwhile would start it again.
    _teamGUIContinueButton->onClick.RemoveAllListeners();
    _teamGUIContinueButton->SetInteractable(false);
    _teamGUIContinueButton->gameObject().SetActive(false);
    // Without a board there is nothing to wait for, so the second stage starts directly.
    if (_teamGameScoreBoardGUI)
        _teamGameScoreBoardGUI->Dispose([this] { OnScoreBoardDisposed(); });
    else
        OnScoreBoardDisposed();
}

// Second stage of a team match: brings in the buttons panel and starts the quest cards, which
// CreateScreenParts left out.
void EndgamePanel::OnScoreBoardDisposed() {
    _secondaryCreationSequence = engine::Tweens::Sequence(*this);
    // One of these two steps precedes the buttons panel; without the button, an interval of
    // kScaleSeconds keeps the pause.
    if (_teamGUIContinueButton)
        _secondaryCreationSequence.Append(
            ScaleIn(_teamGUIContinueButton->transform(), engine::kDefaultEase, 0.0f));
    else
        _secondaryCreationSequence.AppendInterval(kScaleSeconds);
    if (_buttonsPanel)
        _secondaryCreationSequence.Append(ScaleIn(*_buttonsPanel));
    engine::Ref<BattleEnd::EndgameQuestGUI> quests = EndgameQuestGUI;
    // Placed at a fixed time, so the quests start 0.6 s into this sequence however long the
    // appended steps take.
    _secondaryCreationSequence.InsertCallback(kQuestsAfterScoreBoard, [quests] {
        if (quests)
            quests->Begin();
    });
}

// The rematch flag is set before leaving because it is static data and so outlives this scene.
void EndgamePanel::OnRestartButtonClick() {
    PvpPersistentSceneData::IsRematch = true;
    if (auto* analytics =
            _pvpControllerService ? _pvpControllerService->AnalyticsController.Get() : nullptr)
        analytics->SendRematchClickedAnalytics();
    LeaveEndScreen(_loadSceneEvent.Get(), SceneTypes::PvPWaitingRoom);
}

void EndgamePanel::OnBackToBaseButtonClick() {
    LeaveEndScreen(_loadSceneEvent.Get(), SceneTypes::PvP_Base);
}

// Leaves for the same scene as the base button; only the flag tells the two apart afterwards.
void EndgamePanel::OnTrophyButtonClick() {
    PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel = true;
    LeaveEndScreen(_loadSceneEvent.Get(), SceneTypes::PvP_Base);
}

void EndgamePanel::OnEnable() {
    StartRoutine(CheckDescription());
}

// Shows the hint bubbles one after another. With three bubbles of which the second is not
// showable, the waits are 1.25 + 5 + 5 = 11.25 s, as a skipped bubble costs no time. The loop
// walks the member list across its waits, so that list must not change meanwhile.
engine::Routine EndgamePanel::CheckDescription() {
    co_await engine::WaitSeconds(kHintDelay);
    for (const auto& bubble : _miniDescriptionControllers) {
        if (!bubble)
            continue;
        if (bubble->IsShowable() && bubble->gameObject().activeInHierarchy()) {
            bubble->Show();
            co_await engine::WaitSeconds(kHintShowSeconds);
            // Tested again because the bubble may have been destroyed during the wait.
            if (bubble)
                bubble->Hide();
        } else {
            bubble->Hide();
        }
    }
}

// Covers a bubble still showing when the panel is disabled in the middle of its wait.
void EndgamePanel::OnDisable() {
    HideAllDescription(_miniDescriptionControllers);
}

void EndgamePanel::OnDestroy() {
    _creationSequence.Kill();
    _secondaryCreationSequence.Kill();
    _profileWait.Kill();
    for (const auto& button :
         {_restartButton, _backToBaseButton, _trophyButton, _teamGUIContinueButton})
        if (button)
            button->onClick.RemoveAllListeners();
    // The event belongs to a service and not to this panel, so the subscription is given back
    // here; a token of 0 means there was none.
    if (_userProfileDataFetchEvent && _profileFetchToken)
        _userProfileDataFetchEvent->UnSubscribe(_profileFetchToken);
    // Healing is added to these totals, so without the reset the next battle would start with this
    // one's figures.
    Data::Reset();
}

}  // namespace Glimmets::BattleEnd
