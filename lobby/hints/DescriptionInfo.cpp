/*
 * Remembers under each hint's Identifier whether it was shown; an unset key reads as 0 and so
 * counts as showable.
 */
#include "lobby/hints/DescriptionInfo.h"

#include "engine/Preferences.h"

namespace Glimmets {

bool DescriptionInfo::IsShowable() const {
    return engine::PlayerPrefs::GetInt(Identifier, 0) == 0;
}

void DescriptionInfo::SetShow() const {
    engine::PlayerPrefs::SetInt(Identifier, 1);
}

}  // namespace Glimmets
