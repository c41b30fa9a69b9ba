#include <malloc.h>

#include "app/LongPlay.h"
#include "engine/platform/Log.h"
#include "framework/core/GameObjectPool.h"
#include "support/GameTest.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly {
namespace {

int ObjectsIn(const GameObject* tree) {
    if (!tree) return 0;
    int count = 1;
    for (const GameObject* part : tree->children()) count += ObjectsIn(part);
    return count;
}

/// What is alive on the stage page after a battle.
struct Census {
    /// Less the level on show with its scenery, and less the free instances that the pool keeps for the next battle,
    /// whose number follows the busiest moment of the hardest level so far.
    int objects;
    int64_t heap;  ///< bytes allocated and not yet freed
    int64_t resident;
    uintmax_t log, oldLog;  ///< the sizes of the log file and of its predecessor
};

class BattleSeries : public GameTest, public testing::WithParamInterface<GameMode> {
protected:
    /// Battles in a row from a new record, each played from the stage page to a result and back.
    std::vector<Census> PlaySeries(int battles) {
        Quit();
        std::filesystem::remove_all(folder.path());
        Start(GetParam());
        std::vector<Census> series;
        EXPECT_TRUE(ReachStagePage(*driver));
        for (int battle = 1; battle <= battles && !HasFailure(); ++battle) {
            EXPECT_TRUE(PlayABattle(*driver)) << "battle " << battle;
            series.push_back(Take());
        }
        return series;
    }

    Census Take() const {
        const int level = TargetManager::Existing() ? ObjectsIn(&TargetManager::Instance().object()) : 0;
        const int pooled = GameObjectPool::Instance().freeObjects();
        const struct mallinfo2 heap = mallinfo2();
        const auto sizeOf = [this](const char* name) {
            std::error_code missing;
            const uintmax_t size = std::filesystem::file_size(folder.path() / name, missing);
            return missing ? 0 : size;
        };
        return {driver->game().engine().liveObjects() - level - ObjectsIn(FindObject("Scenery")) - pooled,
                int64_t(heap.uordblks + heap.hblkhd), ResidentBytes(), sizeOf("corvenly.log"),
                sizeOf("corvenly.log.old")};
    }
};

template <class Value>
Value Median(const std::vector<Census>& battles, size_t from, size_t count, Value Census::*measure) {
    std::vector<Value> values;
    for (size_t battle = from; battle < from + count; ++battle) values.push_back(battles[battle].*measure);
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Fifty battles when soaking, twelve otherwise. The first battles meet each panel on its first showing, and the
/// levels bring new kinds of target and piece, so the early window starts after them. The median of each window is
/// compared, as a sound still playing holds its object out of the pool for a moment and a lost battle leaves less.
TEST_P(BattleSeries, LeaveTheObjectsTheMemoryAndTheLogLevel) {
    struct Form {
        int battles, earlyFrom, window;
    };
    const Form form = Soaking() ? Form{50, 30, 5} : Form{12, 3, 3};
    // Models, pictures and sounds are made on first use and kept for the process, so the memory is measured on a
    // second way through the same levels: the same seed and taps give the same battles, and nothing new is made.
    PlaySeries(form.battles);
    const std::vector<Census> series = PlaySeries(form.battles);
    ASSERT_EQ(series.size(), size_t(form.battles));

    const auto compare = [&](auto measure) {
        return std::pair(Median(series, form.earlyFrom, form.window, measure),
                         Median(series, form.battles - form.window, form.window, measure));
    };
    // Such as the few sounds that a level's end may leave playing.
    constexpr int kObjectSlack = 4;
    const auto [objectsEarly, objectsLate] = compare(&Census::objects);
    EXPECT_LE(objectsLate, objectsEarly + kObjectSlack);

#if !defined(__SANITIZE_ADDRESS__)  // which holds freed blocks back for a while, and checks for leaks itself
    // A stored level layout is well below a kilobyte; the rest is the allocator's own ebb and flow.
    constexpr int64_t kHeapSlack = 256 << 10, kResidentSlack = 2 << 20;
    const auto [heapEarly, heapLate] = compare(&Census::heap);
    EXPECT_LE(heapLate, heapEarly + kHeapSlack);
    const auto [residentEarly, residentLate] = compare(&Census::resident);
    EXPECT_LE(residentLate, residentEarly + kResidentSlack);
#endif

    // A battle writes a few kilobytes; a line every frame would pass this in well under a minute of play.
    constexpr uintmax_t kLogPerBattle = 32 << 10;
    for (size_t battle = 0; battle < series.size(); ++battle) {
        EXPECT_LE(series[battle].log, Log::kFileCap);
        EXPECT_LE(series[battle].oldLog, Log::kFileCap);
        const uintmax_t before = battle > 0 ? series[battle - 1].log : 0;
        if (series[battle].log > before) {  // and not begun anew
            EXPECT_LE(series[battle].log - before, kLogPerBattle) << "battle " << battle + 1;
        }
    }
    if (HasFailure())
        for (size_t battle = 0; battle < series.size(); ++battle)
            fmt::print("battle {}: {} objects, heap {} KiB, resident {} KiB, log {} and {} bytes\n", battle + 1,
                       series[battle].objects, series[battle].heap >> 10, series[battle].resident >> 10,
                       series[battle].log, series[battle].oldLog);
}

INSTANTIATE_TEST_SUITE_P(InARow, BattleSeries, testing::Values(GameMode::target, GameMode::ball, GameMode::plane),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace corvenly
