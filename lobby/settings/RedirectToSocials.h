#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "lobby/settings/SettingsLinks.h"

namespace Glimmets {

// The social-media buttons of the settings screen.
class RedirectToSocials : public engine::Behaviour {
public:
    engine::Ref<engine::Button> discord;
    engine::Ref<engine::Button> twitter;
    engine::Ref<engine::Button> tandro;
    SettingsLinks links;

    // Rebinds the three buttons.
    void Start() override;

    void RedirectToDiscord() const;
    void RedirectToTwitter() const;
    void RedirectToTandro() const;
};

}  // namespace Glimmets
