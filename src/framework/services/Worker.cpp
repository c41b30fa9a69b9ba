/*
 * Runs a job on its own thread and carries its log lines to the main thread through a locked list
 * that is emptied once a frame.
 */
#include "framework/services/Worker.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/Service.h"

namespace corvenly {
namespace {

/// Carries the workers' lines to the log.
class WorkerLog : public System {
public:
    /// Stays usable after the run has ended.
    Worker::LogLine writer() const {
        // The copied shared pointer keeps the list alive for as long as a job holds the writer.
        return [held = held_](Log::Level level, std::string text) {
            const std::lock_guard lock(held->mutex);
            held->lines.emplace_back(level, std::move(text));
        };
    }

    void BeginFrame() override {
        std::unique_lock lock(held_->mutex);
        // Swapped out under the lock and written after it, so jobs never wait for the log.
        const auto lines = std::exchange(held_->lines, {});
        lock.unlock();
        for (const auto& [level, text] : lines) Log::Write(level, "{}", fmt::make_format_args(text));
    }

private:
    struct Held {
        std::mutex mutex;
        std::vector<std::pair<Log::Level, std::string>> lines;
    };
    std::shared_ptr<Held> held_ = std::make_shared<Held>();
};

}  // namespace

Worker::Worker(Job job)
    : thread_([job = std::move(job), stop = stop_.get_token(), log = Service<WorkerLog>().writer()] {
          // An exception leaving a thread's function would terminate the whole program.
          try {
              job(stop, log);
          } catch (const std::exception& error) {
              log(Log::Level::Error, error.what());
          } catch (...) {
              log(Log::Level::Error, "A background job failed");
          }
      }) {}

void Worker::Stop() {
    stop_.request_stop();
    // A thread cannot join itself; joinable makes a second Stop harmless.
    if (std::this_thread::get_id() == owner_ && thread_.joinable()) thread_.join();
}

}  // namespace corvenly
