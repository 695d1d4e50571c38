// HTTP POST over libcurl: the transfer runs on a worker thread, the answer is queued and handed to
// its callback on the game thread in the next frame. A bounded time-out and answer size; the body
// goes out byte for byte, with no headers of our own.
#pragma once

#include "platform/Platform.hpp"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

struct HttpResponse {
    // An answer arrived (whatever its status); false on a network error, time-out or refusal.
    bool ok = false;
    long status = 0;
    std::string body;
    // Why there is no answer, when ok is false.
    std::string error;
};

struct HttpOptions {
    double timeout_ms = 10000;
    std::size_t max_body = 64 * 1024;
};

class Http {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Destroy before the platform. Callbacks run in the frame's animation step.
    explicit Http(Platform& platform, HttpOptions options = {});
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Sends body as the POST's content. The address must be https, or http to this machine
    // (127.0.0.1, ::1, localhost) for local servers: saves and ids never cross a network in clear
    // text. A refused address still answers through the callback, as a failure.
    void post(const std::string& url, std::string body, Callback done);
    // Runs the callbacks of finished requests; the frame step calls it.
    void deliver();
    // Requests sent and not yet delivered.
    std::size_t pending() const;

  private:
    struct Request;
    void run_worker();

    Platform& platform_;
    HttpOptions options_;
    StepHandle step_;
    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<Request>> incoming_;
    std::deque<std::unique_ptr<Request>> finished_;
    std::size_t pending_ = 0;
    bool stopping_ = false;
    void* multi_ = nullptr; // CURLM*
    std::thread worker_;
};

// Whether a URL may be posted to; error holds why not.
bool http_url_allowed(const std::string& url, std::string& error);

} // namespace platform
