/*
 * Checks the kinds of support one by one, against a table of what moves in each and against rules
 * that hold for all of them. The suite runs once per kind; a test builds lines of that kind at
 * several motion levels and watches the scene as time runs. Movement is compared by part names:
 * MovingParts samples the scene, PartsOf reads the table's cell. Loading the level again replays
 * the layout stored by the build before it, so the order of building, clearing the record and
 * loading matters.
 */
#include <set>
#include <sstream>

#include "engine/physics3d/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/RangeTest.h"
#include "targetmode/levels/LineKinds.h"
#include "targetmode/supports/SupportInfo.h"

namespace corvenly {
namespace {

using enum ECreateType;

using Moving = std::array<std::string, 4>;

/// What is expected of a kind. Every kind needs a row, except the fixed groups, which never move.
struct Expected {
    ECreateType kind;
    /// By motion level, the names of the parts that move against their parents, with "~" in front for those that turn
    /// and "?" for those that move by chance. "root" is the support itself. Keeping level is not turning.
    Moving moving;
    /// What is under way when a pause begins may take this long to come to rest.
    float secondsToRest = 0;
};

/// Each motion level adds its parts to those of the level below.
Moving Adding(Moving parts) {
    // Goes upwards, so the cell below is already complete when it is added: level 3 of kOneMotor
    // ends up with "~小马达1", "~小圆盘1" and "小马达1".
    for (size_t motion = 1; motion < parts.size(); ++motion) parts[motion] += " " + parts[motion - 1];
    return parts;
}

const Moving kTwinMotors = Adding({"", "小马达1 小马达2", "~小圆盘1 ~小圆盘2", "~小马达1 ~小马达2"});
const Moving kOneMotor = Adding({"", "小马达1", "~小圆盘1", "~小马达1"});
const Moving kStackedDiscs = Adding({"", "圆盘上 圆盘下", "~圆盘上 ~圆盘下", ""});
const Moving kClimbingRing = Adding({"", "圆形柱子", "~八角圆环", "马达"});
const Moving kCrossbars = Adding({"", "小马达1", "~小马达1", "~左横杆 ~右横杆"});
const Moving kDroneWithAxis = Adding({"Flier ~Rotor", "", "", "~Axis"});

// A row written without Adding may drop parts of the level below: LeftCog turns at level 1, rests
// at level 2 and turns again at level 3.
const Expected kExpected[] = {
    {只有悬挂支架, Adding({"", "悬挂靶子(Clone)", "圆形柱子", "~悬挂靶子(Clone)"})},
    {只有移动支架, Adding({"", "root ~wheel", "圆形柱子", "~悬挂靶子2(Clone)"})},
    {只有前后摇摆支架, Adding({"", "~前后摇摆 ~悬挂靶子(Clone)", "圆形柱子", "悬挂靶子(Clone)"})},
    {只有直立支架, Adding({"", "mast", "~rig", ""})},
    {只有旋转吊挂支架, Adding({"", "~roundabout", "~rig", ""})},
    {只有旋转支架, {"", "~八角圆环", "~八角圆环 ?底板", "~八角圆环 底板"}, 1.2f},
    {只有摇摆支架, kTwinMotors},
    {只有圆盘摇摆支架, kTwinMotors},
    {只有单个双杆摇摆支架, kTwinMotors},
    {只有单个摇摆支架, kOneMotor},
    {只有单个圆盘摇摆支架, kOneMotor},
    {只有原地旋转支架, kStackedDiscs},
    {只有双杆原地旋转支架, kStackedDiscs},
    {只有原地摆动支架, Adding({"", "左右摇摆", "~圆盘前 ~圆盘后", "~左右摇摆"})},
    {只有固定圆盘支架, kClimbingRing},
    {只有固定圆盘改良支架, kClimbingRing},
    {只有长杆多旋转支架, kCrossbars},
    {只有双圆盘旋转支架, kCrossbars},
    {只有圆盘多旋转支架, kCrossbars},
    {只有左右圆盘旋转支架, {"", "~LeftCog", "~RightCog", "~LeftCog ~RightCog"}},
    {只有原地组合支架, Adding({"", "底板", "Robot", "~Arms"})},
    {只有移动投射支架, Adding({"Thrown Arc", "A B ~wheel", "", ""}), MoveY::kCrossingTime},
    {只有车支架, Adding({"", "root ~wheel", "~Mast", "Lift"})},
    {只有多分枝移动支架, Adding({"", "root ~wheel", "~小圆盘", "~Branch"})},
    {只有车前后摇摆支架, Adding({"", "左侧车 右侧车 ~wheel", "~小马达1", "~小圆盘1"})},
    {只有单个车前后摇摆支架, Adding({"", "左侧车 ~wheel", "~小马达1", "~小圆盘1"})},
    {只有无人机支架, Adding({"Flier ~Rotor", "", "", "~Joint"})},
    {只有无人机十字支架, {"Flier ~Rotor", "Flier ~Rotor ~Cross", "Flier ~Rotor", "Flier ~Rotor ~Cross"}},
    {只有无人机水平旋转支架, kDroneWithAxis},
    {只有无人机圆盘旋转支架, kDroneWithAxis},
};

using Names = std::set<std::string>;

/// The parts of a cell of `Expected::moving`; one that moves by chance counts if it has been `seen` to.
Names PartsOf(const std::string& cell, const Names& seen) {
    Names names;
    std::istringstream words(cell);
    for (std::string word; words >> word;) {
        const bool byChance = word.starts_with('?');
        // Erasing strips the question mark from the word itself, so the name looked up here is
        // also the one inserted: "?底板" goes in as "底板". A word without the mark is not altered,
        // because the left side has already decided.
        if (!byChance || seen.contains(word.erase(0, 1))) names.insert(word);
    }
    return names;
}

/// Boards hang only on the first three lines, and swing by their own weight.
constexpr int kLineWithoutBoards = 4;
constexpr float kLongestStartDelay = 3;

class SupportKindsTest : public RangeTest, public ::testing::WithParamInterface<int> {
protected:
    // A kind without a row has to be 只有木栅栏组合靶子 or a later one. It gets empty cells, so it is
    // expected to stand still at each motion level.
    Expected expected() const {
        const Expected* found = std::ranges::find(kExpected, kind, &Expected::kind);
        if (found != std::end(kExpected)) return *found;
        EXPECT_GE(kind, 只有木栅栏组合靶子) << "the kind has no row in kExpected";
        return {kind};
    }

    /// The parts that move during the next seconds, written as in `Expected::moving`.
    Names MovingParts(GameObject& root, float seconds) {
        std::vector<std::tuple<GameObject*, Vec3, Quat, bool>> parts;
        const std::function<void(GameObject&)> collect = [&](GameObject& part) {
            const auto* rotator = part.Get<PoleRotate>();
            // A plate that keeps level turns against its parent just to cancel the parent's turn,
            // so its rotation is left out of the comparison; its position still counts.
            parts.emplace_back(&part, part.localPosition(), part.localRotation(),
                               rotator && rotator->type == ERotateType::DiBan);
            // The holder's own movement counts, but the parts inside it are not followed.
            if (part.Get<TargetInfo>()) return;
            for (GameObject* child : part.children()) collect(*child);
        };
        collect(root);

        Names names;
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            Wait(0.25f);
            for (const auto& [part, position, rotation, keepsLevel] : parts) {
                const std::string name = part == &root ? "root" : part->name();
                // Each sample is compared exactly with the first reading, so a part that is back
                // at its start by the end is still caught on the way.
                if (part->localPosition() != position) names.insert(name);
                if (!keepsLevel && part->localRotation() != rotation) names.insert("~" + name);
            }
        }
        return names;
    }

    const ECreateType kind = ECreateType(GetParam());
};

TEST_P(SupportKindsTest, ReplaysTheSlotsItDrew) {
    for (int motion = 0; motion <= 3; ++motion) {
        SCOPED_TRACE(motion);
        row().TrophyLevel = motion % 2;
        const auto describe = [&] {
            // Looked up on each call, because loading the level replaces the support.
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
        // No boards hang on this line; their swinging would show up as movement that the table
        // does not list.
        BuildLine(kind, motion, kLineWithoutBoards);
        // The first turn watches the freshly drawn line. The load at the end of the body rebuilds
        // it from the record for the second turn, so `root` has to be fetched anew.
        for (const char* build : {"new", "replayed"}) {
            SCOPED_TRACE(fmt::format("level {}, {}", motion, build));
            GameObject& root = supportOn(kLineWithoutBoards).object();
            Frames(2);
            const Names moving = MovingParts(root, kLongestStartDelay + 1);
            // Parts that move by chance are expected only if they were seen to move, so they
            // cannot fail the test either way.
            EXPECT_EQ(moving, PartsOf(rule.moving[size_t(motion)], moving));

            SetPaused(true);
            Wait(rule.secondsToRest + 2 * kFrame);
            EXPECT_EQ(MovingParts(root, 1), Names());
            SetPaused(false);
            // Only whether something moves is compared here, as chance may pick other parts after
            // the pause.
            EXPECT_EQ(MovingParts(root, kLongestStartDelay + 1).empty(), moving.empty());
            level.LoadLevel(kLevel);
        }
    }
}

TEST_P(SupportKindsTest, ShowsEveryTargetToTheGunOnEveryLine) {
    for (int motion : {0, 3}) {
        SCOPED_TRACE(motion);
        stored().clear();
        for (int line = 1; line <= int(kLineAnchors.size()); ++line) stored()[line] = {motion, 4, kind, {}};
        level.LoadLevel(kLevel);
        Frames();
        // A board in front would stop the ray and make a target count as hidden.
        for (DamBoardInfo* board : level.object().GetAllInChildren<DamBoardInfo>()) board->object().SetActive(false);

        std::set<const GameObject*> unseen;
        // Inactive holders are included. The target on show is the child whose index is the
        // holder's type.
        for (TargetInfo* holder : level.object().GetAllInChildren<TargetInfo>(true))
            if (holder->type != ETargetType::Default) unseen.insert(&holder->object().child(int(holder->type)));
        for (int look = 0; look < 40 && !unseen.empty(); ++look) {
            Wait(0.3f);
            std::erase_if(unseen, [&](const GameObject* target) {
                if (!target->activeInHierarchy()) return false;
                const Vec3 middle = target->Need<MeshRenderer>().worldBounds().center();
                // A target is in sight when its own collider is the first one on the way from the
                // eye to its centre. One clear look out of 40, spread over 12 seconds, is enough,
                // so it may be covered for a while.
                const auto hit = Physics::Raycast(kEye, Normalized(middle - kEye), 100);
                return hit && &hit->collider->object() == target;
            });
        }
        for (const GameObject* target : unseen) ADD_FAILURE() << "never in sight: " << target->path();
    }
}

TEST_P(SupportKindsTest, KeepsToItsEnvelopeForHalfAMinute) {
    constexpr float kSlack = 0.08f;
    const Vec3 anchor = kLineAnchors[kLineWithoutBoards - 1];
    for (int motion = 0; motion <= 3; ++motion) {
        SCOPED_TRACE(motion);
        const GameObject& root = BuildLine(kind, motion, kLineWithoutBoards).object();
        Bounds filled;
        // The 75 looks of 0.4 seconds make up the half minute. Every tenth look is spent in a
        // pause, and the next one lets the scene run again.
        for (int look = 0; look < 75; ++look) {
            // Pauses must not make parts drift apart or off their course.
            SetPaused(look % 10 == 9);
            Wait(0.4f);
            for (const MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) {
                for (const Vertex& vertex : part->mesh->vertices()) {
                    // Vertices are taken to world space and measured from the line's anchor, so
                    // the turns and shifts of all parents are included.
                    const Vec3 point = part->object().TransformPoint(vertex.position) - anchor;
                    filled = filled.Including({point, point});
                }
            }
        }
        // The limits in x and z are the same on both sides of the anchor, so the larger side
        // counts: a span from -1.2 to 0.9 reaches 1.2.
        const Vec3 reach = glm::max(filled.max, -filled.min);
        EXPECT_LE(reach.x, envelope::kHalfWidth + kSlack);
        EXPECT_LE(reach.z, envelope::kHalfDepth + kSlack);
        EXPECT_LE(filled.max.y, envelope::kHeight + kSlack);
        EXPECT_GE(filled.min.y, -kSlack);
    }
}

// The range leaves out its upper end, so 混合生成 gets no run of its own, while a kind added before it
// is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Kind, SupportKindsTest, ::testing::Range(0, int(混合生成)));

}  // namespace
}  // namespace corvenly
