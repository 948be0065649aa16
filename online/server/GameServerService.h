#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "online/http/HttpClientService.h"
#include "online/http/HttpRequestService.h"
#include "online/server/gs/Battle.h"
#include "online/server/gs/Glimmet.h"
#include "online/server/gs/Quest.h"
#include "online/server/gs/Trophy.h"
#include "online/server/gs/User.h"

namespace Glimmets {

class AnalyticsService;
class BattleStartReceivedEvent;
class SelectedGlimmetChangeSuccessEvent;
struct UserData;

namespace VersionControl {
class VersionController;
}

// The facade over the backend: the five call groups, reached through the static instance.
// Calls whose replies the facade handles itself drop their callbacks when it is destroyed.
class GameServerService : public HttpRequestService<GameServerService> {
public:
    GameServerService();

    // The live facade; null before its Init and after it is destroyed.
    static GameServerService* Instance() { return instance_.Get(); }

    void Init() override;
    // Ready at once, then starts the required-version check.
    void Begin() override;

    // Stores a login or registration reply through the sign-in service; false when the reply
    // could not be read or stored.
    bool SetUserAuthDataToPlayerPrefs(const std::string& authJson,
                                      const platform::FormFields& loginValues, bool isFromRegister);
    void User_Login(const std::string& username, const std::string& password);
    void User_RegisterOrLogin(const std::string& username, const std::string& password,
                              const std::string& email);
    void User_Profile(const std::string& id, HttpSuccessCallback onSuccess,
                      HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void User_Update_Username(const std::string& username, HttpSuccessCallback onSuccess,
                              HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void User_Feedback(int type, const std::string& feedback, HttpSuccessCallback onSuccess,
                       HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void User_Chat(const std::string& msg, HttpSuccessCallback onSuccess,
                   HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void User_SendDeviceToken();
    void Glimmet_All(UserData& userData, const engine::Object* owner = nullptr);
    void Glimmet_SetSelected(int id, SelectedGlimmetChangeSuccessEvent* e);
    void Glimmet_Upgrade_Level(int glimmetId, HttpSuccessCallback onSuccess,
                               HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void Battle_Start(int gameModeType, const std::string& roomId, BattleStartReceivedEvent* e);

    // One backend call through the HTTP client, shared by the groups.
    void Post(const std::string& path, RequestParameters form, HttpSuccessCallback onSuccess,
              HttpFailureCallback onFailed, const engine::Object* owner);
    // The "login" and "register" analytics events.
    void LogSignInEvent(const std::string& eventName, int result, std::int64_t responseTime);

    GS::Trophy Trophy;
    GS::Quest Quest;
    GS::User _user;
    GS::Glimmet _glimmet;
    GS::Battle _battle;
    // The required-version check; set on the scene object.
    engine::Ref<VersionControl::VersionController> _versionController;
    engine::Ref<HttpClientService> HttpClient;
    engine::Ref<Glimmets::AnalyticsService> AnalyticsService;

private:
    static inline engine::Ref<GameServerService> instance_;
};

}  // namespace Glimmets
