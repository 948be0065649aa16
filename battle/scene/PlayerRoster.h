#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// Every character of the battle by user id, kept in insertion order (the local player first):
// the roster order the HUDs use. Main thread only.
class PlayerRoster {
public:
    using Entry = std::pair<int, engine::Ref<PvPCharacterStateMachine>>;

    // Adds a character, or replaces the one of the same id in its place.
    void Add(int id, engine::Ref<PvPCharacterStateMachine> character);
    bool Remove(int id);
    // Null when the id is unknown or its character is gone.
    PvPCharacterStateMachine* Find(int id) const;
    bool Contains(int id) const { return Find(id) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Glimmets::PvP
