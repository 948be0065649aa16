#include "online/auth/FacebookAuthService.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "online/analytics/FacebookSdkModule.h"

namespace Glimmets {

void FacebookAuthService::Init() {
    platform::FacebookSdk& sdk = FacebookSdkModule::Sdk();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    engine::Ref<FacebookAuthService> self(this);
    sdk.Init(
        [self] {
            if (!self)
                return;
            platform::FacebookSdk& initialized = FacebookSdkModule::Sdk();
            if (initialized.IsInitialized())
                initialized.ActivateApp();
            else
                engine::Log::Info("Failed to Initialize the Facebook SDK");
        },
        [self](bool isGameShown) {
            if (self)
                engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
        });
}

}  // namespace Glimmets
