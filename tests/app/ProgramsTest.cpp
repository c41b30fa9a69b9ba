/*
 * Runs the programs `playtest` and `corvenly` as child processes and judges them from outside: by
 * exit code, by the lines on their output and error streams, and by the files they leave.
 * `playtest` reads commands from its input and answers each with one line of JSON, so a test
 * matches answers to commands by position. The game itself needs a display, which the tests take
 * away, or supply through a virtual one, by changing environment variables before the process
 * starts. Temporary folders keep the runs apart, except where two processes share one on purpose.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/Files.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace corvenly {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// Parses every output line, so one line that is not JSON throws and fails the test that asked. The
// tests call it after `Wait`, when the output is complete.
std::vector<Json> Answers(const Process& playtest) {
    std::vector<Json> answers;
    for (const std::string& line : playtest.output()) answers.push_back(Json::parse(line));
    return answers;
}

// Polls every 10 ms for up to 6000 tries, which is at least a minute, and returns as soon as the
// file is there.
bool Appears(const std::filesystem::path& file) {
    for (int tries = 0; tries < 6000 && !exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Looks once more, since the file may have come during the last sleep.
    return exists(file);
}

TEST(ProgramsTest, PlaytestAnswersEveryCommandAndTheProgressIsThereNextTime) {
    const TempFolder data;
    const std::string picture = data.path() / "menu.png";
    // As an editor may save the commands, with the mark of UTF-8 in front, which was read as part of "wait".
    Process first("playtest", {"--data-dir", data.path()},
                  "\xEF\xBB\xBFwait 1\nui\nshot " + picture + "\ntap btn_Play\nstate\nautoplay\nstate\ntap btn_Get\n");
    ASSERT_EQ(first.Wait(), 0) << testing::PrintToString(first.errors());
    const std::vector<Json> answers = Answers(first);
    // Eight commands give answers 0 to 7: the first `state` is answer 4, the one after `autoplay`
    // is answer 6. A wrong count stops the test before the indexes below go past the end.
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_THAT(answers[1]["buttons"].dump(), HasSubstr("btn_Play"));
    EXPECT_THAT(answers[1]["texts"], Contains("Play"));
    EXPECT_GT(answers[2]["triangles"], 0);
    // A file that cannot be read counts as empty here, and so fails as a picture without the PNG
    // signature does.
    EXPECT_TRUE(ReadFile(picture).value_or("").starts_with("\x89PNG"));
    EXPECT_EQ(answers[4]["gameState"], "Battle");
    EXPECT_EQ(answers[6]["topPanel"], "SuccessPanel");

    // A new process on the same folder knows of the win only through what the first one saved: one
    // level won makes level 2 the next.
    Process second("playtest", {"--data-dir", data.path()}, "state\n");
    ASSERT_EQ(second.Wait(), 0);
    EXPECT_EQ(Answers(second).at(0)["nowLevel"], 2);
}

TEST(ProgramsTest, PlaytestGoesOnAfterAFailedCommandAndEndsNonZero) {
    const TempFolder data, elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "victim", link = data.path() / "link.png";
    const std::filesystem::path noFolder = data.path() / "no/such/folder";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // driver runs.
    std::ofstream(victim) << "not the driver's\n";
    std::filesystem::create_symlink(victim, link);
    /// Each line, with what its error says.
    const std::pair<std::string, const char*> lines[] = {
        {"dance", "there is no command dance"},
        {"wait nan", "expected SECONDS"},
        {"wait -1", "expected SECONDS"},
        {"tap btn_Nothing", ""},
        {"down 5", "expected X Y"},
        {"key NoSuchKey", "there is no such key"},
        {"autoplay", ""},
        {"tap \xff", ""},
        // Cut at the NUL, the error named a command that exists.
        {std::string("tap\0btn_Play", 12), "control character (code 0)"},
        {"tap btn_\x1b[2JPlay", "control character (code 27)"},
        {std::string(100'000, 'w'), "the line is longer than"},
        // The picture made the folders, or was written through the link.
        {"shot " + (noFolder / "a.png").string(), "is not there"},
        {"shot " + link.string(), "it is a link"},
    };
    std::string input;
    // Joining as `std::string` keeps the NUL inside its line; a C string would end there.
    for (const auto& [line, error] : lines) input += line + "\n";
    // The good command at the end shows that the driver still obeys after thirteen failures, and
    // that a late success does not turn the exit code back to 0.
    Process playtest("playtest", {"--data-dir", data.path()}, input + "wait 0\n");
    EXPECT_EQ(playtest.Wait(), 1);
    const std::vector<Json> answers = Answers(playtest);
    ASSERT_EQ(answers.size(), std::size(lines) + 1);
    for (size_t i = 0; i < std::size(lines); ++i) {
        // Twenty characters are enough to tell the rows apart and keep the line of 100,000 out of
        // the report.
        SCOPED_TRACE(lines[i].first.substr(0, 20));
        EXPECT_EQ(answers[i]["ok"], false);
        // An empty expected text is found in any string, so those rows ask only that the error is
        // there as a string.
        EXPECT_THAT(answers[i]["error"].get<std::string>(), HasSubstr(lines[i].second));
    }
    EXPECT_EQ(answers.back()["ok"], true);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "no"));
    EXPECT_EQ(ReadFile(victim), "not the driver's\n");
}

/// Answers that cannot be written were lost without a word and the run ended with 0, or, into a pipe whose reader had
/// gone, the run was ended by the signal before its quit.
TEST(ProgramsTest, PlaytestWhoseAnswersCannotBeWrittenSaysSoAndEndsNonZeroAfterItsQuit) {
    const std::string driver = ProgramFolder() / "playtest";
    for (const char* output : {"> /dev/full", "| true"}) {
        SCOPED_TRACE(output);
        const TempFolder data;
        const std::string code = data.path() / "code";
        // The reader of the pipe is gone before the first answer, which comes after the game has started.
        const std::string script = fmt::format(R"(("$0" --data-dir "$1" 2>"$1/errors"; echo $? > "$2") {})", output);
        // After `-c` and the script, the shell takes the next arguments as `$0`, `$1` and `$2`:
        // the driver, its data folder and the file for the code.
        Process run("sh", {"-c", script, driver, data.path(), code},
                    Process::Options{.input = "tap btn_Play\nstate\nwait 1\n", .fromPath = true});
        // This is the shell's own result. The driver's exit code is taken inside the parentheses,
        // where neither the redirection nor the pipe can hide it, and read from the file below.
        ASSERT_EQ(run.Wait(), 0);
        EXPECT_EQ(ReadFile(code), "1\n");
        EXPECT_THAT(ReadFile(data.path() / "errors").value_or(""),
                    HasSubstr("The test driver's answers cannot be written to its output"));
    }
}

TEST(ProgramsTest, TheSameSeedAndInputGiveTheSameRunDrawnOrNot) {
    for (const char* mode : {"target", "ball", "plane"}) {
        // Plays one run in a fresh folder and returns the last answer, that of `state`. The two
        // variants differ in one command only: a picture, or a wait of about a sixtieth of a
        // second in its place.
        const auto run = [mode](const char* seed, bool drawn) {
            const TempFolder data;
            const std::string frame = drawn ? "shot " + (data.path() / "a.png").string() : "wait 0.0167";
            Process playtest("playtest", {"--mode", mode, "--data-dir", data.path(), "--seed", seed},
                             "wait 1\ntap btn_Play\nmonkey 8\n" + frame + "\nmonkey 20\nstate\n");
            EXPECT_EQ(playtest.Wait(), 0) << mode << testing::PrintToString(playtest.errors());
            return playtest.output().back();
        };
        const std::string once = run("5", false);
        EXPECT_EQ(once, run("5", true)) << mode;
        // Without a seed that gives another result, the equality above would also hold for a state
        // that ignores the seed.
        EXPECT_NE(once, run("6", false)) << mode;
    }
}

TEST(ProgramsTest, TheGameSaysInOneLineWhyItCannotStart) {
    const TempFolder data;
    const ScopedVariable noDisplay("DISPLAY", nullptr), noCompositor("WAYLAND_DISPLAY", nullptr);
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--wings"}, "--wings"}, {{"--mode", "boat"}, "boat"}, {{"--data-dir", data.path()}, "display"}};
    for (const auto& [arguments, reason] : cases) {
        Process game("corvenly", arguments);
        // The cases share no exact code, only that it is above 0. `ElementsAre` with one matcher
        // then demands exactly one error line.
        EXPECT_GT(game.Wait(), 0);
        EXPECT_THAT(game.errors(), ElementsAre(HasSubstr(reason)));
    }

    // The player's folder from an environment that holds a line end is refused as the option would be.
    const TempFolder home;
    const ScopedVariable broken("XDG_DATA_HOME", (home.path() / "share\n").c_str());
    Process game("corvenly", {});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("holds a control character (code 10)")));
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(ProgramsTest, TheGameKeepsItsFolderToItselfAndSavesWhenToldToEnd) {
    const VirtualDisplay display;
    const ScopedVariable shown("DISPLAY", display.name.c_str());
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const TempFolder data;
        const std::filesystem::path save = data.path() / "Data/Save";
        Process game("corvenly", {"--data-dir", data.path()});
        // The save file is the sign that the first game is up and has the folder, so the second
        // one below meets a folder in use.
        ASSERT_TRUE(Appears(save));

        Process second("corvenly", {"--data-dir", data.path()});
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_EQ(second.errors().size(), 1u);

        // With the save from the start removed, the one found after the end must have been written
        // later than this.
        remove(save);
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_TRUE(exists(save));
        EXPECT_THAT(game.errors(), ElementsAre());
    }

    // With every save failing, as on a full disk, the game said so once and its code says that the play is lost.
    const TempFolder data;
    Process game("corvenly", {"--data-dir", data.path()}, "", 2000);
    // The log tells when the game is up, because here no save file will appear to wait for.
    const auto onScreen = [&] {
        return ReadFile(data.path() / "corvenly.log").value_or("").find("first frame") != std::string::npos;
    };
    for (int tries = 0; tries < 6000 && !onScreen(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(onScreen());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("The game could not be saved")));
}

TEST(ProgramsTest, ASlowLogServerHoldsUpTheQuitOfNeitherProgram) {
    const LoopbackServer slow(LoopbackServer::Manner::Slow);
    const TempFolder data;
    Process playtest("playtest", {"--data-dir", data.path(), "--log-server", slow.url()}, "wait 1\ntap btn_Play\n");
    EXPECT_EQ(playtest.Wait(), 0);
    EXPECT_THAT(slow.requests(), testing::SizeIs(1));

    const VirtualDisplay display;
    const ScopedVariable shown("DISPLAY", display.name.c_str());
    Process game("corvenly", {"--data-dir", data.path(), "--log-server", slow.url()});
    // The server counts the requests of both programs, so the second one is the game's, and the
    // signal comes while it is still unanswered.
    ASSERT_TRUE(Eventually([&] { return slow.requests().size() == 2; }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    // Both ended before the server answered.
    EXPECT_EQ(slow.answered(), 0);
}

}  // namespace
}  // namespace corvenly
