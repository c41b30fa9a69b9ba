#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace corvenly {

struct HttpRequest {
    enum class Method { Get, Head, Post };

    Method method = Method::Get;
    std::string url;                   ///< http or https
    std::vector<std::string> headers;  ///< each "Name: value"
    std::string body;                  ///< of a post
    uint64_t rangeStart = 0;           ///< above 0, asks for the bytes from here on
    /// The request fails when the server is silent for this long.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// The request fails when it has not ended after this long from its start, whatever the server does: one that
    /// sends a byte now and then would otherwise hold a thread and a connection for the rest of the run.
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came
    std::optional<uint64_t> contentLength;
    /// Where the body begins in the whole content: 0 unless the server answered with a range.
    uint64_t rangeStart = 0;
    /// Why the exchange broke off; empty when the whole answer came, whatever its status.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Takes the next piece of a body. What it throws ends the exchange and becomes the response's error.
using HttpSink = std::function<void(const HttpResponse& head, std::string_view piece)>;

/// Why the network library could not reach `url` (a port past 65535, a host with a space, a bracket left open), or
/// nothing when it is an address, or when there is no network library to ask.
std::optional<std::string> AddressFault(const std::string& url);

/// Makes a request and waits for its end; `stop` ends the wait at once, except that a post which has only just begun
/// gets a moment to send its body. For worker threads, so it cannot know that the run is offline: ask
/// `Device::networkReachable` first.
HttpResponse HttpFetch(const HttpRequest& request, std::stop_token stop, const HttpSink& sink = {});

/// A request made beside the frame loop, which never waits for it. It finishes at the start of a frame; one still in
/// flight when the run ends is stopped, without waiting for its answer. In an offline run it fails without touching the
/// network, and so does one made while `kMostInFlight` others are still in flight.
///
///     const WebRequest request({.method = HttpRequest::Method::Post, .url = url, .body = json});
///     co_await Until([&request] { return request.done(); });
class WebRequest {
public:
    static constexpr int kMostInFlight = 4;

    explicit WebRequest(HttpRequest request);

    bool done() const { return response_->has_value(); }
    /// Throws before it is done. The body is not kept.
    const HttpResponse& response() const { return response_->value(); }

private:
    std::shared_ptr<std::optional<HttpResponse>> response_;
};

}  // namespace corvenly
