#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/platform/Log.h"

namespace corvenly {

/// One job on a thread of its own. An error that escapes the job is logged and ends the job alone. Make and destroy a
/// worker on the main thread; as a member, declare it after everything its job uses.
class Worker {
public:
    /// The log is the main thread's, so a job's lines are held until the next frame.
    using LogLine = std::function<void(Log::Level, std::string)>;
    using Job = std::function<void(std::stop_token, const LogLine&)>;

    explicit Worker(Job job);
    ~Worker() { Stop(); }

    /// Asks the job to stop and, unless called from the job itself, waits until it has.
    void Stop();
    bool stopRequested() const { return stop_.stop_requested(); }

private:
    const std::thread::id owner_ = std::this_thread::get_id();
    std::stop_source stop_;
    std::thread thread_;
};

}  // namespace corvenly
