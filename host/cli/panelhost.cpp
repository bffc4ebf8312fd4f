// panelhost: runs the gauge module without the simulator.
//
//   panelhost list [--module FILE]
//       the module's gauge table, read from its records alone
//   panelhost run [--module FILE] [--frames N] [--set ID=VALUE]... GAUGE...
//       places the gauges, starts the panel, runs N frames and prints what
//       each element shows, the key events sent and the sounds played
//   panelhost demo [--module FILE]
//       the clock on a panel with the battery master switched off and on
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "host/loader/module.h"
#include "host/panel/panel.h"

using namespace vorlan;

namespace {

constexpr int kBadInput = 2;

struct Options {
    std::string              command;
    std::filesystem::path    module = module_beside_program();
    int                      frames = 3;
    std::vector<std::pair<uint32_t, double>> sets;
    std::vector<std::string> gauges;
};

[[noreturn]] void usage_error(const std::string& message) {
    std::cerr << "panelhost: " << message << "\n"
              << "usage: panelhost list [--module FILE]\n"
              << "       panelhost run [--module FILE] [--frames N] [--set ID=VALUE]... GAUGE...\n"
              << "       panelhost demo [--module FILE]\n";
    std::exit(kBadInput);
}

uint32_t parse_id(const std::string& text) {
    try {
        size_t used = 0;
        const unsigned long id = std::stoul(text, &used, 0);
        if (used == text.size() && id <= 0xFFFFFFFFul) return static_cast<uint32_t>(id);
    } catch (const std::exception&) {
    }
    usage_error("'" + text + "' is not a variable id (try 0x16C)");
}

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
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--module") {
            options.module = next();
        } else if (arg == "--frames") {
            const double frames = parse_value(next());
            if (frames < 0 || frames > 1e6 || frames != int(frames)) usage_error("--frames takes a whole number from 0 to 1000000");
            options.frames = int(frames);
        } else if (arg == "--set") {
            const std::string assignment = next();
            const size_t      equals     = assignment.find('=');
            if (equals == std::string::npos) usage_error("--set takes ID=VALUE, not '" + assignment + "'");
            options.sets.push_back({parse_id(assignment.substr(0, equals)), parse_value(assignment.substr(equals + 1))});
        } else if (!arg.empty() && arg[0] == '-') {
            usage_error("unknown option " + arg);
        } else {
            options.gauges.push_back(arg);
        }
    }
    return options;
}

int count_elements(Element* element) {
    if (!element) return 0;
    int count = 1;
    if (element->children)
        for (Element** child = element->children; *child; ++child) count += count_elements(*child);
    return count;
}

int list(const Options& options) {
    Module module(options.module);
    std::printf("%-5s %-18s %-7s %8s %6s %5s %5s\n", "index", "gauge", "service", "elements", "mouse",
                "keys", "calls");
    int index = 0;
    for (GaugeHeader* gauge : module.gauges()) {
        int rows = 0, keys = 0, calls = 0;
        if (gauge->mouse_areas)
            for (const MouseArea* row = gauge->mouse_areas; row->kind != MOUSE_END; ++row) {
                if (row->kind != MOUSE_CHILD) continue;
                ++rows;
                if (row->key_event) ++keys;
                if (row->action) ++calls;
            }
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

void print_gauge(const Panel& panel, const std::string& name) {
    for (int n = 1; n <= panel.element_count(name); ++n) {
        const ElementView view = panel.element(name, n);
        std::printf("  %s %2d %-6s %5u value %-10g", name.c_str(), n, kind_name(view.kind), view.bitmap_id, view.value);
        if (view.kind == KIND_NEEDLE) std::printf(" at %.1f deg", view.degrees);
        if (view.kind == KIND_ICON) {
            if (view.image < 0) std::printf(" shows nothing");
            else std::printf(" shows %lld", static_cast<long long>(view.image));
        }
        if (view.hidden) std::printf(" hidden");
        std::printf("\n");
    }
}

void print_events(Panel& panel) {
    for (const Key& key : panel.sim().take_keys())
        std::printf("  key event 0x%X value %d\n", key.event, key.value);
    static const char* ops[16] = {};
    ops[SOUND_LOAD] = "load";
    ops[SOUND_PLAY] = "play";
    ops[SOUND_STOP] = "stop";
    ops[SOUND_FREE] = "free";
    for (const SoundCall& call : panel.take_sound_calls())
        std::printf("  sound %s %s%s\n", ops[call.op & 15] ? ops[call.op & 15] : "?", call.path.c_str(),
                    call.op == SOUND_PLAY && call.loop ? " (looping)" : "");
}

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

// Power shows in the hum: without power the clock stops the inverters'
// sound on every frame.
bool hum_stopped(const std::vector<SoundCall>& calls) {
    for (const SoundCall& call : calls)
        if (call.op == SOUND_STOP && call.path == "Sound\\Vorlan_inverters.wav") return true;
    return false;
}

int demo(const Options& options) {
    Panel panel(options.module);
    panel.sim().set(0x6, 10.0);  // 10:20:45
    panel.sim().set(0x7, 20.0);
    panel.sim().set(0x5, 45.0);
    panel.place("CLOCK");
    panel.start();
    panel.take_sound_calls();
    std::printf("The clock on a panel of its own, battery master (sim variable 0x16C) off, then on.\n");
    for (int frame = 1; frame <= 6; ++frame) {
        if (frame == 4) {
            panel.sim().set(0x16C, 1.0);
            std::printf("-- battery master switched on\n");
        }
        panel.frame();
        const bool off = hum_stopped(panel.take_sound_calls());
        std::printf("frame %d: battery master %.1f, power available: %s; hands at %.1f, %.1f, %.1f deg\n", frame,
                    panel.sim().get(0x16C), off ? "no (inverters hum stopped)" : "yes",
                    panel.element("CLOCK", 3).degrees, panel.element("CLOCK", 4).degrees,
                    panel.element("CLOCK", 5).degrees);
    }
    panel.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
