#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvenly {

/// A real HTTP server on 127.0.0.1. It records posts to any path and serves `content` at every other.
class LoopbackServer {
public:
    enum class Manner {
        Honest,
        IgnoresRanges,
        NotFound,
        FailsGets,  ///< the HEAD succeeds
        CutsShort,  ///< hangs up after half the content
        Stalls,     ///< falls silent after half the content, and never answers a post
        Slow,       ///< answers in full, each request `kSlowAnswer` after it came
        Endless,    ///< answers every request with a body that has no end
        Trickles,   ///< answers a post with a body of a byte a second, for as long as the other end reads
    };
    static constexpr std::chrono::seconds kSlowAnswer{10};
    struct Request {
        std::string method, path, contentType, range, body;
    };

    explicit LoopbackServer(Manner manner = Manner::Honest, std::string content = "");
    ~LoopbackServer();

    std::string url() const;
    /// In the order they came.
    std::vector<Request> requests() const;
    /// How many requests have been answered, or are being answered now.
    int answered() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Tests `condition`, in real time, until it holds; false when it never did.
bool Eventually(const std::function<bool()>& condition);

}  // namespace corvenly
