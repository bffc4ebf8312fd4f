// Server-sent events to every page that listens: each listener has its own
// queue of messages, filled by the host thread and emptied by the thread
// that writes the pages' streams (event_streams.h). A listener that falls
// far behind (a page that stopped reading) is let go; its page reconnects
// and is greeted afresh.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace vorlan::serve {

class EventHub {
  public:
    using Listener = uint64_t;

    Listener listen();
    // A listener while fewer than most listen; nothing when as many do.
    std::optional<Listener> listen(size_t most);
    void     forget(Listener listener);

    // One message, "event: NAME\ndata: DATA\n\n", to every listener or to one.
    void publish(const std::string& event, const std::string& data);
    void send(Listener listener, const std::string& event, const std::string& data);

    // What has come for the listener since it was last taken: empty when
    // nothing has, nothing when the listener is gone (forgotten, let go, or
    // the hub closed).
    std::optional<std::string> take(Listener listener);
    bool                       listening(Listener listener) const;
    // Told, on the thread that publishes or sends, each time something has
    // come for a listener (the streams that write them wake); null for none.
    void on_arrival(std::function<void()> arrived);

    // Ends every stream.
    void   close();
    size_t listeners() const;

    // How much may wait for one listener before it is let go: the pictures
    // of several greetings, minutes of frames.
    static constexpr size_t MAX_WAITING = 8 << 20;

  private:
    static std::string message(const std::string& event, const std::string& data);
    void               append(std::map<Listener, std::string>::iterator to, const std::string& text);

    void               arrived() const;

    mutable std::mutex              mutex_;
    std::function<void()>           arrived_;
    std::map<Listener, std::string> waiting_;
    Listener                        next_   = 1;
    bool                            closed_ = false;
};

}  // namespace vorlan::serve
