// panelhost serve: the live panel over HTTP. The page and its script, the
// events (server-sent, one stream a page), and the commands as POSTs of
// JSON. The server's threads hand every request that touches the panel to
// the host thread through the command queue.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "host/serve/event_streams.h"
#include "host/serve/live_panel.h"

namespace vorlan::serve {

// What the server holds to, whatever its clients send.
struct ServerLimits {
    size_t                    connections = 48;   // requests served at once (a page's stream, or a connection
                                                  // kept open between its requests, holds none of them)
    size_t                    streams     = 128;  // pages listening at once; more are answered 503
    std::chrono::milliseconds request_time{10'000};  // for a client to send a request, or to take its answer
    size_t                    body = 64 * 1024;  // a command's body, whether it comes whole or in chunks
};

class LiveServer {
  public:
    // Builds and starts the panel; what LivePanel throws when it cannot.
    explicit LiveServer(const LiveOptions& options, const ServerLimits& limits = {});
    ~LiveServer();
    LiveServer(const LiveServer&)            = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Binds to the address and port (0: a free one); the port bound, or a
    // std::runtime_error saying why not.
    int bind(const std::string& address, int port);
    // Serves on threads of its own and runs the panel on the calling thread
    // until stop() is called or should_stop says so.
    void run(const std::function<bool()>& should_stop = [] { return false; });
    // From any thread.
    void stop() { stopping_ = true; }
    // The requests being answered at this moment, from any thread.
    size_t connections_serving() const;

  private:
    struct Http;
    CommandQueue               queue_;
    EventHub                   hub_;
    LivePanel                  live_;
    ServerLimits               limits_;
    EventStreams               streams_;
    std::unique_ptr<Http>      http_;
    std::string                address_;
    int                        port_ = 0;
    std::atomic<bool>          stopping_{false};
};

}  // namespace vorlan::serve
