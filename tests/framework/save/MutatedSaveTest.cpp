#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/Files.h"
#include "framework/data/GameTables.h"
#include "framework/save/IOHelper.h"
#include "framework/save/SaveRepair.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool Soaking() {
    return std::getenv("CORVENLY_SOAK") != nullptr;
}

/// The mutants are dealt out to this many test cases, which can run side by side.
constexpr int kShares = 8;
int MutantsPerShare() {
    return Soaking() ? 400 : 20;
}

/// Values a broken or meddled file may hold where another was written.
const Json& WildValues() {
    static const Json values = Json::parse(R"([
        null, true, false, 0, -1, 1, 2, 3, 4, 8, 35, 36, 43, 44, 99, 100, 101, 255, 256, 9999,
        2147483647, -2147483648, 2147483648, -2147483649, 18446744073709551615, -9223372036854775808,
        1e308, -1e308, 1e-300, 0.5, -0.0, 2.5, "", "1", "text", "2020-01-01T00:00:00", "9999-99-99T99:99:99",
        [], [null], [-1, 100, 100], [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], [true], ["a"], [[1]], [{}],
        {}, {"1": {}}, {"-1": null}, {"1": {"1": {"PoleActionList": [100, 100]}}},
        {"difficulty": 3, "TargetNum": 8, "etype": 0, "PoleActionList": [0, 1, 2, 3, 4, 5, 6, 7, 36, 37]}
    ])");
    return values;
}

/// Keys that a stored layout's map may come back with.
constexpr std::string_view kWildKeys[] = {"0",   "-1", "1",  "2",   "5",          "6", "33", "199",
                                          "200", "01", " 1", "1e3", "2147483648", "x", ""};

/// One mutated save file, and how it was made.
struct Mutant {
    std::string content;
    std::string made;
};

class Mutator {
public:
    Mutator(uint64_t seed, std::string json, std::string enciphered)
        : random_(seed), json_(std::move(json)), enciphered_(std::move(enciphered)) {}

    Mutant Next() {
        switch (Below(8)) {
            case 0:
            case 1:
                return {MutateBytes(enciphered_), "bytes of the enciphered file"};
            case 2:
                return {Encipher(MutateBytes(json_)), "bytes of the record, enciphered"};
            case 3:
                return {MutateBytes(json_), "bytes of the record, plain"};
            default:
                return MutateTree();
        }
    }

private:
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

    static std::string Encipher(const std::string& text) {
        return IOHelper::RijndaelEncrypt(text, IOHelper::SaveKey());
    }

    std::string MutateBytes(std::string text) {
        for (size_t edits = 1 + Below(4); edits > 0 && !text.empty(); --edits) {
            const size_t at = Below(text.size());
            const size_t length = std::min(text.size() - at, 1 + Below(16));
            switch (Below(6)) {
                case 0:
                    text[at] = char(text[at] ^ (1 << Below(8)));
                    break;
                case 1:
                    text[at] = char(Below(256));
                    break;
                case 2:
                    text.erase(at, length);
                    break;
                case 3:
                    text.insert(at, text.substr(Below(text.size()), length));
                    break;
                case 4:
                    text.resize(at);
                    break;
                default:
                    text[at] = "0123456789-.e\"[]{},:"[Below(20)];
                    break;
            }
        }
        return text;
    }

    Json WildOfItsType(const Json& value) {
        static const Json numbers = Json::parse(
            "[-1, 0, 1, 2, 3, 4, 5, 8, 9, 12, 35, 36, 40, 41, 42, 43, 44, 99, 100, 101, 199, 200, 1000, 1e9, -1e9, "
            "2147483647, -2147483648, 1e300, -1e300, 0.999, -0.5]");
        if (value.is_number()) {
            if (Below(2) == 0) return numbers[Below(numbers.size())];
            return std::uniform_int_distribution<int>(-300, 300)(random_);
        }
        if (value.is_boolean()) return !value.get<bool>();
        if (value.is_string())
            return std::string(Below(2) ? "" : "\u202e\x01 \U0001F600 a long name with a turn in it");
        Json changed = value;
        if (value.is_array()) {
            if (!changed.empty() && Below(2)) {
                changed.erase(Below(changed.size()));
            } else {
                const Json copy =
                    changed.empty() ? Json(numbers[Below(numbers.size())]) : changed[Below(changed.size())];
                for (size_t times = 1 + Below(Below(2) ? 3 : 300); times > 0; --times) changed.push_back(copy);
            }
        }
        return changed;
    }

    /// Every place under `node`, which is at `at` in the record.
    void Collect(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& all) {
        all.push_back(at);
        if (node.is_object())
            for (const auto& [key, child] : node.items()) Collect(child, at / key, all);
        else if (node.is_array())
            for (size_t i = 0; i < node.size(); ++i) Collect(node[i], at / i, all);
    }

    Mutant MutateTree() {
        Json record = Json::parse(json_);
        std::string made = "members:";
        for (size_t edits = 1 + Below(3); edits > 0; --edits) {
            std::vector<Json::json_pointer> places;
            // Half the edits go to the stored layouts, which the level builder reads.
            const bool layouts = Below(2) == 0 && record.contains("SaveLevelDic");
            const Json::json_pointer root = layouts ? Json::json_pointer("/SaveLevelDic") : Json::json_pointer();
            Collect(record.at(root), root, places);
            const Json::json_pointer at = places[Below(places.size())];
            if (at.empty()) continue;
            Json& parent = record.at(at.parent_pointer());
            Json& value = record.at(at);
            switch (Below(7)) {
                case 0:  // gone
                    if (parent.is_object()) {
                        parent.erase(at.back());
                        made += " dropped " + at.to_string();
                    }
                    break;
                case 1:  // under another key
                    if (parent.is_object()) {
                        const std::string key(kWildKeys[Below(std::size(kWildKeys))]);
                        Json moved = std::move(value);
                        parent.erase(at.back());
                        parent[key] = std::move(moved);
                        made += " moved " + at.to_string() + " to \"" + key + "\"";
                    }
                    break;
                case 2:
                case 3:
                case 4:  // of the right type, far out: these get past the reader
                    value = WildOfItsType(value);
                    made += " " + at.to_string() + "=" + value.dump();
                    break;
                default:
                    value = WildValues()[Below(WildValues().size())];
                    made += " " + at.to_string() + "=" + value.dump();
                    break;
            }
        }
        return {Encipher(record.dump()), made};
    }

    std::mt19937_64 random_;
    std::string json_, enciphered_;
};

/// Several times what a battle of the last level holds.
constexpr int kMostObjects = 20'000;

class MutatedSave : public GameTest, public testing::WithParamInterface<int> {
protected:
    fs::path file() const { return folder.path() / "Data/Save"; }

    /// The files of `kind` set aside or copied aside so far.
    int AsideCount(std::string_view kind) const {
        int count = 0;
        while (fs::exists(Aside(kind, count + 1))) ++count;
        return count;
    }
    std::string Aside(std::string_view kind, int number) const {
        return fmt::format("{}.{}-{}", file().string(), kind, number);
    }

    /// A record from real play, with stored layouts, stars, cards and trophies: the game's own file after a level
    /// that follows `completed`.
    void PlayOneLevel(int completed) {
        Start(GameMode::target, [completed](SaveData& record) { record.completeLevel = completed; });
        driver->Tap("btn_Play");
        driver->Autoplay();
        ASSERT_TRUE(driver->resultShown());
        Quit();
    }

    void PlayALevel() {
        // A record that holds more boxes than there are slots starts with the question about the rest.
        if (driver->topPanel() == "AskOpenBoxPanel") {
            driver->Tap("btn_NO");
            driver->Wait(0.5f);
        }
        driver->Tap("btn_Play");
        ASSERT_EQ(game().gameState, GameState::Battle);
        driver->Wait(1);
        // A wild number that reached the scene shows as a flood of objects long before it shows as a slow battle.
        EXPECT_LT(driver->game().engine().liveObjects(), kMostObjects);
        driver->Autoplay();
        EXPECT_TRUE(driver->resultShown());
    }
};

TEST_P(MutatedSave, TheGameStartsAndPlaysAndKeepsWhatItCannotRead) {
    // Each share starts further on, where levels have more lines.
    ASSERT_NO_FATAL_FAILURE(PlayOneLevel(GetParam() * 7));
    const std::string enciphered = ReadFile(file()).value();
    const SaveData played = IOHelper::GetData(file()).value();
    ASSERT_GE(played.SaveLevelDic.size(), 2u);
    const std::string json = IOHelper::SerializeObject(played);

    Mutator mutator(uint64_t(GetParam()), json, enciphered);
    for (int made = 0; made < MutantsPerShare(); ++made) {
        const Mutant mutant = mutator.Next();
        SCOPED_TRACE(fmt::format("mutant {} of share {}, {}: {}", made, GetParam(), mutant.made,
                                 mutant.content.substr(0, 2000)));
        IOHelper::CreateFile(file(), mutant.content);
        // Unreadable: moved aside and a new record begun. Damaged: what reads is played on, and the file is copied
        // aside as it was.
        const auto [readable, damaged] = [this, &mutant]() -> std::pair<bool, bool> {
            try {
                if (!IOHelper::GetData(file())) return {false, false};
                IOHelper::ReadRecord read =
                    IOHelper::Salvage(IOHelper::PlainText(mutant.content), [] { return SaveData(); });
                // A number that the reader cut to fit is named even where the repair then replaces it.
                return {true, !read.replaced.empty() ||
                                  !BringIntoRange(read.record, PackagedTables(), nullptr, read.cut).empty()};
            } catch (const std::exception&) {
                return {false, false};
            }
        }();
        const int unreadableBefore = AsideCount("unreadable"), damagedBefore = AsideCount("damaged");
        // The record is shared by the modes; the ball mode reads some of it too.
        Start(made % 4 == 3 ? GameMode::ball : GameMode::target);
        // A file is either played on or kept as it was, never dropped.
        EXPECT_EQ(AsideCount("unreadable"), unreadableBefore + (readable ? 0 : 1));
        EXPECT_EQ(AsideCount("damaged"), damagedBefore + (damaged ? 1 : 0));
        if (!readable) {
            EXPECT_EQ(ReadFile(Aside("unreadable", unreadableBefore + 1)), mutant.content);
        }
        if (damaged) {
            EXPECT_EQ(ReadFile(Aside("damaged", damagedBefore + 1)), mutant.content);
        }
        ASSERT_NO_FATAL_FAILURE(PlayALevel());
        // The menus show much of the record: a record that loaded is also tapped through for a while.
        if (readable) driver->Monkey(20);
        Quit();
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, MutatedSave, testing::Range(1, kShares + 1));

}  // namespace
}  // namespace corvenly
