#include <set>

#include "engine/physics3d/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/RangeTest.h"
#include "targetmode/levels/LineKinds.h"
#include "targetmode/supports/SupportInfo.h"

namespace corvenly {
namespace {

using enum ECreateType;

/// What is expected of a kind. Every kind with a template needs a row, except the fixed groups, which never move.
struct Expected {
    ECreateType kind;
    /// By motion level, the names of the parts that move against their parents, in byte order with spaces between.
    /// "root" is the support itself. Parts that only keep level are left out.
    std::array<std::string, 4> moving;
    /// What is under way when a pause begins may take this long to come to rest.
    float secondsToRest = 0;
};

const Expected kExpected[] = {
    {只有悬挂支架, {"", "悬挂靶子(Clone)", "圆形柱子 悬挂靶子(Clone)", "圆形柱子 悬挂靶子(Clone)"}},
    {只有移动支架, {"", "root wheel", "root wheel 圆形柱子", "root wheel 圆形柱子 悬挂靶子2(Clone)"}},
    {只有前后摇摆支架,
     {"", "前后摇摆 悬挂靶子(Clone)", "前后摇摆 圆形柱子 悬挂靶子(Clone)", "前后摇摆 圆形柱子 悬挂靶子(Clone)"}},
    {只有直立支架, {"", "mast", "mast rig", "mast rig"}},
    {只有旋转吊挂支架, {"", "roundabout", "rig roundabout", "rig roundabout"}},
};

/// Boards hang only on the first three lines, and swing by their own weight.
constexpr int kLineWithoutBoards = 4;
constexpr float kLongestStartDelay = 3;

class SupportKindsTest : public RangeTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (!LoadTemplate(ModelPath(FindLineKind(kind)->templateName))) GTEST_SKIP() << "no template";
    }

    Expected expected() const {
        const Expected* found = std::ranges::find(kExpected, kind, &Expected::kind);
        if (found != std::end(kExpected)) return *found;
        EXPECT_GE(kind, 只有木栅栏组合靶子) << "the kind has no row in kExpected";
        return {kind};
    }

    /// The parts that move during the next seconds, written as in `Expected::moving`.
    std::string MovingParts(GameObject& root, float seconds) {
        std::vector<std::tuple<GameObject*, Vec3, Quat>> parts;
        const std::function<void(GameObject&)> collect = [&](GameObject& part) {
            const auto* rotator = part.Get<PoleRotate>();
            if (!rotator || rotator->type != ERotateType::DiBan)
                parts.emplace_back(&part, part.localPosition(), part.localRotation());
            if (part.Get<TargetInfo>()) return;
            for (GameObject* child : part.children()) collect(*child);
        };
        collect(root);

        std::set<std::string> names;
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            Wait(0.25f);
            for (const auto& [part, position, rotation] : parts)
                if (part->localPosition() != position || part->localRotation() != rotation)
                    names.insert(part == &root ? "root" : part->name());
        }
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }

    const ECreateType kind = ECreateType(GetParam());
};

TEST_P(SupportKindsTest, ReplaysTheSlotsItDrew) {
    for (int motion = 0; motion <= 3; ++motion) {
        SCOPED_TRACE(motion);
        row().TrophyLevel = motion % 2;
        const auto describe = [&] {
            PoleControl& support = supportOn(1);
            std::vector<int> types;
            for (const Ref<GameObject>& slot : support.diban)
                types.push_back(int(slot->child(0).Need<TargetInfo>().type));
            return std::tuple(Shown(support.object()), types, level.GetLevelGrade(), level.targetLineNum,
                              stored().at(1).PoleActionList, support.isA, support.isB, support.isC);
        };
        BuildLine(kind, motion);
        const auto drawn = describe();
        EXPECT_EQ(stored().at(1).etype, kind);
        EXPECT_EQ(stored().at(1).difficulty, motion);
        EXPECT_EQ(std::ranges::count(stored().at(1).PoleActionList, slotcode::kTrophy), row().TrophyLevel);
        // A trophy can be the one target among three boards; something else has to score then.
        if (level.GetLevelGrade() == 0) continue;

        Wait(0.5f);
        level.LoadLevel(kLevel);
        EXPECT_EQ(describe(), drawn);
    }
}

TEST_P(SupportKindsTest, MovesByItsMotionLevelAndStandsStillInAPause) {
    const Expected rule = expected();
    for (int motion = 0; motion <= 3; ++motion) {
        BuildLine(kind, motion, kLineWithoutBoards);
        for (const char* build : {"new", "replayed"}) {
            SCOPED_TRACE(fmt::format("level {}, {}", motion, build));
            GameObject& root = supportOn(kLineWithoutBoards).object();
            Frames(2);
            EXPECT_EQ(MovingParts(root, kLongestStartDelay + 1), rule.moving[size_t(motion)]);

            SetPaused(true);
            Wait(rule.secondsToRest + 2 * kFrame);
            EXPECT_EQ(MovingParts(root, 1), "");
            SetPaused(false);
            EXPECT_EQ(MovingParts(root, kLongestStartDelay + 1).empty(), rule.moving[size_t(motion)].empty());
            level.LoadLevel(kLevel);
        }
    }
}

TEST_P(SupportKindsTest, FillsEveryLineWithinItsEnvelopeAndInSightOfTheGun) {
    constexpr float kSlack = 0.15f;  // the box round a tilted mesh is larger than the mesh
    for (int motion : {0, 3}) {
        SCOPED_TRACE(motion);
        stored().clear();
        for (int line = 1; line <= int(kLineAnchors.size()); ++line) stored()[line] = {motion, 4, kind, {}};
        level.LoadLevel(kLevel);
        Frames();
        for (DamBoardInfo* board : level.object().GetAllInChildren<DamBoardInfo>()) board->object().SetActive(false);

        std::set<const GameObject*> unseen;
        for (TargetInfo* holder : level.object().GetAllInChildren<TargetInfo>(true))
            if (holder->type != ETargetType::Default) unseen.insert(&holder->object().child(int(holder->type)));
        Bounds filled;
        for (int look = 0; look < 40; ++look) {
            Wait(0.3f);
            std::erase_if(unseen, [&](const GameObject* target) {
                if (!target->activeInHierarchy()) return false;
                const Vec3 middle = target->Need<MeshRenderer>().worldBounds().center();
                const auto hit = Physics::Raycast(kEye, Normalized(middle - kEye), 100);
                return hit && &hit->collider->object() == target;
            });
            for (const MeshRenderer* part : supportOn(2).object().GetAllInChildren<MeshRenderer>()) {
                if (part->tag() != "Target") continue;
                const Bounds box = part->worldBounds();
                filled = filled.Including({box.min - kLineAnchors[1], box.max - kLineAnchors[1]});
            }
        }
        for (const GameObject* target : unseen) ADD_FAILURE() << "never in sight: " << target->path();
        const Vec3 reach = glm::max(filled.max, -filled.min);
        EXPECT_LE(reach.x, envelope::kHalfWidth + kSlack);
        EXPECT_LE(reach.y, envelope::kHeight + kSlack);
        EXPECT_LE(reach.z, envelope::kHalfDepth + 2 * kSlack);
    }
}

INSTANTIATE_TEST_SUITE_P(Kind, SupportKindsTest, ::testing::Range(0, int(混合生成)));

}  // namespace
}  // namespace corvenly
