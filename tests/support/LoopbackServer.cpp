/*
 * Answers HTTP requests on a local port in the way its Manner asks, from honest to endless, and
 * notes what came in. The server's threads run the handlers while the test reads the notes, so
 * requests and answers are guarded by one mutex. Answers that wait or never end watch the closing
 * flag, which the destructor raises before it stops the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace corvenly {

struct LoopbackServer::State {
    void Record(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                            request.get_header_value("Range"), request.body});
    }

    // Serves HEAD as well as GET, since httplib sends both to the Get handlers; that is why
    // FailsGets has to look at the method.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        if (manner == Manner::Endless) {
            AnswerEndlessly(response);
        } else if (manner == Manner::NotFound || (manner == Manner::FailsGets && request.method == "GET")) {
            response.status = manner == Manner::NotFound ? 404 : 500;
            // As long as the real content, so a client that checks nothing but the length would
            // take it for the file.
            response.set_content(std::string(content.size(), '!'), "text/plain");
        } else if (manner == Manner::CutsShort || manner == Manner::Stalls) {
            // Promises the whole length but sends half, for instance 500 of 1000 bytes; returning
            // false then makes httplib drop the connection.
            response.set_content_provider(content.size(), "text/plain", [this](size_t, size_t, auto& sink) {
                sink.write(content.data(), content.size() / 2);
                StallIfAsked();
                return false;
            });
        } else {
            // Without ranges httplib answers with the whole content instead of the part asked for.
            // Record has already noted the header.
            if (manner == Manner::IgnoresRanges) const_cast<httplib::Request&>(request).ranges.clear();
            response.set_content(content, "text/plain");
        }
    }

    /// Sends for as long as the other end reads.
    void AnswerEndlessly(httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
            const std::string piece(64 * 1024, 'x');
            while (!closing && sink.write(piece.data(), piece.size())) {
            }
            sink.done();
            return false;
        });
    }

    /// A byte a second: enough that the client never finds the line idle.
    void AnswerByTheByte(httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
            while (!closing && sink.write("x", 1)) {
                std::unique_lock lock(mutex);
                woken.wait_for(lock, std::chrono::seconds(1), [this] { return closing.load(); });
            }
            sink.done();
            return false;
        });
    }

    void StallIfAsked() {
        // Blocks until closing turns true, and returns at once if it already is.
        if (manner == Manner::Stalls) closing.wait(false);
    }

    /// Lets a slow answer wait, unless the server is closing.
    void DelayIfAsked() {
        if (manner != Manner::Slow) return;
        std::unique_lock lock(mutex);
        woken.wait_for(lock, kSlowAnswer, [this] { return closing.load(); });
    }

    // Runs when the handler ends. Bodies from a content provider are sent after that, so a stalled
    // GET is counted, while a stalled POST waits in the handler and is not.
    void CountAnswer() {
        const std::lock_guard lock(mutex);
        ++answers;
    }

    // These two must stay first and in this order, because the constructor fills them by position.
    Manner manner;
    std::string content;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> closing = false;
    std::mutex mutex;
    std::condition_variable woken;
    std::vector<Request> requests;
    int answers = 0;
};

LoopbackServer::LoopbackServer(Manner manner, std::string content) : state_(new State{manner, std::move(content)}) {
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Record(request);
        state.DelayIfAsked();
        state.Serve(request, response);
        state.CountAnswer();
    });
    state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Record(request);
        if (state.manner == Manner::Endless) state.AnswerEndlessly(response);
        if (state.manner == Manner::Trickles) state.AnswerByTheByte(response);
        state.StallIfAsked();
        state.DelayIfAsked();
        state.CountAnswer();
    });
    // Binding before the thread starts makes the port known to url() at once.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Stopping a server that is not yet running has no effect, and the destructor's join would
    // then wait forever.
    Eventually([&state] { return state.server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Under the mutex, so a waiter that has just found closing false cannot fall asleep after
        // the notification has gone by.
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
    }
    state_->closing.notify_all();
    state_->woken.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

int LoopbackServer::answered() const {
    const std::lock_guard lock(state_->mutex);
    return state_->answers;
}

// The condition is tried at least once, then about every millisecond for up to 20 seconds.
bool Eventually(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace corvenly
