#include "host/serve/server.h"

#include <httplib.h>

#include <cctype>
#include <stdexcept>
#include <thread>

#include "host/serve/connections.h"
#include "host/serve/encoders.h"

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

// The name a Host header gives, its port left off: "name", "name:port",
// "[v6]" or "[v6]:port", the port all digits; nothing for anything else.
std::optional<std::string> host_name(const std::string& host) {
    std::string name, rest;
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string::npos) return std::nullopt;
        name = host.substr(0, close + 1);
        rest = host.substr(close + 1);
        for (const char c : name.substr(1, name.size() - 2))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
    } else {
        const size_t colon = host.find(':');
        name = host.substr(0, colon);
        rest = colon == std::string::npos ? "" : host.substr(colon);
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return std::nullopt;
    }
    if (name.empty() || name == "[]") return std::nullopt;
    if (!rest.empty()) {
        if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6) return std::nullopt;
        for (const char c : rest.substr(1))
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return name;
}

// Whether a Host header names this machine's loopback (or the address the
// server was bound to): a page another site served, its name pointed at
// 127.0.0.1, must not reach the panel.
bool host_allowed(const std::string& host, const std::string& bound) {
    const std::optional<std::string> name = host_name(host);
    if (!name) return false;
    const bool every_address = bound == "0.0.0.0" || bound == "::";  // the user opened it to every name
    return every_address || *name == "127.0.0.1" || *name == "localhost" || *name == "[::1]" || *name == bound ||
           *name == "[" + bound + "]";
}

// Whether a request's body is JSON: its media type application/json, with
// parameters or without (charset=utf-8), in any case.
bool is_json(const std::string& content_type) {
    std::string type = content_type.substr(0, content_type.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type == "application/json";
}

}  // namespace

struct LiveServer::Http {
    explicit Http(const ServerLimits& limits) : server(limits.connections, limits.request_time) {}
    GuardedServer server;
    std::thread   listener;
};

size_t LiveServer::connections_serving() const { return http_->server.serving(); }

LiveServer::LiveServer(const LiveOptions& options, const ServerLimits& limits)
    : live_(options, hub_, queue_),
      limits_(limits),
      streams_(hub_, [this](EventHub::Listener page) { queue_.post([this, page] { return live_.page_gone(page); }); }),
      http_(std::make_unique<Http>(limits)) {
    GuardedServer& server = http_->server;
    server.set_payload_max_length(limits.body);
    // No site may show the page in a frame of its own (and trick a click).
    server.set_default_headers({{"Content-Security-Policy", "frame-ancestors 'none'"}, {"X-Frame-Options", "DENY"}});

    // Every request from elsewhere than this machine's own pages is refused
    // before it is looked at; commands come as JSON, which a form on another
    // site cannot send without the browser asking first. A browser says
    // which site a request comes from: only a person's own navigation to the
    // page comes from elsewhere.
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
        const std::string site = request.get_header_value("Sec-Fetch-Site");
        const bool navigation  = request.method == "GET" && request.get_header_value("Sec-Fetch-Mode") == "navigate";
        if (!site.empty() && site != "same-origin" && site != "none" && !navigation) {
            answer(response, refuse(403, "requests from pages of another site are refused"));
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.method != "GET" && request.method != "POST" && request.method != "HEAD") {
            answer(response, refuse(405, "this server takes GET and POST alone"));
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.method == "POST" && !is_json(request.get_header_value("Content-Type"))) {
            answer(response, refuse(415, "commands come as application/json"));
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // Each handler tells the connection's guard when its request is read and
    // when its answer is given.
    const auto get = [&server](const std::string& path, httplib::Server::Handler handler) {
        server.Get(path, [handler](const httplib::Request& request, httplib::Response& response) {
            GuardedServer::answering();
            handler(request, response);
            GuardedServer::answered();
        });
    };

    for (const PageFile& file : PAGE_FILES) {
        get(file.path, [&file](const httplib::Request&, httplib::Response& response) {
            response.set_header("Cache-Control", "no-store");
            response.set_content(file.content, file.type);
        });
    }

    // A page's stream is written by the event streams' thread from its
    // greeting on: the connection is handed to it, and holds no thread of
    // the pool.
    server.Get("/events", [this](const httplib::Request& request, httplib::Response& response) {
        GuardedServer::answering();
        const std::optional<EventHub::Listener> listener = hub_.listen(limits_.streams);
        if (!listener) {
            GuardedServer::answered();
            return answer(response, refuse(503, "every stream this server serves at once is open (" +
                                                    std::to_string(limits_.streams) + "): close a page"));
        }
        const Reply greeted = queue_.call([this, listener] { return live_.greet(*listener); });
        if (greeted.status != 200 || request.method == "HEAD") {
            hub_.forget(*listener);
            GuardedServer::answered();
            if (greeted.status != 200) return answer(response, greeted);
            response.set_header("Cache-Control", "no-store");
            response.set_content("", "text/event-stream");
            return;
        }
        GuardedServer::hand_over([this, listener = *listener](socket_t socket) {
            streams_.add(socket, listener,
                         "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
                         "Content-Security-Policy: frame-ancestors 'none'\r\nX-Frame-Options: DENY\r\n"
                         "Connection: close\r\n\r\n");
        });
    });

    get("/api/state", [this](const httplib::Request&, httplib::Response& response) {
        answer(response, queue_.call([this] { return live_.state(); }));
    });
    get("/api/areas", [this](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("label")) return answer(response, refuse(400, "name the gauge: /api/areas?label=LABEL"));
        const std::string label = request.get_param_value("label");
        answer(response, queue_.call([this, label] { return live_.areas(label); }));
    });
    get("/api/gauge", [this](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("label")) return answer(response, refuse(400, "name the gauge: /api/gauge?label=LABEL"));
        const std::string label = request.get_param_value("label");
        answer(response, queue_.call([this, label] { return live_.gauge(label); }));
    });

    // The commands: their bodies read here, on the server's thread, up to
    // the limit whether they come whole or in chunks; run on the host's.
    const size_t body_limit = limits.body;
    const auto   post = [&server, body_limit](const std::string& path,
                                            std::function<Reply(const httplib::Request&, const json&)> run) {
        server.Post(path, [run, body_limit](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
            std::string body;
            bool        too_long = false;
            const bool whole = read([&](const char* data, size_t length) {
                if (body.size() + length > body_limit) return !(too_long = true);
                body.append(data, length);
                return true;
            });
            GuardedServer::answering();
            if (too_long) {
                answer(response, refuse(413, "a command's body is at most " + std::to_string(body_limit) + " bytes"));
                response.set_header("Connection", "close");
            } else if (!whole) {
                answer(response, refuse(408, "the request's body did not come whole in time"));
                response.set_header("Connection", "close");
            } else {
                const json parsed = json::parse(body, nullptr, false);
                if (parsed.is_discarded() || !parsed.is_object())
                    answer(response, refuse(400, "the request's body is no JSON object"));
                else
                    answer(response, run(request, parsed));
            }
            GuardedServer::answered();
        });
    };
    const auto command = [&](const char* path, Reply (LivePanel::*run)(const json&)) {
        post(path, [this, run](const httplib::Request&, const json& body) {
            return queue_.call([this, run, body] { return (live_.*run)(body); });
        });
    };
    command("/api/mouse", &LivePanel::mouse);
    command("/api/variable", &LivePanel::set_variable);
    command("/api/pause", &LivePanel::pause);
    command("/api/speed", &LivePanel::speed);
    command("/api/scenario", &LivePanel::fly);
    post("/api/step", [this](const httplib::Request&, const json&) { return queue_.call([this] { return live_.step(); }); });
    post("/api/scenario/stop", [this](const httplib::Request&, const json&) {
        return queue_.call([this] { return live_.stop_flight(); });
    });
    // Any other command's body is read to the same limit, and refused.
    post(".*", [](const httplib::Request& request, const json&) {
        return refuse(404, "nothing at POST " + request.path);
    });

    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
        std::string what = "the request could not be answered";
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            what += std::string(": ") + error.what();
        } catch (...) {
        }
        answer(response, refuse(500, what));
    });
    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return;
        const std::string what = response.status == 404 ? "nothing at " + request.method + " " + request.path
                                                         : "the request could not be taken";
        response.set_content(json_text(json{{"error", what}}), "application/json");
    });
}

LiveServer::~LiveServer() {
    hub_.close();
    streams_.close_all();
    queue_.close();
    http_->server.cut_all();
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

void LiveServer::run(const std::function<bool()>& should_stop) {
    http_->listener = std::thread([this] { http_->server.listen_after_bind(); });
    live_.run([&] { return stopping_ || should_stop(); });
    hub_.close();
    streams_.close_all();
    queue_.close();
    http_->server.cut_all();
    http_->server.stop();
    http_->listener.join();
}

}  // namespace vorlan::serve
