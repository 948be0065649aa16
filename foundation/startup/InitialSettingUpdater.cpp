/*
 * Fills in the missing sound settings first, then applies them if a mixer is assigned.
 */
#include "foundation/startup/InitialSettingUpdater.h"

#include "foundation/sound/SoundSettings.h"

namespace Glimmets {

void InitialSettingUpdater::Start() {
    SoundSettings::CreateMissing();
    if (mixer)
        SoundSettings::ApplyToMixer(*mixer, static_cast<float>(volume));
}

}  // namespace Glimmets
