/*
 * Searches a player's creatures in list order; the pointers returned hold only until the glimmets
 * vector is resized or reassigned.
 */
#include "devserver/backend/PlayerProfile.h"

namespace devserver {

OwnedGlimmet* PlayerProfile::Owned(int glimmetId) {
    for (auto& owned : glimmets)
        if (owned.glimmetId == glimmetId)
            return &owned;
    return nullptr;
}

const OwnedGlimmet* PlayerProfile::Owned(int glimmetId) const {
    // The shared search writes nothing, so casting const away modifies no object.
    return const_cast<PlayerProfile*>(this)->Owned(glimmetId);
}

std::vector<int> PlayerProfile::OwnedIds() const {
    std::vector<int> ids;
    for (const auto& owned : glimmets)
        ids.push_back(owned.glimmetId);
    return ids;
}

}  // namespace devserver
