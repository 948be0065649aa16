/*
 * Grades trophy items; ItemRarityController matches its decorations against these values.
 */
#pragma once

namespace Glimmets::PvPBase::TrophyRoad {

enum class ItemRarity { Common = 0, Rare = 1, Epic = 2 };

}  // namespace Glimmets::PvPBase::TrophyRoad
