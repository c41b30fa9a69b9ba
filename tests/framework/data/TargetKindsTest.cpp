#include <gtest/gtest.h>

#include <set>

#include "framework/data/TargetKinds.h"

namespace corvenly {
namespace {

/// Adds the code of each kind of `Kind` to `codes`, checking that it is new, of its sort alone, and reads back.
template <class Kind>
void CollectCodes(std::set<int>& codes, bool (*isOfSort)(int), bool (*isOfOther)(int), Kind (*kindOf)(int)) {
    for (const Kind kind : EnumValues<Kind>()) {
        if (kind == Kind::Default) continue;
        const int code = slotcode::Of(kind);
        EXPECT_TRUE(codes.insert(code).second) << EnumName(kind);
        EXPECT_TRUE(isOfSort(code) && !isOfOther(code)) << code;
        EXPECT_EQ(kindOf(code), kind);
    }
}

TEST(SlotCodes, EachKindHasACodeOfItsOwnThatReadsBackAsIt) {
    std::set<int> codes{slotcode::kHidden, slotcode::kTrophy};
    CollectCodes(codes, slotcode::IsTarget, slotcode::IsBoard, slotcode::TargetOf);
    CollectCodes(codes, slotcode::IsBoard, slotcode::IsTarget, slotcode::BoardOf);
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
