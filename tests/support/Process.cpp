#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/platform/Files.h"

namespace corvenly {

Process::Process(const std::string& program, std::vector<std::string> arguments, const std::string& input) {
    std::ofstream(streams_.path() / "in") << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    int descriptor = 0;
    for (const char* stream : {"in", "out", "err"})
        posix_spawn_file_actions_addopen(&files, descriptor++, (streams_.path() / stream).c_str(), O_RDWR | O_CREAT,
                                         0600);

    arguments.insert(arguments.begin(), ProgramFolder() / program);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    const int error = posix_spawn(&id_, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::runtime_error("cannot start " + program);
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

std::vector<std::string> Process::Lines(const char* stream) const {
    std::ifstream file(streams_.path() / stream);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

}  // namespace corvenly
