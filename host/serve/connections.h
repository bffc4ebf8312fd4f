// The HTTP server's connections, each request served on a thread of a fixed
// pool: a connection that finds every thread taken is answered 503 at once
// rather than left waiting, and a client that takes longer than its time to
// send a request (or to take an answer) is cut off, so that a slow or
// stalled client holds a thread for seconds, not for ever. Between its
// requests a connection kept open holds no thread: it waits with the others
// on one thread of the server's own until its next request comes (and is
// handed to the pool) or its time to stay open runs out. A handler may take
// its connection over once its answer begins (an event stream, written by
// a thread of its own), and then the connection is no longer the server's.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace vorlan::serve {

class GuardedServer : public httplib::Server {
  public:
    using Clock = std::chrono::steady_clock;

    // threads: the requests served at once; request_time: how long a client
    // may take to send a whole request, or to take its answer.
    GuardedServer(size_t threads, std::chrono::milliseconds request_time);
    ~GuardedServer() override;

    // From a handler, about the request it answers: it is read, and the
    // clock stops while it is answered; then the clock starts again, for the
    // answer to be taken and the next request to come.
    static void answering();
    static void answered();
    // From a handler: the connection goes to take once the handler returns,
    // with nothing of httplib's answer written on it; take writes the answer
    // itself and closes the socket when it is done with it.
    static void hand_over(std::function<void(socket_t)> take);

    // Cuts every connection off, at once: the server is stopping.
    void cut_all();
    // The connections open between their requests, waiting for the next.
    size_t waiting() const;
    // The requests being served on the pool's threads now.
    size_t serving() const;

  private:
    class Pool;
    class Connection;
    bool process_and_close_socket(socket_t socket) override;
    // One request of the connection, then back to wait for the next while
    // more may come on it, or closed.
    void serve(socket_t socket, size_t requests_left);
    void close_socket(socket_t socket);
    void park(socket_t socket, size_t requests_left);
    void watch_waiting();  // the waiting connections' thread
    void stop_watching();

    struct Waiting {
        size_t            requests_left;
        Clock::time_point until;  // closed if no request has begun by then
    };

    const size_t                    threads_;
    const std::chrono::milliseconds request_time_;
    mutable std::mutex              mutex_;
    mutable std::mutex              pool_mutex_;  // pool_, while a waiting connection is handed to it
    std::set<socket_t>              open_;
    std::map<socket_t, Waiting>     waiting_;
    Pool*                           pool_     = nullptr;  // while the server listens
    bool                            stopping_ = false;
    bool                            quitting_ = false;  // the watcher ends
    int                             wake_[2]  = {-1, -1};  // a byte written to wake_[1] wakes the watcher
    std::thread                     watcher_;
};

}  // namespace vorlan::serve
