/*
 * Compares two ways of finding an enum's end, one more than its largest value: the compile-time
 * reading and the run-time table. Sample declarations come first, then two enums of the game.
 */
#include <gtest/gtest.h>

#include "framework/core/NamedEnum.h"
#include "framework/data/TargetKinds.h"

namespace corvenly {
namespace {

// Starting from 0 gives an empty or all-negative enum the end 0: "Only = -3" yields max(0, -2).
int RuntimeEnd(const EnumTable& table) {
    int end = 0;
    for (const EnumTable::Entry& entry : table.entries()) end = std::max(end, entry.value + 1);
    return end;
}

TEST(NamedEnum, TheCompilerReadsTheSameEndAsTheTable) {
    const struct {
        const char* declaration;
        int end;
    } cases[] = {
        {"Apple, Pear, Plum", 3},
        {"Default = -1, Apple, Pear", 2},
        {"Apple, Pear = 4, Plum", 6},
        {"Apple = 7, Pear = 2, Plum", 8},  // the largest is not the last
        {"Only = -3", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        EXPECT_EQ(DeclaredEnd(c.declaration), c.end);
        EXPECT_EQ(RuntimeEnd(EnumTable(c.declaration)), c.end);
    }
    EXPECT_EQ(EnumEnd<ETargetType>(), RuntimeEnd(EnumTableOf(ETargetType{})));
    EXPECT_EQ(EnumEnd<EDamBoardType>(), RuntimeEnd(EnumTableOf(EDamBoardType{})));
}

}  // namespace
}  // namespace corvenly
