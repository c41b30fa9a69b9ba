#include "support/Process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/platform/Files.h"

namespace corvenly {

Process::Process(const std::string& program, std::vector<std::string> arguments, const std::string& input,
                 std::optional<size_t> fileSizeLimit, bool holdInput) {
    if (holdInput) {
        if (mkfifo((streams_.path() / "in").c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
    } else {
        std::ofstream(streams_.path() / "in") << input;
    }
    const std::string streams[] = {streams_.path() / "in", streams_.path() / "out", streams_.path() / "err"};
    arguments.insert(arguments.begin(), ProgramFolder() / program);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    // Between the fork and the start of the program, only calls that are safe in a copy of a threaded process.
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + program);
    if (id_ > 0) {
        // The program holds the pipe open for writing too, so its input never ends.
        if (holdInput) std::ofstream(streams_.path() / "in") << input;
        return;
    }
    for (int descriptor = 0; const std::string& stream : streams) {
        const int opened = open(stream.c_str(), O_RDWR | O_CREAT, 0600);
        if (opened < 0 || dup2(opened, descriptor) < 0) _exit(127);
        if (opened != descriptor++) close(opened);
    }
    if (fileSizeLimit) {
        const rlimit limit{*fileSizeLimit, *fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    execv(words[0], words.data());
    _exit(127);
}

Process::~Process() {
    if (!id_) return;
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) const {
    if (id_) kill(id_, signal);
}

int Process::Wait() {
    int status = 0;
    if (!id_ || waitpid(std::exchange(id_, 0), &status, 0) < 0) throw std::logic_error("the program has ended before");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::vector<std::string> Process::NewOutput(size_t& offset) const {
    std::ifstream file(streams_.path() / "out", std::ios::binary);
    file.seekg(std::streamoff(offset));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line) && !file.eof();) {
        offset += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> Process::Lines(const char* stream) const {
    std::ifstream file(streams_.path() / stream);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

}  // namespace corvenly
