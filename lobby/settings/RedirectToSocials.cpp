/*
 * Binds each button to a handler that opens one address. The handlers read links when clicked, so
 * addresses changed after Start still count.
 */
#include "lobby/settings/RedirectToSocials.h"

#include "engine/device/Device.h"
#include "lobby/scene/BindClick.h"

namespace Glimmets {

void RedirectToSocials::Start() {
    BindClick(discord, *this, [this] { RedirectToDiscord(); });
    BindClick(twitter, *this, [this] { RedirectToTwitter(); });
    BindClick(tandro, *this, [this] { RedirectToTandro(); });
}

void RedirectToSocials::RedirectToDiscord() const {
    engine::Device::OpenURL(links.discord);
}

void RedirectToSocials::RedirectToTwitter() const {
    engine::Device::OpenURL(links.twitter);
}

// This button uses the home address; SettingsLinks has no entry of its own for it.
void RedirectToSocials::RedirectToTandro() const {
    engine::Device::OpenURL(links.home);
}

}  // namespace Glimmets
