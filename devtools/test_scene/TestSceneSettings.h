#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devtools/test_scene/ChatMessage.h"
#include "devtools/test_scene/ScoreMatrix.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/protocol/SocketCommands.h"
#include "online/user/UserData.h"

namespace engine {
class GameObject;
class TextInput;
class TextLabel;
class VirtualCamera;
}  // namespace engine

namespace Glimmets {
class GameServerService;
class HttpFailedException;
}  // namespace Glimmets

namespace Glimmets::PvP {

class MapBase;
class PvPAIStateMachine;
class PvPCombatController;

// The developer's test scene ("TestScene"): loads a mode's map, spawns the local player and
// rule-based or learning bots on team 0 without a battle server, changes the time scale, runs
// the self-play training loop with its results file, and chats with the player's creature
// through the backend's "/chat". Main thread only; the backend replies arrive through the HTTP
// client's callbacks, dropped once this controller is gone.
class TestSceneSettings : public engine::Behaviour {
public:
    static constexpr const char* kNoMap = "Choose a map first";
    static constexpr int kEpisodesPerRun = 100;

    engine::Ref<engine::GameObject> SettingsPanel;
    engine::Ref<engine::GameObject> CombatButtons;
    engine::Ref<engine::GameObject> Cameras;
    engine::Ref<engine::VirtualCamera> cam;
    engine::Ref<engine::TextLabel> scores;
    int aiScore = 0;
    int mlScore = 0;
    engine::Ref<PvP::PvPCombatController> PvPCombatController;
    ScoreMatrix scoreMatris;
    UserData _userData;
    std::optional<std::string> _lastMapScene;
    engine::Ref<GameServerService> gs;
    engine::Ref<engine::GameObject> ChatPanel;
    engine::Ref<engine::TextInput> chatInputField;
    engine::Ref<engine::TextLabel> chatText;
    std::vector<ChatMessage> chatHistory;
    // Editor: the results file, relative to the working directory.
    std::filesystem::path ResultsPath = "../MLResults.txt";

    // Starts the backend facade, requests the catalogue and reads the results file.
    void Awake() override;

    void SetTime(float TimeControl);
    void SetTimeScale(float SelectedTime);
    void ToggleSettingsPanel();
    // mapId is a GameModeType value, 6 to 12; others are refused with an error.
    void LoadMap(int mapId);
    void LoadGlimmet(const std::string& assetCode);
    void LoadAI(const std::string& assetCode, int startingPos = -1);
    // The new learning bot, or null when it could not be made.
    PvPAIStateMachine* LoadML(const std::string& assetCode, int startingPos = -1);
    void StartMLTraining();
    void RemoveAllExceptPlayer();
    // Called by the agent after each episode result.
    void UpdateScoreText(float totalReward);

    void OpenChatPanel();
    void InitChat();
    void CloseChatPanel();
    void Chat();
    void onChatSuccess(const std::string& responseJson, std::int64_t responseTime);
    void onChatFail(const HttpFailedException& e, std::int64_t responseTime);

private:
    // The loaded map, also handed to the battle service; null (logged) when none is loaded.
    MapBase* MapOrLog() const;
    // A participant on team 0 with the catalogue creature of the asset code.
    Rival MakeRival(int id, const std::string& name, const std::string& assetCode) const;
    // A bot of the given type with a fresh id; null when it could not be made.
    PvPAIStateMachine* SpawnBot(const std::string& assetCode, int startingPos,
                                const std::string& prefix, int type);
    const std::string* RandomAssetCode() const;
    void ReadResults();
    void WriteResults() const;
    void SetUpEpisode();
    void ShowTrainingView();
    std::string PlayerAssetCode() const;
};

}  // namespace Glimmets::PvP
