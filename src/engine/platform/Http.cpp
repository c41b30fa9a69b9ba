#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <list>
#include <optional>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

constexpr int kPartialContent = 206;
constexpr long kMostRedirects = 8;
constexpr int kPollMilliseconds = 250, kStoppingPollMilliseconds = 5;
/// An answer that is not kept, such as the log server's to a post, is read no further: a server that sends without end
/// would otherwise hold a thread and the network for the rest of the run.
constexpr size_t kLongestUnkeptAnswer = 1 << 20;
/// From its start, how long a post that is told to stop may take to get its body out.
constexpr std::chrono::milliseconds kPostGrace{400};

/// The network library's calls. It is loaded at the first request, so that a run which never goes online never
/// maps it, nor the secure-connection, name and crypto libraries that come with it: some megabytes of memory.
struct Curl {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_header) easyHeader;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_url_strerror) urlStrerror;
};

/// Null when the library or one of its calls is missing.
const Curl* LoadCurl() {
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        bool complete = true;
        const auto find = [&]<class Call>(Call& call, const char* name) {
            call = reinterpret_cast<Call>(dlsym(library, name));
            complete &= call != nullptr;
        };
        Curl curl{};
        find(curl.globalInit, "curl_global_init");
        find(curl.easyInit, "curl_easy_init");
        find(curl.easyCleanup, "curl_easy_cleanup");
        find(curl.easySetopt, "curl_easy_setopt");
        find(curl.easyGetinfo, "curl_easy_getinfo");
        find(curl.easyHeader, "curl_easy_header");
        find(curl.easyStrerror, "curl_easy_strerror");
        find(curl.multiInit, "curl_multi_init");
        find(curl.multiCleanup, "curl_multi_cleanup");
        find(curl.multiAddHandle, "curl_multi_add_handle");
        find(curl.multiRemoveHandle, "curl_multi_remove_handle");
        find(curl.multiPerform, "curl_multi_perform");
        find(curl.multiInfoRead, "curl_multi_info_read");
        find(curl.multiPoll, "curl_multi_poll");
        find(curl.multiWakeup, "curl_multi_wakeup");
        find(curl.multiStrerror, "curl_multi_strerror");
        find(curl.slistAppend, "curl_slist_append");
        find(curl.slistFreeAll, "curl_slist_free_all");
        find(curl.url, "curl_url");
        find(curl.urlSet, "curl_url_set");
        find(curl.urlCleanup, "curl_url_cleanup");
        find(curl.urlStrerror, "curl_url_strerror");
        if (!complete || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return curl;
    }();
    return loaded ? &*loaded : nullptr;
}

/// Only once `LoadCurl` has succeeded.
const Curl& curl() {
    return *LoadCurl();
}

template <class T, auto Member>
struct Release {
    void operator()(T* owned) const { (curl().*Member)(owned); }
};

template <class T, auto Member>
using Owned = std::unique_ptr<T, Release<T, Member>>;

/// One request and its answer. It runs on a multi handle of its own because only that wait can be woken by a stop.
class Exchange {
public:
    Exchange(const HttpRequest& request, const HttpSink& sink)
        : sink_(sink), bodySize_(curl_off_t(request.body.size())) {
        SetConnectionOptions(request.timeout, request.deadline);
        SetRequestOptions(request);
        curl().multiAddHandle(multi_.get(), easy_.get());
    }
    ~Exchange() { curl().multiRemoveHandle(multi_.get(), easy_.get()); }

    HttpResponse Run(const std::stop_token& stop) {
        const std::string error = Transfer(stop);
        ReadHead();
        if (response_.error.empty()) response_.error = error;
        return response_;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl().easySetopt(easy_.get(), option, value);
    }

    void SetConnectionOptions(std::chrono::milliseconds timeout, std::chrono::milliseconds deadline) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // a stop does not wait for a name lookup
        Set(CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
        Set(CURLOPT_TIMEOUT_MS, long(deadline.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long(std::chrono::ceil<std::chrono::seconds>(timeout).count()));
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetRequestOptions(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        for (const std::string& header : request.headers)
            headers_.reset(curl().slistAppend(headers_.release(), header.c_str()));
        Set(CURLOPT_HTTPHEADER, headers_.get());
        if (request.rangeStart > 0) Set(CURLOPT_RANGE, fmt::format("{}-", request.rangeStart).c_str());
        if (request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, bodySize_);
            Set(CURLOPT_POSTFIELDS, request.body.data());
        } else {
            Set(CURLOPT_NOBODY, long(request.method == HttpRequest::Method::Head));
            Set(CURLOPT_FOLLOWLOCATION, 1L);
        }
    }

    bool inGrace() const {
        curl_off_t sent = 0;
        curl().easyGetinfo(easy_.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        return sent < bodySize_ && std::chrono::steady_clock::now() < graceEnd_;
    }

    /// Returns why the transfer broke off, or nothing.
    std::string Transfer(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl().multiWakeup(multi_.get()); });
        while (!stop.stop_requested() || inGrace()) {
            int left = 0;
            if (const CURLMcode code = curl().multiPerform(multi_.get(), &left)) return curl().multiStrerror(code);
            if (const CURLMsg* end = curl().multiInfoRead(multi_.get(), &left))
                return end->data.result == CURLE_OK ? "" : curl().easyStrerror(end->data.result);
            const int wait = stop.stop_requested() ? kStoppingPollMilliseconds : kPollMilliseconds;
            curl().multiPoll(multi_.get(), nullptr, 0, wait, nullptr);
        }
        return "Stopped";
    }

    void ReadHead() {
        long status = 0;
        curl().easyGetinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = int(status);
        curl_off_t length = -1;
        curl().easyGetinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) response_.contentLength = uint64_t(length);
        curl_header* range = nullptr;
        if (status == kPartialContent &&
            curl().easyHeader(easy_.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK)
            std::sscanf(range->value, "bytes %" SCNu64, &response_.rangeStart);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        if (!exchange.sink_) {
            exchange.unkept_ += count;
            if (exchange.unkept_ <= kLongestUnkeptAnswer) return count;
            exchange.response_.error = fmt::format("The answer is longer than the {} bytes read", kLongestUnkeptAnswer);
            return CURL_WRITEFUNC_ERROR;
        }
        try {
            if (exchange.response_.status == 0) exchange.ReadHead();
            exchange.sink_(exchange.response_, {bytes, count});
            return count;
        } catch (const std::exception& error) {
            exchange.response_.error = error.what();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    const HttpSink& sink_;
    size_t unkept_ = 0;  ///< bytes of the answer read without a sink
    const curl_off_t bodySize_;
    const std::chrono::steady_clock::time_point graceEnd_ = std::chrono::steady_clock::now() + kPostGrace;
    HttpResponse response_;
    Owned<curl_slist, &Curl::slistFreeAll> headers_;
    Owned<CURLM, &Curl::multiCleanup> multi_{curl().multiInit()};
    Owned<CURL, &Curl::easyCleanup> easy_{curl().easyInit()};
};

/// The web requests in flight. They are few, so each has a thread: even a TLS handshake stays out of the frame.
class WebRequests : public System {
public:
    void Send(HttpRequest request, std::shared_ptr<std::optional<HttpResponse>> destination) {
        const auto inFlight = std::ranges::count_if(flights_, [](const Flight& flight) { return !flight.landed; });
        Flight& flight = flights_.emplace_back();
        flight.destination = std::move(destination);
        const auto fail = [&flight](std::string why) {
            flight.response.error = std::move(why);
            flight.landed = true;
        };
        if (!Device::networkReachable()) return fail("The network is unreachable");
        // Each holds a thread and a connection until its deadline.
        if (inFlight >= WebRequest::kMostInFlight)
            return fail(fmt::format("{} requests are already in flight", inFlight));
        flight.thread = std::jthread([&flight, request = std::move(request)](std::stop_token stop) {
            flight.response = HttpFetch(request, stop);
            flight.landed = true;
        });
    }

    void BeginFrame() override {
        flights_.remove_if([](const Flight& flight) {
            if (!flight.landed) return false;
            *flight.destination = flight.response;
            return true;
        });
    }

private:
    struct Flight {
        std::shared_ptr<std::optional<HttpResponse>> destination;  ///< main thread only
        HttpResponse response;                                     ///< the thread's until `landed`
        std::atomic<bool> landed = false;
        std::jthread thread;  ///< last, so that it is stopped and joined first
    };

    std::list<Flight> flights_;
};

}  // namespace

std::optional<std::string> AddressFault(const std::string& url) {
    if (!LoadCurl()) return std::nullopt;
    const Owned<CURLU, &Curl::urlCleanup> parsed(curl().url());
    if (!parsed) return std::nullopt;
    const CURLUcode code = curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (code == CURLUE_OK) return std::nullopt;
    return std::string(curl().urlStrerror(code));
}

HttpResponse HttpFetch(const HttpRequest& request, std::stop_token stop, const HttpSink& sink) {
    if (!LoadCurl()) return {.error = "The network library cannot be loaded"};
    return Exchange(request, sink).Run(stop);
}

WebRequest::WebRequest(HttpRequest request) : response_(std::make_shared<std::optional<HttpResponse>>()) {
    Service<WebRequests>().Send(std::move(request), response_);
}

}  // namespace corvenly
