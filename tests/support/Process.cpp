/*
 * Runs a program as a child whose three standard streams are entries in a temporary folder of its
 * own. The constructor lays out the folder and the argument list, forks, and lets the child tie
 * the entries to descriptors 0, 1 and 2 before it becomes the program. Readers then open the files
 * afresh, by offset, so following a stream takes nothing from it. The end is collected once,
 * through `Reap`, which sets `ending_`; signals and waits depend on that being unset.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/platform/Files.h"

namespace corvenly {
namespace {

/// How often a follower or a deadline looks again.
constexpr auto kPoll = std::chrono::milliseconds(2);

// `mkdtemp` writes the final name over the X's, so it needs a string that it may change.
std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvenly-process-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for a program's streams");
    return pattern;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments, Options options)
    : streams_(MakeFolder()) {
    // A plain file gives end of input once it is read through, while a named pipe ends only when
    // no writer is left.
    if (options.holdInput) {
        if (mkfifo((streams_ / "in").c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
    } else {
        std::ofstream(streams_ / "in") << options.input;
    }
    // The order is the descriptor each gets in the child: 0, 1, 2.
    const std::string streams[] = {streams_ / "in", File(Stream::out), File(Stream::err)};
    arguments.insert(arguments.begin(), options.fromPath ? program : (ProgramFolder() / program).string());
    // Pointers into `arguments`, so gathered only after the insert above, which may move the
    // strings, and before the fork, since the child must not allocate.
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    // Between the fork and the start of the program, only calls that are safe in a copy of a threaded process.
    started_ = Clock::now();
    id_ = fork();
    if (id_ < 0) {
        // The destructor does not run when a constructor throws, so the folder is removed here.
        id_ = 0;
        std::filesystem::remove_all(streams_);
        throw std::runtime_error("cannot start " + program);
    }
    if (id_ > 0) {
        // The program holds the pipe open for writing too, so its input never ends.
        if (options.holdInput) std::ofstream(streams_ / "in") << options.input;
        return;
    }
    for (int descriptor = 0; const std::string& stream : streams) {
        const int opened = open(stream.c_str(), O_RDWR | O_CREAT, 0600);
        if (opened < 0 || dup2(opened, descriptor) < 0) _exit(127);
        // When `open` already gave the wanted number, `dup2` did nothing and closing would shut
        // the stream itself. The increment happens either way.
        if (opened != descriptor++) close(opened);
    }
    // Set in the child, so the caller keeps its own limit; it also covers the files for output and
    // errors.
    if (options.fileSizeLimit) {
        const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    if (options.fromPath)
        execvp(words[0], words.data());
    else
        execv(words[0], words.data());
    // Reached only when the program could not be started; `Wait` then gives 127. `_exit` skips the
    // exit handlers and buffers copied from the caller.
    _exit(127);
}

Process::~Process() {
    if (id_ && !ending_) {
        Signal(SIGKILL);
        Reap(0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(streams_, ignored);
}

// Once the program is reaped, the system may give its id to another process, so nothing is sent
// any more.
void Process::Signal(int signal) const {
    if (id_ && !ending_) kill(id_, signal);
}

// Collects the end and the memory use in one call. With `WNOHANG` it returns 0 while the program
// runs; with 0 it blocks. An `exit 3` is kept as 3, a death by signal 9 as -9.
int Process::Reap(int options) {
    int status = 0;
    rusage usage{};
    const pid_t reaped = wait4(id_, &status, options, &usage);
    if (reaped < 0) throw std::logic_error("the program has ended before");
    if (reaped == 0) return 0;
    peakKilobytes_ = usage.ru_maxrss;
    ending_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return reaped;
}

int Process::Wait() {
    if (!id_ || ending_) throw std::logic_error("the program has ended before");
    Reap(0);
    return *ending_;
}

// A last piece without a line break stops the loop unread: from "one\ntwo" at offset 0 it returns
// "one" and moves the offset to 4, where "two" is found again once it is whole.
std::vector<std::string> Process::NewOutput(size_t& offset) const {
    std::ifstream file(File(Stream::out), std::ios::binary);
    file.seekg(std::streamoff(offset));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line) && !file.eof();) {
        offset += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Looks before it checks the time, so a program that has already ended gives its own code even
// when the deadline is past.
int Process::Wait(Clock::time_point deadline) {
    if (!id_ || ending_) throw std::logic_error("the program has ended before");
    while (!Reap(WNOHANG)) {
        if (Clock::now() >= deadline) {
            Signal(SIGKILL);
            Reap(0);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return *ending_;
}

// `WNOWAIT` leaves the ended program to be collected by `Reap`. While it runs, `si_pid` stays 0
// from the initialization.
bool Process::ended() const {
    if (ending_) return true;
    siginfo_t info{};
    return waitid(P_PID, id_t(id_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == id_;
}

std::optional<std::string> Process::NextLine(Stream stream, Clock::time_point deadline) {
    Follower& follower = followers_[int(stream)];
    for (;;) {
        // Looked at before the read, so that nothing written before the end is missed.
        const bool over = ended();
        std::ifstream file(File(stream), std::ios::binary);
        file.seekg(follower.read);
        std::string more((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        follower.read += std::streamoff(more.size());
        follower.partial += more;
        if (const size_t end = follower.partial.find('\n'); end != std::string::npos) {
            std::string line = follower.partial.substr(0, end);
            follower.partial.erase(0, end + 1);
            return line;
        }
        // What is left after the end counts as a line, once; the call after that finds nothing. At
        // a deadline, in contrast, the piece stays in `partial` for the next call.
        if (over) {
            if (follower.partial.empty()) return std::nullopt;
            return std::exchange(follower.partial, {});
        }
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPoll);
    }
}

std::filesystem::path Process::File(Stream stream) const {
    return streams_ / (stream == Stream::out ? "out" : "err");
}

std::vector<std::string> Process::Lines(Stream stream) const {
    std::ifstream file(File(stream));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

}  // namespace corvenly
