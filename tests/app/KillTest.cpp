// Kills the test driver in the middle of play and restarts it on the same folder: what the game reported as earned or
// paid for before the kill must still be there.

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/LongPlay.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace corvenly {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

/// What a record holds of value, by a name for each amount. Progress only grows without the player, and so do the
/// others, except that the player spends them.
struct Holdings {
    std::map<std::string, double> progress;   ///< levels, stars, weapons, trophies, card levels, upgrades
    std::map<std::string, double> spendable;  ///< coins, cards and boxes
    double cash = 0;                          ///< the upgrade wallet
};

Holdings HoldingsOf(const Json& save) {
    Holdings held;
    held.progress["completeLevel"] = save.at("completeLevel");
    const Json& stars = save.at("list_LevelStarCount");
    for (size_t level = 0; level < stars.size(); ++level) held.progress[fmt::format("stars {}", level)] = stars[level];
    for (const Json& weapon : save.at("List_WeaponGot")) held.progress[fmt::format("weapon {}", int(weapon))] = 1;
    const Json& trophies = save.at("List_TrophyGet");
    for (size_t trophy = 0; trophy < trophies.size(); ++trophy)
        held.progress[fmt::format("trophy {}", trophy)] = trophies[trophy].get<bool>();
    for (const char* upgrade : {"addMoneyLevel", "addShizixingLevel", "addXiaoqiuLevel"})
        held.progress[upgrade] = save.at(upgrade);
    for (const auto& [name, card] : save.at("AllGotcardsData").items()) {
        held.progress["card level " + name] = card.at("CurrentCardLevel");
        held.spendable["cards " + name] = card.at("CurrentCardNumber");
    }
    held.spendable["Money"] = save.at("Money");
    int boxes = 0;
    if (save.contains("List_BoxSlot"))
        for (const Json& slot : save.at("List_BoxSlot")) boxes += slot.at("Filled").get<bool>();
    held.spendable["boxes"] = boxes;
    held.cash = save.at("CurrentMoney");
    return held;
}

/// Each amount of `after` is at least the least that `reported` showed of it.
void ExpectNoLessThan(const std::map<std::string, double>& after, const std::vector<Holdings>& reported,
                      std::map<std::string, double> Holdings::*part) {
    std::map<std::string, double> least = reported.front().*part;
    for (const Holdings& held : reported)
        for (auto& [name, amount] : least) {
            const auto found = (held.*part).find(name);
            amount = std::min(amount, found == (held.*part).end() ? 0.0 : found->second);
        }
    for (const auto& [name, amount] : least) {
        const auto found = after.find(name);
        EXPECT_GE(found == after.end() ? 0.0 : found->second, amount) << name << " went back";
    }
}

/// One `state` answer: the record, and whether a ball battle was running.
struct Report {
    Json save;
    bool inBallBattle = false;
};

/// The record that a new start on the folder reports.
Json RestartedRecord(const std::string& folder, const std::vector<std::string>& mode) {
    std::vector<std::string> arguments{"--data-dir", folder};
    arguments.insert(arguments.end(), mode.begin(), mode.end());
    Process game("playtest", arguments, "state\n");
    EXPECT_EQ(game.Wait(), 0);
    const std::vector<std::string> answers = game.output();
    return answers.empty() ? Json::object() : Json::parse(answers[0]).at("save");
}

std::vector<std::string> ModeArguments(GameMode mode) {
    return {"--mode", std::string(EnumName(mode))};
}

// A result, a purchase or a reward, and then a kill a second later

struct Grant {
    const char* name;
    GameMode mode;
    const char* commands;  ///< they end where the grant has been made
};

class KilledAfterAGrant : public testing::TestWithParam<Grant> {};

/// Fills the bar with the developer's key and stops once the win is decided, before its panel opens.
std::string DecidedByTheBar() {
    std::string commands = "tap btn_Play\nwait 3\n";
    for (int press = 0; press < 32; ++press) commands += "key V\n";
    return commands + "wait 1\n";
}

const std::string kWinDecided = DecidedByTheBar();

TEST_P(KilledAfterAGrant, KeepsIt) {
    const Grant& grant = GetParam();
    const TempFolder data;
    const std::vector<std::string> mode = ModeArguments(grant.mode);
    std::vector<std::string> arguments{"--data-dir", data.path()};
    arguments.insert(arguments.end(), mode.begin(), mode.end());
    // The game then waits for more input, with its clock stopped short of the next save point.
    Process game("playtest", arguments, fmt::format("state\n{}state\n", grant.commands), std::nullopt, true);

    // The answers to the commands, the start's first and the grant's last.
    const auto answered = [&] {
        return game.output().size() >= size_t(std::ranges::count(std::string_view(grant.commands), '\n') + 2);
    };
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    while (!answered() && Clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(answered()) << "the commands took too long";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(), -SIGKILL);

    const std::vector<std::string> answers = game.output();
    const Json started = Json::parse(answers.front()).at("save");
    const Json granted = Json::parse(answers.back()).at("save");
    const Holdings before = HoldingsOf(started), reportedGrant = HoldingsOf(granted);
    ASSERT_TRUE(reportedGrant.progress != before.progress || reportedGrant.spendable != before.spendable)
        << "nothing was granted";

    const Holdings after = HoldingsOf(RestartedRecord(data.path(), mode));
    const std::vector<Holdings> reported{reportedGrant};
    ExpectNoLessThan(after.progress, reported, &Holdings::progress);
    ExpectNoLessThan(after.spendable, reported, &Holdings::spendable);
    EXPECT_GE(after.cash, reported.front().cash);
}

INSTANTIATE_TEST_SUITE_P(
    Grants, KilledAfterAGrant,
    testing::Values(Grant{"TargetWin", GameMode::target, "tap btn_Play\nautoplay\n"},
                    Grant{"TargetWinBeforeItsPanel", GameMode::target, kWinDecided.c_str()},
                    Grant{"BoxInASlot", GameMode::target, "tap btn_Play\nautoplay\ntap btn_Get\nwait 2\n"},
                    Grant{"DailyGift", GameMode::target, "tap btn_Shop\ntap btn_Free\n"},
                    Grant{"BallWin", GameMode::ball, "tap btn_Play\nautoplay\n"},
                    Grant{"CardPackBought", GameMode::target, "tap btn_Shop\ntap buyYellowCard\nwait 8\n"},
                    Grant{"BallUpgradeBought", GameMode::ball,
                          "tap btn_Play\nautoplay\nwait 1\ntap btn_Get\nwait 2\ntap addmoneyButton\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kills at random moments of careless play

class KilledAtRandom : public testing::TestWithParam<GameMode> {};

/// Kills a careless player at random moments, forty times a mode when soaking and four times otherwise, each time
/// restarting on the folder of the last. Progress must never go back from what the game reported two seconds of play
/// or more before the kill. Coins, cards and boxes may have been spent since, so they are held to the least that was
/// reported from then on, and only when the kill came while the game ran without input, after a report: a tap may have
/// spent them unseen. Cash picked up in a running ball battle may go back with the battle.
TEST_P(KilledAtRandom, LosesNothingGrantedTwoSecondsOfPlayBefore) {
    const int kills = Soaking() ? 40 : 4;
    const GameMode mode = GetParam();
    const TempFolder data;
    const std::vector<std::string> modeArguments = ModeArguments(mode);

    // Far more play than a run lasts before its kill.
    std::vector<std::string> commands{"state"};
    for (int round = 0; round < 5000; ++round)
        for (const char* command : {"monkey 2", "state", "wait 2", "state"}) commands.push_back(command);
    std::string input;
    for (const std::string& command : commands) input += command + "\n";

    std::mt19937 random(uint32_t(mode) + 11);
    std::optional<Json> restarted;
    int checkedSpending = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        std::vector<std::string> arguments{"--data-dir", data.path(), "--seed", std::to_string(kill)};
        arguments.insert(arguments.end(), modeArguments.begin(), modeArguments.end());
        Process game("playtest", arguments, input);

        std::vector<Report> reports;
        size_t offset = 0;
        size_t answers = 0;
        const auto read = [&] {
            for (const std::string& line : game.NewOutput(offset)) {
                const std::string& command = commands.at(answers++);
                if (command != "state") continue;
                const Json answer = Json::parse(line);
                const bool battle = mode == GameMode::ball && answer.at("gameState") == "Battle";
                reports.push_back({answer.at("save"), battle});
            }
        };
        const auto giveUp = Clock::now() + std::chrono::seconds(60);
        while (reports.empty() && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            read();
        }
        ASSERT_FALSE(reports.empty()) << "the game did not start";
        // The game loads what the last kill left.
        if (restarted) {
            const Holdings before = HoldingsOf(*restarted), after = HoldingsOf(reports.front().save);
            ExpectNoLessThan(after.progress, {before}, &Holdings::progress);
        }

        const auto killAt = Clock::now() + std::chrono::milliseconds(100 + random() % 2000);
        while (Clock::now() < killAt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            read();
        }
        game.Signal(SIGKILL);
        const int ended = game.Wait();
        read();
        ASSERT_EQ(ended, -SIGKILL) << "the game ended before the kill";
        ASSERT_LT(answers, commands.size());

        // The game runs far faster than the clock on the wall, so the second is one of the game's: two reports have a
        // command of two seconds of play between them, and the one before the last was made two seconds or more
        // before the kill.
        if (reports.size() < 2) continue;
        std::vector<Holdings> reported;
        bool ballBattle = false;
        for (auto report = reports.end() - 2; report != reports.end(); ++report) {
            reported.push_back(HoldingsOf(report->save));
            ballBattle |= report->inBallBattle;
        }

        restarted = RestartedRecord(data.path(), modeArguments);
        const Holdings after = HoldingsOf(*restarted);
        ExpectNoLessThan(after.progress, reported, &Holdings::progress);
        // Killed in a wait or in the report after it: no tap since the last report.
        const bool untouched = commands[answers] != "monkey 2" && commands[answers - 1] != "monkey 2";
        if (untouched) {
            ++checkedSpending;
            ExpectNoLessThan(after.spendable, reported, &Holdings::spendable);
            if (!ballBattle) {
                double least = reported.front().cash;
                for (const Holdings& held : reported) least = std::min(least, held.cash);
                EXPECT_GE(after.cash, least) << "the upgrade wallet went back";
            }
        }
        if (HasFailure()) break;
    }
    // About a third of the kills come in a stretch without input; the long form must have checked spending often.
    if (Soaking() && !HasFailure()) {
        EXPECT_GE(checkedSpending, kills / 8) << "spending was hardly ever checked";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, KilledAtRandom, testing::Values(GameMode::target, GameMode::ball, GameMode::plane),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace corvenly
