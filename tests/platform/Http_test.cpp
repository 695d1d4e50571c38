// HTTP POST against a small server on 127.0.0.1 started by the test: answers, error statuses,
// time-outs, oversized answers, refused addresses, and delivery on the game thread in a frame.
#include "platform/Http.hpp"

#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::Http;
using platform::HttpResponse;
using namespace std::chrono_literals;

// Answers by path: /echo sends the body back, /missing is a 404, /slow waits 2 s, /big sends
// 8 KiB. It keeps the raw text of every request.
class LoopbackServer {
  public:
    // Port 0 lets the system pick a free port, which getsockname then reads back. If bind or
    // listen fails, port_ stays 0 and no thread is started, which a test can detect through
    // port().
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 32) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { accept_loop(); });
    }
    // The order matters: stop_ cuts a /slow wait short, and the shutdown wakes the blocked accept
    // so that the acceptor can end. The acceptor is joined before the handlers because it is the
    // thread that appends to handlers_.
    ~LoopbackServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (acceptor_.joinable()) acceptor_.join();
        for (auto& t : handlers_) t.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }
    // Returns a copy made under the lock, since handler threads may still be appending.
    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

  private:
    void accept_loop() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            // Each connection gets its own thread, so a waiting /slow does not hold up requests
            // made beside it.
            handlers_.emplace_back([this, c] { handle(c); });
        }
    }
    void handle(int c) {
        std::string in;
        char buf[4096];
        std::size_t body_at = std::string::npos, length = 0;
        while (true) {
            // Reading ends once the headers and the announced number of body bytes are in; without
            // a Content-Length, length stays 0 and the end of the headers is enough.
            if (body_at != std::string::npos && in.size() >= body_at + length) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, std::size_t(n));
            if (body_at == std::string::npos) {
                // The search covers everything received so far, so a blank line split over two
                // recv calls is still found.
                std::size_t end = in.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                body_at = end + 4;
                std::size_t cl = in.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". The cl < end check keeps the same words
                // inside a body from being read as a header.
                if (cl != std::string::npos && cl < end) length = std::stoul(in.substr(cl + 16));
            }
        }
        {
            // The request is stored before the answer goes out, so a client that has its answer
            // will find its request in requests().
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(in);
        }
        // Takes the text between the first two spaces: "POST /echo HTTP/1.1" gives "/echo".
        std::string path = in.substr(in.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        std::string body = body_at == std::string::npos ? "" : in.substr(body_at);
        std::string status = "200 OK";
        if (path == "/missing") {
            status = "404 Not Found";
            body = "not here";
        } else if (path == "/slow") {
            // Waits in 200 steps of 10 ms instead of one long sleep, so the destructor can join
            // this thread soon after setting stop_.
            for (int i = 0; i < 200 && !stop_; ++i) std::this_thread::sleep_for(10ms);
        } else if (path == "/big") {
            body = std::string(8192, 'b');
        }
        std::string out = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

// Each test makes its Http as a local built on *p, so it is destroyed before the platform and the
// server, which belong to the fixture.
struct HttpPost : ::testing::Test {
    LoopbackServer server;
    testing_support::HeadlessPlatform p;
    double stamp = 0;

    // Steps frames until every given flag is set, up to a few seconds of wall time.
    void frames_until(const std::function<bool()>& done) {
        // Two clocks run here: the frame stamp gains 16 per turn, while the deadline and the 2 ms
        // sleep use real time, which the network needs. Running out of time is not reported, so
        // callers check their flags afterwards.
        auto until = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            stamp += 16;
            p.step(stamp);
            std::this_thread::sleep_for(2ms);
        }
    }
};

TEST_F(HttpPost, SendsTheBodyAsGivenAndAnswersOnTheGameThreadInAFrame) {
    ASSERT_NE(server.port(), 0);
    Http http(*p);
    // The characters |, # and + would change under form encoding, so an equal echo shows that the
    // body was sent byte for byte.
    const std::string body = "uid=abc&keya=slot1Level1.txt&data=level|main#|x#s+a=z+1e+19,";
    std::optional<HttpResponse> got;
    std::thread::id caller;
    http.post(server.url("/debug_handle.php"), body, [&](const HttpResponse& r) {
        got = r;
        caller = std::this_thread::get_id();
    });
    EXPECT_EQ(http.pending(), 1u);
    // This is ample time for a loopback answer, so a callback that depended on the network alone
    // would have run by now.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(got); // nothing arrives between frames
    frames_until([&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, body);
    // The callback has to run inside step(), which this thread calls; a callback run on a worker
    // thread would record another id.
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_EQ(http.pending(), 0u);

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 matches at the start and nowhere else, so this is a prefix test.
    EXPECT_EQ(requests[0].rfind("POST /debug_handle.php ", 0), 0u);
    EXPECT_EQ(requests[0].find("Content-Type"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[0].find("Expect:"), std::string::npos) << requests[0];
}

TEST_F(HttpPost, ErrorStatusIsAnAnswerWithItsCode) {
    Http http(*p);
    std::optional<HttpResponse> got;
    http.post(server.url("/missing"), "keya=sound_settings.txt", [&](const HttpResponse& r) { got = r; });
    frames_until([&] { return got.has_value(); });
    ASSERT_TRUE(got);
    // ok says that an HTTP answer arrived, not that the server was content; callers must look at
    // status as well.
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->status, 404);
    EXPECT_EQ(got->body, "not here");
}

TEST_F(HttpPost, TimeOutAndOversizedAnswerAreFailuresWithoutBody) {
    // 300 ms is well short of the 2 s of /slow, and 1024 bytes well short of the 8192 of /big, so
    // each request breaks a different limit while the third meets the size limit exactly.
    Http http(*p, {.timeout_ms = 300, .max_body = 1024});
    std::optional<HttpResponse> slow, big, fine;
    http.post(server.url("/slow"), "a", [&](const HttpResponse& r) { slow = r; });
    http.post(server.url("/big"), "b", [&](const HttpResponse& r) { big = r; });
    http.post(server.url("/echo"), std::string(1024, 'e'), [&](const HttpResponse& r) { fine = r; });
    frames_until([&] { return slow && big && fine; });
    ASSERT_TRUE(slow && big && fine);
    EXPECT_FALSE(slow->ok);
    EXPECT_FALSE(slow->error.empty());
    EXPECT_FALSE(big->ok);
    EXPECT_TRUE(big->body.empty());
    // The error text has to name the limit that was exceeded.
    EXPECT_NE(big->error.find("1024"), std::string::npos) << big->error;
    // Exactly at the limit is still an answer.
    EXPECT_TRUE(fine->ok);
    EXPECT_EQ(fine->body.size(), 1024u);
}

TEST_F(HttpPost, ClearTextToAnotherMachineIsRefusedThroughTheCallback) {
    Http http(*p);
    std::vector<HttpResponse> got;
    // The three are refused for different reasons: clear text to another host, a scheme other than
    // HTTP even though the address is loopback, and text that is no URL.
    for (const char* url : {"http://example.com/debug_get.php", "ftp://127.0.0.1/x", "not a url"})
        http.post(url, "keya=slot1.txt", [&](const HttpResponse& r) { got.push_back(r); });
    // A refusal is not reported from inside post(); it waits for the next frame like any answer,
    // so callers need not expect a callback while still posting.
    EXPECT_TRUE(got.empty());
    stamp += 16;
    p.step(stamp);
    ASSERT_EQ(got.size(), 3u);
    for (const auto& r : got) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_TRUE(server.requests().empty());
    std::string why;
    // The host matters for clear text: https may go to another machine, while plain http is
    // accepted here for localhost.
    EXPECT_TRUE(platform::http_url_allowed("https://debug.example.org/debug_get.php", why));
    EXPECT_TRUE(platform::http_url_allowed("http://localhost:8080/x", why));
}

TEST_F(HttpPost, DestroyingWithRequestsInFlightCallsNothingBack) {
    bool called = false;
    {
        // The 5 s time-out is longer than the 2 s wait of /slow, so the request is still open when
        // the block ends and Http is destroyed.
        Http http(*p, {.timeout_ms = 5000, .max_body = 1024});
        http.post(server.url("/slow"), "a", [&](const HttpResponse&) { called = true; });
        std::this_thread::sleep_for(50ms);
    }
    stamp += 16;
    // A frame after the destruction would deliver anything left queued, which is why called is
    // checked after it and not before.
    p.step(stamp);
    EXPECT_FALSE(called);
}

} // namespace
