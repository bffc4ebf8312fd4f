#include "host/serve/command_queue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "host/serve/encoders.h"

namespace vorlan::serve {

Reply refuse(int status, const std::string& message) {
    return {status, json_text(nlohmann::json{{"error", message}})};
}

Reply CommandQueue::call(Command command, std::chrono::milliseconds patience) {
    // Shared, because call() may return and drop its pointer while the other thread is still
    // inside set_value.
    auto pending = std::make_shared<Pending>();
    pending->command = std::move(command);
    std::future<Reply> reply = pending->reply.get_future();
    {
        std::lock_guard lock(mutex_);
        if (closed_) return refuse(503, "the panel has stopped");
        pending_.push_back(pending);
    }
    arrived_.notify_all();
    if (reply.wait_for(patience) == std::future_status::ready) return reply.get();
    {
        std::lock_guard lock(mutex_);
        // Being absent here means the entry was already taken, so its reply is coming and can be
        // awaited without the lock.
        const auto found = std::find(pending_.begin(), pending_.end(), pending);
        if (found != pending_.end()) {
            pending_.erase(found);
            return refuse(503, "the panel is busy: the request was withdrawn and nothing was changed");
        }
    }
    return reply.get();  // taken up: it runs to the end
}

void CommandQueue::post(Command command) {
    auto pending     = std::make_shared<Pending>();
    pending->command = std::move(command);
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        pending_.push_back(std::move(pending));
    }
    arrived_.notify_all();
}

void CommandQueue::run_pending() {
    for (;;) {
        std::shared_ptr<Pending> next;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            next = pending_.front();
            pending_.pop_front();
        }
        // A command that throws is answered with what it said; the panel
        // goes on with the next.
        Reply reply;
        try {
            reply = next->command();
        } catch (const std::exception& error) {
            reply = refuse(500, std::string("the command failed: ") + error.what());
        } catch (...) {
            reply = refuse(500, "the command failed");
        }
        next->reply.set_value(std::move(reply));
    }
}

void CommandQueue::wait_until(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a command queued earlier isn't missed; after
    // close this returns at once.
    arrived_.wait_until(lock, until, [&] { return !pending_.empty() || closed_; });
}

void CommandQueue::close() {
    std::deque<std::shared_ptr<Pending>> refused;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        refused.swap(pending_);
    }
    for (const auto& pending : refused) pending->reply.set_value(refuse(503, "the panel has stopped"));
    arrived_.notify_all();
}

}  // namespace vorlan::serve
