#include "host/serve/live_panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <streambuf>

#include "host/faces/faces.h"
#include "host/guide/study.h"
#include "host/names/names.h"
#include "host/scenario/runner.h"
#include "host/scenario/script.h"
#include "host/serve/encoders.h"

namespace vorlan::serve {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr uint32_t VAR_ON_GROUND = 0x3C;

// The variables the side panel shows first, those that matter to anyone
// flying; every other variable the gauges read follows them.
constexpr const char* SIDE_PANEL_VARIABLES[] = {
    "on_ground",       "battery_master",  "engine1_running",    "engine2_running", "engine3_running",
    "engine4_running", "engine1_n2",      "engine2_n2",         "engine3_n2",      "engine4_n2",
    "altitude",        "radio_height",    "indicated_airspeed", "mach_number",     "vertical_speed",
};

// The sound track goes out in pieces of this many ticks, at the mixer's rate.
constexpr uint32_t AUDIO_TICKS = 6;
constexpr int      TRACK_RATE  = 22050;  // the mixer's

// The longest text is the prefix, eight digits and the NUL, 11 characters, so the buffer holds any
// 32-bit id.
std::string hex(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

// Each line written becomes a timeline event on the pages.
class TimelineStream : public std::streambuf {
  public:
    TimelineStream(EventHub& hub, bool errors) : hub_(hub), errors_(errors) {}
    ~TimelineStream() override {
        try {
            if (!line_.empty()) send();
        } catch (...) {  // a stream's last line is not worth a throw from a destructor
        }
    }

  protected:
    // No buffer is set with setp(), so each character written arrives here. An eof argument
    // carries no character and is answered with a value that means success.
    int_type overflow(int_type c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        if (c == '\n')
            send();
        else
            line_ += static_cast<char>(c);
        return c;
    }

  private:
    void send() {
        hub_.publish("timeline", json_text(json{{"text", line_}, {"error", errors_}}));
        line_.clear();
    }
    EventHub&   hub_;
    bool        errors_;
    std::string line_;
};

}  // namespace

struct LivePanel::Shown {
    Shown(Panel& shown, std::vector<config::PlacedWindow> placed, bool own)
        : panel(shown), windows(std::move(placed)), owned(own), picture(shown) {}

    struct Lamp {
        PlacementId     id;
        int             element;
        std::string     gauge;
        std::string     name;
        faces::IconFace face;  // which of its images are the lamp lit
        bool            lit = false;
    };
    Panel&                            panel;
    std::vector<config::PlacedWindow> windows;
    bool                              owned;  // the live panel, whose key events and sound calls are taken here
    render::PanelPicture              picture;
    render::Image                     sent;  // the picture as the pages have it
    std::vector<Tile>                 sent_tiles;  // and as tiles, row by row: a new page is greeted without encoding
    std::vector<Lamp>                 lamps;
    std::vector<render::GaugeExtent>  extents;
    json                              keys   = json::array();  // since the last publish
    json                              sounds = json::array();
    json                              variables_sent;
    uint32_t                          audio_tick = 0;  // the tick the last piece of sound went out
    std::optional<std::string>        held;     // the gauge a button is held on
    std::optional<EventHub::Listener> held_by;  // and the page that holds it, when it said
};

LivePanel::LivePanel(const LiveOptions& options, EventHub& hub, CommandQueue& queue)
    : options_(options), hub_(hub), queue_(queue), panel_(std::make_unique<Panel>(options.module)) {
    windows_ = config::place(*panel_, config::read_panel_config(options.panel, config::gauge_names(panel_->module())));
    if (panel_->placements().empty()) throw PanelError(options.panel.string() + ": its windows place no gauge");
    panel_->sim().set(VAR_ON_GROUND, 1.0);
    for (const auto& [id, value] : options.sets) panel_->sim().set_by_hand(id, value);
    for (const auto& [id, value] : options.holds) panel_->sim().hold(id, value);
    if (!options.sound_folder.empty()) panel_->set_sound_folder(options.sound_folder);
    panel_->note_variables_read(true);  // the side panel lists every variable the gauges read
    panel_->start();
    show(*panel_, windows_, true);
}

// Shown refers to the panel, so it goes first. After run() the panel is stopped already, and
// stopped_ keeps it from being stopped twice.
LivePanel::~LivePanel() {
    shown_.reset();
    if (!stopped_) panel_->stop();
}

void LivePanel::show(Panel& panel, const std::vector<config::PlacedWindow>& windows, bool owned) {
    shown_ = std::make_unique<Shown>(panel, windows, owned);
    Shown& s = *shown_;
    for (const PlacementView& view : panel.placements()) {
        s.extents.push_back(render::gauge_extent(panel, view));
        for (const ElementRecord& element : panel.records(view.id).elements)
            if (const faces::IconFace face = faces::icon_face(element.bitmap_id);
                element.kind == KIND_ICON && faces::is_lamp(face, element.bitmap_count))
                s.lamps.push_back({view.id, element.number, view.label, names::element_name(view.name, element.number), face});
    }
    s.picture.redraw(render::PanelPicture::Redraw::everything);
    s.sent       = s.picture.image();
    s.sent_tiles = changed_tiles(s.sent, nullptr, TILE);
    for (Shown::Lamp& lamp : s.lamps) lamp.lit = faces::lamp_lit(lamp.face, panel.element(lamp.id, lamp.element).image_index);
    s.variables_sent = variables();
    s.audio_tick     = panel.sim().ticks();
    hub_.publish("layout", json_text(layout()));
    hub_.publish("frame", json_text(json{{"tick", panel.sim().ticks()}, {"tiles", shown_tiles()}}));
    hub_.publish("lamps", json_text(lamps_lit()));
    hub_.publish("variables", json_text(s.variables_sent));
    hub_.publish("status", json_text(status()));
}

json LivePanel::shown_tiles() const {
    json tiles = json::array();
    for (const Tile& tile : shown_->sent_tiles) tiles.push_back(tile_json(tile));
    return tiles;
}

// Labels are searched in placement order and the first match wins; without one the callers answer
// 404.
std::optional<PlacementView> LivePanel::placement(const std::string& label) const {
    for (const PlacementView& view : shown_->panel.placements())
        if (view.label == label) return view;
    return std::nullopt;
}

json LivePanel::layout() const {
    const Shown& s = *shown_;
    json         windows = json::array(), gauges = json::array();
    for (const config::PlacedWindow& w : s.windows)
        windows.push_back({{"number", w.number}, {"title", w.title}, {"position", w.position}, {"x", w.x}, {"y", w.y},
                           {"width", w.width}, {"height", w.height}});
    for (const PlacementView& view : s.panel.placements()) {
        json rows = json::array();
        for (const MouseRecord& row : s.panel.records(view.id).mouse) {
            if (row.kind != MOUSE_CHILD) continue;
            json shown = {{"x", row.x}, {"y", row.y}, {"width", row.width}, {"height", row.height},
                          {"cursor", row.cursor}, {"flags", row.mouse_flags}};
            if (row.key_event != 0) {
                const names::Named* named = names::event(row.key_event);
                shown["event"]            = named ? named->name : hex(row.key_event);
            }
            rows.push_back(std::move(shown));
        }
        const render::GaugeExtent& extent = s.extents[size_t(view.id.index)];
        gauges.push_back({{"label", view.label}, {"name", view.name}, {"x", view.x}, {"y", view.y},
                          {"width", view.width}, {"height", view.height}, {"gauge_width", extent.width},
                          {"gauge_height", extent.height}, {"scale_x", extent.scale_x}, {"scale_y", extent.scale_y},
                          {"rows", rows}});
    }
    return {{"width", s.sent.width}, {"height", s.sent.height}, {"windows", windows}, {"gauges", gauges},
            {"owned", s.owned}};
}

json LivePanel::variables() const {
    const Sim&            sim = shown_->panel.sim();
    std::vector<uint32_t> first;
    for (const char* name : SIDE_PANEL_VARIABLES)
        if (const names::Named* named = names::variable(name)) first.push_back(named->id);
    std::vector<std::pair<std::string, uint32_t>> read;  // by name
    for (const uint32_t id : shown_->panel.variables_read()) {
        if (id == VAR_TICK || std::find(first.begin(), first.end(), id) != first.end()) continue;
        const names::Named* named = names::variable(id);
        read.emplace_back(named ? named->name : hex(id), id);
    }
    std::sort(read.begin(), read.end());
    json       list  = json::array();
    const auto entry = [&](uint32_t id) {
        const names::Named* named = names::variable(id);
        const double        value = sim.get(id);
        list.push_back({{"name", named ? named->name : hex(id)},
                        {"id", hex(id)},
                        {"unit", named ? named->note : "a variable the vocabulary has no name for"},
                        {"takes", names::units_taken(names::measure_of(id))},
                        {"value", std::isfinite(value) ? json(value) : json(nullptr)},
                        {"shown", names::pilot_value(id, value)},
                        {"held", sim.held(id)}});
    };
    for (const uint32_t id : first) entry(id);
    for (const auto& [name, id] : read) entry(id);
    return list;
}

// Reads the flags kept by show() and publish(), not the panel, so the list is as fresh as the last
// of those calls.
json LivePanel::lamps_lit() const {
    json lit = json::array();
    for (const Shown::Lamp& lamp : shown_->lamps)
        if (lamp.lit) lit.push_back({{"gauge", lamp.gauge}, {"element", lamp.element}, {"name", lamp.name}});
    return lit;
}

json LivePanel::status() const {
    return {{"tick", shown_->panel.sim().ticks()}, {"paused", paused_}, {"speed", speed_}, {"flying", flying_},
            {"held", shown_->held ? json(*shown_->held) : json(nullptr)},
            {"holds", shown_->panel.sim().holds().all().size()}};
}

// What the ticks since the last look brought: key events and sound calls.
void LivePanel::harvest() {
    Shown& s    = *shown_;
    Sim&   sim  = s.panel.sim();
    // The owned panel's lists are taken, so a second harvest in one turn finds only what came
    // since. A flight's panel is only read here.
    const Keys keys = s.owned ? sim.take_keys() : sim.keys();
    for (const Key& key : keys) {
        const names::Named* named = names::event(key.event);
        // The tick is the simulator's at the time of the harvest, so harvest() has to follow every
        // frame for it to be right. An event without a known name goes out with an empty one.
        json received = {{"tick", sim.ticks()}, {"event", hex(key.event)}, {"name", named ? named->name : ""},
                         {"value", key.value}};
        // One record serves two uses: recent_keys_ answers state(), and s.keys waits for the next
        // keys event.
        recent_keys_.push_back(received);
        s.keys.push_back(std::move(received));
    }
    // The oldest go first: of 103 records the first 3 are erased and 100 stay.
    if (recent_keys_.size() > RECENT_KEYS)
        recent_keys_.erase(recent_keys_.begin(), recent_keys_.begin() + static_cast<std::ptrdiff_t>(recent_keys_.size() - RECENT_KEYS));
    const std::vector<SoundCall> calls = s.owned ? s.panel.take_sound_calls() : s.panel.sound_calls();
    for (const SoundCall& call : calls) {
        // Only starts and stops reach the pages. Unlike a key event, each call brings its own
        // tick.
        if (call.op != SOUND_PLAY && call.op != SOUND_STOP) continue;
        s.sounds.push_back({{"tick", call.tick}, {"op", call.op == SOUND_PLAY ? "play" : "stop"}, {"path", call.path},
                            {"loop", call.loop != 0}, {"result", call.result}});
    }
}

void LivePanel::publish() {
    Shown&         s    = *shown_;
    const uint32_t tick = s.panel.sim().ticks();
    if (!s.keys.empty()) hub_.publish("keys", json_text(s.keys));
    if (!s.sounds.empty()) hub_.publish("sounds", json_text(s.sounds));
    s.keys = json::array(), s.sounds = json::array();

    bool lamps_changed = false;
    for (Shown::Lamp& lamp : s.lamps) {
        const bool lit = faces::lamp_lit(lamp.face, s.panel.element(lamp.id, lamp.element).image_index);
        lamps_changed |= lit != lamp.lit;
        lamp.lit = lit;
    }
    if (lamps_changed) hub_.publish("lamps", json_text(lamps_lit()));

    if (s.picture.redraw() > 0) {
        render::Image now   = s.picture.image();
        json          tiles = json::array();
        const int32_t columns = (now.width + TILE - 1) / TILE;
        for (Tile& tile : changed_tiles(now, &s.sent, TILE)) {
            tiles.push_back(tile_json(tile));
            s.sent_tiles[size_t(tile.y / TILE) * size_t(columns) + size_t(tile.x / TILE)] = std::move(tile);
        }
        s.sent = std::move(now);
        if (!tiles.empty()) hub_.publish("frame", json_text(json{{"tick", tick}, {"tiles", tiles}}));
    }

    json shown_variables = variables();
    if (shown_variables != s.variables_sent) {
        s.variables_sent = shown_variables;
        hub_.publish("variables", json_text(shown_variables));
    }

    if (!options_.sound_folder.empty() && tick - s.audio_tick >= AUDIO_TICKS) {
        s.audio_tick = tick;
        // The track is taken as it is heard, so that the panel holds none of
        // it for long. Only at the speed of real time is it worth hearing;
        // faster, the pieces are passed over.
        const Clock::time_point  began = Clock::now();
        const std::vector<float> heard = s.panel.take_sound_heard();
        if (!heard.empty() && speed_ == 1) {
            const std::string pcm = pcm16(heard, 0, heard.size());
            hub_.publish("audio", json_text(json{{"rate", TRACK_RATE}, {"tick", tick}, {"pcm", base64(pcm)}}));
        }
        sound_pieces_.add(std::chrono::duration<double, std::micro>(Clock::now() - began).count(), heard.size());
    }
    hub_.publish("status", json_text(status()));
}

void LivePanel::wait_turn() {
    const Clock::time_point now = Clock::now();
    // The turn is reckoned from the last one and not from now, so a small delay shortens the next
    // wait and the average pace holds.
    next_turn_ += PERIOD;
    // Fallen behind (a slow machine, a long command): start afresh rather
    // than catch up in a burst.
    if (next_turn_ < now - 4 * PERIOD) next_turn_ = now;
    while (!should_stop_() && Clock::now() < next_turn_) {
        // Waiting on the queue lets commands run between ticks. The 100 ms bound makes the loop
        // ask should_stop_ again even if no command comes.
        queue_.wait_until(std::min(next_turn_, Clock::now() + std::chrono::milliseconds(100)));
        queue_.run_pending();
    }
}

void LivePanel::run(const std::function<bool()>& should_stop) {
    should_stop_ = should_stop;
    next_turn_   = Clock::now();
    while (!should_stop_()) {
        queue_.run_pending();
        if (flight_) {
            // The path is copied and the request cleared before flying, so that it is flown once.
            const std::filesystem::path file = *flight_;
            flight_.reset();
            run_flight(file);
            continue;
        }
        // A paused panel runs no frame, but the harvest and publish below go on, so clicks and
        // changed variables still show.
        if (!paused_)
            for (int i = 0; i < speed_; ++i) {
                panel_->frame();
                harvest();
            }
        harvest();  // what a click sent since
        publish();
        wait_turn();
    }
    shown_.reset();
    panel_->stop();
    stopped_ = true;
}

void LivePanel::run_flight(const std::filesystem::path& file) {
    flying_      = true;
    recent_keys_ = json::array();  // the flight's panel receives its own, from its start on
    hub_.publish("status", json_text(status()));
    TimelineStream     timeline(hub_, false), errors(hub_, true);
    std::ostream       out(&timeline), err(&errors);
    scenario::RunOptions run;
    run.module       = options_.module;
    run.before_start = [&](Panel& panel) {
        panel.note_variables_read(true);
        if (!options_.sound_folder.empty()) panel.set_sound_folder(options_.sound_folder);
    };
    int frames_this_turn = 0;
    run.after_frame = [&](Panel& panel, const std::vector<config::PlacedWindow>& windows) {
        if (&shown_->panel != &panel) show(panel, windows, false);
        harvest();
        if (should_stop_() || stop_flight_) throw Stopping{};
        if (++frames_this_turn < speed_ && !paused_) return;
        frames_this_turn = 0;
        publish();
        do {
            wait_turn();
            if (should_stop_() || stop_flight_) throw Stopping{};
        } while (paused_ && steps_ == 0);
        if (paused_) --steps_;
    };
    std::string result;
    try {
        const int status = scenario::run_scenario(file, run, out, err);
        result = status == scenario::FLIGHT_PASSED ? "passed" : status == scenario::FLIGHT_FAILED ? "failed" : "not run";
    } catch (const Stopping&) {
        result = "stopped";
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        result = "not run";
    }
    out.flush(), err.flush();
    flying_      = false;
    stop_flight_ = false;
    steps_       = 0;
    show(*panel_, windows_, true);
    last_flight_ = {{"file", file.string()}, {"result", result}};
    hub_.publish("flight", json_text(last_flight_));
}

// ---------------------------------------------------------------- commands

Reply LivePanel::greet(EventHub::Listener listener) {
    const Shown& s = *shown_;
    hub_.send(listener, "hello", json_text(json{{"page", listener}}));
    hub_.send(listener, "layout", json_text(layout()));
    hub_.send(listener, "frame", json_text(json{{"tick", s.panel.sim().ticks()}, {"tiles", shown_tiles()}}));
    hub_.send(listener, "lamps", json_text(lamps_lit()));
    hub_.send(listener, "variables", json_text(s.variables_sent));
    hub_.send(listener, "status", json_text(status()));
    return {};
}

Reply LivePanel::mouse(const json& request) {
    if (flying_) return refuse(409, "a scenario is flying the panel: the mouse waits until it ends");
    const json* action = request.contains("action") ? &request["action"] : nullptr;
    if (!action || !action->is_string()) return refuse(400, "a mouse request names its action: press, move or release");
    Shown& s = *shown_;
    if (*action == "release") {
        s.panel.release();
        s.held.reset();
        s.held_by.reset();
        return {200, json_text(json{{"released", true}})};
    }
    if (*action != "press" && *action != "move")
        return refuse(400, "no mouse action '" + action->get<std::string>() + "': press, move or release");
    if (!request.contains("gauge") || !request["gauge"].is_string())
        return refuse(400, "a mouse request names its gauge by its label");
    for (const char* axis : {"x", "y"})
        if (!request.contains(axis) || !request[axis].is_number_integer() ||
            (request[axis].is_number_unsigned() ? request[axis].get<uint64_t>() > 100000
                                                : request[axis].get<int64_t>() < -100000 || request[axis].get<int64_t>() > 100000))
            return refuse(400, std::string("a mouse request gives ") + axis + " as a whole number of the gauge's pixels");
    if (request.contains("page") && !request["page"].is_number_unsigned())
        return refuse(400, "a mouse request's page is the number its stream's hello gave it");
    const std::string    label = request["gauge"];
    const std::optional<PlacementView> view = placement(label);
    if (!view) return refuse(404, "no gauge labelled '" + label + "' on the panel");
    const MousePoint point{static_cast<int32_t>(request["x"].get<int64_t>()), static_cast<int32_t>(request["y"].get<int64_t>())};
    if (*action == "move") {
        if (!s.held) return refuse(409, "no button is held: a move follows a press");
        if (*s.held != label) return refuse(409, "the button is held on " + *s.held + ", not on " + label);
        s.panel.move_to(point);
        return {200, json_text(json{{"moved", true}})};
    }
    const render::GaugeExtent& extent = s.extents[size_t(view->id.index)];
    if (point.x < 0 || point.y < 0 || point.x >= extent.width || point.y >= extent.height)
        return refuse(400, "the point (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ") lies outside " +
                               label + ", which is " + std::to_string(extent.width) + " x " + std::to_string(extent.height) +
                               " pixels");
    const bool hit = s.panel.press(view->id, point);
    s.held.reset();
    s.held_by.reset();
    if (hit) {
        s.held = label;
        if (request.contains("page")) s.held_by = request["page"].get<EventHub::Listener>();
    }
    return {200, json_text(json{{"hit", hit}})};
}

// A page that goes away with a button held (closed, or its stream cut)
// would leave it held for ever, an arrow stepping on: it is let go.
Reply LivePanel::page_gone(EventHub::Listener listener) {
    Shown& s = *shown_;
    if (!s.held || s.held_by != listener) return {};
    s.panel.release();
    s.held.reset();
    s.held_by.reset();
    hub_.publish("status", json_text(status()));
    return {};
}

Reply LivePanel::set_variable(const json& request) {
    if (flying_) return refuse(409, "a scenario is flying the panel: its variables are its own until it ends");
    if (!request.contains("variable") || !request["variable"].is_string())
        return refuse(400, "a variable request names the variable (battery_master, 0x16C)");
    const json* hold = request.contains("hold") ? &request["hold"] : nullptr;
    if (hold && !hold->is_boolean())
        return refuse(400, "hold is true (the variable held at its value against the stand-in's models) or false (let go)");
    const bool given   = request.contains("value");
    const bool written = given && request["value"].is_string();
    if ((given || !hold) && !written &&
        (!given || !request["value"].is_number() || !std::isfinite(request["value"].get<double>())))
        return refuse(400, "a variable request gives its value as a finite number, or as text with a unit (\"250kt\")");
    std::string                   why;
    const std::optional<uint32_t> id = names::parse_variable(request["variable"].get<std::string>(), why);
    if (!id) return refuse(404, why);
    if (*id == VAR_TICK) return refuse(400, "the tick counter is the host's to advance");
    std::optional<double> value;
    if (given) {
        value = written ? names::parse_value(*id, request["value"].get<std::string>(), why)
                        : std::optional<double>(request["value"].get<double>());
        if (!value) return refuse(400, why);
    }
    Sim& sim = shown_->panel.sim();
    if (hold && !*hold && !sim.held(*id))
        return refuse(409, names::variable_text(*id) + " is not held: there is nothing to let go");
    if (hold && *hold) {
        sim.hold(*id, value.value_or(sim.get(*id)));
    } else if (hold) {
        sim.release(*id);
        if (value) sim.set_by_hand(*id, *value);
    } else {
        sim.set_by_hand(*id, *value);
    }
    return {200, json_text(json{{"variable", names::variable_text(*id)}, {"value", sim.get(*id)}, {"held", sim.held(*id)}})};
}

Reply LivePanel::pause(const json& request) {
    if (!request.contains("paused") || !request["paused"].is_boolean()) return refuse(400, "give paused as true or false");
    paused_ = request["paused"];
    steps_  = 0;
    hub_.publish("status", json_text(status()));
    return {200, json_text(status())};
}

Reply LivePanel::speed(const json& request) {
    const json* speed = request.contains("speed") ? &request["speed"] : nullptr;
    if (!speed || !speed->is_number_integer() ||
        std::find(std::begin(SPEEDS), std::end(SPEEDS), speed->get<int64_t>()) == std::end(SPEEDS))
        return refuse(400, "the speed is 1, 4 or 16 times real time");
    speed_ = static_cast<int>(speed->get<int64_t>());
    hub_.publish("status", json_text(status()));
    return {200, json_text(status())};
}

Reply LivePanel::step() {
    if (!paused_) return refuse(409, "a single tick is for a paused panel");
    if (flying_) {
        ++steps_;
        return {200, json_text(status())};
    }
    panel_->frame();
    harvest();
    publish();
    return {200, json_text(status())};
}

// A scenario file the page names, by its path or by its path within a
// scenario folder, and only within one: a page (or whoever reaches the
// server) reads no other file of this machine. Whether a file outside
// exists is not told.
Reply LivePanel::fly(const json& request) {
    if (!request.contains("path") || !request["path"].is_string() || request["path"].get<std::string>().empty())
        return refuse(400, "a scenario request gives the path of the scenario file");
    if (flying_ || flight_) return refuse(409, "a scenario is flying already");
    const std::filesystem::path given = request["path"].get<std::string>();
    std::string                 folders;
    std::vector<std::filesystem::path> roots;
    for (const std::filesystem::path& folder : options_.scenario_folders) {
        std::error_code             ec;
        const std::filesystem::path root = std::filesystem::canonical(folder, ec);
        if (ec) continue;
        roots.push_back(root);
        folders += (folders.empty() ? "" : ", ") + folder.string();
    }
    if (roots.empty()) return refuse(403, "this server flies no scenario from the page: serve --scenarios DIR names a folder");
    const auto inside = [&](const std::filesystem::path& file) {
        for (const std::filesystem::path& root : roots) {
            const auto [in_root, in_file] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
            if (in_root == root.end() && in_file != file.end()) return true;
        }
        return false;
    };
    std::vector<std::filesystem::path> candidates;
    if (given.is_relative())
        for (const std::filesystem::path& root : roots) candidates.push_back(root / given);
    candidates.push_back(std::filesystem::absolute(given));
    std::optional<std::filesystem::path> file;
    bool                                 any_inside = false;
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code             ec;
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(candidate, ec);
        if (ec || !inside(resolved)) continue;
        any_inside = true;
        if (std::filesystem::exists(resolved, ec)) {
            file = resolved;
            break;
        }
    }
    if (!any_inside)
        return refuse(403, "'" + given.string() + "' lies outside the scenario folders (" + folders +
                               "): serve --scenarios DIR names others");
    if (!file) return refuse(404, "no scenario file '" + given.string() + "' in " + folders);
    // What the file holds is not told: only where the first fault is.
    try {
        (void)scenario::read_script(*file);
    } catch (const scenario::ScriptError& bad) {
        const std::string name     = file->string();
        const std::string first    = bad.errors.empty() ? name : bad.errors.front();
        size_t            position = first.rfind(name + ":", 0) == 0 ? name.size() + 1 : std::string::npos;
        size_t            digits   = position;
        while (digits != std::string::npos && digits < first.size() && std::isdigit(static_cast<unsigned char>(first[digits])))
            ++digits;
        const std::string where = digits != std::string::npos && digits > position ? first.substr(0, digits) : name;
        const bool        unread = first.find(": cannot read the scenario: ") != std::string::npos;
        return refuse(400, where + (unread ? first.substr(name.size()) :
                                    ": no scenario this panel can fly (" + std::to_string(bad.errors.size()) +
                                    (bad.errors.size() == 1 ? " error" : " errors") + "; panelhost run " + name +
                                    " tells them)"));
    }
    flight_ = *file;
    return {202, json_text(json{{"flying", file->string()}})};
}

Reply LivePanel::stop_flight() {
    if (flight_ && !flying_) {  // asked for, not yet begun
        flight_.reset();
        return {200, json_text(json{{"stopped", true}})};
    }
    if (!flying_) return refuse(409, "no scenario is flying");
    stop_flight_ = true;
    return {202, json_text(json{{"stopping", true}})};
}

double LivePanel::SoundPieces::recent_us() const {
    const size_t kept = std::min<uint64_t>(pieces, RECENT);
    double       sum  = 0;
    for (size_t i = 0; i < kept; ++i) sum += us[i];
    return kept ? sum / double(kept) : 0;
}

void LivePanel::SoundPieces::add(double took_us, size_t heard) {
    us[pieces++ % RECENT] = took_us;
    samples               = heard;
}

Reply LivePanel::state() const {
    json reply = status();
    reply["lamps"]     = lamps_lit();
    reply["variables"] = variables();
    reply["keys"]      = recent_keys_;
    reply["flight"]    = last_flight_;
    reply["pages"]     = hub_.listeners();  // the streams open
    if (!options_.sound_folder.empty())
        reply["sound"] = {{"pieces", sound_pieces_.pieces}, {"piece_us", sound_pieces_.recent_us()},
                          {"samples", sound_pieces_.samples}};
    return {200, json_text(reply)};
}

Reply LivePanel::gauge(const std::string& label) const {
    const std::optional<PlacementView> view = placement(label);
    if (!view) return refuse(404, "no gauge labelled '" + label + "' on the panel");
    json elements = json::array();
    for (int number = 1; number <= shown_->panel.element_count(view->id); ++number) {
        const ElementView element = shown_->panel.element(view->id, number);
        elements.push_back({{"number", number}, {"name", names::element_name(view->name, number)},
                            {"value", std::isfinite(element.value) ? json(element.value) : json(nullptr)},
                            {"image", element.image}, {"hidden", element.hidden}});
    }
    return {200, json_text(json{{"label", label}, {"name", view->name}, {"elements", elements}})};
}

// What a click on each of a gauge's areas does, learnt as the pilot's guide
// learns it (host/guide/study.h): the gauge placed beside CLOCK on panels of
// its own, cold and dark and powered, each area clicked; told in words
// without the figures those panels showed, with the parts the click moved.
// Studied once for each gauge, when first asked: a few milliseconds, on
// this thread, between ticks.
Reply LivePanel::areas(const std::string& label) {
    const std::optional<PlacementView> view = placement(label);
    if (!view) return refuse(404, "no gauge labelled '" + label + "' on the panel");
    auto found = studied_.find(view->name);
    if (found == studied_.end()) {
        const guide::GaugeStudy study = guide::study_gauge(options_.module, view->name);
        json                    areas = json::array();
        for (const guide::AreaStudy& area : study.areas) {
            json parts = json::array();
            for (const guide::Effect& effect : area.effects)
                for (const guide::Change& change : effect.changes) {
                    const std::string part = names::element_name(view->name, change.element);
                    if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
                }
            areas.push_back({{"number", area.number}, {"how", area.how}, {"what", area.brief}, {"parts", parts}});
        }
        found = studied_.emplace(view->name, std::move(areas)).first;
    }
    return {200, json_text(json{{"label", label}, {"name", view->name}, {"areas", found->second}})};
}

}  // namespace vorlan::serve
