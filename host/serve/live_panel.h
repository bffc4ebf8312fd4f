// The panel a page shows live: the module in the host at 18 ticks a second
// (or 4 or 16 times as fast, or paused and stepped tick by tick), its picture
// kept from tick to tick and sent to the pages as the tiles that changed,
// with the key events the simulator received, the sounds the module asked
// for and the sound track they make, the lamps lit and the variables that
// matter. Everything here runs on the host thread alone: the server's
// threads reach it through the command queue, each request one command.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/config/panel_config.h"
#include "host/panel/panel.h"
#include "host/render/render.h"
#include "host/serve/command_queue.h"
#include "host/serve/event_hub.h"

namespace vorlan::serve {

struct LiveOptions {
    std::filesystem::path                    module;
    std::filesystem::path                    panel;  // the panel configuration
    std::vector<std::pair<uint32_t, double>> sets;   // before the start, after on the ground
    std::vector<std::pair<uint32_t, double>> holds = {};  // the same, and held against the models
    std::filesystem::path                    sound_folder;  // the folder that holds Sound/; empty: no sound track
    std::vector<std::filesystem::path>       scenario_folders;  // the page flies scenario files under these alone
};

// The speeds a person may choose, in ticks run for each eighteenth of a second.
inline constexpr int SPEEDS[] = {1, 4, 16};

class LivePanel {
  public:
    // Places the configuration's gauges and starts the panel, on the ground;
    // a PanelError, a config::ConfigError or a LoadError when it cannot.
    LivePanel(const LiveOptions& options, EventHub& hub, CommandQueue& queue);
    ~LivePanel();

    // Runs ticks at their pace and the commands between them until
    // should_stop says so; then stops the panel (SVC_DISCONNECT), on the
    // same thread.
    void run(const std::function<bool()>& should_stop);

    // The commands, each from a request (its body already read as JSON);
    // each refuses what it cannot take and then changes nothing.
    Reply greet(EventHub::Listener listener);          // everything a new page needs, and its number
    Reply page_gone(EventHub::Listener listener);      // its stream ended: a button it held is let go
    Reply mouse(const nlohmann::json& request);        // {"action": "press"|"move"|"release", "gauge", "x", "y", "page"}
    Reply set_variable(const nlohmann::json& request); // {"variable": NAME or ID, "value": NUMBER or TEXT, "hold": BOOL}
    Reply pause(const nlohmann::json& request);        // {"paused": BOOL}
    Reply speed(const nlohmann::json& request);        // {"speed": 1|4|16}
    Reply step();                                      // one tick, while paused
    Reply fly(const nlohmann::json& request);          // {"path": SCENARIO FILE}, under a scenario folder
    Reply stop_flight();                               // the flight ends where it is; the live panel comes back
    Reply state() const;                               // tick, speed, lamps lit, variables, recent key events, sound pieces' cost
    Reply gauge(const std::string& label) const;       // what a placement's elements show
    Reply areas(const std::string& label);             // what a click on each of its areas does

    static constexpr std::chrono::nanoseconds PERIOD{1'000'000'000 / 18};
    static constexpr int32_t TILE = 64;  // the picture goes out in tiles this many pixels square

  private:
    struct Shown;
    struct Stopping {};

    void show(Panel& panel, const std::vector<config::PlacedWindow>& windows, bool owned);
    void harvest();  // the key events and sound calls of the ticks since the last look
    void publish();
    void wait_turn();  // until the next eighteenth of a second, running commands; while paused, until a step
    void run_flight(const std::filesystem::path& file);
    nlohmann::json layout() const;
    nlohmann::json variables() const;
    nlohmann::json lamps_lit() const;
    nlohmann::json status() const;
    nlohmann::json shown_tiles() const;  // the whole picture as the pages have it
    std::optional<PlacementView> placement(const std::string& label) const;

    LiveOptions                           options_;
    EventHub&                             hub_;
    CommandQueue&                         queue_;
    std::unique_ptr<Panel>                panel_;
    std::vector<config::PlacedWindow>     windows_;
    std::unique_ptr<Shown>                shown_;
    std::function<bool()>                 should_stop_;
    std::chrono::steady_clock::time_point next_turn_;
    bool                                  paused_ = false;
    int                                   speed_  = 1;
    int                                   steps_  = 0;  // ticks asked for while paused
    bool                                  flying_ = false;
    bool                                  stop_flight_ = false;  // asked for while flying
    bool                                  stopped_ = false;
    std::optional<std::filesystem::path>  flight_;  // a scenario to fly next
    nlohmann::json                        last_flight_;   // its file and result, once one has flown
    nlohmann::json                        recent_keys_ = nlohmann::json::array();  // the last RECENT_KEYS received
    std::map<std::string, nlohmann::json> studied_;  // each gauge's areas, by gauge name, once asked for
    // What the pieces of the sound track cost to take (and, at x1, to send):
    // the last RECENT, and how many samples the last one held. A piece must
    // cost the same an hour into a session as at its start.
    struct SoundPieces {
        static constexpr size_t RECENT = 128;
        double                  us[RECENT] = {};
        uint64_t                pieces     = 0;
        size_t                  samples    = 0;
        void                    add(double took_us, size_t heard);
        double                  recent_us() const;  // their mean, in microseconds
    };
    SoundPieces sound_pieces_;
    static constexpr size_t               RECENT_KEYS  = 100;
};

}  // namespace vorlan::serve
