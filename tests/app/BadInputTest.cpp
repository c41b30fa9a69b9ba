#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr char kVictimText[] = "a file that is not the game's\n";

/// Every file under the folder with its content, links as where they lead.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_symlink())
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            contents[name] = ReadFile(entry.path()).value_or("?");
        else
            contents[name] = "(not a file)";
    }
    return contents;
}

/// A wrong option gets one line that names it and the code 2, for both programs, and touches no data folder: not even
/// the player's own, where an empty name would otherwise lead.
TEST(BadInput, AWrongOptionIsNamedInOneLine) {
    const TempFolder own, data;
    const ScopedVariable home("XDG_DATA_HOME", own.path().c_str());
    const ScopedVariable noDisplay("DISPLAY", nullptr), noCompositor("WAYLAND_DISPLAY", nullptr);
    const std::string folder = data.path();
    struct Case {
        std::vector<const char*> programs;
        std::vector<std::string> arguments;
        const char* named;
    };
    const Case cases[] = {
        {{"corvenly", "playtest"}, {"--data-dir", ""}, "--data-dir"},
        {{"corvenly", "playtest"}, {"--data-dir="}, "--data-dir"},
        {{"playtest"}, {"--data-dir", folder, "--seed", "-1"}, "--seed"},
        {{"playtest"}, {"--data-dir", folder, "--seed", "18446744073709551616"}, "--seed"},
        {{"playtest"}, {"--data-dir", folder, "--seed", ""}, "--seed"},
        {{"playtest"}, {"--data-dir", folder, "--seed", "12 monkeys"}, "--seed"},
        {{"playtest"}, {"--data-dir", folder, "--seed", "0x10"}, "--seed"},
        {{"playtest"}, {"--data-dir", folder, "--seed", "+7"}, "--seed"},
        {{"corvenly", "playtest"}, {"--data-dir", folder + "\n"}, "control character (code 10)"},
        {{"corvenly", "playtest"}, {"--data-dir", "~/corvenly test"}, "starts with a ~"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--link", std::string(3000, 'a')}, "--link: a link of 3000"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--link", "corvenly://x\ry"}, "--link"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--log-server", "logs.example"}, "--log-server"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--log-server", "http:///event/"}, "--log-server"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--store-url", "file:///etc"}, "--store-url"},
        // Taken, and every post then failed without a word.
        {{"corvenly", "playtest"},
         {"--data-dir", folder, "--log-server", "http://logs.example:99999999/"},
         "--log-server: \"http://logs.example:99999999/\" is not a web address: Port number"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--log-server", "http://[::1/event/"}, "Bad IPv6 address"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--store-url", "https://store.example /app"}, "--store-url"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--mode", "golf"}, "--mode"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--data-dir", folder}, "--data-dir"},
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--colour"}, "--colour"},
        // Taken as a second folder, the word was said to be a repeated option.
        {{"corvenly", "playtest"}, {"--data-dir", folder, "stray"}, "not expected: stray"},
        // The words were listed backwards.
        {{"corvenly", "playtest"}, {"--data-dir", folder, "--", "--mode", "ball"}, "not expected: -- --mode ball"},
        // The options library echoed the value as it came, which set the terminal's title and colour.
        {{"corvenly", "playtest"},
         {"--data-dir", folder, "--mode", "\x1b]0;OWNED\a\x1b[31m"},
         "--mode: \\x1b]0;OWNED\\x07\\x1b[31m not in"},
    };
    for (const Case& wrong : cases) {
        for (const char* program : wrong.programs) {
            SCOPED_TRACE(Log::Escaped(fmt::format("{} {}", program, fmt::join(wrong.arguments, " "))));
            Process run(program, wrong.arguments, "state\n");
            EXPECT_EQ(run.Wait(), 2);
            EXPECT_THAT(run.errors(), ElementsAre(AllOf(HasSubstr(wrong.named), Not(ContainsRegex("[[:cntrl:]]")))));
            EXPECT_THAT(run.output(), ElementsAre());
        }
    }
    EXPECT_TRUE(fs::is_empty(own.path()));
    EXPECT_TRUE(fs::is_empty(data.path()));
    EXPECT_FALSE(fs::exists(folder + "\n"));
    EXPECT_FALSE(fs::exists("~"));

    // The largest seed is still a seed, and tells another run from the smallest.
    const auto player = [&](const char* seed) {
        const TempFolder fresh;
        Process run("playtest", {"--data-dir", fresh.path(), "--seed", seed}, "state\n");
        EXPECT_EQ(run.Wait(), 0) << seed;
        return run.output().at(0);
    };
    EXPECT_NE(player("18446744073709551615"), player("0"));
}

/// What the environment holds gets one line and the code 1 where the game cannot go on without it, and nothing where
/// it can; either way it makes no folder that nobody meant.
TEST(BadInput, TheEnvironmentGetsAClearAnswer) {
    const TempFolder data, working, fonts;
    const fs::path noFonts = fonts.path() / "fonts.conf";
    std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const ScopedVariable noDisplay("DISPLAY", nullptr), noCompositor("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable noDataHome("XDG_DATA_HOME", nullptr);
    const std::string picture = working.path() / "menu.png";
    struct Case {
        const char* variable;
        const char* value;
        const char* program;
        int code;
        /// The one line, or nothing for none.
        const char* said;
    };
    const Case cases[] = {
        // Both made the data folder under the working one.
        {"HOME", "~", "corvenly", 1, "the home folder \"~\" is not a whole path"},
        {"HOME", "home", "corvenly", 1, "the home folder \"home\" is not a whole path"},
        // The picture library ended the process while it drew the window's icon or the first sprite.
        {"LANG", "\xff", "playtest", 0, nullptr},
        {"LC_ALL", "\xff", "playtest", 0, nullptr},
        {"LC_MESSAGES", "en_GB.\xff", "playtest", 0, nullptr},
        {"LANGUAGE", "\xfe\xff", "playtest", 0, nullptr},
        // The font library named it on the terminal as it was, and set the terminal's title and colour.
        {"LC_CTYPE", "\x1b]0;OWNED\a\x1b[31m", "playtest", 0, nullptr},
        // Every text showed as boxes, and nothing said why.
        {"FONTCONFIG_FILE", noFonts.c_str(), "playtest", 0, "No font is installed"},
    };
    for (const auto& [variable, value, program, code, said] : cases) {
        SCOPED_TRACE(fmt::format("{}={:?} {}", variable, value, program));
        const ScopedVariable set(variable, value);
        // In a working folder of its own, where a folder made by mistake would show.
        std::vector<std::string> command = {"-c", "cd \"$0\" && exec \"$@\"", working.path(),
                                            ProgramFolder() / program};
        if (program == std::string("playtest")) command.insert(command.end(), {"--data-dir", data.path()});
        Process run("sh", command, Process::Options{.input = "wait 1\nshot " + picture + "\n", .fromPath = true});
        EXPECT_EQ(run.Wait(), code);
        if (said) {
            EXPECT_THAT(run.errors(), ElementsAre(HasSubstr(said)));
        } else {
            EXPECT_THAT(run.errors(), ElementsAre());
        }
    }
    EXPECT_THAT(Contents(working.path()), ElementsAre(testing::Key("menu.png")));

    // The window's icon is drawn before the first frame.
    const VirtualDisplay display;
    const ScopedVariable shown("DISPLAY", display.name.c_str());
    const ScopedVariable language("LANG", "\xff"), all("LC_ALL", "\xff"), messages("LC_MESSAGES", "\xff");
    Process game("corvenly", {"--data-dir", data.path()});
    ASSERT_TRUE(Eventually(
        [&] { return ReadFile(data.path() / "corvenly.log").value_or("").find("first frame") != std::string::npos; }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.errors(), ElementsAre());

    // With a display to hand, the game said that there was none.
    for (const auto& [driver, said] :
         {std::pair{"bogus", "SDL_VIDEODRIVER is \"bogus\", a video driver that cannot start"},
          {"offscreen", "SDL_VIDEODRIVER is \"offscreen\", a video driver that shows no window"}}) {
        const ScopedVariable chosen("SDL_VIDEODRIVER", driver);
        Process refused("corvenly", {"--data-dir", data.path()});
        EXPECT_EQ(refused.Wait(), 1);
        EXPECT_THAT(refused.errors(), ElementsAre(HasSubstr(said)));
    }
}

/// Runs the test driver as the user nobody, who cannot write where root can; nothing where the machine cannot.
std::optional<std::vector<std::string>> AsNobody(std::vector<std::string> arguments) {
    if (geteuid() != 0) return arguments;
    if (!fs::exists("/usr/bin/setpriv")) return std::nullopt;
    std::vector<std::string> command = {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                        ProgramFolder() / "playtest"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

/// A data folder that cannot hold the save stops both programs before a window opens, with one line and the code 1,
/// and what stands there is left alone.
TEST(BadInput, ADataFolderThatCannotHoldTheSaveIsRefusedAtStart) {
    const TempFolder root;
    const ScopedVariable noDisplay("DISPLAY", nullptr), noCompositor("WAYLAND_DISPLAY", nullptr);
    const fs::path file = root.path() / "a file", readOnly = root.path() / "read only";
    std::ofstream(file) << kVictimText;
    fs::create_directories(root.path() / "taken");
    std::ofstream(root.path() / "taken/Data") << kVictimText;
    fs::create_directories(readOnly);
    fs::create_symlink(root.path() / "gone", root.path() / "dangling");
    fs::create_symlink("circle", root.path() / "circle");
    fs::create_directories(root.path() / "save folder gone");
    fs::create_symlink(root.path() / "gone", root.path() / "save folder gone/Data");
    fs::permissions(root.path(), fs::perms(0755));
    fs::permissions(readOnly, fs::perms(0555));
    struct Case {
        const char* name;
        fs::path folder;
        /// Why, where the line must say more than that it cannot.
        const char* why = "";
    };
    const Case cases[] = {
        {"a file", file},
        {"a folder under a file", file / "corvenly"},
        {"a file where the save folder goes", root.path() / "taken"},
        {"the null device", "/dev/null"},
        {"a process's folder", "/proc/self"},
        {"a system folder", "/sys/kernel/corvenly"},
        {"a folder that cannot be written", readOnly},
        {"a link that leads nowhere", root.path() / "dangling", "dangling is a link to"},
        {"a link to itself", root.path() / "circle", "which cannot be followed"},
        {"a save folder that is a link that leads nowhere", root.path() / "save folder gone", "Data is a link to"},
    };
    const auto before = Contents(root.path());
    for (const auto& [name, folder, why] : cases) {
        SCOPED_TRACE(name);
        if (!fs::exists(folder.parent_path())) {
            fmt::print("This machine has no {}: that case is left out.\n", folder.parent_path().string());
            continue;
        }
        const bool needsAnotherUser = folder == readOnly;
        for (const char* program : {"corvenly", "playtest"}) {
            std::vector<std::string> arguments = {"--data-dir", folder};
            std::string command = program;
            if (needsAnotherUser) {
                if (program != std::string("playtest")) continue;
                const auto asNobody = AsNobody(arguments);
                if (!asNobody) {
                    fmt::print("This machine cannot run the game as another user: {} is left out.\n", name);
                    continue;
                }
                arguments = *asNobody;
                command = geteuid() == 0 ? "/usr/bin/setpriv" : "playtest";
            }
            SCOPED_TRACE(program);
            // An absolute path runs that program in place of one of the project's.
            Process run(command, arguments, "tap btn_Play\nautoplay\n");
            EXPECT_EQ(run.Wait(), 1);
            EXPECT_THAT(run.errors(), ElementsAre(AllOf(HasSubstr("cannot hold the save"), HasSubstr(why))));
            EXPECT_THAT(run.output(), ElementsAre());
        }
    }
    EXPECT_EQ(Contents(root.path()), before);
}

/// What stands beside the save under the name of one of the game's own files: the game plays on, keeps what stands
/// there and writes through none of it.
TEST(BadInput, TheGameWritesThroughNothingBesideItsSave) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const fs::path& at, const fs::path& victim)> make;
        /// The one line on the terminal, if any.
        const char* said;
    };
    const auto link = [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); };
    const auto hardLink = [](const fs::path& at, const fs::path& victim) { fs::create_hard_link(victim, at); };
    const auto pipe = [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
    const auto folder = [](const fs::path& at, const fs::path&) { fs::create_directories(at / "kept"); };
    const Case cases[] = {
        {"a link at the identifier", "device-id", link, nullptr},
        {"a pipe at the identifier", "device-id", pipe, nullptr},
        {"a folder at the identifier", "device-id", folder, nullptr},
        {"a link at the log", "corvenly.log", link, "keeps no log"},
        {"a pipe at the log", "corvenly.log", pipe, "keeps no log"},
        {"a hard link at the log", "corvenly.log", hardLink, "keeps no log"},
        {"a link at the attribution events", "attribution.jsonl", link, nullptr},
        {"a hard link at the attribution events", "attribution.jsonl", hardLink, nullptr},
        {"a pipe at the attribution events", "attribution.jsonl", pipe, nullptr},
        {"a link at the save's temporary file", "Data/Save.tmp", link, nullptr},
        {"a folder at the save's temporary file", "Data/Save.tmp", folder, nullptr},
        {"a folder at the name of the check made at start", "Data/Save.probe", folder, nullptr},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.name);
        const TempFolder root;
        const fs::path data = root.path() / "data", victim = root.path() / "victim";
        std::ofstream(victim) << kVictimText;
        fs::create_directories(data / "Data");
        odd.make(data / odd.file, victim);
        const bool aFolder = fs::is_directory(fs::symlink_status(data / odd.file));
        const auto before = aFolder ? Contents(data / odd.file) : std::map<std::string, std::string>();

        Process first("playtest", {"--data-dir", data}, "tap btn_Play\nautoplay\nwait 70\nstate\n");
        EXPECT_EQ(first.Wait(), 0);
        if (odd.said) {
            EXPECT_THAT(first.errors(), ElementsAre(HasSubstr(odd.said)));
        } else {
            EXPECT_THAT(first.errors(), ElementsAre());
        }
        EXPECT_EQ(ReadFile(victim), kVictimText);
        if (aFolder) {
            EXPECT_EQ(Contents(data / odd.file), before);
        }

        // The progress was saved, and the identifier is a file of the game's own that lasts.
        Process second("playtest", {"--data-dir", data}, "state\n");
        EXPECT_EQ(second.Wait(), 0);
        EXPECT_THAT(second.output().at(0), HasSubstr(R"("completeLevel":1)"));
        const fs::path identifier = data / "device-id";
        if (fs::is_regular_file(fs::symlink_status(identifier))) {
            EXPECT_THAT(ReadFile(identifier).value_or(""), ::testing::MatchesRegex("[0-9a-f]{32}"));
        } else {
            EXPECT_STREQ(odd.file, "device-id");
        }
        EXPECT_EQ(ReadFile(victim), kVictimText);
    }
}

/// A name given to the log from outside the data folder while the game runs: the outside name stops growing, and the
/// terminal hears of it once.
TEST(BadInput, ALinkMadeToTheLogDuringPlayTakesNoMore) {
    const TempFolder data, outside;
    const VirtualDisplay display;
    const ScopedVariable shown("DISPLAY", display.name.c_str());
    Process game("corvenly", {"--data-dir", data.path()});
    const fs::path log = data.path() / "corvenly.log", taken = outside.path() / "taken";
    ASSERT_TRUE(Eventually([&] { return ReadFile(log).value_or("").find("first frame") != std::string::npos; }));
    fs::create_hard_link(log, taken);
    const auto size = fs::file_size(taken);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(fs::file_size(taken), size);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("writes no more to it")));
}

}  // namespace
}  // namespace corvenly
