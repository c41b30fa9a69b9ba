#include <fmt/core.h>
#include <unistd.h>

#include "Bench.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Service.h"
#include "framework/save/SaveFile.h"

namespace corvenly::bench {
namespace {

/// Fills the record as a long player's would be: every level played with three stars, every trophy, every weapon and
/// its cards, and three boxes waiting.
void FillUp(SaveData& record) {
    constexpr int kLevels = 400, kWeapons = 22;
    record.completeLevel = kLevels - 1;
    record.list_LevelStarCount.assign(kLevels, 3);
    for (int trophy = 0; trophy < 12; ++trophy) record.List_TrophyGet.Add(true);
    for (int weapon = 0; weapon < kWeapons; ++weapon) {
        record.List_WeaponGot.Add(weapon);
        record.AllGotcardsData[fmt::format("weapon{}", weapon)] =
            std::make_shared<CardData>(9, 1, 2, 3, 0.5f, false, false, false);
    }
    record.List_BoxSlot.assign(3, {true, 1});
}

/// The look, once a frame, for a change worth writing.
double SaveLook() {
    Engine engine;
    SaveFile& file = Service<SaveFile>();
    FillUp(file.record());
    file.WriteIfDue();
    return Measure(1000, [&] { file.WriteIfDue(); });
}

/// One write of that record, as each result, purchase and reward makes; the processor's part of it, without the wait
/// for the disk.
double SaveWrite() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("save-bench-{}", getpid());
    double ratio = 0;
    {
        Engine engine({.dataDir = folder});
        SaveFile& file = Service<SaveFile>();
        FillUp(file.record());
        ratio = Measure(10, [&] { file.Write(); });
    }
    std::filesystem::remove_all(folder);
    return ratio;
}

const Case kLook("save_look", 0.2, SaveLook);
const Case kWrite("save_write", 40, SaveWrite);

}  // namespace
}  // namespace corvenly::bench
