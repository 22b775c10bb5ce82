/*
 * Checks the rung tables without running a stage: each variant's rungs are walked from column to
 * column and the ends compared.
 */
#include "stages/LadderRungs.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Where a face that starts on a column arrives, crossing every rung it meets.
int arrival(const LadderRungSet& present, int column) {
    for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
        if (!present[slot]) continue;
        // The else matters: a rung with leftColumn 1 takes column 1 to 2, and a separate if would
        // take it back.
        if (kLadderRungs[slot].leftColumn == column)
            ++column;
        else if (kLadderRungs[slot].leftColumn == column - 1)
            --column;
    }
    return column;
}

TEST(LadderRungs, EachVariantLeadsTheColumnsWhereTheLotteryExpects) {
    // Column 1, 2, 3 end at ...
    const std::array<std::array<int, 3>, 6> ends{{{3, 2, 1}, {3, 2, 1}, {1, 3, 2}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}}};
    for (std::size_t variant = 0; variant < ends.size(); ++variant)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(arrival(kLadderVariants[variant], column), ends[variant][column - 1])
                << "variant " << variant << " column " << column;
    LadderRungSet smashed{};
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(arrival(smashed, column), column);
    // The face walks down 4 at a step, so a rung off that grid would not be landed on exactly.
    for (const LadderRung& rung : kLadderRungs)
        EXPECT_EQ((kLadderTopY - rung.y) % 4, 0) << rung.y;
}

}  // namespace
