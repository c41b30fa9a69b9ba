#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "framework/save/IOHelper.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

int Kills() {
    return std::getenv("CORVENLY_SOAK") ? 200 : 20;
}

/// Tells when a file of a folder is opened.
class OpenWatch {
public:
    explicit OpenWatch(const fs::path& folder) {
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor_ < 0 || inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    OpenWatch(const OpenWatch&) = delete;
    ~OpenWatch() { close(descriptor_); }

    /// Waits, up to `seconds`, for the `count`-th opening of the file named `name` from now.
    bool Await(std::string_view name, int count, int seconds) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (count > 0 && std::chrono::steady_clock::now() < giveUp) {
            pollfd ready{descriptor_, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0) continue;
            alignas(inotify_event) char events[4096];
            const ssize_t length = read(descriptor_, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && name == event->name) --count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count <= 0;
    }

private:
    int descriptor_ = -1;
};

/// The player of the record that the game started on, as its first answer showed it; nothing before that answer.
std::optional<std::string> StartedPlayer(const Process& game) {
    const std::vector<std::string> answers = game.output();
    if (answers.empty()) return std::nullopt;
    return Json::parse(answers[0]).at("save").at("PlayerName").get<std::string>();
}

TEST(KilledWhileSaving, TheLastGoodSaveLoadsAfterEveryKill) {
    const TempFolder data;
    const fs::path save = data.path() / "Data/Save";
    Process first("playtest", {"--data-dir", data.path()}, "tap btn_Play\nautoplay\n");
    ASSERT_EQ(first.Wait(), 0);
    const std::string player = IOHelper::GetData(save).value().playerName();

    // The online-time log is written every minute of play, which the driver runs through in moments.
    std::mt19937 random(7);
    int killedWhileWriting = 0;
    for (int kill = 1; kill <= Kills(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        OpenWatch watch(save.parent_path());
        Process game("playtest", {"--data-dir", data.path(), "--seed", std::to_string(kill)}, "state\nwait 100000\n");
        ASSERT_TRUE(watch.Await("Save.tmp", 1 + int(random() % 3), 60)) << "no save was made";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 100));
        const bool writing = fs::exists(save.string() + ".tmp");
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL);
        killedWhileWriting += writing;

        // A kill may come before the first answer: the game saves as it gains focus.
        if (const auto started = StartedPlayer(game)) {
            EXPECT_EQ(*started, player);
        }
        const std::optional<SaveData> stored = IOHelper::GetData(save);
        ASSERT_TRUE(stored) << "the save is empty";
        EXPECT_EQ(stored->playerName(), player);
        EXPECT_EQ(stored->completeLevel, 1);
        ASSERT_FALSE(fs::exists(save.string() + ".unreadable-1"));
    }
    // Most kills must have come while a file was being written, or the test proves little.
    EXPECT_GT(killedWhileWriting * 2, Kills());

    Process last("playtest", {"--data-dir", data.path()}, "state\ntap btn_Play\nautoplay\n");
    EXPECT_EQ(last.Wait(), 0);
    EXPECT_EQ(StartedPlayer(last), player);
}

}  // namespace
}  // namespace corvenly
