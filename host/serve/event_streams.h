// The pages' event streams, every one written by one thread of its own:
// what the hub holds for a page goes out on its socket as fast as the page
// takes it, and no thread waits on any one page. A page that closes its end
// is let go at once, and so is one that the hub lets go (one that stopped
// reading); whoever asked is told of each page gone. A stream quiet for a
// while gets a comment line, which keeps what lies between open.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/serve/event_hub.h"

namespace vorlan::serve {

class EventStreams {
  public:
    // gone is told of each page let go, on the streams' thread.
    EventStreams(EventHub& hub, std::function<void(EventHub::Listener)> gone);
    ~EventStreams();  // every stream closed
    EventStreams(const EventStreams&)            = delete;
    EventStreams& operator=(const EventStreams&) = delete;

    // From any thread: from now on the socket streams what the hub holds
    // for the listener, head first (the answer's status line and headers);
    // the streams close the socket when the stream ends.
    void add(int socket, EventHub::Listener listener, std::string head);
    // From any thread: something has come for the pages.
    void wake();
    // Ends every stream.
    void close_all();

    static constexpr std::chrono::seconds QUIET{10};  // a comment line after this long without a write

  private:
    using Clock = std::chrono::steady_clock;
    struct Stream {
        int                socket;
        EventHub::Listener listener;
        std::string        out;       // being written
        size_t             sent = 0;  // of out
        Clock::time_point  last;      // the last write
    };
    void run();
    bool pump(Stream& stream, Clock::time_point now);  // false: the stream has ended

    EventHub&                               hub_;
    std::function<void(EventHub::Listener)> gone_;
    std::mutex                              mutex_;
    std::vector<Stream>                     added_;  // for the thread to take up
    bool                                    closing_ = false;
    int                                     wake_[2] = {-1, -1};
    std::thread                             thread_;
};

}  // namespace vorlan::serve
