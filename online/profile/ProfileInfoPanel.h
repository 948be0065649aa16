#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::Profile {

// What the profile service asks of the lobby's profile panel while it is open.
class ProfileInfoPanel : public engine::Behaviour {
public:
    // Shows the stored profile's name and statistics.
    virtual void UpdateData() = 0;
};

}  // namespace Glimmets::Profile
