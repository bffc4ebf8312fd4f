#include "host/scenario/runner.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

#include "host/config/power_source.h"
#include "host/faces/faces.h"
#include "host/names/names.h"
#include "host/names/sounds.h"
#include "host/scenario/script.h"
#include "host/scenario/timeline.h"
#include "host/sim/key_events.h"

namespace vorlan::scenario {
namespace {

std::string times_text(int count) { return count == 1 ? "once" : std::to_string(count) + " times"; }

// Ten significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. compare works on the full
// value, so a check for 0.3 with no tolerance fails on that sum although the message shows 0.3.
// The longest result, such as -1.234567891e-308, has 17 characters and fits the buffer.
std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The tolerance is inclusive and counts for equal and not_equal alone; the four orderings compare
// the bare values. For 10 within 0.5, both 9.5 and 10.5 are equal.
bool compare(double shown, const ValueTest& test) {
    switch (test.op) {
        case Compare::equal: return std::fabs(shown - test.value) <= test.within;
        // Written as the negation of equal, so the two can't both fail: a NaN is not equal to
        // anything and passes here.
        case Compare::not_equal: return !(std::fabs(shown - test.value) <= test.within);
        case Compare::less: return shown < test.value;
        case Compare::less_equal: return shown <= test.value;
        case Compare::greater: return shown > test.value;
        case Compare::greater_equal: return shown >= test.value;
    }
    return false;
}

// The key events sent and the sounds asked for since a moment, counted
// rather than kept: what an expectation looks at, in memory that does not
// grow with the flight.
struct Tally {
    std::map<std::pair<uint32_t, int32_t>, int>     keys;   // event and value: times sent
    std::map<std::pair<std::string, bool>, int>     plays;  // file and loop flag: times asked for
};

// An icon a person watches: a lamp (lit or dark, as its face tells of the
// image it shows) or a switch (several images, one at a time).
struct Watched {
    PlacementId     placement;
    int             element;
    faces::IconFace face;
    bool            lamp;
    std::string     label;   // LABEL N "name"
    int64_t         image;   // as last seen; INT64_MIN before it is first seen
    bool            lit = false;
};

class Flight {
  public:
    Flight(Script script, const RunOptions& options, std::ostream& out)
        : script_(std::move(script)), options_(options), panel_(options.module), timeline_(out) {}

    // Builds the panel and checks every reference of the scenario, adding
    // what is wrong to errors. Nothing runs yet.
    void build(std::vector<LineError>& errors);
    // Flies the scenario; the exit status.
    int fly();
    // What the user should be told of gauges placed without the power that
    // CLOCK gives, or "".
    std::string power_warning() const {
        return config::power_warning(panel_, options_.panel || panel_line()
                                                 ? "add CLOCK to the panel configuration (its gauge00, as "
                                                   "panels/cockpit.cfg has it)"
                                                 : "add a line 'place CLOCK' before the other place lines");
    }

  private:
    // FILE:LINE, for errors found before the flight; the timeline and the list of failures use
    // "line N" instead.
    std::string where(const Command& c) const { return script_.file + ":" + std::to_string(c.line); }
    const Command*        panel_line() const;  // the scenario's panel line, unless --panel replaces it
    std::filesystem::path panel_file() const;

    void start();
    void collect();  // key events and sound calls since the last look
    void observe();  // lamps and switches
    void step();     // one frame, and what it brought
    void flush() { timeline_.flush(tick()); }
    uint32_t tick() { return panel_.sim().ticks(); }
    void     progress(const Command& c, int done);

    void execute(const Command& c);
    void run_until(const Command& c);
    void fail(const Command& c, const std::string& why);

    // Whether a condition held, what was seen, and for a failure what else
    // was there (the key events sent, the sounds asked for).
    struct Verdict {
        bool        held;
        std::string seen;
        std::string besides = {};
    };
    Verdict check(const Condition& condition, const Tally& since);
    Verdict check_element(const Condition& condition);

    Script                            script_;
    const RunOptions&                 options_;
    Panel                             panel_;
    Timeline                          timeline_;
    std::vector<config::PlacedWindow> windows_;
    std::map<std::string, PlacementId> labels_;
    std::vector<Watched>              watched_;
    bool                              started_ = false;
    // Key events and sounds that a group of expectations looks at: those
    // since the group before began (since_group_), counted on from when
    // this one began (since_mark_) for the group after; and those since a
    // run until began, while it runs.
    Tally                since_group_, since_mark_;
    std::optional<Tally> since_until_;
    bool   in_group_  = false;
    int    checks_    = 0;
    std::vector<std::string> failures_;
    std::chrono::steady_clock::time_point command_start_, last_progress_;
};

// Null when --panel is given, so build does not blame a line of the scenario for a file named on
// the command line.
const Command* Flight::panel_line() const {
    if (options_.panel) return nullptr;
    for (const Command& c : script_.commands)
        if (c.kind == Command::panel) return &c;
    return nullptr;
}

// A relative path in the scenario counts from the scenario's own folder, not the working
// directory: "cfg/p.txt" in "tests/a.txt" gives "tests/cfg/p.txt". The --panel path is used as
// given. An empty result means there is no configuration to read.
std::filesystem::path Flight::panel_file() const {
    if (options_.panel) return *options_.panel;
    if (const Command* c = panel_line()) {
        const std::filesystem::path path(c->path);
        return path.is_absolute() ? path : std::filesystem::path(script_.file).parent_path() / path;
    }
    return {};
}

void Flight::build(std::vector<LineError>& errors) {
    auto error_at = [&](const Command& c, const std::string& why) { errors.push_back({c.line, where(c) + ": " + why}); };
    const std::filesystem::path panel = panel_file();
    if (!panel.empty()) {
        try {
            windows_ = config::place(panel_, config::read_panel_config(panel, config::gauge_names(panel_.module())));
        } catch (const config::ConfigError& error) {
            // A panel line naming a file that is not there to read: the
            // line is at fault, and the error names it too. Without its
            // panel nothing else of the scenario can be looked for.
            const Command* line = panel_line();
            const bool unread = error.errors.size() == 1 &&
                                error.errors.front().find(": cannot read the panel configuration: ") != std::string::npos;
            if (line && unread) {
                error_at(*line, error.errors.front());
                return;
            }
            for (const std::string& text : error.errors) errors.push_back({0, text});
            return;
        }
    }
    for (const Command& c : script_.commands) {
        if (c.kind != Command::place) continue;
        if (!panel_.module().find(c.gauge)) {
            const std::string nearest = names::nearest_of(c.gauge, config::gauge_names(panel_.module()));
            error_at(c, "no gauge named '" + c.gauge + "' in Vorlan" +
                            (nearest.empty() ? " (panelhost list shows them)" : "; did you mean " + nearest + "?"));
            continue;
        }
        panel_.place(c.gauge, c.x, c.y, c.width, c.height);
    }
    const std::vector<PlacementView> placements = panel_.placements();
    if (placements.empty() && errors.empty()) {
        errors.push_back({0, script_.file + ": no gauges to fly: give the scenario a panel line or place lines, or run "
                                            "it with --panel FILE"});
        return;
    }

    for (const PlacementView& placement : placements) {
        labels_[placement.label] = placement.id;
        const GaugeRecords& records = panel_.records(placement.id);
        for (const ElementRecord& element : records.elements) {
            if (element.kind != KIND_ICON) continue;
            std::string label = placement.label + " " + std::to_string(element.number);
            const std::string name = names::element_name(placement.name, element.number);
            if (!name.empty()) label += " \"" + name + "\"";
            const faces::IconFace face = faces::icon_face(element.bitmap_id);
            watched_.push_back({.placement = placement.id, .element = element.number, .face = face,
                                .lamp = faces::is_lamp(face, element.bitmap_count),
                                .label = label, .image = INT64_MIN});
        }
    }

    // Every label and element the commands name, every sound file, and what
    // each release line lets go of.
    auto placement_of = [&](const Command& c, const std::string& label) -> const PlacementView* {
        for (const PlacementView& placement : placements)
            if (placement.label == label) return &placement;
        std::string known;
        for (const PlacementView& placement : placements) known += (known.empty() ? "" : ", ") + placement.label;
        error_at(c, "no gauge labelled '" + label + "' on the panel (it holds " + known + ")");
        return nullptr;
    };
    std::map<uint32_t, bool> held;
    for (const auto& [id, value] : options_.holds) held[id] = true;
    for (Command& c : script_.commands) {
        if (c.kind == Command::hold_variable) held[c.variable] = true;
        if (c.kind == Command::release) {
            if (!held[c.variable])
                error_at(c, names::variable_text(c.variable) + " is not held here: a hold line before it (or --hold) "
                                                               "holds a variable");
            held[c.variable] = false;
        }
        if (c.kind == Command::click || c.kind == Command::hold || c.kind == Command::drag) placement_of(c, c.label);
        if (c.kind != Command::expect && c.kind != Command::run_until) continue;
        Condition& condition = c.condition;
        if (!condition.wave.empty() && !names::sound(condition.wave)) {
            const std::string nearest = names::nearest_sound(condition.wave);
            error_at(c, "the module plays no sound " + condition.wave +
                            (nearest.empty() ? "" : " (did you mean " + nearest + "?)") + "; panelhost names sounds "
                                                                                           "lists them");
        }
        if (condition.label.empty()) continue;
        const PlacementView* placement = placement_of(c, condition.label);
        if (!placement) continue;
        const int count = panel_.element_count(placement->id);
        if (!condition.element_name.empty()) {
            const std::optional<int> number = names::element_number(placement->name, condition.element_name);
            if (!number) {
                error_at(c, placement->name + " has no element named \"" + condition.element_name +
                                "\" (panelhost names " + placement->name + " lists its names)");
                continue;
            }
            condition.element = *number;
        }
        if (condition.element > count) {
            error_at(c, placement->name + " has " + std::to_string(count) + " elements, not " +
                            std::to_string(condition.element));
            continue;
        }
        const bool icon_only = condition.kind == Condition::element_lit || condition.kind == Condition::element_dark ||
                               condition.kind == Condition::element_shows;
        const uint32_t kind = panel_.records(placement->id).elements[static_cast<size_t>(condition.element - 1)].kind;
        if (icon_only && kind != KIND_ICON)
            error_at(c, "element " + std::to_string(condition.element) + " of " + placement->name + " is a " +
                            kind_name(kind) + ", and only an icon shows an image or none");
    }
}

void Flight::collect() {
    const auto tallies = [&](auto count) {
        count(since_group_), count(since_mark_);
        if (since_until_) count(*since_until_);
    };
    for (const Key& key : panel_.sim().take_keys()) {
        tallies([&](Tally& tally) { ++tally.keys[{key.event, key.value}]; });
        timeline_.event("key " + names::event_text(key.event) + ", value " + std::to_string(key.value) +
                        unhandled_note(key.event));
    }
    const std::vector<SoundCall> calls = panel_.take_sound_calls();
    for (const SoundCall& call : calls) {
        if (call.op == SOUND_PLAY) {
            timeline_.event("sound " + call.path + (call.loop ? ", looping" : ""));
            tallies([&](Tally& tally) { ++tally.plays[{call.path, call.loop != 0}]; });
        }
        if (call.op == SOUND_STOP) timeline_.event("sound stopped: " + call.path);
    }
    if (options_.on_sound_calls && !calls.empty()) options_.on_sound_calls(calls);
}

void Flight::observe() {
    for (Watched& watched : watched_) {
        const int64_t image = panel_.element(watched.placement, watched.element).image;
        if (image == watched.image) continue;
        const bool first = watched.image == INT64_MIN;
        const bool lit   = faces::lamp_lit(watched.face, panel_.element(watched.placement, watched.element).image_index);
        // A lamp is told when it lights or goes out (a dark lamp at the start
        // is no news); any other change (a switch, a flag, a push button
        // pressed) by the image shown.
        if (watched.lamp && lit != watched.lit && (lit || !first))
            timeline_.event(std::string(lit ? "lamp on: " : "lamp off: ") + watched.label);
        else if (!first)
            timeline_.event(watched.label + (image >= 0 ? " shows " + std::to_string(image) : std::string(" shows nothing")));
        watched.image = image;
        watched.lit   = lit;
    }
}

// The after_frame hook runs before collect, so it sees the panel before the frame's events are
// taken. The flush comes last so that key events, sounds and icon changes of one frame appear
// under the same tick.
void Flight::step() {
    panel_.frame();
    if (options_.after_frame) options_.after_frame(panel_, windows_);
    collect();
    observe();
    flush();
}

// Called once, by the first command that is not a panel, place or set line. It does not observe
// the icons: a lamp lit by the start itself is reported by the first step.
void Flight::start() {
    started_ = true;
    panel_.start();
    if (options_.after_frame) options_.after_frame(panel_, windows_);
    size_t gauges = panel_.placements().size();
    timeline_.line(tick(), "start: " + std::to_string(gauges) + " gauge" + (gauges == 1 ? "" : "s") +
                               " installed, initialised and connected");
    // Events that the start brought enter the logs here, so the first group of expectations can
    // see them.
    collect();
    flush();
}

// Called only from loops over c.ticks, which is therefore at least 1 when it divides. Tick 160 of
// 720 shows as 22 %.
void Flight::progress(const Command& c, int done) {
    // The clock is read on every sixteenth tick only, which keeps the cost out of fast loops.
    if (!options_.progress || (done & 15) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    // Two limits: the command has to have run for progress_after, and the last display has to be
    // at least 100 ms old.
    if (now - command_start_ < options_.progress_after || now - last_progress_ < std::chrono::milliseconds(100)) return;
    last_progress_ = now;
    char text[64];
    std::snprintf(text, sizeof text, ": tick %d of %d (%d %%)", done, c.ticks, done * 100 / c.ticks);
    timeline_.progress("line " + std::to_string(c.line) + ": " + c.text + text);
}

// Only records the failure; the flight goes on with the next command. A non-empty list makes fly
// return FLIGHT_FAILED.
void Flight::fail(const Command& c, const std::string& why) {
    failures_.push_back("line " + std::to_string(c.line) + ": " + c.text + ": " + why);
}

Flight::Verdict Flight::check_element(const Condition& condition) {
    const PlacementId placement = labels_.at(condition.label);
    const ElementView view      = panel_.element(placement, condition.element);
    const std::string image     = view.image >= 0 ? "shows " + std::to_string(view.image) : std::string("shows nothing");
    // A lamp is lit when its face says the image it shows is; any other
    // icon (a flag) when it shows an image at all.
    // (Of a lamp whose dark face is an image of its own, what is seen says
    // which it is.)
    bool        lit = view.image >= 0;
    std::string seen = image;
    if (condition.kind == Condition::element_lit || condition.kind == Condition::element_dark) {
        const ElementRecord&  record = panel_.records(placement).elements[size_t(condition.element - 1)];
        const faces::IconFace face   = faces::icon_face(record.bitmap_id);
        if (faces::is_lamp(face, record.bitmap_count)) {
            lit = faces::lamp_lit(face, view.image_index);
            if (record.bitmap_count > 1) seen += lit ? ", lit" : ", dark";
        }
    }
    switch (condition.kind) {
        case Condition::element_value: return {compare(view.value, condition.test), "shown " + number_text(view.value)};
        case Condition::element_lit: return {lit, seen};
        case Condition::element_dark: return {!lit, seen};
        case Condition::element_shows: return {view.image == condition.image, image};
        case Condition::element_hidden: return {view.hidden, view.hidden ? "hidden" : "visible"};
        case Condition::element_visible: return {!view.hidden, view.hidden ? "hidden" : "visible"};
        default: return {false, ""};
    }
}

Flight::Verdict Flight::check(const Condition& condition, const Tally& since) {
    switch (condition.kind) {
        case Condition::variable: {
            const double      value = panel_.sim().get(condition.id);
            const std::string pilot = names::pilot_text(condition.id, value);
            return {compare(value, condition.test),
                    "the simulator holds " + number_text(value) + (pilot.empty() ? "" : ", " + pilot)};
        }
        case Condition::key:
        case Condition::no_key: {
            int                        matching = 0;
            std::map<std::string, int> sent;
            for (const auto& [key, times] : since.keys) {
                const auto& [event, value] = key;
                sent[names::event_text(event) + " value " + std::to_string(value)] += times;
                if ((condition.id == 0 || event == condition.id) && (!condition.key_value || value == *condition.key_value))
                    matching += times;
            }
            std::string besides = sent.empty() ? "no key event was sent" : "sent: ";
            int         listed  = 0;
            for (const auto& [text, times] : sent) {
                if (listed++ == 8) {
                    besides += ", ...";
                    break;
                }
                besides += (listed > 1 ? ", " : "") + text + (times > 1 ? " (" + times_text(times) + ")" : "");
            }
            if (condition.kind == Condition::no_key)
                return {matching == 0, matching == 0 ? "none sent" : "sent " + times_text(matching), besides};
            const bool held = condition.times ? matching == *condition.times : matching > 0;
            return {held, matching == 0 ? "not sent" : "sent " + times_text(matching), besides};
        }
        case Condition::sound:
        case Condition::no_sound: {
            int                        matching = 0;
            std::map<std::string, int> asked;
            for (const auto& [play, times] : since.plays) {
                const auto& [path, loop] = play;
                asked[path + (loop ? ", looping" : "")] += times;
                if ((condition.wave.empty() || path == condition.wave) && (!condition.looping || loop)) matching += times;
            }
            std::string besides = asked.empty() ? "no sound was asked for" : "asked for: ";
            int         listed  = 0;
            for (const auto& [text, times] : asked)
                besides += (listed++ ? ", " : "") + text + (times > 1 ? " (" + times_text(times) + ")" : "");
            if (condition.kind == Condition::no_sound)
                return {matching == 0, matching == 0 ? "none asked for" : "asked for " + times_text(matching), besides};
            const bool held = condition.times ? matching == *condition.times : matching > 0;
            return {held, matching == 0 ? "not asked for" : "asked for " + times_text(matching), besides};
        }
        case Condition::playing: {
            const bool playing = panel_.sound_playing(condition.wave);
            return {playing, playing ? "playing" : "not playing"};
        }
        case Condition::not_playing: {
            const bool playing = panel_.sound_playing(condition.wave);
            return {!playing, playing ? "playing" : "not playing"};
        }
        default: return check_element(condition);
    }
}

void Flight::run_until(const Command& c) {
    since_until_.emplace();
    timeline_.line(tick(), "line " + std::to_string(c.line) + ": " + c.text);
    ++checks_;
    Verdict verdict = check(c.condition, *since_until_);
    for (int n = 1; !verdict.held && n <= c.ticks; ++n) {
        step();
        verdict = check(c.condition, *since_until_);
        if (verdict.held) {
            timeline_.line(tick(), "line " + std::to_string(c.line) + ": reached after " + std::to_string(n) + " tick" +
                                       (n == 1 ? "" : "s") + " (" + verdict.seen + ")");
            return;
        }
        progress(c, n);
    }
    if (verdict.held) {
        timeline_.line(tick(), "line " + std::to_string(c.line) + ": reached at once (" + verdict.seen + ")");
        return;
    }
    const std::string why = "not reached in " + std::to_string(c.ticks) + " ticks (" + verdict.seen +
                            (verdict.besides.empty() ? "" : "; " + verdict.besides) + ")";
    timeline_.line(tick(), "line " + std::to_string(c.line) + ": FAILED: " + why);
    fail(c, why);
}

void Flight::execute(const Command& c) {
    const std::string line = "line " + std::to_string(c.line) + ": ";
    command_start_         = std::chrono::steady_clock::now();
    if (c.kind != Command::expect && in_group_) {
        // The next group of expectations looks at what happens from here.
        in_group_    = false;
        since_group_ = since_mark_;
    }
    switch (c.kind) {
        case Command::panel:
        case Command::place:
            return;
        case Command::set:
        case Command::set_bcd:
        case Command::hold_variable:
        case Command::release: {
            Sim& sim = panel_.sim();
            if (c.kind == Command::set)
                sim.set_by_hand(c.variable, c.value);
            else if (c.kind == Command::set_bcd)
                sim.set_by_hand(c.variable, Sim::bcd_value(c.bcd));
            else if (c.kind == Command::hold_variable)
                sim.hold(c.variable, c.value);
            else
                sim.release(c.variable);
            if (started_) timeline_.line(tick(), line + c.text);
            return;
        }
        default:
            break;
    }
    if (!started_) start();
    const PlacementId placement = c.label.empty() ? PlacementId{} : labels_.at(c.label);
    switch (c.kind) {
        case Command::ramp: {
            timeline_.line(tick(), line + c.text);
            const double from = c.from ? *c.from : panel_.sim().get(c.variable);
            for (int n = 1; n <= c.ticks; ++n) {
                panel_.sim().set_by_hand(c.variable, from + (c.value - from) * n / c.ticks);
                step();
                progress(c, n);
            }
            break;
        }
        case Command::click:
            timeline_.line(tick(), line + c.text);
            if (!panel_.click(placement, c.point)) {
                timeline_.line(tick(), line + "FAILED: the click hits no mouse area");
                fail(c, "the click hits no mouse area");
            }
            collect();
            flush();
            break;
        case Command::hold:
        case Command::drag: {
            timeline_.line(tick(), line + c.text);
            if (!panel_.press(placement, c.point)) {
                timeline_.line(tick(), line + "FAILED: the press hits no mouse area");
                fail(c, "the press hits no mouse area");
                break;
            }
            collect();
            flush();
            if (c.kind == Command::drag && c.ticks == 0) {
                panel_.move_to(c.to);
                collect();
                flush();
            }
            for (int n = 1; n <= c.ticks; ++n) {
                if (c.kind == Command::drag) {
                    const auto along = [&](int32_t a, int32_t b) {
                        return static_cast<int32_t>(std::lround(a + double(b - a) * n / c.ticks));
                    };
                    panel_.move_to({along(c.point.x, c.to.x), along(c.point.y, c.to.y)});
                    collect();
                }
                step();
                progress(c, n);
            }
            panel_.release();
            break;
        }
        case Command::run:
            timeline_.line(tick(), line + c.text);
            for (int n = 1; n <= c.ticks; ++n) {
                step();
                progress(c, n);
            }
            break;
        case Command::run_until:
            run_until(c);
            since_until_.reset();
            break;
        case Command::expect: {
            if (!in_group_) {
                in_group_  = true;
                since_mark_ = {};
            }
            ++checks_;
            const Verdict verdict = check(c.condition, since_group_);
            if (verdict.held) {
                timeline_.line(tick(), line + c.text + ": ok (" + verdict.seen + ")");
            } else {
                const std::string why = verdict.seen + (verdict.besides.empty() ? "" : "; " + verdict.besides);
                timeline_.line(tick(), line + c.text + ": FAILED (" + why + ")");
                fail(c, why);
            }
            break;
        }
        case Command::snapshot:
            if (!options_.snapshot) {
                timeline_.line(tick(), line + c.text + ": not taken: this build has no renderer");
                break;
            }
            try {
                timeline_.line(tick(), line + c.text + ": written to " + options_.snapshot(panel_, windows_, c.path));
            } catch (const std::exception& error) {
                timeline_.line(tick(), line + c.text + ": FAILED: " + error.what());
                fail(c, error.what());
            }
            break;
        default:
            break;
    }
    timeline_.clear_progress();
}

int Flight::fly() {
    timeline_.heading("scenario " + script_.file);
    for (const config::PlacedWindow& window : windows_) {
        std::string gauges;
        for (PlacementId id : window.placements) gauges += " " + panel_.placements()[static_cast<size_t>(id.index)].label;
        char size[48];
        std::snprintf(size, sizeof size, " (%d x %d):", window.width, window.height);
        timeline_.heading("  Window" + std::string(window.number < 10 ? "0" : "") + std::to_string(window.number) +
                          (window.title.empty() ? "" : " \"" + window.title + "\"") + size + gauges);
    }
    std::string placed;
    for (const Command& c : script_.commands)
        if (c.kind == Command::place) placed += " " + c.gauge;
    if (!placed.empty()) timeline_.heading("  placed:" + placed);
    if (options_.before_start) options_.before_start(panel_);
    for (const auto& [id, value] : options_.sets) panel_.sim().set_by_hand(id, value);
    for (const auto& [id, value] : options_.holds) panel_.sim().hold(id, value);
    for (const Command& c : script_.commands) {
        execute(c);
        if (options_.after_command && started_) options_.after_command(panel_, windows_, c);
    }
    if (!started_) start();
    timeline_.finish(tick());
    if (options_.before_stop) options_.before_stop(panel_);
    panel_.stop();

    if (failures_.empty()) {
        timeline_.line(tick(), "end: " + std::to_string(checks_) + " check" + (checks_ == 1 ? "" : "s") + ", all held");
        return FLIGHT_PASSED;
    }
    timeline_.line(tick(), "end: FAILED: " + std::to_string(failures_.size()) + " of the scenario's lines failed:");
    for (const std::string& failure : failures_) timeline_.heading("  " + failure);
    return FLIGHT_FAILED;
}

}  // namespace

int run_scenario(const std::filesystem::path& file, const RunOptions& options, std::ostream& out,
                 std::ostream& err) {
    std::vector<LineError> errors;
    Script                 script = read_script(file, errors);
    if (errors.size() == 1 && errors.front().line == 0) {  // not there to read
        err << errors.front().text << "\n";
        return FLIGHT_BAD;
    }
    Flight flight(std::move(script), options, out);
    flight.build(errors);
    if (!errors.empty()) {
        std::stable_sort(errors.begin(), errors.end(),
                         [](const LineError& a, const LineError& b) { return a.line < b.line; });
        for (const LineError& error : errors) err << error.text << "\n";
        err << "nothing was run: " << errors.size() << " error" << (errors.size() == 1 ? "" : "s") << "\n";
        return FLIGHT_BAD;
    }
    const std::string warning = flight.power_warning();
    if (!warning.empty()) err << file.string() << ": " << warning << "\n";
    return flight.fly();
}

}  // namespace vorlan::scenario
