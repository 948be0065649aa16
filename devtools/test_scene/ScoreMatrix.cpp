/*
 * Tallies wins and losses by pairing and converts the table to and from comma-separated text.
 * Creature ids start at 1 and array indexes at 0, so Count and Write subtract one before the
 * bounds check. Write looks cells up by catalogue id while Read fills them by position, so a text
 * reads back into the same cells when the catalogue lists its ids in order from 1.
 */
#include "devtools/test_scene/ScoreMatrix.h"

#include <charconv>
#include <string_view>

namespace Glimmets::PvP {
namespace {

// Empty parts are kept: "a,,b" gives three, and a closing separator adds an empty last one. The
// views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "12x", a leading space and a value too big for int all
    // fail.
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

bool ScoreMatrix::Inside(int row, int column) {
    return row >= 0 && row < kSize && column >= 0 && column < kSize;
}

bool ScoreMatrix::Count(int learningId, int ruleBasedId, Result result) {
    if (!Inside(learningId - 1, ruleBasedId - 1))
        return false;
    // Count(3, 1, Win) raises cells_[2][0][0].
    ++cells_[learningId - 1][ruleBasedId - 1][result];
    return true;
}

int ScoreMatrix::At(int row, int column, Result result) const {
    return Inside(row, column) ? cells_[row][column][result] : 0;
}

std::string ScoreMatrix::Write(const std::vector<Glimmy>& catalogue) const {
    std::string text = "Scores";
    for (const Glimmy& column : catalogue)
        text += "," + column.assetCode;
    text += "\n";
    for (const Glimmy& row : catalogue) {
        text += row.assetCode;
        // Catalogue ids outside the matrix still get a column and a row, filled with 0:0.
        for (const Glimmy& column : catalogue)
            text += "," + std::to_string(At(row.id - 1, column.id - 1, Win)) + ":" +
                    std::to_string(At(row.id - 1, column.id - 1, Loss));
        text += "\n";
    }
    return text;
}

std::string ScoreMatrix::Read(const std::string& text) {
    const auto lines = Split(text, '\n');
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty())
            continue;
        const auto fields = Split(lines[line], ',');
        for (std::size_t field = 1; field < fields.size(); ++field) {
            const auto parts = Split(fields[field], ':');
            int wins = 0;
            int losses = 0;
            if (parts.size() < 2 || !ParseInt(parts[0], wins) || !ParseInt(parts[1], losses))
                return "malformed cell \"" + std::string(fields[field]) + "\" in line " +
                       std::to_string(line);
            const int row = static_cast<int>(line) - 1;
            const int column = static_cast<int>(field) - 1;
            // Surplus cells are dropped, but only after parsing, so a malformed one out here still
            // stops the read.
            if (!Inside(row, column))
                continue;
            cells_[row][column] = {wins, losses};
        }
    }
    return {};
}

}  // namespace Glimmets::PvP
