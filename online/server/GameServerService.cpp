/*
 * Gives the rest of the game one entry point for backend calls. The User_, Glimmet_ and Battle_
 * methods pass their arguments to member objects that were built with a reference to this service.
 * Post sends a form through the HTTP client, and LogSignInEvent reports to analytics. Init looks
 * up both of those services, so it has to run before requests are made.
 */
#include "online/server/GameServerService.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/analytics/AnalyticsService.h"
#include "online/auth/LocalUserAuthService.h"
#include "online/version/VersionController.h"

namespace Glimmets {

// The members receive a reference to a service that is still being constructed. HttpClient is
// looked up only in Init, so no request can be sent from their constructors.
GameServerService::GameServerService()
    : Trophy(*this), Quest(*this), _user(*this), _glimmet(*this), _battle(*this) {}

void GameServerService::Init() {
    instance_ = this;
    // Without a locator both services stay null, and Post and LogSignInEvent each check for that.
    HttpClient = serviceLocator() ? serviceLocator()->Get<HttpClientService>() : nullptr;
    AnalyticsService =
        serviceLocator() ? serviceLocator()->Get<Glimmets::AnalyticsService>() : nullptr;
    SetDependencies({HttpClient.Get(), AnalyticsService.Get()});
}

// The service reports itself ready before the version check starts, so readiness does not depend
// on the result. The check is skipped when no version controller is set.
void GameServerService::Begin() {
    SetReady();
    if (_versionController)
        _versionController->CheckVersion();
}

// Returns false when there is no service to store the session; otherwise the result is that of the
// authentication service.
bool GameServerService::SetUserAuthDataToPlayerPrefs(const std::string& authJson,
                                                     const platform::FormFields& loginValues,
                                                     bool isFromRegister) {
    // Looked up at each call and not in Init, so this service is not among the dependencies
    // declared there.
    auto* auth = serviceLocator() ? serviceLocator()->Get<LocalUserAuthService>() : nullptr;
    if (!auth) {
        engine::Log::Error("No LocalUserAuthService to store the session");
        return false;
    }
    return auth->SetUserAuthDataToPlayerPrefs(authJson, loginValues, isFromRegister);
}

void GameServerService::User_Login(const std::string& username, const std::string& password) {
    _user.Login(username, password, false);
}

void GameServerService::User_RegisterOrLogin(const std::string& username,
                                             const std::string& password,
                                             const std::string& email) {
    _user.RegisterOrLogin(username, password, email);
}

// The callbacks are taken by value and moved on, here and in the similar methods below, which
// avoids copying whatever they have captured.
void GameServerService::User_Profile(const std::string& id, HttpSuccessCallback onSuccess,
                                     HttpFailureCallback onFailed, const engine::Object* owner) {
    _user.Profile(id, std::move(onSuccess), std::move(onFailed), owner);
}

void GameServerService::User_Update_Username(const std::string& username,
                                             HttpSuccessCallback onSuccess,
                                             HttpFailureCallback onFailed,
                                             const engine::Object* owner) {
    _user.UpdateUsername(username, std::move(onSuccess), std::move(onFailed), owner);
}

void GameServerService::User_Feedback(int type, const std::string& feedback,
                                      HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                                      const engine::Object* owner) {
    _user.UserFeedback(type, feedback, std::move(onSuccess), std::move(onFailed), owner);
}

void GameServerService::User_Chat(const std::string& msg, HttpSuccessCallback onSuccess,
                                  HttpFailureCallback onFailed, const engine::Object* owner) {
    _user.Chat(msg, std::move(onSuccess), std::move(onFailed), owner);
}

// Only starts the token request; this method returns nothing, so a caller does not learn from it
// whether a token was sent.
void GameServerService::User_SendDeviceToken() {
    engine::Log::Info("Send Device Token");
    _user.RequestDeviceTokenFromFCM();
}

// userData is passed on by reference and not copied here, so it must stay alive for as long as the
// call uses it.
void GameServerService::Glimmet_All(UserData& userData, const engine::Object* owner) {
    _glimmet.All(userData, owner);
}

// The event pointer is handed on as it is, with no null check at this level; Battle_Start does the
// same.
void GameServerService::Glimmet_SetSelected(int id, SelectedGlimmetChangeSuccessEvent* e) {
    _glimmet.SetSelected(id, e);
}

void GameServerService::Glimmet_Upgrade_Level(int glimmetId, HttpSuccessCallback onSuccess,
                                              HttpFailureCallback onFailed,
                                              const engine::Object* owner) {
    _glimmet.UpgradeLevel(glimmetId, std::move(onSuccess), std::move(onFailed), owner);
}

void GameServerService::Battle_Start(int gameModeType, const std::string& roomId,
                                     BattleStartReceivedEvent* e) {
    _battle.Start(gameModeType, roomId, e);
}

// Without an HTTP client the request is dropped with an error in the log and neither callback
// runs, so callers should not wait for one in that case.
void GameServerService::Post(const std::string& path, RequestParameters form,
                             HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                             const engine::Object* owner) {
    if (!HttpClient) {
        engine::Log::Error("No HttpClientService for " + path);
        return;
    }
    // The form and the callbacks are moved into the client and must not be used after this call.
    HttpClient->HttpClientRequestAsync(path, std::move(form), std::move(onSuccess),
                                       std::move(onFailed), owner);
}

// Analytics is optional here: without the service the event is dropped silently and the sign-in is
// not affected.
void GameServerService::LogSignInEvent(const std::string& eventName, int result,
                                       std::int64_t responseTime) {
    if (!AnalyticsService)
        return;
    // The cast fixes result at 32 bits, while response_time stays a 64-bit value.
    AnalyticsService->LogEvent({{"event_name", eventName},
                                {"result", static_cast<std::int32_t>(result)},
                                {"response_time", responseTime}});
}

}  // namespace Glimmets
