#include <gtest/gtest.h>

#include <set>

#include "framework/data/TargetKinds.h"

namespace corvenly {
namespace {

TEST(SlotCodes, EachKindHasACodeOfItsOwnThatReadsBackAsIt) {
    std::set<int> codes{slotcode::kHidden, slotcode::kTrophy};
    for (const ETargetType kind : EnumValues<ETargetType>()) {
        if (kind == ETargetType::Default) continue;
        const int code = slotcode::Of(kind);
        EXPECT_TRUE(codes.insert(code).second) << EnumName(kind);
        EXPECT_TRUE(slotcode::IsTarget(code) && !slotcode::IsBoard(code)) << code;
        EXPECT_EQ(slotcode::TargetOf(code), kind);
    }
    for (const EDamBoardType kind : EnumValues<EDamBoardType>()) {
        if (kind == EDamBoardType::Default) continue;
        const int code = slotcode::Of(kind);
        EXPECT_TRUE(codes.insert(code).second) << EnumName(kind);
        EXPECT_TRUE(slotcode::IsBoard(code) && !slotcode::IsTarget(code)) << code;
        EXPECT_EQ(slotcode::BoardOf(code), kind);
    }
    for (int code = slotcode::kHidden - 1; code <= slotcode::kLaterTargets + kTargetKinds; ++code)
        EXPECT_EQ(slotcode::IsKnown(code), codes.contains(code)) << code;
}

// Saves of every earlier build hold these codes; they must keep their kinds whatever is added.
TEST(SlotCodes, StoredCodesKeepTheirKinds) {
    EXPECT_EQ(slotcode::TargetOf(0), ETargetType::保龄球瓶);
    EXPECT_EQ(slotcode::TargetOf(16), ETargetType::子弹补给);
    EXPECT_EQ(slotcode::TargetOf(35), ETargetType::飞盘箱子);
    EXPECT_EQ(slotcode::BoardOf(36), EDamBoardType::宽铁板);
    EXPECT_EQ(slotcode::BoardOf(43), EDamBoardType::原型水泥板);
    EXPECT_EQ(slotcode::kTrophy, 100);
    EXPECT_EQ(slotcode::kHidden, -1);
}

}  // namespace
}  // namespace corvenly
