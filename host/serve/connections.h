// The HTTP server's connections, each served on a thread of a fixed pool: a
// connection that finds every thread taken is answered 503 at once rather
// than left waiting, and a client that takes longer than its time to send a
// request (or to take an answer) is cut off, so that a slow or stalled
// client holds a thread for seconds, not for ever.
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <set>

namespace vorlan::serve {

class GuardedServer : public httplib::Server {
  public:
    using Clock = std::chrono::steady_clock;

    // threads: the connections served at once; request_time: how long a
    // client may take to send a whole request, or to take its answer.
    GuardedServer(size_t threads, std::chrono::milliseconds request_time);

    // From a handler, about the request it answers: it is read, and the
    // clock stops while it is answered (a stream is answered until it
    // ends); then the clock starts again, for the answer to be taken and the
    // next request to come.
    static void answering();
    static void answered();

    // Cuts every connection off, at once: the server is stopping.
    void cut_all();

  private:
    class Pool;
    class Connection;
    bool process_and_close_socket(socket_t socket) override;

    const size_t                    threads_;
    const std::chrono::milliseconds request_time_;
    std::mutex                      mutex_;
    std::set<socket_t>              open_;
    bool                            stopping_ = false;
};

}  // namespace vorlan::serve
