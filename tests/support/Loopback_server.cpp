// One thread accepts, one thread per connection reads the request whole (by Content-Length),
// asks the handler and answers with Connection: close.
#include "support/Loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Serves HTTP on a loopback port picked by the system. The acceptor thread hands each connection
// to a thread of its own, which reads the request, calls the handler, records the request and
// sends the answer. The mutex guards the recorded requests and the list of threads, which these
// threads share with the test. stop() ends the acceptor before it joins the connection threads.
int listen_on_loopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

std::string reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    fd_ = listen_on_loopback(port_);
    if (fd_ < 0) {
        port_ = 0;
        return;
    }
    // Started last, when the socket and all members that the thread uses are ready.
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackServer::stop() {
    // Only the first call does the work, so the destructor may follow an explicit stop().
    if (stopping_.exchange(true)) return;
    if (fd_ >= 0) {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
    }
    // Once the acceptor has ended, no thread can be added behind the swap below.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Moved out so that the joins run without the lock: handle() needs it to record its
        // request and would otherwise never finish.
        running.swap(handlers_);
    }
    for (auto& t : running) t.join();
}

void LoopbackServer::accept_loop() {
    while (!stopping_) {
        int c = ::accept(fd_, nullptr, nullptr);
        // Shutting the socket down in stop() wakes a blocked accept with an error, which ends the
        // loop.
        if (c < 0) return;
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.emplace_back([this, c] { handle(c); });
    }
}

void LoopbackServer::handle(int c) {
    std::string in;
    char buf[4096];
    std::size_t body_at = std::string::npos, length = 0;
    for (;;) {
        // With a 60-byte head and a Content-Length of 5, reading ends once 65 bytes are in.
        if (body_at != std::string::npos && in.size() >= body_at + length) break;
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        // The client closed or the read failed. If the head is still incomplete, the handler gets
        // an empty request.
        if (n <= 0) break;
        in.append(buf, std::size_t(n));
        if (body_at == std::string::npos) {
            // The whole input is searched again, so a blank line split over two reads is found.
            std::size_t end = in.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            body_at = end + 4;
            std::size_t cl = in.find("Content-Length: ");
            // 16 is the length of the header name with its colon and space. A match past the head
            // belongs to the body and is ignored; without the header the body counts as empty.
            if (cl != std::string::npos && cl < end) length = std::stoul(in.substr(cl + 16));
        }
    }
    LoopbackRequest r;
    if (body_at != std::string::npos) {
        r.headers = in.substr(0, body_at - 4);
        r.body = in.substr(body_at, length);
        std::size_t sp = in.find(' ');
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
        r.path = in.substr(sp + 1, in.find(' ', sp + 1) - sp - 1);
    }
    // Called without the lock, so calls may overlap and a handler may itself use requests().
    LoopbackAnswer a = handler_(r);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in requests().
        requests_.push_back(r);
    }
    std::string out = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) +
                      "\r\nContent-Length: " + std::to_string(a.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + a.body;
    std::size_t sent = 0;
    while (sent < out.size()) {
        // A send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error instead of a signal that would end the process.
        ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += std::size_t(n);
    }
    ::close(c);
}

int closed_loopback_port() {
    int port = 0;
    // Listening briefly makes the system pick a free port; 0 comes back if that fails.
    int fd = listen_on_loopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

} // namespace testing_support
