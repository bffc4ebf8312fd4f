// The live panel's server driven as a page drives it, over HTTP: the commands
// a person gives, the requests that must change nothing, a page that goes
// away mid-stream; and the queue that keeps the module on one thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/cli/cli.h"
#include "panelhost_run.h"

#if VORLAN_HAVE_SERVE
#include <httplib.h>

#include <arpa/inet.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "host/serve/encoders.h"
#include "host/serve/server.h"
#endif

namespace vorlan {
namespace {

#if VORLAN_HAVE_SERVE

using nlohmann::json;
using serve::CommandQueue;
using serve::Reply;
using testing::HasSubstr;

// Eight callers with 25 commands apiece give 200 in all. The commands count without locks, which
// holds only because the queue runs them on the one host thread; the counters are read after that
// thread has been joined.
TEST(CommandQueue, CommandsFromManyThreadsRunOnTheHostThreadInTurn) {
    CommandQueue            queue;
    std::atomic<bool>       done{false};
    std::thread::id         host;
    std::set<std::thread::id> ran_on;
    int                     running = 0, most_at_once = 0, ran = 0;
    std::thread             host_thread([&] {
        host = std::this_thread::get_id();
        while (!done) {
            // The short deadline lets the loop look at done again within about 10 ms even when no
            // command arrives, so the final join can't hang.
            queue.wait_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
            queue.run_pending();
        }
    });
    std::vector<std::thread> callers;
    std::atomic<int>         answered{0};
    for (int t = 0; t < 8; ++t)
        callers.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                // The caller waits here for its own reply. Comparing the body with t shows that
                // replies don't get swapped between callers.
                const Reply reply = queue.call([&, t] {
                    // The count goes up on entry and down before the return, so two overlapping
                    // commands would make it 2.
                    most_at_once = std::max(most_at_once, ++running);
                    ran_on.insert(std::this_thread::get_id());
                    ++ran;
                    --running;
                    return Reply{200, std::to_string(t)};
                });
                if (reply.body == std::to_string(t)) ++answered;
            }
        });
    // The callers must finish before done is set. Otherwise the host could leave its loop while a
    // command still waits for it.
    for (std::thread& caller : callers) caller.join();
    done = true;
    host_thread.join();
    EXPECT_EQ(ran, 200);
    EXPECT_EQ(answered, 200);
    EXPECT_EQ(most_at_once, 1);
    EXPECT_EQ(ran_on, (std::set<std::thread::id>{host}));
}

// No thread serves this queue, so the first call can end only by its 20 ms limit. Both refusals
// are answered with 503, and ran stays false throughout.
TEST(CommandQueue, ACommandNotTakenUpInTimeOrAfterCloseIsRefusedUnrun) {
    CommandQueue queue;
    bool         ran   = false;
    const Reply  late  = queue.call([&] { ran = true; return Reply{}; }, std::chrono::milliseconds(20));
    queue.run_pending();  // the host comes back: nothing is left to run
    EXPECT_EQ(late.status, 503);
    queue.close();
    // This call has no limit of its own; the closed queue has to refuse it instead of waiting for
    // a host.
    const Reply closed = queue.call([&] { ran = true; return Reply{}; });
    EXPECT_EQ(closed.status, 503);
    EXPECT_FALSE(ran);
}

TEST(CommandQueue, ACommandThatThrowsIsAnswered500AndTheNextRuns) {
    CommandQueue      queue;
    std::atomic<bool> done{false};
    std::thread       host([&] {
        while (!done) {
            queue.wait_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
            queue.run_pending();
        }
    });
    const Reply thrown = queue.call([]() -> Reply { throw std::runtime_error("invalid UTF-8 byte"); });
    const Reply next   = queue.call([] { return Reply{200, "{}"}; });
    done = true;
    host.join();
    EXPECT_EQ(thrown.status, 500);
    EXPECT_THAT(thrown.body, HasSubstr("invalid UTF-8 byte"));
    EXPECT_EQ(next.status, 200);
}

// A panel of the battery switch, the lamp it powers, a speed-bug dial and
// the throttle quadrant, served on a free port of the loopback; the host
// thread is the test's own second thread.
class LiveServer : public testing::Test {
  protected:
    void SetUp() override {
        folder.write("live.cfg",
                     "[Window00]\nsize_mm=480,300\n"
                     "gauge00=Vorlan!CLOCK, 5, 5\n"
                     "gauge01=Vorlan!BATTERYSW, 310, 10, 50\n"
                     "gauge02=Vorlan!EMERWARN, 380, 10, 72, 72\n"
                     "[Window01]\nsize_mm=1000,420\n"
                     "gauge00=Vorlan!THROTTLE_QUAD, 0, 20\n"
                     "gauge01=Vorlan!ASI, 640, 20\n");
        server = std::make_unique<serve::LiveServer>(
            serve::LiveOptions{
                .module           = module_beside_program(),
                .panel            = folder.folder / "live.cfg",
                .sound_folder     = sound_folder(),
                .scenario_folders = {folder.folder / "scenarios"}},
            limits());
        port = server->bind("127.0.0.1", 0);
        host = std::thread([this] { server->run(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        ASSERT_EQ(post("/api/pause", {{"paused", true}}).status, 200);
    }
    void TearDown() override {
        server->stop();
        host.join();
    }

    // The folder that holds the sound pack, or none: no track is mixed.
    virtual std::filesystem::path sound_folder() const { return {}; }
    virtual serve::ServerLimits   limits() const { return {}; }

    // A connection of its own to the server, raw bytes sent on it; waits at
    // most ten seconds for anything.
    struct Connection {
        explicit Connection(int port) {
            socket = ::socket(AF_INET, SOCK_STREAM, 0);
            const timeval patience{10, 0};
            setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            sockaddr_in to{};
            to.sin_family      = AF_INET;
            to.sin_port        = htons(uint16_t(port));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            connected          = ::connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
        }
        ~Connection() { ::close(socket); }
        void send(const std::string& bytes) const { (void)::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
        // What has come by the time text has (or ten seconds pass with
        // nothing more), from the start of the connection.
        const std::string& until(const std::string& text) {
            char buffer[4096];
            for (ssize_t n; received.find(text) == std::string::npos && (n = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
                received.append(buffer, size_t(n));
            return received;
        }
        std::string received;
        // Everything until the server closes the connection (or ten seconds
        // pass with nothing).
        std::string until_closed() const {
            std::string got;
            char        buffer[4096];
            for (ssize_t n; (n = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, size_t(n));
            return got;
        }
        int  socket = -1;
        bool connected = false;
    };
    // The status of an answer read raw, 0 when there is none.
    static int status_of(const std::string& answer) {
        return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(answer.c_str() + 9) : 0;
    }

    // Status 0 means that no HTTP reply came at all; the body is then null.
    struct Answer {
        int  status;
        json body;
    };
    Answer post(const std::string& path, const json& body) { return post_text(path, body.dump()); }
    // Sends the text as it stands, so that a test can post malformed JSON or another content type.
    // A reply that isn't JSON becomes a discarded value instead of an exception, and is_object()
    // is false for it.
    Answer post_text(const std::string& path, const std::string& body, const char* type = "application/json") {
        const httplib::Result result = client->Post(path.c_str(), body, type);
        if (!result) return {0, json()};
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    // Records a failure but doesn't stop the test: the caller gets whatever JSON the reply held,
    // or null when there was no reply.
    json get(const std::string& path) {
        const httplib::Result result = client->Get(path.c_str());
        if (!result) ADD_FAILURE() << "GET " << path << ": " << httplib::to_string(result.error());
        else if (result->status != 200) ADD_FAILURE() << "GET " << path << ": " << result->status << " " << result->body;
        return result ? json::parse(result->body, nullptr, false) : json();
    }
    // The assertion leaves this helper alone, not the test that called it, so the test goes on
    // after a failed step.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(post("/api/step", json::object()).status, 200);
    }
    // Elements are numbered from 1 and the array from 0: number 9 reads entry 8. A missing value
    // is null, and get<double> throws on it.
    double element(const std::string& gauge, int number) {
        return get("/api/gauge?label=" + gauge)["elements"][number - 1]["value"].get<double>();
    }
    // A lamp counts as lit by being in the state's list; no other field of the entry is looked at.
    bool lamp_lit(const std::string& gauge) {
        // The state is kept in a variable because looping straight over a part of the temporary
        // would leave the loop with a dangling reference.
        const json state = get("/api/state");
        for (const json& lamp : state["lamps"])
            if (lamp["gauge"] == gauge) return true;
        return false;
    }
    // Counts the entries of the state's key list with this name; each comparison adds 1 or 0.
    int count_keys(const std::string& name) {
        int count = 0;
        const json state = get("/api/state");
        for (const json& key : state["keys"]) count += key["name"] == name;
        return count;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the server
    // that was given a path inside it.
    InFolder                          folder{"live-server"};
    std::unique_ptr<serve::LiveServer> server;
    int                               port = 0;
    std::thread                       host;
    std::unique_ptr<httplib::Client>  client;
};

// The server is paused, so the click alone can't light the lamp: it is still dark after the
// release and lit after one more tick. Press and release together must give one toggle, not two.
TEST_F(LiveServer, TheBatterySwitchClickedLightsTheLampOnTheNextTick) {
    ticks(1);
    ASSERT_FALSE(lamp_lit("EMERWARN"));
    EXPECT_EQ(post("/api/mouse", {{"action", "press"}, {"gauge", "BATTERYSW"}, {"x", 12}, {"y", 45}}).body["hit"], true);
    post("/api/mouse", {{"action", "release"}});
    EXPECT_FALSE(lamp_lit("EMERWARN"));
    ticks(1);
    EXPECT_TRUE(lamp_lit("EMERWARN"));
    EXPECT_EQ(count_keys("battery_master_toggle"), 1);
}

// Nine held ticks bring repeats at a rate of one in three, which is 3, and the press itself adds
// 1: before + 4. The six ticks after the release would add two more if the arrow were still held.
TEST_F(LiveServer, AHeldArrowStepsTheBugEveryThirdTickUntilReleased) {
    const double before = element("ASI", 9);  // speed bug 1
    post("/api/mouse", {{"action", "press"}, {"gauge", "ASI"}, {"x", 220}, {"y", 20}});
    ticks(9);
    post("/api/mouse", {{"action", "release"}});
    ticks(6);
    EXPECT_EQ(element("ASI", 9), before + 4);  // the press and three repeats
}

// The three moves come between two ticks, and at least three key events are expected, so they may
// not be merged into the last position. The bound is a minimum, which leaves room for the press to
// send one too.
TEST_F(LiveServer, DraggingAThrottleLeverSendsItsPositions) {
    ticks(1);
    post("/api/mouse", {{"action", "press"}, {"gauge", "THROTTLE_QUAD"}, {"x", 300}, {"y", 10}});
    for (int y : {40, 80, 120}) post("/api/mouse", {{"action", "move"}, {"gauge", "THROTTLE_QUAD"}, {"x", 300}, {"y", y}});
    post("/api/mouse", {{"action", "release"}});
    ticks(1);
    EXPECT_GE(count_keys("engine3_throttle_set"), 3);
    // Moves with no button held go nowhere.
    EXPECT_EQ(post("/api/mouse", {{"action", "move"}, {"gauge", "THROTTLE_QUAD"}, {"x", 300}, {"y", 10}}).status, 409);
}

// A value may come as text with a unit the variable takes, as a pilot
// writes it; it goes in in the simulator's own units.
TEST_F(LiveServer, AValueWithAPilotsUnitGoesInInTheSimulatorsUnits) {
    const Answer answer = post("/api/variable", {{"variable", "max_allowable_speed"}, {"value", "350kt"}});
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["value"], 350 * 128.0);
    ticks(1);
    EXPECT_EQ(element("ASI", 4), 350);  // the maximum-speed pointer
}

// Held from the page, a variable stays against the stand-in's models (an
// engine not running spools down) until it is let go; held without a value
// it stays where it is, and a value given to a held variable holds it there.
TEST_F(LiveServer, AVariableHeldFromThePageStaysUntilLetGo) {
    const auto shown = [&](const char* name) {
        const json state = get("/api/state");
        for (const json& variable : state["variables"])
            if (variable["name"] == name) return variable;
        ADD_FAILURE() << name << " is not among the variables shown";
        return json();
    };
    ASSERT_EQ(post("/api/variable", {{"variable", "engine3_n2"}, {"value", "40%"}}).status, 200);
    ASSERT_EQ(post("/api/variable", {{"variable", "engine3_n2"}, {"hold", true}}).status, 200);
    ticks(36);
    EXPECT_EQ(shown("engine3_n2")["value"], 40);
    EXPECT_EQ(shown("engine3_n2")["shown"], "40 %");
    EXPECT_EQ(shown("engine3_n2")["held"], true);
    EXPECT_EQ(get("/api/state")["holds"], 1);
    ASSERT_EQ(post("/api/variable", {{"variable", "engine3_n2"}, {"value", 30}}).status, 200);
    ticks(36);
    EXPECT_EQ(shown("engine3_n2")["value"], 30);
    const Answer let_go = post("/api/variable", {{"variable", "engine3_n2"}, {"hold", false}});
    ASSERT_EQ(let_go.status, 200) << let_go.body.dump();
    EXPECT_EQ(let_go.body["held"], false);
    ticks(18);
    EXPECT_LT(shown("engine3_n2")["value"].get<double>(), 30);
    EXPECT_EQ(get("/api/state")["holds"], 0);
}

TEST_F(LiveServer, BadRequestsAreRefusedWithAMessageAndChangeNothing) {
    struct Case {
        const char* what;
        const char* path;
        std::string body;
        const char* type;
        int         status;
        const char* message;
    };
    const Case cases[] = {
        {"an unknown gauge",       "/api/mouse",    R"({"action":"press","gauge":"NOPE","x":1,"y":1})", "application/json", 404, "no gauge labelled 'NOPE'"},
        {"a point outside",        "/api/mouse",    R"({"action":"press","gauge":"BATTERYSW","x":12,"y":4000})", "application/json", 400, "lies outside BATTERYSW"},
        {"a negative point",       "/api/mouse",    R"({"action":"press","gauge":"BATTERYSW","x":-1,"y":45})", "application/json", 400, "lies outside"},
        {"a point not a number",   "/api/mouse",    R"({"action":"press","gauge":"BATTERYSW","x":"12","y":45})", "application/json", 400, "whole number"},
        {"a point at the 64-bit edge", "/api/mouse", R"({"action":"press","gauge":"BATTERYSW","x":-9223372036854775808,"y":45})", "application/json", 400, "whole number"},
        {"a point past it",        "/api/mouse",    R"({"action":"press","gauge":"BATTERYSW","x":18446744073709551615,"y":45})", "application/json", 400, "whole number"},
        {"an unknown action",      "/api/mouse",    R"({"action":"kick","gauge":"BATTERYSW","x":12,"y":45})", "application/json", 400, "no mouse action 'kick'"},
        {"malformed JSON",         "/api/mouse",    R"({"action":"press",)", "application/json", 400, "no JSON object"},
        {"JSON that is no object", "/api/variable", "[1, 2]", "application/json", 400, "no JSON object"},
        {"not JSON at all",        "/api/mouse",    "action=press", "application/x-www-form-urlencoded", 415, "application/json"},
        {"an unknown variable",    "/api/variable", R"({"variable":"batery_master","value":1})", "application/json", 404, "batery_master"},
        {"a value not a number",   "/api/variable", R"({"variable":"battery_master","value":true})", "application/json", 400, "finite number"},
        {"a word for a value",     "/api/variable", R"({"variable":"battery_master","value":"on"})", "application/json", 400, "'on' is not a decimal number"},
        {"a unit that is not its", "/api/variable", R"({"variable":"battery_master","value":"250kt"})", "application/json", 400, "does not fit battery_master"},
        {"a value out of range",   "/api/variable", R"({"variable":"battery_master","value":1e999})", "application/json", 400, "no JSON object"},
        {"the tick counter",       "/api/variable", R"({"variable":"0x1","value":5})", "application/json", 400, "tick counter"},
        {"hold not a boolean",     "/api/variable", R"({"variable":"battery_master","hold":"yes"})", "application/json", 400, "hold is true"},
        {"a hold at a word",       "/api/variable", R"({"variable":"battery_master","hold":true,"value":"on"})", "application/json", 400, "'on' is not a decimal number"},
        {"a hold of nothing named", "/api/variable", R"({"hold":true})", "application/json", 400, "names the variable"},
        {"a let-go of what is not held", "/api/variable", R"({"variable":"battery_master","hold":false})", "application/json", 409, "battery_master is not held"},
        {"a page not a number",    "/api/mouse",    R"({"action":"press","gauge":"BATTERYSW","x":12,"y":45,"page":"mine"})", "application/json", 400, "page is the number"},
        {"a speed not offered",    "/api/speed",    R"({"speed":3})", "application/json", 400, "1, 4 or 16"},
        {"paused not a boolean",   "/api/pause",    R"({"paused":"no"})", "application/json", 400, "true or false"},
        {"a missing scenario",     "/api/scenario", R"({"path":"no-such.scn"})", "application/json", 404, "no-such.scn"},
        {"a malformed scenario",   "/api/scenario", R"({"path":"bad.scn"})", "application/json", 400, "bad.scn:1"},
        {"an unknown command",     "/api/launch",   R"({})", "application/json", 404, "nothing at POST /api/launch"},
    };
    folder.write("scenarios/bad.scn", "fly to the moon\n");
    ticks(1);
    const json before = get("/api/state");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer answer = post_text(c.path, c.body, c.type);
        EXPECT_EQ(answer.status, c.status);
        ASSERT_TRUE(answer.body.is_object() && answer.body.contains("error"));
        EXPECT_THAT(answer.body["error"].get<std::string>(), HasSubstr(c.message));
    }
    EXPECT_EQ(get("/api/state"), before);
    EXPECT_EQ(get("/api/state")["held"], nullptr);
}

// A foreign Origin is refused on a write, and a foreign Host even on a plain read. The last check,
// made with the client's usual headers, shows that the refused 1 was not stored.
TEST_F(LiveServer, RequestsFromAnotherSiteAreRefused) {
    const httplib::Headers foreign_origin = {{"Origin", "http://example.com"}};
    const auto             posted = client->Post("/api/variable", foreign_origin, R"({"variable":"battery_master","value":1})",
                                                 "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 403);
    // A browser fills Host from the address the page was opened with, so a name that isn't the
    // server's own marks a page from elsewhere.
    const httplib::Headers foreign_host = {{"Host", "attacker.example:8018"}};
    const auto             read = client->Get("/api/state", foreign_host);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 403);
    EXPECT_EQ(get("/api/state")["variables"][1]["value"], 0.0);  // battery_master
}

TEST_F(LiveServer, AnyBytesAreAnsweredAndChangeNothing) {
    struct Case {
        const char* what;
        std::string request;
        int         status;
        const char* message;
    };
    const std::string host = "Host: 127.0.0.1\r\nConnection: close\r\n";
    std::string       chunked;
    for (int i = 0; i < 40; ++i) chunked += "1000\r\n" + std::string(0x1000, ' ') + "\r\n";
    const Case cases[] = {
        {"a path that is no UTF-8",  "GET /%FF HTTP/1.1\r\n" + host + "\r\n", 404, "nothing at GET"},
        {"a label that is no UTF-8", "GET /api/gauge?label=%FF%FE HTTP/1.1\r\n" + host + "\r\n", 404, "no gauge labelled"},
        {"a Host with more after its address", "GET /api/state HTTP/1.1\r\nHost: [::1]evil.example\r\nConnection: close\r\n\r\n", 403, "its own host"},
        {"a Host whose port is no number", "GET /api/state HTTP/1.1\r\nHost: localhost:80x\r\nConnection: close\r\n\r\n", 403, "its own host"},
        {"a type that only begins as JSON", "POST /api/variable HTTP/1.1\r\n" + host +
             "Content-Type: application/jsonp\r\nContent-Length: 36\r\n\r\n{\"variable\":\"battery_master\",\"value\":1}", 415, "application/json"},
        {"a body in chunks beyond the limit", "POST /api/variable HTTP/1.1\r\n" + host +
             "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked + "0\r\n\r\n", 413, "at most"},
        {"a body in chunks to no command", "POST /api/launch HTTP/1.1\r\n" + host +
             "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked + "0\r\n\r\n", 413, "at most"},
        {"a method the server does not take", "PUT /api/variable HTTP/1.1\r\n" + host +
             "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}", 405, "GET and POST"},
        {"a request from another site's page", "GET /events HTTP/1.1\r\n" + host +
             "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image\r\n\r\n", 403, "another site"},
    };
    ticks(1);
    const json before = get("/api/state");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connection connection(port);
        ASSERT_TRUE(connection.connected);
        connection.send(c.request);
        const std::string answer = connection.until_closed();
        EXPECT_EQ(status_of(answer), c.status) << answer.substr(0, 200);
        EXPECT_THAT(answer, HasSubstr(c.message));
    }
    EXPECT_EQ(get("/api/state"), before);
}

TEST_F(LiveServer, NoSiteMayShowThePageInAFrame) {
    const httplib::Result page = client->Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Security-Policy"), "frame-ancestors 'none'");
    EXPECT_EQ(page->get_header_value("X-Frame-Options"), "DENY");
}

TEST_F(LiveServer, AScenarioWithTextThatIsNoUtf8IsRefusedAndTheServerGoesOn) {
    folder.write("scenarios/latin.scn", "fly to the m\xF6on\n");
    const Answer answer = post("/api/scenario", {{"path", "latin.scn"}});
    EXPECT_EQ(answer.status, 400);
    ASSERT_TRUE(answer.body.is_object());
    EXPECT_THAT(answer.body["error"].get<std::string>(), HasSubstr("latin.scn:1"));
    ticks(1);
}

TEST_F(LiveServer, ThePageFliesOnlyScenarioFilesOfTheScenarioFoldersAndTellsNothingOfOthers) {
    folder.write("secret.txt", "password: hunter2\n");
    folder.write("scenarios/secret.scn", "password: hunter2\n");
    folder.write("scenarios/large.scn", std::string(2 << 20, '#'));
    std::filesystem::create_directories(folder.folder / "scenarios" / "sub.scn");
    std::filesystem::create_symlink(folder.folder / "secret.txt", folder.folder / "scenarios" / "link.scn");
    ASSERT_EQ(mkfifo((folder.folder / "scenarios" / "pipe.scn").c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
        int         status;
        const char* message;
    };
    const Case cases[] = {
        {"a file of the system",         "/etc/passwd",                                  403, "outside the scenario folders"},
        {"the server's environment",     "/proc/self/environ",                           403, "outside the scenario folders"},
        {"a way up out of the folder",   "../secret.txt",                                403, "outside the scenario folders"},
        {"a file beside the folder",     (folder.folder / "secret.txt").string(),        403, "outside the scenario folders"},
        {"a link out of the folder",     "link.scn",                                     403, "outside the scenario folders"},
        {"a file outside that is not there", "/no/such/file.scn",                        403, "outside the scenario folders"},
        {"a FIFO",                       "pipe.scn",                                     400, "not a regular file"},
        {"a folder",                     "sub.scn",                                      400, "a folder"},
        {"a file of megabytes",          "large.scn",                                    400, "larger than"},
        {"a file that is no scenario",   "secret.scn",                                   400, "secret.scn:1: no scenario"},
    };
    ticks(1);
    const json before = get("/api/state");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer answer = post("/api/scenario", {{"path", c.path}});
        EXPECT_EQ(answer.status, c.status);
        ASSERT_TRUE(answer.body.is_object());
        const std::string error = answer.body["error"];
        EXPECT_THAT(error, HasSubstr(c.message));
        for (const char* secret : {"hunter2", "root:", "PATH="}) EXPECT_THAT(error, testing::Not(HasSubstr(secret)));
    }
    EXPECT_EQ(get("/api/state"), before);
}

// At eighteen ticks a second, 200 ms would bring about three ticks if the pause didn't hold. Steps
// are for a paused server: once it runs, one is refused with 409.
TEST_F(LiveServer, PausedNothingRunsAndEachStepIsOneTick) {
    const uint32_t start = get("/api/state")["tick"];
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(get("/api/state")["tick"], start);
    ticks(3);
    EXPECT_EQ(get("/api/state")["tick"], start + 3);
    post("/api/pause", {{"paused", false}});
    EXPECT_EQ(post("/api/step", json::object()).status, 409);
}

// Returning false from the receiver makes the client cancel the request, which is why the result
// counts as failed. After three such pages, steps must still be answered and a new page must get
// its full opening.
TEST_F(LiveServer, APageThatDropsMidStreamLeavesTheServerServing) {
    for (int page = 0; page < 3; ++page) {
        httplib::Client events("127.0.0.1", port);
        size_t          received = 0;
        // The stream is dropped once its first bytes are in.
        const auto result = events.Get("/events", [&](const char*, size_t length) {
            received += length;
            return false;
        });
        EXPECT_FALSE(result);
        EXPECT_GT(received, 0u);
    }
    ticks(2);
    httplib::Client events("127.0.0.1", port);
    std::string     stream;
    events.Get("/events", [&](const char* data, size_t length) {
        // The pieces are gathered before the search because an event's name may be split between
        // two of them.
        stream.append(data, length);
        return stream.find("event: status") == std::string::npos;
    });
    EXPECT_THAT(stream, HasSubstr("event: layout"));
    EXPECT_THAT(stream, HasSubstr("event: frame"));
}

TEST_F(LiveServer, AScenarioFliesFromThePageAndItsTimelineIsSent) {
    folder.write("scenarios/power.scn", "panel ../live.cfg\nset on_ground 1\nrun 1\nclick BATTERYSW 12 45\n"
                              "run until EMERWARN 2 lit within 5\n");
    httplib::Client events("127.0.0.1", port);
    std::string     stream;
    std::thread     listener([&] {
        events.Get("/events", [&](const char* data, size_t length) {
            stream.append(data, length);
            return stream.find("event: flight") == std::string::npos;
        });
    });
    post("/api/pause", {{"paused", false}});
    EXPECT_EQ(post("/api/scenario", {{"path", (folder.folder / "scenarios" / "power.scn").string()}}).status, 202);
    listener.join();
    EXPECT_THAT(stream, HasSubstr("line 5: reached after 1 tick"));
    EXPECT_EQ(get("/api/state")["flight"]["result"], "passed");
    EXPECT_EQ(count_keys("engine1_shutdown_command"), 1);  // the quadrant's start-up, once
}

// What a click on each area of a gauge does, in the order of its clickable
// rows, for the page's tooltips; a gauge the panel lacks is refused.
TEST_F(LiveServer, EachAreaOfAGaugeIsToldWhatItDoes) {
    const json asi = get("/api/areas?label=ASI");
    ASSERT_EQ(asi["areas"].size(), 10u);
    EXPECT_EQ(asi["areas"][3]["number"], 4);
    EXPECT_EQ(asi["areas"][3]["how"], "click; hold to repeat (up arrow)");
    EXPECT_EQ(asi["areas"][3]["what"], "steps the speed bug 1 up");
    EXPECT_EQ(asi["areas"][3]["parts"], json::array({"speed bug 1"}));
    const json battery = get("/api/areas?label=BATTERYSW");
    EXPECT_THAT(battery["areas"][1]["what"].get<std::string>(), HasSubstr("sends battery_master_toggle"));
    EXPECT_EQ(client->Get("/api/areas?label=NOPE")->status, 404);
    EXPECT_EQ(client->Get("/api/areas")->status, 400);
}

// A page that goes away with a button held lets it go: the arrow it held
// steps no more.
TEST_F(LiveServer, APageClosedWithAButtonHeldLetsItGo) {
    auto page = std::make_unique<Connection>(port);
    page->send("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string greeting = page->until("event: layout");
    const std::string hello    = "event: hello\ndata: {\"page\":";
    const size_t      at       = greeting.find(hello);
    ASSERT_NE(at, std::string::npos) << greeting.substr(0, 300);
    const uint64_t id = std::stoull(greeting.substr(at + hello.size()));
    ASSERT_EQ(post("/api/mouse", {{"action", "press"}, {"gauge", "ASI"}, {"x", 220}, {"y", 20}, {"page", id}}).status, 200);
    const double pressed = element("ASI", 9);  // speed bug 1
    ticks(6);
    EXPECT_GT(element("ASI", 9), pressed);
    EXPECT_EQ(get("/api/state")["held"], "ASI");
    page.reset();  // the page closed
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (get("/api/state")["held"] != nullptr && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(get("/api/state")["held"], nullptr);
    const double released = element("ASI", 9);
    ticks(9);
    EXPECT_EQ(element("ASI", 9), released);
}

// A window titled in Latin-1 is served, its title's bad byte replaced.
TEST(LiveServerTitles, AWindowTitleThatIsNoUtf8IsShownWithItsByteReplaced) {
    InFolder folder{"live-titles"};
    folder.write("latin.cfg", "[Window Titles]\nWindow00=Caf\xE9\n[Window00]\nsize_mm=200,200\ngauge00=Vorlan!BATTERYSW, 10, 10\n");
    serve::LiveServer server(serve::LiveOptions{.module = module_beside_program(), .panel = folder.folder / "latin.cfg"});
    const int    port = server.bind("127.0.0.1", 0);
    std::thread  host([&] { server.run(); });
    httplib::Client events("127.0.0.1", port);
    std::string  stream;
    events.Get("/events", [&](const char* data, size_t length) {
        stream.append(data, length);
        return stream.find("event: status") == std::string::npos;
    });
    server.stop();
    host.join();
    EXPECT_THAT(stream, HasSubstr("\"title\":\"Caf\xEF\xBF\xBD\""));
}

// A server held to two streams and four connections at once.
class LiveServerLimits : public LiveServer {
    serve::ServerLimits limits() const override {
        return {.connections = 4, .streams = 2, .request_time = std::chrono::seconds(60)};
    }

  protected:
    // The requests being answered once they settle at count, or after ten
    // seconds: a thread goes back to the pool a moment after its answer is
    // sent, and a connection whose bytes came after it was taken in waits
    // for them on no thread and goes to one when they do.
    size_t serving(size_t count) const {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server->connections_serving() != count && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server->connections_serving();
    }
};

// A server of four threads, for many pages.
class LiveServerManyPages : public LiveServer {
    serve::ServerLimits limits() const override {
        return {.connections = 4, .streams = 64, .request_time = std::chrono::seconds(60)};
    }
};

// Pages' streams, and connections kept open between their requests, hold no
// thread of the pool: with four threads twenty pages listen and six
// connections wait for their next request, every page hears of each tick,
// and every request is still answered.
TEST_F(LiveServerManyPages, PagesAndConnectionsKeptOpenHoldNoThread) {
    std::vector<std::unique_ptr<Connection>> pages;
    for (int i = 0; i < 20; ++i) {
        pages.push_back(std::make_unique<Connection>(port));
        pages.back()->send("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_THAT(pages.back()->until("event: status"), HasSubstr("event: layout")) << "page " << i;
    }
    std::vector<std::unique_ptr<Connection>> kept_open;
    for (int i = 0; i < 6; ++i) {
        kept_open.push_back(std::make_unique<Connection>(port));
        kept_open.back()->send("GET /live.css HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_EQ(status_of(kept_open.back()->until("\r\n\r\n")), 200);
    }
    EXPECT_EQ(get("/api/state")["pages"], 20);
    ticks(3);
    // The status's keys come in their order: the tick last.
    const std::string now = "\"tick\":" + std::to_string(get("/api/state")["tick"].get<uint32_t>()) + "}";
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_THAT(pages[i]->until(now), HasSubstr(now)) << "page " << i;
}

// A server that gives a client a third of a second to send its request.
class LiveServerImpatient : public LiveServer {
    serve::ServerLimits limits() const override { return {.request_time = std::chrono::milliseconds(300)}; }
};

TEST_F(LiveServerLimits, StreamsBeyondTheLimitAreAnswered503AndThePageAndCommandsStillAre) {
    std::vector<std::unique_ptr<Connection>> streams;
    for (int i = 0; i < 2; ++i) {
        streams.push_back(std::make_unique<Connection>(port));
        streams.back()->send("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        char first[16];
        ASSERT_GT(::recv(streams.back()->socket, first, sizeof first, 0), 0);  // its greeting
    }
    Connection third(port);
    third.send("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string refused = third.until_closed();
    EXPECT_EQ(status_of(refused), 503);
    EXPECT_THAT(refused, HasSubstr("every stream"));
    EXPECT_EQ(serving(0), 0u);  // the two pages hold no thread
    EXPECT_EQ(client->Get("/")->status, 200);
    EXPECT_EQ(post("/api/step", json::object()).status, 200);
    EXPECT_EQ(get("/api/state")["pages"], 2);
}

TEST_F(LiveServerLimits, WhenEveryThreadServesAStalledClientTheNextIsTurnedAwayAtOnce) {
    ASSERT_EQ(serving(0), 0u);  // the set-up's own request done with
    std::vector<std::unique_ptr<Connection>> stalled;
    for (int i = 0; i < 4; ++i) {
        stalled.push_back(std::make_unique<Connection>(port));
        stalled.back()->send("GET /api/state HTTP/1.1\r\nHo");  // and nothing more
    }
    ASSERT_EQ(serving(4), 4u);
    for (int i = 0; i < 2; ++i) {
        Connection meanwhile(port);
        meanwhile.send("GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const std::string answer = meanwhile.until_closed();
        EXPECT_EQ(status_of(answer), 503);
        EXPECT_THAT(answer, HasSubstr("the server is busy"));
    }
}

TEST_F(LiveServerImpatient, AClientThatStallsIsCutOffWithoutAnAnswerAndTheServerGoesOn) {
    Connection stalled(port);
    stalled.send("GET /api/state HTTP/1.1\r\nHo");  // and nothing more
    Connection slow_body(port);
    slow_body.send("POST /api/step HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{");
    EXPECT_EQ(stalled.until_closed(), "");
    EXPECT_EQ(status_of(slow_body.until_closed()), 408);
    EXPECT_EQ(get("/api/state")["pages"], 0);
}

TEST_F(LiveServer, AFlightFromThePageIsStoppedWhereItIsAndTheLivePanelComesBack) {
    folder.write("scenarios/long.scn", "panel ../live.cfg\nrun 1000000\n");
    EXPECT_EQ(post("/api/scenario/stop", json::object()).status, 409);  // nothing flies
    post("/api/pause", {{"paused", false}});
    ASSERT_EQ(post("/api/scenario", {{"path", "long.scn"}}).status, 202);
    // One stream, from the flight's start to its end: once it flies, it is
    // stopped.
    httplib::Client events("127.0.0.1", port);
    std::string     stream;
    int             stopped = 0;
    events.Get("/events", [&](const char* data, size_t length) {
        stream.append(data, length);
        if (!stopped && stream.find("\"flying\":true") != std::string::npos)
            stopped = post("/api/scenario/stop", json::object()).status;
        return stream.find("event: flight") == std::string::npos;
    });
    EXPECT_EQ(stopped, 202);
    EXPECT_EQ(get("/api/state")["flight"]["result"], "stopped");
    EXPECT_EQ(get("/api/state")["flying"], false);
    EXPECT_EQ(post("/api/mouse", {{"action", "press"}, {"gauge", "BATTERYSW"}, {"x", 12}, {"y", 45}}).status, 200);
}

#if VORLAN_HAVE_MIXER
class LiveServerWithSound : public LiveServer {
    std::filesystem::path sound_folder() const override { return VORLAN_SOUND_ROOT; }
};

// The loudest sample of the audio events in a stream.
int loudest(const std::string& stream) {
    int loudest = 0;
    for (size_t at = stream.find("event: audio\ndata: "); at != std::string::npos;
         at = stream.find("event: audio\ndata: ", at + 1)) {
        const size_t      from  = at + std::strlen("event: audio\ndata: ");
        const json        piece = json::parse(stream.substr(from, stream.find('\n', from) - from));
        const std::string pcm   = serve::from_base64(piece["pcm"].get<std::string>()).value();
        for (size_t i = 0; i + 1 < pcm.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(int16_t(uint8_t(pcm[i]) | uint8_t(pcm[i + 1]) << 8))));
    }
    return loudest;
}

TEST_F(LiveServerWithSound, TheSoundsTheModulePlaysReachThePageAsTheTrack) {
    httplib::Client events("127.0.0.1", port);
    std::string     stream;
    std::mutex        mutex;
    std::atomic<bool> listening{false};
    std::string       last_status;  // the stream is read until the status of this tick has come
    const auto        give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::thread       listener([&] {
        events.Get("/events", [&](const char* data, size_t length) {
            std::lock_guard lock(mutex);
            stream.append(data, length);
            listening = true;
            return std::chrono::steady_clock::now() < give_up &&
                   (last_status.empty() || stream.find(last_status) == std::string::npos);
        });
    });
    while (!listening) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ticks(12);  // nothing plays while there is no power
    post("/api/mouse", {{"action", "press"}, {"gauge", "BATTERYSW"}, {"x", 12}, {"y", 45}});
    post("/api/mouse", {{"action", "release"}});
    ticks(40);  // the switch's click and the inverters' hum
    {
        std::lock_guard lock(mutex);
        last_status = "\"tick\":" + std::to_string(get("/api/state")["tick"].get<int>()) + "}";
    }
    listener.join();
    EXPECT_GT(loudest(stream), 1000);
    EXPECT_THAT(stream, HasSubstr("Sound\\\\Vorlan_FPDA_bigswitch_click.wav"));
    // What the pieces cost is told: 52 ticks make 8 pieces of 6 ticks each.
    const json sound = get("/api/state")["sound"];
    EXPECT_GE(sound["pieces"].get<int>(), 8);
    EXPECT_EQ(sound["samples"], 6 * 1225);
    EXPECT_GT(sound["piece_us"].get<double>(), 0);
}
#endif

#else

// In a build without the server, the serve command must fail with a clear message and the exit
// code for bad input.
TEST(LiveServer, TheWindowsPanelhostSaysItHasNoLivePanel) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::panelhost({"serve", "--port", "0"}, out, err), cli::EXIT_BAD_INPUT);
    EXPECT_THAT(err.str(), testing::HasSubstr("has no live panel"));
}

#endif

}  // namespace
}  // namespace vorlan
