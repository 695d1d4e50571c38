// The HTTP worker: one curl multi handle on its own thread drives every transfer; finished
// transfers move to a queue that the game thread drains.
#include "platform/Http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

namespace platform {

// Each request has one owner at a time: post() puts it in incoming_, the worker holds it while
// curl transfers, then finished_ keeps it until deliver() runs its callback. A refused address
// skips the worker and goes straight to finished_. The mutex guards both queues, pending_ and
// stopping_. Only the unique_ptr moves, never the Request itself, so curl can keep raw pointers
// into it for the whole transfer.
struct Http::Request {
    std::string url;
    std::string body;
    Callback done;
    HttpResponse response;
    bool too_large = false;
    std::size_t max_body = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

namespace {

// Exact text match, so any other spelling of a local address is refused over http. The bracketed
// form is how curl's URL parser returns an IPv6 host.
bool loopback_host(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

} // namespace

// Judges the parsed scheme and host, not the raw text: http with host localhost passes, ftp fails
// with any host, and text without a scheme fails to parse. error is written only when the answer
// is false.
bool http_url_allowed(const std::string& url, std::string& error) {
    CURLU* u = curl_url();
    if (!u) {
        error = "out of memory";
        return false;
    }
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        error = "not a valid address: " + url;
    } else if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        error = "no scheme or host in " + url;
    } else if (std::string(scheme) == "https") {
        ok = true;
    } else if (std::string(scheme) == "http" && loopback_host(host)) {
        ok = true;
    } else {
        error = "refused to send to " + url + ": only https, or http to this machine";
    }
    // These are still null when parsing failed, which curl_free accepts.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

Http::Http(Platform& platform, HttpOptions options) : platform_(platform), options_(options) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    step_ = platform_.add_frame_step(FramePhase::animation, [this](double) { deliver(); });
    // Started last, because the worker reads multi_ as soon as it runs.
    worker_ = std::thread([this] { run_worker(); });
}

Http::~Http() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Cuts short the worker's poll, which could otherwise hold up the join for as long as a
    // second. The multi handle may be cleaned up only after the join, since the worker uses it
    // until then.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    platform_.remove_frame_step(step_);
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
    // Undelivered callbacks are dropped: the game that asked is going away.
}

void Http::post(const std::string& url, std::string body, Callback done) {
    auto r = std::make_unique<Request>();
    r->url = url;
    r->body = std::move(body);
    r->done = std::move(done);
    r->max_body = options_.max_body;
    std::string error;
    std::lock_guard<std::mutex> lock(mutex_);
    // Refused requests count too, because deliver() subtracts every entry it takes from finished_.
    ++pending_;
    if (!http_url_allowed(url, error)) {
        r->response.error = error;
        finished_.push_back(std::move(r));
        return;
    }
    incoming_.push_back(std::move(r));
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::size_t Http::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_;
}

void Http::deliver() {
    std::deque<std::unique_ptr<Request>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole queue under the lock and calling back outside it lets a callback use
        // post() or pending() without deadlock. With 3 pending and 2 finished, the callbacks
        // already see 1. Whatever finishes meanwhile waits for the next call.
        ready.swap(finished_);
        pending_ -= ready.size();
    }
    for (auto& r : ready) {
        if (r->done) r->done(r->response);
    }
}

void Http::run_worker() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    // Captures nothing, so that it converts to the plain function pointer curl wants; the request
    // arrives through CURLOPT_WRITEDATA.
    curl_write_callback on_body = [](char* data, std::size_t size, std::size_t count,
                                     void* user) -> std::size_t {
        auto* r = static_cast<Request*>(user);
        std::size_t n = size * count;
        // Checked before appending, so the body never exceeds the limit. With a limit of 65536 and
        // 65000 bytes held, a chunk of 536 still fits and one of 537 aborts.
        if (r->response.body.size() + n > r->max_body) {
            r->too_large = true;
            return 0; // aborts the transfer
        }
        r->response.body.append(data, n);
        return n;
    };
    std::vector<std::unique_ptr<Request>> owned;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            while (!incoming_.empty()) {
                std::unique_ptr<Request> r = std::move(incoming_.front());
                incoming_.pop_front();
                CURL* easy = curl_easy_init();
                if (!easy) {
                    r->response.error = "could not start a transfer";
                    finished_.push_back(std::move(r));
                    continue;
                }
                r->easy = easy;
                // Remove the form type and the 100-continue handshake libcurl would add.
                r->headers = curl_slist_append(nullptr, "Content-Type:");
                r->headers = curl_slist_append(r->headers, "Expect:");
                curl_easy_setopt(easy, CURLOPT_URL, r->url.c_str());
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r->body.size()));
                // curl does not copy this buffer, so r->body must stay unchanged until the
                // transfer ends. The explicit size above lets the body contain zero bytes.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r->body.data());
                curl_easy_setopt(easy, CURLOPT_HTTPHEADER, r->headers);
                curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
                // A redirect would lead to an address http_url_allowed() has not checked, so a 3xx
                // status is handed back as the answer.
                curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
                // Keeps libcurl from using signals for time-outs, which does not suit a program
                // with several threads.
                curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
                curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options_.timeout_ms));
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
                curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
                curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
                curl_multi_add_handle(multi, easy);
                owned.push_back(std::move(r));
            }
        }
        int still = 0;
        curl_multi_perform(multi, &still);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Copied out now, because msg is no longer valid once the handle is removed from the
            // multi handle.
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            Request* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            if (code == CURLE_OK) {
                // Any status counts as an answer: a 404 gives ok true and status 404.
                raw->response.ok = true;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &raw->response.status);
            } else {
                raw->response.ok = false;
                // Drops a partly received body, so a failure carries only its error text.
                raw->response.body.clear();
                raw->response.error =
                    raw->too_large ? "the answer is larger than " + std::to_string(raw->max_body) + " bytes"
                                   : curl_easy_strerror(code);
            }
            // Order matters: the easy handle leaves the multi handle before its cleanup, and the
            // header list it refers to is freed after it.
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(raw->headers);
            raw->easy = nullptr;
            raw->headers = nullptr;
            auto it =
                std::find_if(owned.begin(), owned.end(), [raw](const auto& p) { return p.get() == raw; });
            std::lock_guard<std::mutex> lock(mutex_);
            finished_.push_back(std::move(*it));
            owned.erase(it);
        }
        // Sleeps until a socket is ready, a wakeup comes or 1000 ms pass. A wakeup sent before
        // this call makes it return at once, so a request posted meanwhile is not left waiting.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut off by the shutdown are released without a callback. Requests still in
    // incoming_ have no curl handles yet and go with the queue.
    for (auto& r : owned) {
        curl_multi_remove_handle(multi, r->easy);
        curl_easy_cleanup(r->easy);
        curl_slist_free_all(r->headers);
    }
}

} // namespace platform
