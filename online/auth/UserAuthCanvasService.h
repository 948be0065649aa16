#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/services/Service.h"

namespace engine {
class Scene;
}

namespace Glimmets {

class AssetLoaderService;
class AuthService;
class LoadedSceneIsReadyEvent;
class LoadingService;

// Which identity the device account uses.
enum class UserType {
    Default = 0,     // the device's own identifier
    Predefined = 1,  // the fixed test identity
    Manual = 2,      // _manualId
};

// The account a device identity signs in with.
struct DeviceAccount {
    std::string username;
    std::string password;
    std::string email;
};

// The sign-in canvas and the device account.
class UserAuthCanvasService : public ServiceT<UserAuthCanvasService> {
public:
    static constexpr const char* kTermsCanvasKey = "TermsAndServicesCanvas";
    // A device account identity has at least this many characters; shorter ones are padded.
    static constexpr std::size_t kIdentityLength = 20;
    static constexpr std::size_t kPasswordLength = 15;

    UserType _userType = UserType::Default;
    std::string _manualId;
    // The fixed test identity: 20 upper-case hexadecimal characters.
    std::string _predefinedId = "0123456789ABCDEF0123";
    std::string _mailDomain = "device.glimmets.example";
    engine::Ref<engine::GameObject> authCanvas;
    engine::Ref<engine::GameObject> BGpanel;
    engine::Ref<engine::GameObject> termsAndServicesPanel;
    bool isActive = false;

    void Init() override;
    void Begin() override;
    void Dispose() override;

    // Loads the terms canvas, which ends in the device account.
    void ActivateAuthCanvas();
    engine::Routine LoadAuthUIAssets();
    // "terms" and "login" sign in the device account; every page hides the terms canvas and
    // shows the sign-in canvas.
    void SetPanels(const std::string& pageToShow);
    // Registers or logs in the account derived from the device identity.
    void ByPassRegistrationWithDeviceID();
    // Takes the sign-in canvas down when the initializing scene reports the first scene.
    void UnloadAuthUIAssets(engine::Scene* scene);

    // The account of an identity: dashes removed, padded with "0" to 20 characters; the first
    // 20 characters are the user name, the first 15 the password.
    static DeviceAccount DeviceAccountOf(std::string identity, const std::string& mailDomain);

private:
    std::string Identity() const;

    engine::Ref<AuthService> authService_;
    engine::Ref<AssetLoaderService> assetLoaderService_;
    engine::Ref<LoadingService> loadingService_;
    engine::Ref<LoadedSceneIsReadyEvent> loadedSceneIsReadyEvent_;
};

}  // namespace Glimmets
