// A small HTTP/1.1 server on 127.0.0.1 for tests that talk to a server: it answers every request
// with what the test's handler returns and keeps each request's path and body. Stopping it (or
// never starting one) leaves the port closed, which a client sees as a network error.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct LoopbackRequest {
    std::string path;
    std::string headers; // the request line and header lines, as sent
    std::string body;
};

struct LoopbackAnswer {
    int status = 200;
    std::string body;
};

class LoopbackServer {
  public:
    using Handler = std::function<LoopbackAnswer(const LoopbackRequest&)>;

    // Runs handler on the server's threads; it must be safe to call from them.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // 0 when the server could not start.
    int port() const { return port_; }
    // "http://127.0.0.1:port"
    std::string base() const;
    std::vector<LoopbackRequest> requests() const;
    // Closes the port and waits for the requests being answered.
    void stop();

  private:
    void accept_loop();
    void handle(int connection);

    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> handlers_;
    std::vector<LoopbackRequest> requests_;
};

// A port on 127.0.0.1 that was free a moment ago and has nothing listening.
int closed_loopback_port();

} // namespace testing_support
