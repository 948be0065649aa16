/*
 * Drives a test scene: loads maps, spawns the player and bots into the shared combat controller,
 * runs training episodes and holds a chat through the backend. Awake requests the creature
 * catalogue, and spawning does nothing while it is empty. A map has to be loaded before a spawn,
 * which MapOrLog checks for both spawn paths. Training clears the old bots, spawns a pair and
 * hands the learner's agent this object; UpdateScoreText then shows the score and saves the result
 * matrix. Chat sends the history plus the new input, and the history grows when a reply arrives.
 */
#include "devtools/test_scene/TestSceneSettings.h"

#include <fstream>
#include <sstream>

#include "battle/arena/MapBase.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/bots/states/PvPAIRoamingState.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/player/PvPPlayerStates.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/waiting/WaitingRoomManager.h"
#include "devtools/DecimalText.h"
#include "devtools/agent/SelfPlayAgent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "foundation/loading/SceneLoadService.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/http/HttpClientService.h"
#include "online/http/HttpFailedException.h"
#include "online/server/GameServerService.h"

namespace Glimmets::PvP {
namespace {

constexpr int kPlayerId = 1;
// The upper bound of Range is exclusive, so bot ids run from 10 to 10000009 and cannot collide
// with kPlayerId.
constexpr int kBotIdRange = 10000000;
constexpr int kBotIdOffset = 10;
constexpr float kEpisodeSetUpDelay = 0.1f;
constexpr float kTrainingFieldOfView = 25;
constexpr float kTrainingFarClip = 100;
const engine::Vector3 kTrainingCameraPosition{2, 20, -15};

// The map scene of a mode (6 to 12), as the waiting room loads it; none for other values.
std::optional<SceneTypes> MapScene(int mapId) {
    const int first = static_cast<int>(GameModeType::Duel);
    const int last = static_cast<int>(GameModeType::Shootout);
    // The range is checked on the plain number, before it is cast to the enum.
    if (mapId < first || mapId > last)
        return std::nullopt;
    return WaitingRoomManager::MapScene(static_cast<GameModeType>(mapId));
}

template <class T>
T* Service() {
    auto* locator = ServiceLocator::Instance();
    // Null when there is no locator, so callers test the result before using it.
    return locator ? locator->Get<T>() : nullptr;
}

void EnableListener(engine::GameObject& object) {
    if (auto* listener = object.GetComponent<engine::AudioListener>())
        listener->SetEnabled(true);
}

}  // namespace

void TestSceneSettings::Awake() {
    _userData = UserData{};
    if (auto* http = Service<HttpClientService>())
        http->Init();
    gs = Service<GameServerService>();
    if (gs) {
        gs->Init();
        gs->Glimmet_All(_userData, this);
    }
    PrefCacheSystem::PrefDataUtility::Initialize();
    chatHistory.clear();
    // Reading replaces just the cells present in the file, so the matrix is emptied first to keep
    // no old counts.
    scoreMatris = ScoreMatrix{};
    ReadResults();
}

void TestSceneSettings::ReadResults() {
    std::ifstream file(ResultsPath, std::ios::binary);
    if (!file) {
        engine::Log::Error("Cannot read the results file " + ResultsPath.string());
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An error is logged and the scene carries on with the cells read so far.
    if (auto error = scoreMatris.Read(text.str()); !error.empty())
        engine::Log::Error("Results file " + ResultsPath.string() + ": " + error);
}

void TestSceneSettings::WriteResults() const {
    // Binary mode keeps the line ends as a bare "\n". With a carriage return added, the last cell
    // of each row would fail to parse on the next read.
    std::ofstream file(ResultsPath, std::ios::binary | std::ios::trunc);
    file << scoreMatris.Write(_userData.allGlimmets);
    // A file that did not open also fails the write, so this one check reports it.
    if (!file)
        engine::Log::Error("Cannot write the results file " + ResultsPath.string());
}

void TestSceneSettings::SetTime(float TimeControl) {
    engine::Time::SetTimeScale(TimeControl);
}

void TestSceneSettings::SetTimeScale(float SelectedTime) {
    engine::Time::SetTimeScale(SelectedTime);
}

void TestSceneSettings::ToggleSettingsPanel() {
    if (SettingsPanel)
        SettingsPanel->SetActive(!SettingsPanel->activeSelf());
}

void TestSceneSettings::LoadMap(int mapId) {
    const auto scene = MapScene(mapId);
    // A refused id returns before anything is unloaded, so the present map stays.
    if (!scene) {
        engine::Log::Error("No map for game mode " + std::to_string(mapId));
        return;
    }
    GameMode mode;
    // The new map is loaded with KeepCurrent, so the previous one has to be unloaded here by name.
    // On the first call there is none.
    if (_lastMapScene)
        engine::Engine::Current().scenes().UnloadSceneAsync(*_lastMapScene);
    mode.GameModeType = static_cast<GameModeType>(mapId);
    _lastMapScene = SceneName(*scene);
    if (auto* loader = Service<SceneLoadService>())
        loader->LoadScene({*scene, LoadSceneAction::KeepCurrent, nullptr, true});
    // Set even when there is no camera to prepare below, because StartMLTraining reads it to
    // decide whether a duel map is still needed.
    PvpPersistentSceneData::SelectedMode = mode;
    auto* service = PvPControllerService::Current();
    auto* cameras = service ? service->CameraController.Get() : nullptr;
    if (!cameras)
        return;
    cameras->InitializeModeCamera();
    auto* player = PvPCombatController ? PvPCombatController->InstantiatedPlayer.Get() : nullptr;
    // The camera gets a follow target only once a player has been spawned; before that, just the
    // mode camera is set up.
    if (player && !PvPCombatController->AllPlayers.empty())
        cameras->SetPlayerCameraFollowTarget(player->transform());
}

MapBase* TestSceneSettings::MapOrLog() const {
    MapBase* map = PvpPersistentSceneData::CurrentMap.Get();
    // The combat controller is tested along with the map, because callers dereference it without a
    // check of their own once they get a map.
    if (!map || !PvPCombatController) {
        engine::Log::Error(kNoMap);
        return nullptr;
    }
    if (auto* service = PvPControllerService::Current())
        service->CurrentMap = map;
    return map;
}

Rival TestSceneSettings::MakeRival(int id, const std::string& name,
                                   const std::string& assetCode) const {
    Rival rival;
    rival.ai = false;
    rival.id = id;
    rival.name = name;
    rival.team = 0;
    // The creature data is filled first because the loop writes through it. An asset code missing
    // from the catalogue leaves the default creature in place.
    rival.glimmy = InTeamGlimmetData{};
    for (const Glimmy& glimmet : _userData.allGlimmets)
        if (glimmet.assetCode == assetCode) {
            // The first match wins; the loop stops there.
            rival.glimmy->Glimmy = glimmet;
            break;
        }
    return rival;
}

void TestSceneSettings::LoadGlimmet(const std::string& assetCode) {
    MapBase* map = MapOrLog();
    if (!map || _userData.allGlimmets.empty())
        return;
    auto& roster = *PvPCombatController;
    if (auto* old = roster.InstantiatedPlayer.Get()) {
        // The old player's buttons are unbound while it still exists. It then leaves the roster
        // before being destroyed, since its successor is created under the same fixed id.
        if (old->SkillController)
            old->SkillController->UnBindButtonsToSkills();
        roster.AllPlayers.Remove(old->Id);
        roster.InstantiatedPlayer = nullptr;
        engine::Destroy(&old->gameObject());
    }
    Rival rival = MakeRival(kPlayerId, "TestPlayer", assetCode);
    PvpPersistentSceneData::SelectedGlimmetAssetCode = assetCode;
    // On failure no player is set, so the lines below, which use it unchecked, must not run.
    if (!roster.InstantiatePlayer(0, *map, rival))
        return;
    auto* player = roster.InstantiatedPlayer.Get();
    EnableListener(player->gameObject());
    player->SwitchState(std::make_unique<PvPPlayerFreeRoamState>(*player));
}

PvPAIStateMachine* TestSceneSettings::SpawnBot(const std::string& assetCode, int startingPos,
                                               const std::string& prefix, int type) {
    MapBase* map = MapOrLog();
    if (!map || _userData.allGlimmets.empty())
        return nullptr;
    // A fresh random id for each bot, which also makes its name: prefix "AI-" and id 57 give
    // "AI-57".
    const int id = engine::Random::Range(0, kBotIdRange) + kBotIdOffset;
    Rival rival = MakeRival(id, prefix + std::to_string(id), assetCode);
    PvpPersistentSceneData::SelectedGlimmetAssetCode = assetCode;
    auto& roster = *PvPCombatController;
    if (!roster.InstantiateBot(startingPos, rival, *map,
                               static_cast<PvPCombatController::PlayerTypes>(type)))
        return nullptr;
    // InstantiateBot reports only success, so the new bot is fetched from the roster by its id.
    auto* character = roster.AllPlayers.Find(id);
    return character ? character->GetType<PvPAIStateMachine>() : nullptr;
}

void TestSceneSettings::LoadAI(const std::string& assetCode, int startingPos) {
    auto* bot = SpawnBot(assetCode, startingPos, "AI-",
                         static_cast<int>(PvPCombatController::PlayerTypes::localAI));
    if (!bot)
        return;
    // The bot enters its roaming state before the decision maker starts, so its first decision is
    // made from a state already set.
    bot->SwitchState(std::make_unique<PvPAIRoamingState>(*bot, "Init"));
    if (auto* maker = bot->DecisionMaker.Get()) {
        // Init binds the selected mode's decision handler and makes a first decision.
        maker->Init(*bot);
        maker->MakeDecision();
    }
}

PvPAIStateMachine* TestSceneSettings::LoadML(const std::string& assetCode, int startingPos) {
    auto* bot = SpawnBot(assetCode, startingPos, "ML-",
                         static_cast<int>(PvPCombatController::PlayerTypes::localML));
    // Unlike LoadAI, this sets no state and asks for no further decision; SetUpEpisode goes on to
    // start the bot's agent.
    if (bot && bot->DecisionMaker)
        bot->DecisionMaker->Init(*bot);
    return bot;
}

const std::string* TestSceneSettings::RandomAssetCode() const {
    const auto& catalogue = _userData.allGlimmets;
    if (catalogue.empty())
        return nullptr;
    // The exclusive upper bound keeps the index within the list: 5 creatures give 0 to 4. The
    // pointer leads into the catalogue, so it should be used at once and not stored.
    return &catalogue[engine::Random::Range(0, static_cast<int>(catalogue.size()))].assetCode;
}

void TestSceneSettings::StartMLTraining() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    // A duel map already selected is used again; any other mode, or none, loads one.
    if (!mode || mode->GameModeType != GameModeType::Duel)
        LoadMap(static_cast<int>(GameModeType::Duel));
    // Bots are spawned onto the current map, so the set-up waits a moment for a map just
    // requested. If there is still none by then, MapOrLog logs it and no bots appear.
    engine::Tweens::DelayedCall(*this, kEpisodeSetUpDelay, [this] { SetUpEpisode(); });
    ShowTrainingView();
}

void TestSceneSettings::SetUpEpisode() {
    // RandomAssetCode returns null for an empty catalogue, and its results are dereferenced below.
    if (_userData.allGlimmets.empty())
        return;
    // The last episode's bots go first, so the new pair meets nobody but the player, if there is
    // one.
    RemoveAllExceptPlayer();
    // Side is 0 or 1 and the learner gets the other: with side 1 the rule-based bot starts at 1
    // and the learner at 0. The creatures are drawn separately, so both may be the same.
    const int side = engine::Random::Range(0, 2);
    LoadAI(*RandomAssetCode(), side);
    auto* learner = LoadML(*RandomAssetCode(), 1 - side);
    auto* agent = learner ? learner->GetComponent<SelfPlayAgent>() : nullptr;
    // The agent starts last, after both spawns have been attempted.
    if (agent)
        agent->Init(*this);
}

void TestSceneSettings::ShowTrainingView() {
    // Each scene reference is optional here; one that is not set is passed over and the rest still
    // apply.
    if (SettingsPanel)
        SettingsPanel->SetActive(false);
    if (CombatButtons)
        CombatButtons->SetActive(false);
    if (Cameras)
        Cameras->transform().SetPosition(kTrainingCameraPosition);
    if (cam) {
        cam->lens().fieldOfView = kTrainingFieldOfView;
        cam->lens().farClipPlane = kTrainingFarClip;
    }
    if (auto* main = engine::Camera::main())
        EnableListener(main->gameObject());
    if (scores)
        scores->gameObject().SetActive(true);
}

void TestSceneSettings::RemoveAllExceptPlayer() {
    if (!PvPCombatController)
        return;
    auto& roster = *PvPCombatController;
    auto* player = roster.InstantiatedPlayer.Get();
    for (const auto& [id, ref] : roster.AllPlayers) {
        auto* character = ref.Get();
        if (!character || character == player)
            continue;
        // The agent is switched off before its object is handed to Destroy, so that it takes no
        // further part in the episode.
        if (auto* agent = character->GetComponent<SelfPlayAgent>())
            agent->SetEnabled(false);
        engine::Destroy(&character->gameObject());
    }
    // The roster is replaced after the loop, as removing entries while walking through it could
    // upset the iteration. This also drops entries whose character is already gone.
    roster.AllPlayers = PlayerRoster{};
    if (player)
        roster.AllPlayers.Add(player->Id, player);
}

void TestSceneSettings::UpdateScoreText(float totalReward) {
    if (scores)
        scores->SetText("AI " + std::to_string(aiScore) + " - " + std::to_string(mlScore) +
                        " ML\n" + DecimalText(totalReward));
    // At 60 to 40 the sum reaches kEpisodesPerRun: the label shows 60 - 40, the result is logged
    // and both counters restart. The label keeps the final score until the next call, and the
    // matrix is not reset.
    if (aiScore + mlScore >= kEpisodesPerRun) {
        engine::Log::Info("Ended with score AI: " + std::to_string(aiScore) +
                          ", ML: " + std::to_string(mlScore));
        aiScore = 0;
        mlScore = 0;
    }
    // Saved on every call, so a run that is broken off keeps the episodes counted so far.
    WriteResults();
}

std::string TestSceneSettings::PlayerAssetCode() const {
    auto* player = PvPCombatController ? PvPCombatController->InstantiatedPlayer.Get() : nullptr;
    auto* glimmet = player ? player->GlimmetController.Get() : nullptr;
    // Empty when there is no player or it has no creature controller.
    return glimmet ? glimmet->PersistentData.AssetCode : std::string();
}

void TestSceneSettings::OpenChatPanel() {
    if (!PvPCombatController || !PvPCombatController->InstantiatedPlayer) {
        engine::Log::Error("Choose a glimmet first to chat with!");
        return;
    }
    if (SettingsPanel)
        SettingsPanel->SetActive(false);
    if (ChatPanel)
        ChatPanel->SetActive(true);
    // Every opening starts a new history, while the text already on the transcript label stays.
    InitChat();
}

void TestSceneSettings::InitChat() {
    std::vector<SkillFigures> skills;
    auto* player = PvPCombatController ? PvPCombatController->InstantiatedPlayer.Get() : nullptr;
    // Empty skill slots are left out, so the numbering closes up: with slots one and three filled,
    // the messages speak of #1 and #2.
    if (auto* glimmet = player ? player->GlimmetController.Get() : nullptr)
        for (const auto& skill : glimmet->Skills)
            if (skill)
                skills.push_back({skill->Range, skill->Damage, skill->Cooldown});
    chatHistory = OpeningMessages(PlayerAssetCode(), skills);
}

void TestSceneSettings::CloseChatPanel() {
    if (ChatPanel)
        ChatPanel->SetActive(false);
}

void TestSceneSettings::Chat() {
    if (!chatInputField || chatInputField->text().empty()) {
        engine::Log::Info("Type something to send!");
        return;
    }
    // The new message goes into a copy, so a failed request leaves the history without an
    // unanswered question and the input text in place for another try.
    auto messages = chatHistory;
    messages.emplace_back("user", chatInputField->text());
    const std::string json = ChatJson(messages);
    engine::Log::Info(json);
    // The request text is logged before this check, so it can be inspected even without a backend.
    if (!gs) {
        engine::Log::Error("Chat fail: no backend");
        return;
    }
    gs->User_Chat(
        json, [this](const std::string& reply, std::int64_t time) { onChatSuccess(reply, time); },
        [this](const HttpFailedException& e, std::int64_t time) { onChatFail(e, time); }, this);
}

void TestSceneSettings::onChatSuccess(const std::string& responseJson, std::int64_t) {
    const std::string input = chatInputField ? chatInputField->text() : std::string();
    // The transcript is a rich-text label: both texts are shown as plain text.
    if (chatText)
        chatText->SetText(chatText->text() + "You: " + engine::TextLabel::Escape(input));
    // The question is stored before the reply, because the next request sends the history in this
    // order.
    chatHistory.emplace_back("user", input);
    if (chatInputField)
        chatInputField->SetText("");
    if (chatText)
        chatText->SetText(chatText->text() + "\n" + PlayerAssetCode() + ": " +
                          engine::TextLabel::Escape(responseJson) + "\n\n");
    // The history takes the reply as received; escaping is meant for the label and would alter
    // what the model is sent back.
    chatHistory.emplace_back("assistant", responseJson);
}

void TestSceneSettings::onChatFail(const HttpFailedException& e, std::int64_t) {
    engine::Log::Error("Chat fail: " + e.ToString());
}

}  // namespace Glimmets::PvP
