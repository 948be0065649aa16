/*
 * Keeps the characters in one vector searched by id, so an id has a single entry and lookups take
 * linear time.
 */
#include "battle/scene/PlayerRoster.h"

#include <algorithm>

namespace Glimmets::PvP {

void PlayerRoster::Add(int id, engine::Ref<PvPCharacterStateMachine> character) {
    for (auto& entry : entries_) {
        if (entry.first == id) {
            // Replacing in place keeps the character's position in the order that the HUDs walk.
            entry.second = std::move(character);
            return;
        }
    }
    entries_.emplace_back(id, std::move(character));
}

bool PlayerRoster::Remove(int id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.first == id; }) > 0;
}

PvPCharacterStateMachine* PlayerRoster::Find(int id) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const Entry& e) { return e.first == id; });
    return it == entries_.end() ? nullptr : it->second.Get();
}

}  // namespace Glimmets::PvP
