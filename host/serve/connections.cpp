#include "host/serve/connections.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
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

bool readable_now(socket_t socket) {
    pollfd polled{socket, POLLIN, 0};
    return ::poll(&polled, 1, 0) > 0;
}

}  // namespace

// A fixed number of threads; a connection that comes while every one is
// taken is served at once on the thread that hands it over, as one turned
// away.
class GuardedServer::Pool : public httplib::TaskQueue {
  public:
    Pool(size_t threads, GuardedServer& server) : server_(server) {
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
        server_.stop_watching();  // nothing more comes from the waiting connections
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        arrived_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    size_t busy() const {
        std::lock_guard lock(mutex_);
        return busy_;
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
    GuardedServer&                    server_;
    std::vector<std::thread>          threads_;
    mutable std::mutex                mutex_;
    std::condition_variable           arrived_;
    std::deque<std::function<void()>> jobs_;
    size_t                            busy_     = 0;
    bool                              stopping_ = false;
};

// A connection as httplib reads and writes it for one request: every read
// and write waits no longer than the server's timeouts, nor past the
// connection's deadline while it has one. Once a handler has taken it over,
// httplib's answer goes nowhere.
class GuardedServer::Connection : public httplib::Stream {
  public:
    Connection(socket_t socket, std::chrono::milliseconds request_time, std::chrono::milliseconds timeout)
        : socket_(socket), request_time_(request_time), timeout_(timeout), deadline_(Clock::now() + request_time) {}

    static thread_local Connection* current;  // the one served on this thread

    void answering() { deadline_.reset(); }
    void answered() { deadline_ = Clock::now() + request_time_; }
    void hand_over(std::function<void(socket_t)> take) { take_ = std::move(take); }
    const std::function<void(socket_t)>& taken() const { return take_; }

    bool    is_readable() const override { return wait(POLLIN, timeout_); }
    bool    is_writable() const override { return take_ || wait(POLLOUT, timeout_); }
    ssize_t read(char* data, size_t size) override {
        if (!is_readable()) return -1;
        return ::recv(socket_, data, size, 0);
    }
    ssize_t write(const char* data, size_t size) override {
        if (take_) return static_cast<ssize_t>(size);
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
    std::function<void(socket_t)>    take_;
};

thread_local GuardedServer::Connection* GuardedServer::Connection::current = nullptr;

GuardedServer::GuardedServer(size_t threads, std::chrono::milliseconds request_time)
    : threads_(threads), request_time_(request_time) {
    new_task_queue = [this] {
        auto* pool = new Pool(threads_, *this);
        std::lock_guard lock(pool_mutex_);
        pool_ = pool;
        return pool;
    };
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("the server cannot make its wake-up pipe");
    watcher_ = std::thread([this] { watch_waiting(); });
}

GuardedServer::~GuardedServer() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    const char byte = 0;
    (void)::write(wake_[1], &byte, 1);
    watcher_.join();
    for (const auto& [socket, waiting] : waiting_) ::close(socket);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void GuardedServer::answering() {
    if (Connection::current) Connection::current->answering();
}
void GuardedServer::answered() {
    if (Connection::current) Connection::current->answered();
}
void GuardedServer::hand_over(std::function<void(socket_t)> take) {
    if (Connection::current) Connection::current->hand_over(std::move(take));
}

void GuardedServer::cut_all() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const socket_t socket : open_) ::shutdown(socket, SHUT_RDWR);
}

size_t GuardedServer::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

size_t GuardedServer::serving() const {
    std::lock_guard lock(pool_mutex_);
    return pool_ ? pool_->busy() : 0;
}

void GuardedServer::stop_watching() {
    std::lock_guard lock(pool_mutex_);
    pool_ = nullptr;
}

void GuardedServer::close_socket(socket_t socket) {
    {
        std::lock_guard lock(mutex_);
        open_.erase(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

// A new connection: served at once when its request is already here, else
// it waits for it with the others, holding no thread.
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
    if (readable_now(socket))
        serve(socket, keep_alive_max_count_);
    else
        park(socket, keep_alive_max_count_);
    return true;
}

void GuardedServer::serve(socket_t socket, size_t requests_left) {
    if (turning_away) {
        {
            std::lock_guard lock(mutex_);
            open_.erase(socket);
        }
        process_and_close_socket(socket);  // answered 503, and closed
        return;
    }
    const auto timeout = std::chrono::milliseconds(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000);
    Connection connection(socket, request_time_, timeout);
    Connection::current = &connection;
    bool       closed   = false;
    const bool served   = process_request(connection, requests_left == 1, closed, nullptr);
    Connection::current = nullptr;
    if (connection.taken()) {
        {
            std::lock_guard lock(mutex_);
            open_.erase(socket);
        }
        connection.taken()(socket);
        return;
    }
    bool stopping;
    {
        std::lock_guard lock(mutex_);
        stopping = stopping_;
    }
    if (served && !closed && requests_left > 1 && !stopping)
        park(socket, requests_left - 1);
    else
        close_socket(socket);
}

void GuardedServer::park(socket_t socket, size_t requests_left) {
    // A connection kept open waits as long as httplib keeps one; a new one
    // as long as a client has to send its request.
    const bool fresh = requests_left == keep_alive_max_count_;
    const auto most  = fresh ? request_time_ : std::chrono::milliseconds(keep_alive_timeout_sec_ * 1000);
    {
        std::lock_guard lock(mutex_);
        waiting_[socket] = {requests_left, Clock::now() + most};
    }
    const char byte = 0;
    (void)::write(wake_[1], &byte, 1);
}

void GuardedServer::watch_waiting() {
    std::vector<pollfd> polled;
    for (;;) {
        polled.assign(1, pollfd{wake_[0], POLLIN, 0});
        Clock::time_point next = Clock::now() + std::chrono::seconds(1);
        {
            std::lock_guard lock(mutex_);
            if (quitting_) return;
            for (const auto& [socket, waiting] : waiting_) {
                polled.push_back({socket, POLLIN, 0});
                next = std::min(next, waiting.until);
            }
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        (void)::poll(polled.data(), polled.size(), static_cast<int>(std::clamp<int64_t>(wait, 0, 1000)));
        char drained[64];
        while (::read(wake_[0], drained, sizeof drained) > 0) {
        }
        // A request begun (or the client gone, which its serving finds) goes
        // to the pool; a connection whose time ran out is closed.
        std::vector<std::pair<socket_t, size_t>> ready;
        std::vector<socket_t>                    expired;
        {
            std::lock_guard         lock(mutex_);
            if (quitting_) return;
            const Clock::time_point now = Clock::now();
            for (size_t i = 1; i < polled.size(); ++i) {
                const auto found = waiting_.find(polled[i].fd);
                if (found == waiting_.end()) continue;
                if (polled[i].revents != 0)
                    ready.emplace_back(found->first, found->second.requests_left);
                else if (found->second.until <= now)
                    expired.push_back(found->first);
                else
                    continue;
                waiting_.erase(found);
            }
        }
        for (const socket_t socket : expired) close_socket(socket);
        for (const auto& [socket, left] : ready) {
            std::lock_guard lock(pool_mutex_);
            if (pool_)
                pool_->enqueue([this, socket = socket, left = left] { serve(socket, left); });
            else
                close_socket(socket);
        }
    }
}

}  // namespace vorlan::serve
