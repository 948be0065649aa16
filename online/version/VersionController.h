#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets::VersionControl {

// The build's version record.
struct VersionData {
    std::string Version;  // the version name
    int BuildNumber = 0;  // compared with the backend's minimum
};

// Asks the backend once per run for the lowest build it accepts and shows the update-required
// panel when this build is older. Blocks nothing.
class VersionController : public engine::Behaviour {
public:
    VersionData _versionData;
    // Inactive until the check asks for it.
    engine::Ref<engine::GameObject> _updateRequiredPanel;

    void CheckVersion();

private:
    void OnVersionReceived(const std::string& reply);
};

}  // namespace Glimmets::VersionControl
