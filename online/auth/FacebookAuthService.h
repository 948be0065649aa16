#pragma once

#include "foundation/services/Service.h"

namespace Glimmets {

// Brings up the Facebook SDK and activates the app; while the SDK covers the game, game time
// stands still.
class FacebookAuthService : public ServiceT<FacebookAuthService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }
};

}  // namespace Glimmets
