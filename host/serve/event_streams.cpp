#include "host/serve/event_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vorlan::serve {

EventStreams::EventStreams(EventHub& hub, std::function<void(EventHub::Listener)> gone)
    : hub_(hub), gone_(std::move(gone)) {
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("the event streams cannot make their wake-up pipe");
    hub_.on_arrival([this] { wake(); });
    thread_ = std::thread([this] { run(); });
}

EventStreams::~EventStreams() {
    close_all();
    thread_.join();
    hub_.on_arrival(nullptr);
    for (const Stream& stream : added_) ::close(stream.socket);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void EventStreams::add(int socket, EventHub::Listener listener, std::string head) {
    {
        std::lock_guard lock(mutex_);
        if (!closing_) {
            added_.push_back({.socket = socket, .listener = listener, .out = std::move(head), .sent = 0, .last = Clock::now()});
            socket = -1;
        }
    }
    if (socket >= 0) {  // too late: the streams are closing
        hub_.forget(listener);
        ::close(socket);
        return;
    }
    wake();
}

void EventStreams::wake() {
    const char byte = 0;
    (void)::write(wake_[1], &byte, 1);
}

void EventStreams::close_all() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake();
}

// Writes what the stream has, and what the hub holds for it once that is
// out; false when the stream has ended: the page closed its end, the hub
// let it go, or the socket failed.
bool EventStreams::pump(Stream& stream, Clock::time_point now) {
    for (;;) {
        if (stream.sent == stream.out.size()) {
            std::optional<std::string> more = hub_.take(stream.listener);
            if (!more) return false;
            stream.out  = std::move(*more);
            stream.sent = 0;
            if (stream.out.empty()) {
                if (now - stream.last < QUIET) return true;
                stream.out = ": \n\n";
            }
        } else if (!hub_.listening(stream.listener)) {
            return false;  // let go while its page was slow to take what it had
        }
        const ssize_t written = ::send(stream.socket, stream.out.data() + stream.sent, stream.out.size() - stream.sent,
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        stream.sent += static_cast<size_t>(written);
        stream.last = now;
        if (stream.sent < stream.out.size()) return true;  // the rest when the page takes it
    }
}

void EventStreams::run() {
    std::vector<Stream> streams;
    std::vector<pollfd> polled;
    for (;;) {
        bool closing;
        {
            std::lock_guard lock(mutex_);
            closing = closing_;
            for (Stream& stream : added_) streams.push_back(std::move(stream));
            added_.clear();
        }
        if (closing) break;

        const Clock::time_point now = Clock::now();
        for (size_t i = 0; i < streams.size();) {
            Stream& stream = streams[i];
            if (pump(stream, now)) {
                ++i;
                continue;
            }
            hub_.forget(stream.listener);
            ::shutdown(stream.socket, SHUT_RDWR);
            ::close(stream.socket);
            if (gone_) gone_(stream.listener);
            streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(i));
        }

        polled.assign(1, pollfd{wake_[0], POLLIN, 0});
        for (const Stream& stream : streams)
            polled.push_back({stream.socket, static_cast<short>(POLLIN | (stream.sent < stream.out.size() ? POLLOUT : 0)), 0});
        (void)::poll(polled.data(), polled.size(), 1000);
        char drained[256];
        while (::read(wake_[0], drained, sizeof drained) > 0) {
        }
        // What a page sends on its stream is read and let be; its end
        // closed, or the socket failed, ends the stream.
        for (size_t i = 1; i < polled.size(); ++i) {
            Stream& stream = streams[i - 1];
            if (polled[i].revents & (POLLHUP | POLLERR | POLLNVAL)) {
                stream.sent = stream.out.size();
                hub_.forget(stream.listener);
                continue;
            }
            if (polled[i].revents & POLLIN) {
                char          ignored[512];
                const ssize_t got = ::recv(stream.socket, ignored, sizeof ignored, MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    stream.sent = stream.out.size();
                    hub_.forget(stream.listener);
                }
            }
        }
    }
    for (const Stream& stream : streams) {
        hub_.forget(stream.listener);
        ::shutdown(stream.socket, SHUT_RDWR);
        ::close(stream.socket);
        if (gone_) gone_(stream.listener);
    }
}

}  // namespace vorlan::serve
