#include "host/serve/event_hub.h"

namespace vorlan::serve {

EventHub::Listener EventHub::listen() {
    std::lock_guard lock(mutex_);
    const Listener listener = next_++;
    // The lookup creates the empty buffer. After close the number has no entry, so next() ends
    // that stream at once.
    if (!closed_) waiting_[listener];
    return listener;
}

std::optional<EventHub::Listener> EventHub::listen(size_t most) {
    std::lock_guard lock(mutex_);
    if (waiting_.size() >= most) return std::nullopt;
    const Listener listener = next_++;
    if (!closed_) waiting_[listener];
    return listener;
}

void EventHub::forget(Listener listener) {
    std::lock_guard lock(mutex_);
    waiting_.erase(listener);
}

void EventHub::on_arrival(std::function<void()> arrived) {
    std::lock_guard lock(mutex_);
    arrived_ = std::move(arrived);
}

void EventHub::arrived() const {
    std::function<void()> tell;
    {
        std::lock_guard lock(mutex_);
        tell = arrived_;
    }
    if (tell) tell();
}

std::string EventHub::message(const std::string& event, const std::string& data) {
    // Each line of the data is a data line of its own.
    std::string text = "event: " + event + "\n";
    // "a\nb" becomes "data: a\ndata: b\n", and empty data still gives one data line. The blank
    // line added at the end closes the message.
    size_t      from = 0;
    for (;;) {
        const size_t end = data.find('\n', from);
        text += "data: " + data.substr(from, end == std::string::npos ? std::string::npos : end - from) + "\n";
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return text + "\n";
}

void EventHub::append(std::map<Listener, std::string>::iterator to, const std::string& text) {
    // Needs mutex_ held. Erasing drops the unread backlog too and invalidates the iterator passed
    // in.
    if (to->second.size() + text.size() > MAX_WAITING)
        waiting_.erase(to);
    else
        to->second += text;
}

void EventHub::publish(const std::string& event, const std::string& data) {
    const std::string text = message(event, data);
    {
        std::lock_guard lock(mutex_);
        for (auto it = waiting_.begin(); it != waiting_.end();) append(it++, text);
    }
    arrived();
}

void EventHub::send(Listener listener, const std::string& event, const std::string& data) {
    const std::string text = message(event, data);
    {
        std::lock_guard lock(mutex_);
        const auto found = waiting_.find(listener);
        if (found != waiting_.end()) append(found, text);
    }
    arrived();
}

std::optional<std::string> EventHub::take(Listener listener) {
    std::lock_guard lock(mutex_);
    const auto      found = waiting_.find(listener);
    if (found == waiting_.end()) return std::nullopt;
    std::string text;
    text.swap(found->second);
    return text;
}

bool EventHub::listening(Listener listener) const {
    std::lock_guard lock(mutex_);
    return waiting_.count(listener) > 0;
}

void EventHub::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        waiting_.clear();
    }
    arrived();
}

size_t EventHub::listeners() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

}  // namespace vorlan::serve
