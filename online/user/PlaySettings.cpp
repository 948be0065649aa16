/*
 * Holds the process-wide play choice, created without a mode on first use.
 */
#include "online/user/PlaySettings.h"

namespace Glimmets {

PlaySettings& PlaySettings::Current() {
    static PlaySettings settings;
    return settings;
}

}  // namespace Glimmets
