#include "host/serve/connections.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vorlan::serve {
namespace {

thread_local bool turning_away = false;

// ADDRESS and PORT of a socket's end, as numbers.
void address_of(socket_t socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t        length = sizeof address;
    const int        got    = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                                   : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char host[NI_MAXHOST], service[NI_MAXSERV];
    if (got != 0 || getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service,
                                sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip   = host;
    port = std::atoi(service);
}

}  // namespace

// A fixed number of threads; a connection that comes while every one is
// taken is served at once on the accepting thread, as one turned away.
class GuardedServer::Pool : public httplib::TaskQueue {
  public:
    explicit Pool(size_t threads) {
        for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    }
    void enqueue(std::function<void()> job) override {
        {
            std::unique_lock lock(mutex_);
            if (busy_ + jobs_.size() < threads_.size()) {
                jobs_.push_back(std::move(job));
                lock.unlock();
                arrived_.notify_one();
                return;
            }
        }
        turning_away = true;
        job();
        turning_away = false;
    }
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        arrived_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

  private:
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                arrived_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                ++busy_;
            }
            job();
            std::lock_guard lock(mutex_);
            --busy_;
        }
    }
    std::vector<std::thread>          threads_;
    std::mutex                        mutex_;
    std::condition_variable           arrived_;
    std::deque<std::function<void()>> jobs_;
    size_t                            busy_     = 0;
    bool                              stopping_ = false;
};

// A connection as httplib reads and writes it: every read and write waits
// no longer than the server's timeouts, nor past the connection's deadline
// while it has one.
class GuardedServer::Connection : public httplib::Stream {
  public:
    Connection(socket_t socket, std::chrono::milliseconds request_time, std::chrono::milliseconds timeout)
        : socket_(socket), request_time_(request_time), timeout_(timeout), deadline_(Clock::now() + request_time) {}

    static thread_local Connection* current;  // the one served on this thread

    void answering() { deadline_.reset(); }
    void answered() { deadline_ = Clock::now() + request_time_; }

    // Whether a request begins within the time a connection is kept open.
    bool next_request(std::chrono::milliseconds keep_open) { return wait(POLLIN, keep_open); }

    bool    is_readable() const override { return wait(POLLIN, timeout_); }
    bool    is_writable() const override { return wait(POLLOUT, timeout_); }
    ssize_t read(char* data, size_t size) override {
        if (!is_readable()) return -1;
        return ::recv(socket_, data, size, 0);
    }
    ssize_t write(const char* data, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(socket_, data, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address_of(socket_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address_of(socket_, false, ip, port); }
    socket_t socket() const override { return socket_; }

  private:
    bool wait(short events, std::chrono::milliseconds most) const {
        const Clock::time_point now   = Clock::now();
        Clock::time_point       until = now + most;
        if (deadline_ && *deadline_ < until) until = *deadline_;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd polled{socket_, events, 0};
            const int ready = ::poll(&polled, 1, static_cast<int>(left));
            if (ready > 0) return (polled.revents & (events | POLLHUP | POLLERR)) != 0;
            if (ready == 0 || errno != EINTR) return false;
        }
    }
    socket_t                         socket_;
    std::chrono::milliseconds        request_time_, timeout_;
    std::optional<Clock::time_point> deadline_;
};

thread_local GuardedServer::Connection* GuardedServer::Connection::current = nullptr;

GuardedServer::GuardedServer(size_t threads, std::chrono::milliseconds request_time)
    : threads_(threads), request_time_(request_time) {
    new_task_queue = [this] { return new Pool(threads_); };
}

void GuardedServer::answering() {
    if (Connection::current) Connection::current->answering();
}
void GuardedServer::answered() {
    if (Connection::current) Connection::current->answered();
}

void GuardedServer::cut_all() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const socket_t socket : open_) ::shutdown(socket, SHUT_RDWR);
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    if (turning_away) {
        static const std::string body = R"({"error":"the server is busy: every connection it serves at once is taken"})";
        const std::string busy = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        (void)::send(socket, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        open_.insert(socket);
        if (stopping_) ::shutdown(socket, SHUT_RDWR);
    }
    const auto timeout   = std::chrono::milliseconds(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000);
    const auto keep_open = std::chrono::milliseconds(keep_alive_timeout_sec_ * 1000);
    Connection connection(socket, request_time_, timeout);
    Connection::current = &connection;
    bool served = false;
    for (size_t left = keep_alive_max_count_; left > 0 && connection.next_request(keep_open); --left) {
        bool closed = false;
        served      = process_request(connection, left == 1, closed, nullptr);
        if (!served || closed) break;
    }
    Connection::current = nullptr;
    {
        std::lock_guard lock(mutex_);
        open_.erase(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

}  // namespace vorlan::serve
