// Commands from the server's threads to the host's one thread. The module is
// only ever called from the thread that runs the panel: a request becomes a
// command, the host thread runs it between ticks, and the request waits for
// its reply.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

namespace vorlan::serve {

// An answer to a request: an HTTP status and a JSON body.
struct Reply {
    int         status = 200;
    std::string body   = "{}";
};

// A reply that refuses a request and changes nothing; the message says why.
Reply refuse(int status, const std::string& message);

class CommandQueue {
  public:
    using Command = std::function<Reply()>;

    // Hands the command to the host thread and waits for its reply. A
    // command that the host has not taken up within patience is withdrawn
    // unrun (503), so that a late run never changes what a refused request
    // left; one that has been taken up is waited for to the end. After
    // close, every command is refused unrun.
    Reply call(Command command, std::chrono::milliseconds patience = std::chrono::seconds(10));

    // Hands the command to the host thread and goes on: nobody waits for
    // its reply. After close it is dropped unrun.
    void post(Command command);

    // On the host thread: runs the commands that wait, in the order given;
    // one that throws is answered 500 with what it threw.
    void run_pending();
    // On the host thread: waits until a command comes or the time is reached.
    void wait_until(std::chrono::steady_clock::time_point until);
    // Refuses the commands that wait and every later one.
    void close();

  private:
    struct Pending {
        Command             command;
        std::promise<Reply> reply;
    };
    std::mutex                           mutex_;
    std::condition_variable              arrived_;
    std::deque<std::shared_ptr<Pending>> pending_;
    bool                                 closed_ = false;
};

}  // namespace vorlan::serve
