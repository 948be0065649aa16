#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "foundation/services/SignInStarter.h"
#include "online/auth/AuthValues.h"
#include "online/protocol/UserRecords.h"
#include "platform/http/HttpTransport.h"

namespace Glimmets {

class AuthService;
class CryptographyService;
class HttpClientService;
class LocalAuthDataEvent;
class UserAuthCanvasService;

// The sign-in decision at start and the stored session: reuses a fresh stored login reply,
// logs in again with the stored credentials, or signs in the device account.
class LocalUserAuthService : public ServiceT<LocalUserAuthService>, public SignInStarter {
public:
    // A stored reply is reused until this long before its token expires.
    static constexpr int kReuseMarginSeconds = 3600;

    void Init() override;
    void Begin() override { SetReady(); }

    // The start of the sign-in, when the splash ends.
    void CheckUserDataExist() override;
    // Logs in with the stored credentials, or signs in the device account when there are none.
    void TokenExpiredOrNotExist();

    // The stored values, decrypted and read; a value that cannot be is discarded with a warning.
    std::optional<UserInfoData> RetrieveUserInfoFromPlayerPrefs();
    std::optional<AuthValues> RetrieveAuthValuesFromPlayerPrefs();

    // Stores a login or registration reply with the credentials of its form ("u", "e", "p"),
    // saves the store and fires LocalAuthDataEvent. False, storing nothing, when the reply cannot
    // be read or encrypted.
    bool SetUserAuthDataToPlayerPrefs(const std::string& authJson,
                                      const platform::FormFields& loginValues, bool isFromRegister);

private:
    template <class T>
    std::optional<T> ReadStored(const char* key);
    bool IsReusable(const UserInfoData& info) const;

    engine::Ref<CryptographyService> cryptographyService_;
    engine::Ref<UserAuthCanvasService> userAuthCanvasService_;
    engine::Ref<HttpClientService> httpClientService_;
    engine::Ref<AuthService> authService_;
    engine::Ref<LocalAuthDataEvent> localAuthDataEvent_;
};

}  // namespace Glimmets
