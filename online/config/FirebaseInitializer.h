#pragma once

#include <atomic>
#include <memory>

#include "foundation/services/Service.h"
#include "online/config/GameplayConfiguration.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseCrashlytics.h"
#include "platform/firebase/FirebaseRemoteConfig.h"

namespace Glimmets {

// Brings up Firebase once per run: the dependency check, the crash-reporting switch and the
// remote-configuration defaults, followed by one fetch. Ready for the service framework at once;
// Ready() says whether Firebase itself is up.
class FirebaseInitializer : public ServiceT<FirebaseInitializer> {
public:
    // Starts the dependency check and returns at once.
    void Init() override;
    void Begin() override { SetReady(); }

    // True once the dependency check has succeeded; written on a pool thread, never reset.
    bool Ready() const { return ready_.load(); }

    // The remote-configuration defaults (set by the scene content).
    std::shared_ptr<const Glimmets::GameplayConfiguration> GameplayConfiguration;

    platform::FirebaseApp& firebaseApp() { return app_; }
    const platform::FirebaseCrashlytics& crashlytics() const { return crashlytics_; }

private:
    // Runs on the pool thread that completed the check.
    void OnDependenciesChecked(platform::DependencyStatus status,
                               platform::FirebaseRemoteConfig& remote,
                               const Glimmets::GameplayConfiguration* configuration);

    std::atomic<bool> ready_{false};
    platform::FirebaseCrashlytics crashlytics_;
    // Last, so it is destroyed first: its pool thread finishes while what it touches still lives.
    platform::FirebaseApp app_;
};

}  // namespace Glimmets
