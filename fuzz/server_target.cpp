// The live panel's server, from the wire: each input is the raw bytes a
// client sends on one connection (requests, any of them malformed, in any
// number). The server answers with HTTP, or closes the connection; it never
// crashes, hangs or throws, and after every input it still answers a plain
// request. The panel is paused and flies no scenario (its scenario folder
// is empty), so that an input's run does not depend on the clock.
//
// The server loads the module once, in a copy it keeps; this target lies
// beside the module without coverage counters, as the command-line target.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "host/loader/module.h"
#include "host/serve/server.h"

namespace {

std::unique_ptr<vorlan::serve::LiveServer> server;
std::thread                                host;
int                                        port = 0;

[[noreturn]] void fail(const std::string& what, const std::string& said) {
    std::fprintf(stderr, "fuzz_server: %s\n  it said: %.400s\n", what.c_str(), said.c_str());
    std::abort();
}

// Sends the bytes on a connection of their own, ends the sending and reads
// what comes back until the server closes it.
std::string exchange(const std::string& bytes) {
    const int     socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{5, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in to{};
    to.sin_family      = AF_INET;
    to.sin_port        = htons(uint16_t(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) fail("the server takes no connection", "");
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server closed it early: its right
        sent += size_t(n);
    }
    ::shutdown(socket, SHUT_WR);
    std::string got;
    char        buffer[8192];
    for (;;) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n > 0) {
            got.append(buffer, size_t(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) fail("the server neither answered nor closed", got);
        break;
    }
    // Closed with a reset, so that thousands of connections a second leave
    // no port of this machine waiting out its TIME_WAIT to be used again.
    const linger at_once{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    ::close(socket);
    return got;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs            = std::filesystem;
    const fs::path scenarios = fs::temp_directory_path() / ("vorlan-fuzz-server-" + std::to_string(::getpid()));
    fs::create_directories(scenarios);
    const fs::path checkout = vorlan::module_beside_program().parent_path() / ".." / ".." / "..";
    server = std::make_unique<vorlan::serve::LiveServer>(
        vorlan::serve::LiveOptions{.module           = vorlan::module_beside_program(),
                                   .panel            = checkout / "tests" / "browser" / "live-panel.cfg",
                                   .scenario_folders = {scenarios}},
        // No stream: one would hold its connection open for ever.
        // Every input ends its sending, so that no request waits out its time.
        vorlan::serve::ServerLimits{.streams = 0, .request_time = std::chrono::seconds(5)});
    port = server->bind("127.0.0.1", 0);
    host = std::thread([] { server->run(); });
    const std::string paused = exchange(
        "POST /api/pause HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 15\r\n"
        "Connection: close\r\n\r\n{\"paused\":true}");
    if (paused.rfind("HTTP/1.1 200", 0) != 0) fail("the panel could not be paused", paused);
    std::atexit([] {
        server->stop();
        host.join();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string answer = exchange(std::string(reinterpret_cast<const char*>(data), size));
    if (!answer.empty() && answer.rfind("HTTP/1.1 ", 0) != 0) fail("an answer that is no HTTP", answer);
    // Whatever came before, the server answers a plain request (asked again
    // after a moment when a connection of this loopback's came to nothing).
    std::string state;
    for (int tries = 0; tries < 3 && state.empty(); ++tries) {
        if (tries) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state = exchange("GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }
    if (state.rfind("HTTP/1.1 200", 0) != 0) fail("the server stopped answering", state);
    return 0;
}
