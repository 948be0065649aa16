#pragma once

#include <array>
#include <string>
#include <vector>

#include "online/protocol/GlimmyRecords.h"

namespace Glimmets::PvP {

// The self-play results by pairing: cell [a][b] holds the wins and losses of the learning bot
// playing the creature with catalogue id a + 1 against the rule-based bot playing id b + 1.
// Ids outside 1..kSize lie outside the matrix: they are neither counted nor read.
class ScoreMatrix {
public:
    static constexpr int kSize = 8;
    enum Result { Win = 0, Loss = 1 };

    // Adds one result for a pairing of creature ids; false when an id is outside the matrix.
    bool Count(int learningId, int ruleBasedId, Result result);
    int At(int row, int column, Result result) const;

    // The results text: a header of the catalogue's asset codes, then one row per creature of
    // the catalogue with "W:L" cells, each line ended by "\n".
    std::string Write(const std::vector<Glimmy>& catalogue) const;
    // Fills cells by position from a results text (header line and label field skipped).
    // Returns the error of the first malformed cell, empty when the whole text was read; the
    // cells read before it keep their values.
    std::string Read(const std::string& text);

    bool operator==(const ScoreMatrix&) const = default;

private:
    static bool Inside(int row, int column);

    std::array<std::array<std::array<int, 2>, kSize>, kSize> cells_{};
};

}  // namespace Glimmets::PvP
