/*
 * Gives a test a display of its own and environment variables that are put back afterwards. The
 * constructor of `VirtualDisplay` returns only once the server has reported its number, so `name`
 * can be used straight away, for instance as the value of a `ScopedVariable`.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>

namespace corvenly {

/// Sets an environment variable, or removes it for null, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied before the change, as the pointer from `getenv` may not outlast it.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }
    // Only the pointer is kept, so the name must outlive this object; a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

/// An X server of the test's own.
class VirtualDisplay {
public:
    /// `screen` is "WIDTHxHEIGHTxDEPTH".
    explicit VirtualDisplay(const std::string& screen = "1280x1080x24") {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const std::string descriptor = std::to_string(ends[1]);
        const char* command[] = {"Xvfb",    "-displayfd", descriptor.c_str(), "-noreset",
                                 "-screen", "0",          screen.c_str(),     nullptr};
        const int error = posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(command), environ);
        // With this end still open here, the read below would never finish if the server ended
        // without writing a number.
        close(ends[1]);
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (error) throw std::runtime_error("Xvfb is not installed");
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    std::string name = ":";

private:
    pid_t server_ = 0;
};

}  // namespace corvenly
