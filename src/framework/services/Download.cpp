/*
 * Downloads one file on a worker thread, going on from the bytes already there when resuming is
 * allowed. `Run` opens the file, asks for the content length, fetches what is missing and only
 * then sets the progress to 1 and calls back. Every failed step throws, and `Run` turns that into
 * one log line.
 */
#include "framework/services/Download.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"

namespace corvenly {
namespace {

constexpr size_t kBlock = 1024;
// Caps the progress while blocks arrive: the last block of 4096 bytes would give 4096/4096 = 1
// before the file is closed and checked.
constexpr float kAlmostDone = 0.999f;

void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

void RequireOk(const HttpResponse& response) {
    if (response.ok()) return;
    throw std::runtime_error(response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error);
}

}  // namespace

// `worker_` is the last member, so the fields that `Run` reads are set before the worker is made
// and destroyed after it.
Download::Download(std::string url, std::filesystem::path desDir, bool isSupportResume, std::function<void()> callback)
    : url_(std::move(url)),
      file_(std::move(desDir)),
      resume_(isSupportResume),
      networkReachable_(Device::networkReachable()),
      callback_(std::move(callback)),
      worker_([this](std::stop_token stop, const Worker::LogLine& log) { Run(stop, log); }) {}

void Download::Run(std::stop_token stop, const Worker::LogLine& log) {
    try {
        // Creates a missing file, which `file_size` below needs. Without resuming it empties the
        // file, even when the network then proves unreachable.
        Require(std::ofstream(file_, resume_ ? std::ios::app : std::ios::trunc).good(), "Cannot open the file");
        Require(networkReachable_, "The network is unreachable");
        const uint64_t length = ContentLength(stop);
        // A file longer than the content is not its beginning.
        if (std::filesystem::file_size(file_) > length) std::filesystem::resize_file(file_, 0);
        const uint64_t stored = std::filesystem::file_size(file_);
        if (stored < length) FetchRest(stored, length, stop, log);
        Require(!stop.stop_requested(), "Stopped");
    } catch (const std::exception& error) {
        log(Log::Level::Error, fmt::format("Download of {} failed: {}", url_, error.what()));
        return;
    }
    progress_ = 1;
    if (callback_) callback_();
}

uint64_t Download::ContentLength(std::stop_token stop) const {
    const HttpResponse head =
        HttpFetch({.method = HttpRequest::Method::Head, .url = url_, .timeout = TIMEOUT, .deadline = TIMEOUT}, stop);
    RequireOk(head);
    Require(head.contentLength.has_value(), "The server gives no content length");
    return *head.contentLength;
}

void Download::FetchRest(uint64_t stored, uint64_t length, std::stop_token stop, const Worker::LogLine& log) {
    std::ofstream out;
    // Runs at the first piece of the body, when the response head is known; the status check comes
    // first so that an error page is never written to the file.
    const auto open = [&](const HttpResponse& head) {
        RequireOk(head);
        // A server may ignore the range and send the content from its first byte.
        Require(head.rangeStart <= stored, "The server skipped bytes");
        stored = head.rangeStart;
        // With 600 bytes stored, an answer from byte 600 changes nothing, while one from byte 0
        // cuts the file to nothing and writes it anew.
        std::filesystem::resize_file(file_, stored);
        out.open(file_, std::ios::binary | std::ios::app);
    };
    const auto write = [&](const HttpResponse& head, std::string_view piece) {
        if (!out.is_open()) open(head);
        // `stored` starts below `length`, `open` never raises it and this check lets no piece pass
        // the end, so the unsigned subtraction cannot wrap.
        Require(piece.size() <= length - stored, "The body is longer than the content length");
        for (size_t at = 0; at < piece.size(); at += kBlock) {
            const std::string_view block = piece.substr(at, kBlock);
            Require(out.write(block.data(), std::ssize(block)).good(), "Cannot write the file");
            stored += block.size();
            progress_ = std::min(float(stored) / float(length), kAlmostDone);
        }
    };
    // The outer check also covers an answer without a body, for which `write` and its own check
    // never run.
    RequireOk(HttpFetch({.url = url_, .rangeStart = stored, .timeout = TIMEOUT, .deadline = DEADLINE}, stop, write));
    Require(stored == length, "The body is shorter than the content length");
    out.close();
    Require(out.good(), "Cannot write the file");
    log(Log::Level::Info, fmt::format("Downloaded {} bytes of {}", length, url_));
}

}  // namespace corvenly
