/*
 * Decides at start how the user gets signed in, and keeps the session for the next start.
 * CheckUserDataExist tries the stored login reply first; when it is not reusable,
 * TokenExpiredOrNotExist hands the stored credentials to AuthService or, without any, opens the
 * sign-in canvas. SetUserAuthDataToPlayerPrefs writes what those two read later, and fires the
 * same event as a reused session, so listeners treat both alike. Init has to run first, as it
 * looks up the services; a missing one is skipped rather than called.
 */
#include "online/auth/LocalUserAuthService.h"

#include <chrono>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/auth/AuthService.h"
#include "online/auth/CryptographyService.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/events/OnlineEvents.h"
#include "online/http/HttpClientService.h"

namespace Glimmets {
namespace {

// The first pair with the key wins. A field the form never had gives none, which stays distinct
// from a field sent empty.
std::optional<std::string> FormValue(const platform::FormFields& form, const std::string& key) {
    for (const auto& pair : form)
        if (pair.first == key)
            return pair.second;
    return std::nullopt;
}

}  // namespace

void LocalUserAuthService::Init() {
    if (ServiceLocator* locator = serviceLocator()) {
        cryptographyService_ = locator->Get<CryptographyService>();
        userAuthCanvasService_ = locator->Get<UserAuthCanvasService>();
        httpClientService_ = locator->Get<HttpClientService>();
        authService_ = locator->Get<AuthService>();
        localAuthDataEvent_ = locator->Get<LocalAuthDataEvent>();
    }
    SetDependencies({cryptographyService_.Get(), userAuthCanvasService_.Get(),
                     httpClientService_.Get(), authService_.Get()});
}

void LocalUserAuthService::CheckUserDataExist() {
    if (engine::PlayerPrefs::HasKey(StoredSession::kUserInfoKey)) {
        auto info = RetrieveUserInfoFromPlayerPrefs();
        // The save time has to exist before IsReusable reads it. A reply that reads well but is
        // too old stays in the store until the next sign-in overwrites it.
        if (info && engine::PlayerPrefs::HasKey(StoredSession::kSaveTimeKey) && IsReusable(*info)) {
            if (localAuthDataEvent_)
                localAuthDataEvent_->Fire(*info);
            return;
        }
    }
    TokenExpiredOrNotExist();
}

bool LocalUserAuthService::IsReusable(const UserInfoData& info) const {
    // An id of 0 or an empty hash id marks a reply without a usable account, however fresh it is.
    if (!info.user || info.user->id == 0 || info.user->hashId.empty())
        return false;
    auto saved =
        StoredSession::DecodeSaveTime(engine::PlayerPrefs::GetString(StoredSession::kSaveTimeKey));
    if (!saved) {
        engine::Log::Warning("The stored save time cannot be read; the session is renewed");
        return false;
    }
    auto age = engine::CurrentClock().UtcNow() - *saved;
    // A token of an hour or less is never reused; a save time in the future (a clock set back)
    // counts as expired.
    auto window =
        std::chrono::seconds(static_cast<std::int64_t>(info.expiresIn) - kReuseMarginSeconds);
    // With expiresIn at 7200 the window is 3600 seconds: a reply saved 3000 seconds ago is reused,
    // one saved 4000 seconds ago is not. With expiresIn at 3600 the window is zero and the first
    // test fails.
    return window > window.zero() && age >= age.zero() && age <= window;
}

void LocalUserAuthService::TokenExpiredOrNotExist() {
    std::optional<AuthValues> values;
    if (engine::PlayerPrefs::HasKey(StoredSession::kAuthValuesKey))
        values = RetrieveAuthValuesFromPlayerPrefs();
    // Credentials that were present but unreadable also end here, since ReadStored has already
    // dropped them.
    if (!values) {
        if (userAuthCanvasService_)
            userAuthCanvasService_->ActivateAuthCanvas();
        return;
    }
    if (authService_)
        authService_->StartLoginProcess(
            LoginUserInput{values->userName.value_or(""), values->password.value_or("")});
}

// Decrypts and parses one stored value. A failed decryption and a failed parse both leave the
// value empty, so they share the cleanup below, and later HasKey checks see the key as absent.
template <class T>
std::optional<T> LocalUserAuthService::ReadStored(const char* key) {
    std::optional<std::string> plain;
    if (cryptographyService_)
        plain = cryptographyService_->AESDecryption(engine::PlayerPrefs::GetString(key));
    std::optional<T> value;
    if (plain) {
        try {
            value = Json::Parse<T>(*plain);
        } catch (const Json::ParseError&) {
        }
    }
    if (!value) {
        engine::Log::Warning(std::string("The stored \"") + key +
                             "\" cannot be read and is discarded");
        engine::PlayerPrefs::DeleteKey(key);
    }
    return value;
}

std::optional<UserInfoData> LocalUserAuthService::RetrieveUserInfoFromPlayerPrefs() {
    auto info = ReadStored<UserInfoData>(StoredSession::kUserInfoKey);
    // The reply may carry no user; it is then logged as id 0, the same id IsReusable turns down.
    if (info)
        engine::Log::Info("Logged in user id: " + std::to_string(info->user ? info->user->id : 0));
    return info;
}

std::optional<AuthValues> LocalUserAuthService::RetrieveAuthValuesFromPlayerPrefs() {
    return ReadStored<AuthValues>(StoredSession::kAuthValuesKey);
}

bool LocalUserAuthService::SetUserAuthDataToPlayerPrefs(const std::string& authJson,
                                                        const platform::FormFields& loginValues,
                                                        bool isFromRegister) {
    std::optional<UserInfoData> info;
    try {
        info = Json::Parse<UserInfoData>(authJson);
    } catch (const Json::ParseError&) {
    }
    if (!info) {
        engine::Log::Error("The sign-in reply cannot be read; nothing is stored");
        return false;
    }
    engine::Log::Info("Saving userInfo to playerprefs with User ID: " +
                      std::to_string(info->user ? info->user->id : 0));
    AuthValues values{FormValue(loginValues, "u"), FormValue(loginValues, "e"),
                      FormValue(loginValues, "p")};
    // Both texts are encrypted before the first write, so a failure of either leaves the
    // previously stored session whole instead of mixing old and new parts.
    std::optional<std::string> storedValues, storedInfo;
    if (cryptographyService_) {
        storedValues = cryptographyService_->AESEncryption(Json::Serialize(values));
        storedInfo = cryptographyService_->AESEncryption(Json::Serialize(*info));
    }
    if (!storedValues || !storedInfo) {
        engine::Log::Error("The session cannot be encrypted; nothing is stored");
        return false;
    }
    engine::PlayerPrefs::SetString(StoredSession::kSaveTimeKey,
                                   StoredSession::EncodeSaveTime(engine::CurrentClock().UtcNow()));
    engine::PlayerPrefs::SetString(StoredSession::kAuthValuesKey, *storedValues);
    engine::PlayerPrefs::SetString(StoredSession::kUserInfoKey, *storedInfo);
    // Only a fresh registration starts the tutorial, and a state already in the store is kept, so
    // registering again does not set the player back.
    if (isFromRegister && !engine::PlayerPrefs::HasKey("TutorialStateHolder"))
        engine::PlayerPrefs::SetString("TutorialStateHolder", "PveTutorial");
    engine::PlayerPrefs::Save();
    // Fired after the save, so a listener that reads the store finds the new session there.
    if (localAuthDataEvent_)
        localAuthDataEvent_->Fire(*info);
    return true;
}

}  // namespace Glimmets
