/*
 * Derives a creature's stats and costs for a level from its base entry and the shared level,
 * growth and evolution tables. Record puts the pieces together, calling LevelOf twice and
 * EvolutionLevels once. The tables are indexed by position, so they must count from 1 without
 * gaps.
 */
#include "devserver/content/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace devserver {
namespace {

// Growth is linear on the base value, not compounded: 100 with a growth of 0.1 is 120 at level 3,
// and level 1 leaves it unchanged.
int Grow(int value, double growth, int level) {
    return static_cast<int>(std::lround(value * (1.0 + growth * (level - 1))));
}

}  // namespace

const CreatureEntry* Catalogue::Find(int glimmetId) const {
    for (const auto& creature : file_.glimmets)
        if (creature.id == glimmetId)
            return &creature;
    return nullptr;
}

Glimmets::LevelData Catalogue::LevelOf(const CreatureEntry& creature, int level) const {
    // Levels out of range are pulled to the nearest end, which needs at least one level in the
    // file.
    level = std::clamp(level, 1, MaxLevel());
    const LevelStep& step = file_.levels[level - 1];
    const LevelGrowth& growth = file_.growthPerLevel;
    Glimmets::LevelData data = creature.stats;
    data.level = level;
    data.expBase = step.expBase;
    data.expNext = step.expNext;
    data.nextLevelRequiredCoin = step.nextLevelRequiredCoin;
    data.nextLevelRequiredDna = step.nextLevelRequiredDna;
    // Each step stores the cost of the level after it, so the cost of reaching level 5 is read
    // from level 4's step, at index 3. Level 1 costs nothing.
    data.requiredCoin = level > 1 ? file_.levels[level - 2].nextLevelRequiredCoin : 0;
    data.requiredDna = level > 1 ? file_.levels[level - 2].nextLevelRequiredDna : 0;
    data.hp = Grow(data.hp, growth.hp, level);
    // Pointers let one loop scale the six fields in place in data, which is a copy, so the
    // catalogue's own stats stay as they are.
    for (int* attack : {&data.skill1Atk, &data.skill2Atk, &data.skill3Atk, &data.skill1Prjctl,
                        &data.skill2Prjctl, &data.skill3Prjctl})
        *attack = Grow(*attack, growth.attack, level);
    return data;
}

Glimmets::Glimmy Catalogue::Record(const CreatureEntry& creature, int level) const {
    Glimmets::Glimmy glimmy;
    glimmy.id = creature.id;
    glimmy.name = creature.name;
    glimmy.assetCode = creature.assetCode;
    glimmy.evolutionLevels = EvolutionLevels(creature);
    glimmy.levelData = LevelOf(creature, level);
    glimmy.nextLevelData = LevelOf(creature, std::min(level + 1, MaxLevel()));
    return glimmy;
}

std::vector<Glimmets::EvolutionLevel> Catalogue::EvolutionLevels(
    const CreatureEntry& creature) const {
    std::vector<Glimmets::EvolutionLevel> levels;
    for (std::size_t i = 0; i < file_.evolutions.size(); ++i) {
        const EvolutionStep& step = file_.evolutions[i];
        bool last = i + 1 == file_.evolutions.size();
        Glimmets::EvolutionLevel level;
        // Creature 7 at stage 2 gets id 702; ids stay distinct between creatures while stages are
        // below 100.
        level.id = creature.id * 100 + step.evolutionLevel;
        level.glimmyId = creature.id;
        level.evolutionLevel = step.evolutionLevel;
        level.isRegister = step.evolutionLevel == 1;
        level.requiredCoin = step.requiredCoin;
        level.requiredDna = step.requiredDna;
        // Unlike levels, an evolution step stores the cost of reaching its own stage, so the next
        // cost comes from the following step and is 0 at the last.
        level.nexLevelrequiredCoin = last ? 0 : file_.evolutions[i + 1].requiredCoin;
        level.nexLevelrequiredDna = last ? 0 : file_.evolutions[i + 1].requiredDna;
        levels.push_back(level);
    }
    return levels;
}

}  // namespace devserver
