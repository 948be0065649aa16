/*
 * Checks a table of wins and losses between learning and rule-based creatures, and its text form.
 * Count takes creature ids that start at 1, while At takes row and column positions that start at
 * 0. Write labels rows and columns from a catalogue, and Read fills the table back in and returns
 * an error text that is empty on success.
 */
#include <gtest/gtest.h>

#include "devtools/test_scene/ScoreMatrix.h"

namespace Glimmets::PvP {
namespace {

// Sets just the two fields these tests need: the id selects the cell and the code becomes the
// label.
std::vector<Glimmy> Catalogue(const std::vector<std::pair<int, std::string>>& creatures) {
    std::vector<Glimmy> catalogue;
    for (const auto& [id, code] : creatures) {
        Glimmy glimmy;
        glimmy.id = id;
        glimmy.assetCode = code;
        catalogue.push_back(glimmy);
    }
    return catalogue;
}

TEST(ScoreMatrixTest, WritesRowsOfLearningCreaturesAgainstColumnsOfRuleBasedOnes) {
    ScoreMatrix matrix;
    matrix.Count(2, 1, ScoreMatrix::Win);
    matrix.Count(2, 1, ScoreMatrix::Win);
    matrix.Count(2, 1, ScoreMatrix::Loss);
    // Learner 2 against opponent 1 lands in row B, column A, as wins:losses, here 2:1.
    EXPECT_EQ(matrix.Write(Catalogue({{1, "A"}, {2, "B"}})), "Scores,A,B\nA,0:0,0:0\nB,2:1,0:0\n");
    EXPECT_EQ(matrix.Write({}), "Scores\n");
}

TEST(ScoreMatrixTest, IdsOutsideTheMatrixAreNeitherCountedNorWritten) {
    ScoreMatrix matrix;
    // Ids 9 and 0 lie just outside the valid range of 1 to 8 on either side.
    EXPECT_FALSE(matrix.Count(9, 1, ScoreMatrix::Win));
    EXPECT_FALSE(matrix.Count(1, 0, ScoreMatrix::Loss));
    EXPECT_TRUE(matrix == ScoreMatrix{});
    // A creature with an id out of range still gets its row and column, filled with 0:0.
    EXPECT_EQ(matrix.Write(Catalogue({{9, "Z"}})), "Scores,Z\nZ,0:0\n");
}

TEST(ScoreMatrixTest, AWrittenFileReadsBackToTheSameMatrix) {
    std::vector<std::pair<int, std::string>> creatures;
    for (int id = 1; id <= 8; ++id)
        creatures.emplace_back(id, "G" + std::to_string(id));
    ScoreMatrix matrix;
    // Fills just the pairs with b up to a, so swapped rows and columns would not read back as
    // equal. Odd sums are wins and even ones losses: (2, 1) is a win and (2, 2) a loss.
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= a; ++b)
            matrix.Count(a, b, (a + b) % 2 ? ScoreMatrix::Win : ScoreMatrix::Loss);
    ScoreMatrix read;
    EXPECT_EQ(read.Read(matrix.Write(Catalogue(creatures))), "");
    EXPECT_TRUE(read == matrix);
}

TEST(ScoreMatrixTest, ReadingTakesCellsByPositionAndStopsAtAMalformedCell) {
    // Each case pairs a text with the wins and losses expected in the first two cells of row 0.
    // The label X is not in the header, yet its values are stored, so labels are not matched. The
    // last case has nine cells, one more than the table holds, and reads without error.
    const std::pair<const char*, std::vector<std::pair<int, int>>> cases[] = {
        {"Scores,A\n", {{0, 0}, {0, 0}}},
        {"Scores,A,B\nX,3:4,5:6\n", {{3, 4}, {5, 6}}},
        {"Scores,A,B\nX,3:4,5\nY,1:1,1:1\n", {{3, 4}, {0, 0}}},
        {"Scores,A,B\nX,3:4,x:1\n", {{3, 4}, {0, 0}}},
        {"Scores\nX,1:2,3:4,5:6,7:8,9:10,11:12,13:14,15:16,17:18\n", {{1, 2}, {3, 4}}},
    };
    for (const auto& [text, firstRow] : cases) {
        ScoreMatrix matrix;
        const std::string error = matrix.Read(text);
        // Malformed cases are recognised by their text: a 5 without a colon, or an x in place of a
        // number. A new kind of malformed cell needs a condition here as well.
        const bool malformed = std::string(text).find(",5\n") != std::string::npos ||
                               std::string(text).find("x:") != std::string::npos;
        EXPECT_EQ(error.empty(), !malformed) << text;
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(matrix.At(0, column, ScoreMatrix::Win), firstRow[column].first) << text;
            EXPECT_EQ(matrix.At(0, column, ScoreMatrix::Loss), firstRow[column].second) << text;
        }
        // The case with a row Y would put 1 here if reading went on past the bad cell.
        EXPECT_EQ(matrix.At(1, 0, ScoreMatrix::Win), 0) << "nothing after the error: " << text;
    }
}

}  // namespace
}  // namespace Glimmets::PvP
