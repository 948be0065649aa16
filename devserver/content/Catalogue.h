#pragma once

#include <vector>

#include "devserver/content/Content.h"
#include "online/protocol/GlimmyRecords.h"

namespace devserver {

// The creature catalogue: level data at every level, as the backend replies it.
class Catalogue {
public:
    explicit Catalogue(const CreatureFile& file) : file_(file) {}

    bool Contains(int glimmetId) const { return Find(glimmetId) != nullptr; }
    const CreatureEntry* Find(int glimmetId) const;
    const std::vector<CreatureEntry>& Creatures() const { return file_.glimmets; }
    int MaxLevel() const { return static_cast<int>(file_.levels.size()); }
    int MaxEvolution() const { return static_cast<int>(file_.evolutions.size()); }
    // The cost of reaching an evolution stage from 2 to MaxEvolution().
    const EvolutionStep& Evolution(int stage) const { return file_.evolutions.at(stage - 1); }

    // The stats at a level from 1 to MaxLevel(), with the costs of reaching it and the next one.
    Glimmets::LevelData LevelOf(const CreatureEntry& creature, int level) const;
    // The creature with the data of a level and of the next one (the same at the highest level).
    Glimmets::Glimmy Record(const CreatureEntry& creature, int level) const;
    std::vector<Glimmets::EvolutionLevel> EvolutionLevels(const CreatureEntry& creature) const;

private:
    const CreatureFile& file_;
};

}  // namespace devserver
