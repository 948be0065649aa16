#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "lobby/settings/SettingsLinks.h"

namespace Glimmets {

// The settings screen's support and privacy-policy buttons and the other linked pages, opened
// in the device's browser.
class SettingsPageLinkRedirector : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _supportButton;
    engine::Ref<engine::Button> _privacyPolicyButton;
    SettingsLinks links;

    void Awake() override;
    void OnDestroy() override;

    void RedirectToSupport() const;
    void RedirectToPrivacyPolicy() const;
    void RedirectToOmberGames() const;
    void RedirectToDiscord() const;
    void RedirectToTwitter() const;
};

}  // namespace Glimmets
