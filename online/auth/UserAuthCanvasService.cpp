/*
 * Shows the sign-in canvas and signs in the device account behind it. ActivateAuthCanvas starts a
 * routine that loads the terms form, places it under the canvas and calls SetPanels, which starts
 * the sign-in through GameServerService. When a scene with build index 0 reports ready,
 * UnloadAuthUIAssets takes the canvas down again. The isActive flag links the two ends: loading
 * sets it, and unloading does nothing without it.
 */
#include "online/auth/UserAuthCanvasService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/device/Device.h"
#include "engine/routine/FrameWait.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/loading/LoadingService.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/startup/AssetLoaderService.h"
#include "online/auth/AuthService.h"
#include "online/server/GameServerService.h"

namespace Glimmets {

void UserAuthCanvasService::Init() {
    if (ServiceLocator* locator = serviceLocator()) {
        authService_ = locator->Get<AuthService>();
        assetLoaderService_ = locator->Get<AssetLoaderService>();
        loadingService_ = locator->Get<LoadingService>();
        loadedSceneIsReadyEvent_ = locator->Get<LoadedSceneIsReadyEvent>();
    }
    SetDependencies({authService_.Get(), assetLoaderService_.Get(), loadingService_.Get()});
}

void UserAuthCanvasService::Begin() {
    SetReady();
    if (loadedSceneIsReadyEvent_)
        loadedSceneIsReadyEvent_->Subscribe(this, &UserAuthCanvasService::UnloadAuthUIAssets);
}

void UserAuthCanvasService::Dispose() {
    // Has to name the same object and method as the subscription in Begin, or the listener would
    // outlive the service's use.
    if (loadedSceneIsReadyEvent_)
        loadedSceneIsReadyEvent_->UnSubscribe(this, &UserAuthCanvasService::UnloadAuthUIAssets);
}

void UserAuthCanvasService::ActivateAuthCanvas() {
    StartRoutine(LoadAuthUIAssets());
}

engine::Routine UserAuthCanvasService::LoadAuthUIAssets() {
    isActive = true;
    std::optional<engine::Asset> asset;
    if (assetLoaderService_) {
        auto load = assetLoaderService_->LoadAssetAsync(kTermsCanvasKey);
        // The wait may span many frames. The lambda can refer to load because the local lives in
        // the coroutine's own frame.
        co_await engine::WaitUntil([&load] { return load.IsCompleted(); });
        asset = load.Result();
    }
    if (asset && asset->prefab) {
        // The canvas is up before the form wakes under it, so the form reports being shown.
        if (authCanvas)
            authCanvas->SetActive(true);
        engine::Transform* parent = authCanvas ? &authCanvas->transform() : nullptr;
        termsAndServicesPanel = &engine::Instantiate(*asset->prefab, parent);
    } else {
        // The start-up must still reach a sign-in.
        engine::Log::Warning(std::string("The sign-in canvas \"") + kTermsCanvasKey +
                             "\" could not be loaded; signing in without it");
    }
    // Runs whether or not the form loaded, since this call starts the sign-in. The splash is taken
    // down only afterwards, when the canvas is already up.
    SetPanels("terms");
    if (loadingService_)
        loadingService_->DisableSplashScreen();
}

// The names "terms" and "login" both start the device sign-in and play the loading animation;
// another name just hides the terms panel and shows the canvas.
void UserAuthCanvasService::SetPanels(const std::string& pageToShow) {
    engine::Log::Info("Disable Panel");
    if (termsAndServicesPanel)
        termsAndServicesPanel->SetActive(false);
    bool signIn = pageToShow == "terms" || pageToShow == "login";
    if (signIn)
        ByPassRegistrationWithDeviceID();
    if (authCanvas)
        authCanvas->SetActive(true);
    if (signIn && loadingService_)
        loadingService_->PlayLoadingAnim();
}

std::string UserAuthCanvasService::Identity() const {
    switch (_userType) {
        case UserType::Predefined:
            return _predefinedId;
        case UserType::Manual:
            return _manualId;
        // The default type leaves the switch and uses the device's own identifier, as would a
        // value outside the three cases.
        case UserType::Default:
            break;
    }
    return engine::Device::uniqueIdentifier();
}

DeviceAccount UserAuthCanvasService::DeviceAccountOf(std::string identity,
                                                     const std::string& mailDomain) {
    // Hyphens go before the length is measured, so "ab-cd" and "abcd" give the same account.
    // Padding adds zeros at the end, and the same identity therefore yields the same user name,
    // password and address on each run.
    std::erase(identity, '-');
    // Existing device accounts depend on this derivation; a short identity is padded rather
    // than cut past its end.
    if (identity.size() < kIdentityLength)
        identity.resize(kIdentityLength, '0');
    std::string username = identity.substr(0, kIdentityLength);
    return {username, identity.substr(0, kPasswordLength), username + "@" + mailDomain};
}

void UserAuthCanvasService::ByPassRegistrationWithDeviceID() {
    auto* facade = GameServerService::Instance();
    // Without the facade there is nowhere to send the account, so the attempt ends with the log
    // entry.
    if (!facade) {
        engine::Log::Error("No GameServerService to sign in the device account");
        return;
    }
    DeviceAccount account = DeviceAccountOf(Identity(), _mailDomain);
    facade->User_RegisterOrLogin(account.username, account.password, account.email);
}

void UserAuthCanvasService::UnloadAuthUIAssets(engine::Scene* scene) {
    // Scenes with another index leave the canvas alone, and a repeated event finds isActive
    // already cleared.
    if (!scene || scene->buildIndex() != 0 || !isActive)
        return;
    if (authCanvas)
        authCanvas->SetActive(false);
    if (BGpanel)
        BGpanel->SetActive(false);
    // Only the terms form is destroyed, as it was instantiated here; the canvas and the background
    // are merely hidden and can be shown again.
    if (termsAndServicesPanel)
        engine::Destroy(termsAndServicesPanel.Get());
    isActive = false;
}

}  // namespace Glimmets
