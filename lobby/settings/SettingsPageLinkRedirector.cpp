/*
 * Opens the settings screen's linked pages from the addresses in links. Only support and privacy
 * policy are bound to buttons here; the other methods need a caller elsewhere.
 */
#include "lobby/settings/SettingsPageLinkRedirector.h"

#include "engine/device/Device.h"
#include "lobby/scene/BindClick.h"

namespace Glimmets {

void SettingsPageLinkRedirector::Awake() {
    BindClick(_supportButton, *this, [this] { RedirectToSupport(); });
    BindClick(_privacyPolicyButton, *this, [this] { RedirectToPrivacyPolicy(); });
}

// The bound handlers capture this object, so they must not outlive it. Clearing covers all
// listeners of both buttons, not only those added in Awake.
void SettingsPageLinkRedirector::OnDestroy() {
    for (const auto& button : {_supportButton, _privacyPolicyButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

void SettingsPageLinkRedirector::RedirectToSupport() const {
    engine::Device::OpenURL(links.support);
}

void SettingsPageLinkRedirector::RedirectToPrivacyPolicy() const {
    engine::Device::OpenURL(links.privacyPolicy);
}

void SettingsPageLinkRedirector::RedirectToOmberGames() const {
    engine::Device::OpenURL(links.home);
}

void SettingsPageLinkRedirector::RedirectToDiscord() const {
    engine::Device::OpenURL(links.discord);
}

void SettingsPageLinkRedirector::RedirectToTwitter() const {
    engine::Device::OpenURL(links.twitter);
}

}  // namespace Glimmets
