/*
 * Serves the page, a stream of events and a small JSON interface over HTTP. Handlers run on the
 * HTTP library's threads; those that need the panel hand their work to the command queue and wait
 * for the Reply that the panel's thread produces. bind() must come before run(), which listens on
 * a second thread and drives the panel on the caller's. At the end the hub and the queue are
 * closed before the server is stopped, because handlers may be waiting in them.
 */
#include "host/serve/server.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace vorlan::serve {
namespace page {
// The page's files, embedded by the build (cmake/embed-page.cmake).
extern const char index_html[];
extern const char live_js[];
extern const char live_css[];
}  // namespace page

namespace {

// The content is a C string served up to its first NUL, so the embedded files must be text.
struct PageFile {
    const char* path;
    const char* type;
    const char* content;
};
const PageFile PAGE_FILES[] = {
    {"/",         "text/html; charset=utf-8",       page::index_html},
    {"/live.js",  "text/javascript; charset=utf-8", page::live_js},
    {"/live.css", "text/css; charset=utf-8",        page::live_css},
};

using nlohmann::json;

void answer(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

// Whether a Host header names this machine's loopback (or the address the
// server was bound to): a page another site served, its name pointed at
// 127.0.0.1, must not reach the panel.
bool host_allowed(const std::string& host, const std::string& bound) {
    std::string name = host;
    // An IPv6 address keeps its brackets: [::1]:8080 becomes [::1]. Without a closing bracket the
    // name comes out empty.
    if (!name.empty() && name.front() == '[') {
        name = name.substr(0, name.find(']') + 1);
    } else if (const size_t colon = name.rfind(':'); colon != std::string::npos) {
        // The port is cut off, so localhost:8080 becomes localhost.
        name = name.substr(0, colon);
    }
    const bool every_address = bound == "0.0.0.0" || bound == "::";  // the user opened it to every name
    return every_address || name == "127.0.0.1" || name == "localhost" || name == "[::1]" || name == bound ||
           name == "[" + bound + "]";
}

}  // namespace

// The listener must be joined before this is destroyed, as destroying a joinable std::thread ends
// the program.
struct LiveServer::Http {
    httplib::Server server;
    std::thread     listener;
};

LiveServer::LiveServer(const LiveOptions& options) : live_(options, hub_, queue_), http_(std::make_unique<Http>()) {
    httplib::Server& server = http_->server;
    // The library turns down a body of more than 65,536 bytes.
    server.set_payload_max_length(64 * 1024);

    // Every request from elsewhere than this machine's own pages is refused
    // before it is looked at; commands come as JSON, which a form on another
    // site cannot send without the browser asking first.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!host_allowed(request.get_header_value("Host"), address_)) {
            answer(response, refuse(403, "this server answers pages of its own host only"));
            return httplib::Server::HandlerResponse::Handled;
        }
        const std::string origin = request.get_header_value("Origin");
        if (!origin.empty() && origin != "http://" + request.get_header_value("Host")) {
            answer(response, refuse(403, "requests from pages of another origin are refused"));
            return httplib::Server::HandlerResponse::Handled;
        }
        // Only the start is compared, so a type followed by a charset is taken too.
        if (request.method == "POST" &&
            request.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
            answer(response, refuse(415, "commands come as application/json"));
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    for (const PageFile& file : PAGE_FILES) {
        // The captured reference outlives the loop because PAGE_FILES has static storage.
        server.Get(file.path, [&file](const httplib::Request&, httplib::Response& response) {
            response.set_header("Cache-Control", "no-store");
            response.set_content(file.content, file.type);
        });
    }

    server.Get("/events", [this](const httplib::Request&, httplib::Response& response) {
        // Registered before the greeting, so that what is published after it reaches this page
        // too.
        const EventHub::Listener listener = hub_.listen();
        const Reply greeted = queue_.call([this, listener] { return live_.greet(listener); });
        if (greeted.status != 200) {
            // The stream's release callback is not set up yet, so the listener has to be dropped
            // here.
            hub_.forget(listener);
            answer(response, greeted);
            return;
        }
        response.set_header("Cache-Control", "no-store");
        response.set_chunked_content_provider(
            "text/event-stream",
            [this, listener](size_t, httplib::DataSink& sink) {
                // No value ends the stream, an empty text means that nothing came within 500 ms,
                // and other text is sent as it stands.
                const std::optional<std::string> text = hub_.next(listener, std::chrono::milliseconds(500));
                if (!text) {
                    sink.done();
                    return true;
                }
                // A comment keeps a quiet stream open, and finds a page gone.
                const std::string& out = text->empty() ? std::string(": \n\n") : *text;
                return sink.write(out.data(), out.size());
            },
            [this, listener](bool) { hub_.forget(listener); });
    });

    server.Get("/api/state", [this](const httplib::Request&, httplib::Response& response) {
        // call() holds this thread until the reply is there, and the panel's thread runs commands
        // only between ticks.
        answer(response, queue_.call([this] { return live_.state(); }));
    });
    server.Get("/api/gauge", [this](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("label")) return answer(response, refuse(400, "name the gauge: /api/gauge?label=LABEL"));
        const std::string label = request.get_param_value("label");
        answer(response, queue_.call([this, label] { return live_.gauge(label); }));
    });

    // The commands: their bodies read here, on the server's thread; run on
    // the host's.
    const auto command = [this, &server](const char* path, Reply (LivePanel::*run)(const json&)) {
        server.Post(path, [this, run](const httplib::Request& request, httplib::Response& response) {
            // With exceptions turned off, a bad body comes back as discarded. An object is
            // required because the commands look up members by name.
            const json body = json::parse(request.body, nullptr, false);
            if (body.is_discarded() || !body.is_object())
                return answer(response, refuse(400, "the request's body is no JSON object"));
            answer(response, queue_.call([this, run, body] { return (live_.*run)(body); }));
        });
    };
    command("/api/mouse", &LivePanel::mouse);
    command("/api/variable", &LivePanel::set_variable);
    command("/api/pause", &LivePanel::pause);
    command("/api/speed", &LivePanel::speed);
    command("/api/scenario", &LivePanel::fly);
    // A step takes no body, so it is registered apart from the others; the checks made before
    // routing still apply.
    server.Post("/api/step", [this](const httplib::Request&, httplib::Response& response) {
        answer(response, queue_.call([this] { return live_.step(); }));
    });

    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        // Refusals written by answer() have a body already and are kept. This fills in errors
        // without one, such as an unknown path.
        if (!response.body.empty()) return;
        const std::string what = response.status == 404 ? "nothing at " + request.method + " " + request.path
                                                         : "the request could not be taken";
        response.set_content(json{{"error", what}}.dump(), "application/json");
    });
}

// Also serves when run() was not called or ended by an exception, so the listener is joined only
// if it is still joinable.
LiveServer::~LiveServer() {
    hub_.close();
    queue_.close();
    http_->server.stop();
    if (http_->listener.joinable()) http_->listener.join();
}

int LiveServer::bind(const std::string& address, int port) {
    // The Host check compares against this address, so it is set before any request can come.
    address_ = address;
    // Port 0 lets the system choose, and the chosen port is returned. Both ways give -1 on
    // failure.
    port_    = port == 0 ? http_->server.bind_to_any_port(address) : (http_->server.bind_to_port(address, port) ? port : -1);
    if (port_ < 0) throw std::runtime_error("cannot listen on " + address + (port ? ":" + std::to_string(port) : ""));
    return port_;
}

// The calling thread drives the panel and stays here until stopping_ or should_stop says so.
void LiveServer::run(const std::function<bool()>& should_stop) {
    http_->listener = std::thread([this] { http_->server.listen_after_bind(); });
    live_.run([&] { return stopping_ || should_stop(); });
    // Nothing runs the queue any longer, so requests still waiting must be let go before the
    // listener is joined.
    hub_.close();
    queue_.close();
    http_->server.stop();
    http_->listener.join();
}

}  // namespace vorlan::serve
