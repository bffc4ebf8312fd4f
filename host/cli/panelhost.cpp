// panelhost: runs the gauge module without the simulator.
//
//   panelhost list [--module FILE]
//       the module's gauge table, read from its records alone
//   panelhost run [--module FILE] [--frames N] [--set ID=VALUE]... GAUGE...
//       places the gauges, starts the panel, runs N frames and prints what
//       each element shows, the key events sent and the sounds played
//   panelhost demo [--module FILE]
//       engine 3 started on the ground, from a dark cockpit to idle
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "host/loader/module.h"
#include "host/panel/panel.h"

using namespace vorlan;

namespace {

// Exit status for a bad command line and for load and panel errors alike.
constexpr int kBadInput = 2;

// What parse fills in; the values here hold when an option is not given. The sets keep their
// command line order, so when an id is given twice the later value is set last.
struct Options {
    std::string              command;
    std::filesystem::path    module = module_beside_program();
    int                      frames = 3;
    std::vector<std::pair<uint32_t, double>> sets;
    std::vector<std::string> gauges;
};

// Ends the process through std::exit, which runs no destructors of local objects, so callers check
// their input before they build a Panel. Being noreturn, it lets parse_id and parse_value end with
// this call instead of a return.
[[noreturn]] void usage_error(const std::string& message) {
    std::cerr << "panelhost: " << message << "\n"
              << "usage: panelhost list [--module FILE]\n"
              << "       panelhost run [--module FILE] [--frames N] [--set ID=VALUE]... GAUGE...\n"
              << "       panelhost demo [--module FILE]\n";
    std::exit(kBadInput);
}

// Base 0 lets the prefix choose the notation: "0x16C" and "364" give the same id, and a leading 0
// means octal.
uint32_t parse_id(const std::string& text) {
    try {
        size_t used = 0;
        const unsigned long id = std::stoul(text, &used, 0);
        // Comparing used with the length rejects trailing text: "12ab" stops after 2 of 4
        // characters. The upper bound matters where unsigned long has 64 bits, as the cast would
        // otherwise drop the high bits. A failed test and an exception from stoul both end in the
        // usage error below.
        if (used == text.size() && id <= 0xFFFFFFFFul) return static_cast<uint32_t>(id);
    } catch (const std::exception&) {
    }
    usage_error("'" + text + "' is not a variable id (try 0x16C)");
}

// Like parse_id, the whole text must be the number: "1e3" gives 1000, while "1.5x" is refused
// because stod stops after three characters.
double parse_value(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    usage_error("'" + text + "' is not a number");
}

Options parse(int argc, char** argv) {
    Options options;
    if (argc < 2) usage_error("no command given");
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i past the value, so the loop does not read it again as an option or a gauge name.
        // The value may begin with a dash: in "--frames -1" the -1 is taken here and then refused
        // by the range check.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--module") {
            options.module = next();
        } else if (arg == "--frames") {
            const double frames = parse_value(next());
            // Read as a double, so "1e3" is accepted as 1000 while 2.5 is refused, since int(2.5)
            // is 2. Zero is allowed: run then prints just the start and the stop.
            if (frames < 0 || frames > 1e6 || frames != int(frames)) usage_error("--frames takes a whole number from 0 to 1000000");
            options.frames = int(frames);
        } else if (arg == "--set") {
            const std::string assignment = next();
            // The first equals sign divides the two: "0x16C=1" becomes id 0x16C and value 1.
            // Braces evaluate left to right, so a bad id is reported before a bad value.
            const size_t      equals     = assignment.find('=');
            if (equals == std::string::npos) usage_error("--set takes ID=VALUE, not '" + assignment + "'");
            options.sets.push_back({parse_id(assignment.substr(0, equals)), parse_value(assignment.substr(equals + 1))});
        } else if (!arg.empty() && arg[0] == '-') {
            // A gauge name therefore cannot begin with a dash. Everything else is kept as a name,
            // even for commands that use none.
            usage_error("unknown option " + arg);
        } else {
            options.gauges.push_back(arg);
        }
    }
    return options;
}

// Counts an element and everything below it by recursion; the children array ends at a null
// pointer. A root with two children, one of which has a child of its own, gives 1 + 1 + 2 = 4. A
// null element counts as 0, which covers a gauge without a root.
int count_elements(Element* element) {
    if (!element) return 0;
    int count = 1;
    if (element->children)
        for (Element** child = element->children; *child; ++child) count += count_elements(*child);
    return count;
}

// Builds no Panel: the figures come from walking the gauge records, so no gauge is placed or
// started.
int list(const Options& options) {
    Module module(options.module);
    std::printf("%-5s %-18s %-7s %8s %6s %5s %5s\n", "index", "gauge", "service", "elements", "mouse",
                "keys", "calls");
    int index = 0;
    for (GaugeHeader* gauge : module.gauges()) {
        int rows = 0, keys = 0, calls = 0;
        // The rows run up to one of kind MOUSE_END, and there may be no list at all. Only child
        // rows are counted, and one with both a key event and an action adds to both columns.
        if (gauge->mouse_areas)
            for (const MouseArea* row = gauge->mouse_areas; row->kind != MOUSE_END; ++row) {
                if (row->kind != MOUSE_CHILD) continue;
                ++rows;
                if (row->key_event) ++keys;
                if (row->action) ++calls;
            }
        // gauge->root points to a pointer, so it is tested before it is followed; count_elements
        // deals with a null behind it.
        std::printf("%-5d %-18s %-7s %8d %6d %5d %5d\n", ++index, gauge->name, gauge->service ? "yes" : "no",
                    count_elements(gauge->root ? *gauge->root : nullptr), rows, keys, calls);
    }
    return 0;
}

const char* kind_name(uint32_t kind) {
    switch (kind) {
        case KIND_STATIC_IMAGE: return "image";
        case KIND_NEEDLE: return "needle";
        case KIND_SLIDER: return "slider";
        case KIND_ICON: return "icon";
        case KIND_MOVING_IMAGE: return "moving";
        case KIND_SPRITE: return "sprite";
        default: return "?";
    }
}

// Elements are numbered from 1 to the count, both in the panel's interface and in the printout.
void print_gauge(const Panel& panel, const std::string& name) {
    for (int n = 1; n <= panel.element_count(name); ++n) {
        const ElementView view = panel.element(name, n);
        std::printf("  %s %2d %-6s %5u value %-10g", name.c_str(), n, kind_name(view.kind), view.bitmap_id, view.value);
        if (view.kind == KIND_NEEDLE) std::printf(" at %.1f deg", view.degrees);
        if (view.kind == KIND_ICON) {
            // A negative image number means that the icon draws nothing.
            if (view.image < 0) std::printf(" shows nothing");
            else std::printf(" shows %lld", static_cast<long long>(view.image));
        }
        if (view.hidden) std::printf(" hidden");
        std::printf("\n");
    }
}

// Takes what has gathered since the last call, so run calls it after the start, after each frame
// and after the stop to list events under the step that caused them.
void print_events(Panel& panel) {
    for (const Key& key : panel.sim().take_keys())
        std::printf("  key event 0x%X value %d\n", key.event, key.value);
    // Entries without a name stay null and print as "?". Masking with 15 keeps the index within
    // the 16 entries whatever op holds.
    static const char* ops[16] = {};
    ops[SOUND_LOAD] = "load";
    ops[SOUND_PLAY] = "play";
    ops[SOUND_STOP] = "stop";
    ops[SOUND_FREE] = "free";
    for (const SoundCall& call : panel.take_sound_calls())
        std::printf("  sound %s %s%s\n", ops[call.op & 15] ? ops[call.op & 15] : "?", call.path.c_str(),
                    call.op == SOUND_PLAY && call.loop ? " (looping)" : "");
}

// The gauge check comes before the Panel is built because usage_error exits without unwinding.
// Variables are set before the gauges are placed and started, so the first calls into the gauges
// already find them.
int run(const Options& options) {
    if (options.gauges.empty()) usage_error("run needs at least one gauge name");
    Panel panel(options.module);
    for (const auto& [id, value] : options.sets) panel.sim().set(id, value);
    for (const std::string& name : options.gauges) panel.place(name);
    std::printf("start\n");
    panel.start();
    print_events(panel);
    for (int frame = 1; frame <= options.frames; ++frame) {
        panel.frame();
        std::printf("frame %d (tick %u)\n", frame, panel.sim().ticks());
        for (const std::string& name : options.gauges) print_gauge(panel, name);
        print_events(panel);
    }
    panel.stop();
    std::printf("stop\n");
    print_events(panel);
    return 0;
}

// The demo: engine 3 started on the ground, from a dark cockpit to idle,
// with the simulator stand-in playing the engine. Each step says what the
// pilot does and prints what the gauges show and what the simulator heard.
class Demo {
  public:
    // Brings the cockpit to a settled dark state: the gauges are placed, started and run for one
    // frame. The key events and sounds of that start are taken and dropped, so that the first step
    // does not report them as its own.
    explicit Demo(const std::filesystem::path& module) : panel_(module) {
        panel_.sim().set(0x3C, 1.0);  // on the ground
        for (const char* name : {"CLOCK", "BATTERYSW", "EXTPWR_AVAIL", "MECH_CALL", "STARTER_PRESS", "START_ARM",
                                 "START_SWITCHES", "THROTTLE_QUAD", "N2E3", "GE_N1E3"})
            panel_.place(name);
        panel_.start();
        panel_.frame();
        panel_.sim().take_keys();
        panel_.take_sound_calls();
    }

    void step(const char* what) { std::printf("\n== %s\n", what); }

    // Reports before another frame runs, so what is printed comes from the click itself and not
    // from the frames that follow.
    void click(const char* gauge, MousePoint point) {
        panel_.click(gauge, point);
        report();
    }

    // Runs frames until the condition holds, at most limit; prints the time taken.
    template <typename Condition>
    void run_until(const char* what, Condition holds, int limit) {
        // The condition is tested after each frame, never before the first, so at least one tick
        // passes. The time assumes 18 ticks a second: 36 ticks print as 2.0 s.
        for (int n = 1; n <= limit; ++n) {
            panel_.frame();
            quiet_report();
            if (holds()) {
                std::printf("  after %d ticks (%.1f s): %s\n", n, n / 18.0, what);
                show();
                return;
            }
        }
        // Reaching the limit does not stop the demo, and the state is not shown. The key events
        // counted so far stay in repeated_ and appear with the next show.
        std::printf("  not reached in %d ticks: %s\n", limit, what);
    }

    void frames(int n) {
        panel_.frame(n);
        quiet_report();
        show();
    }

    Panel& panel() { return panel_; }

  private:
    // Key events and sounds as they happen, repeated ones counted.
    void report() {
        for (const Key& key : panel_.sim().take_keys())
            std::printf("  simulator receives key event 0x%X (%d)\n", key.event, key.value);
        for (const Play& play : panel_.take_sounds())
            std::printf("  sound: %s%s\n", play.path.c_str(), play.loop ? " (looping)" : "");
    }
    // Used while frames run: a key event sent on every tick would flood the output, so events are
    // counted by id until show prints the totals. Sound calls are taken and dropped, so the next
    // click does not report them.
    void quiet_report() {
        for (const Key& key : panel_.sim().take_keys()) ++repeated_[key.event];
        panel_.take_sound_calls();
    }
    void show() {
        for (const auto& [event, times] : repeated_)
            std::printf("  simulator received key event 0x%X %d times\n", event, times);
        // Cleared so that each total covers just the frames since the last show.
        repeated_.clear();
        // Both lamps and icons count as showing when their image number is not negative.
        const auto lamp = [&](const char* gauge) { return panel_.element(gauge, 2).image >= 0 ? "lit" : "dark"; };
        std::printf("  battery lever image %lld, ground power %s, start air %.0f psi, START 3 image %lld\n",
                    static_cast<long long>(panel_.element("BATTERYSW", 2).image), lamp("EXTPWR_AVAIL"),
                    panel_.value("STARTER_PRESS", 3), static_cast<long long>(panel_.element("START_SWITCHES", 4).image));
        // The first two figures are what the gauges display, the last two are read straight from
        // the simulator variables, so a gauge that lags behind the simulator can be seen.
        std::printf("  engine 3: N2 gauge %.1f %%, N1 gauge %.1f %%; simulator N2 %.1f %%, running %s\n",
                    panel_.value("N2E3", 3), panel_.value("GE_N1E3", 8), panel_.sim().get(0x297),
                    panel_.sim().get(0xC9) == 1.0 ? "yes" : "no");
    }

    // Outlives every step; demo keeps a reference to its Sim.
    Panel                        panel_;
    std::map<uint32_t, int>      repeated_;
};

// Each step clicks a switch and then waits for the effect the next step depends on, so the order
// matters: the starter comes after the air cart, and the fuel after the starter holds its speed.
int demo(const Options& options) {
    Demo demo(options.module);
    Sim& sim = demo.panel().sim();
    std::printf("Engine 3 started on the ground, 18 ticks a second.\n");

    demo.step("1. Battery switch from off to battery");
    demo.click("BATTERYSW", {12, 45});
    demo.frames(1);

    demo.step("2. Mechanic called: ground power; then the air cart");
    demo.click("MECH_CALL", {18, 18});
    demo.run_until("ground power available", [&] { return demo.panel().element("EXTPWR_AVAIL", 2).image >= 0; }, 100);
    // The same spot is clicked twice: the first call is waited on until ground power shows, the
    // second until the cart's sound plays.
    demo.click("MECH_CALL", {18, 18});
    demo.run_until("air cart running", [&] { return demo.panel().sound_playing("Sound\\Vorlan_external_aircart.wav"); }, 400);

    demo.step("3. Start air armed");
    demo.click("START_ARM", {35, 35});
    demo.frames(1);

    demo.step("4. START button of engine 3: the starter turns the engine");
    demo.click("START_SWITCHES", {99, 20});
    // An exact comparison, so it is met only when the gauge value is 22 itself, not merely while
    // it passes nearby.
    demo.run_until("N2 held at 22 %", [&] { return demo.panel().value("N2E3", 3) == 22.0; }, 600);

    demo.step("5. Fuel lever of engine 3 open: fuel timer, then light-off");
    demo.click("THROTTLE_QUAD", {330, 300});
    demo.run_until("the simulator reports engine 3 running", [&] { return sim.get(0xC9) == 1.0; }, 900);

    demo.step("6. Engine 3 spools up to idle; the gauges follow the simulator");
    // 18 * 60 is 1080 ticks, one minute of simulated time.
    demo.run_until("engine 3 at idle", [&] { return sim.get(0x297) >= 66.0; }, 18 * 60);
    demo.panel().stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Parsing stands outside the try block because its errors end the process in usage_error
    // rather than throw.
    const Options options = parse(argc, argv);
    try {
        if (options.command == "list") return list(options);
        if (options.command == "run") return run(options);
        if (options.command == "demo") return demo(options);
        usage_error("unknown command '" + options.command + "'");
    } catch (const LoadError& error) {
        std::cerr << "panelhost: " << error.what() << "\n";
        return kBadInput;
    } catch (const PanelError& error) {
        std::cerr << "panelhost: " << error.what() << "\n";
        return kBadInput;
    }
}
