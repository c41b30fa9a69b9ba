/*
 * Runs small shell scripts through `Process` and checks both ways to an end: killed at a deadline,
 * and exiting alone.
 */
#include "support/Process.h"

#include <gmock/gmock.h>

#include <csignal>

namespace corvenly {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(ProcessTest, FollowsAStreamWhileTheProgramRunsAndKillsItAtTheDeadline) {
    // `exec` turns the shell itself into the sleeper, so the kill hits the one process there is.
    Process shell("sh", {"-c", "echo one; sleep 0.3; printf 'two\\nthr'; echo ee >&2; exec sleep 30"},
                  Process::Options{.fromPath = true});
    const auto soon = Process::Clock::now() + 10s;
    EXPECT_EQ(shell.NextLine(Process::Stream::out, soon), "one");
    EXPECT_EQ(shell.NextLine(Process::Stream::out, soon), "two");
    // "thr" has been read by now or will be, but without a line break it is held back until the
    // program ends.
    EXPECT_EQ(shell.NextLine(Process::Stream::out, Process::Clock::now() + 200ms), std::nullopt)
        << "half a line is not a line while the program runs";
    EXPECT_EQ(shell.Wait(Process::Clock::now() + 100ms), -SIGKILL);
    EXPECT_GT(shell.peakKilobytes(), 0);
    EXPECT_EQ(shell.NextLine(Process::Stream::out, soon), "thr") << "at the end it is";
    EXPECT_THAT(shell.errors(), ElementsAre("ee"));
    // The end was collected by the timed wait, and there is no second one to wait for.
    EXPECT_THROW(shell.Wait(), std::logic_error);
}

TEST(ProcessTest, GivesInputAndTheExitCodeOfAProgramThatEndsByItself) {
    Process shell("sh", {"-c", "read line; echo \"got $line\"; exit 3"},
                  Process::Options{.input = "hello\n", .fromPath = true});
    EXPECT_EQ(shell.NextLine(Process::Stream::out, Process::Clock::now() + 10s), "got hello");
    EXPECT_EQ(shell.Wait(Process::Clock::now() + 10s), 3);
    // Returns at once instead of after ten seconds, because the program has ended with nothing
    // left to read.
    EXPECT_EQ(shell.NextLine(Process::Stream::out, Process::Clock::now() + 10s), std::nullopt);
}

}  // namespace
}  // namespace corvenly
