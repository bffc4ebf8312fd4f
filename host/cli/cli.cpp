// The command line: commands, their options, their help, and what becomes
// of errors.
#include "host/cli/cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

#include "host/cli/commands.h"
#include "host/cli/crash_report.h"
#include "host/config/panel_config.h"
#include "host/loader/module.h"
#include "host/names/names.h"
#include "host/panel/panel.h"
#include "host/scenario/script.h"

namespace vorlan::cli {
namespace {

// What each command takes.
struct CommandInfo {
    const char* name;
    const char* synopsis;
    const char* summary;
    const char* description;
    bool        takes_frames;
    bool        takes_set;
    bool        takes_gauges;  // and needs at least one
    bool        takes_output   = false;  // -o FILE, required
    bool        takes_panel    = false;  // --panel FILE
    bool        takes_scenario = false;  // a scenario file in place of gauges
    bool        takes_words    = false;  // words of its own
    bool        takes_wav      = false;  // --wav FILE, with --sound-folder DIR
    int         frames         = 3;      // when --frames is not given
    bool        validates      = false;  // takes the module as its argument, and validate's options
    bool        takes_timing   = false;  // --repetitions and --min-time
    bool        listens        = false;  // --port and --address
    bool        writes_folder  = false;  // -o FOLDER, required
};

// clang-format off
constexpr CommandInfo COMMANDS[] = {
    {.name         = "list",
     .synopsis     = "list [--module FILE]",
     .summary      = "the module's gauge table",
     .description  = "Lists the module's gauges from its records alone, in table order: index, name,\n"
                     "whether the gauge has a service function, its element count, and its mouse\n"
                     "rows (clickable rows; of them, key-event rows and function rows).\n",
     .takes_frames = false,
     .takes_set    = false,
     .takes_gauges = false},
    {.name         = "dump",
     .synopsis     = "dump [--module FILE] GAUGE...",
     .summary      = "a gauge's records: elements, calibration tables, mouse rows",
     .description  = "Prints each named gauge's records as the host reads them: the header, every\n"
                     "element in tree order (kind, bitmap, position, pivot, image flags, sources,\n"
                     "calibration table with the angle of each row, turn limit) and every mouse row\n"
                     "(box, cursor, help id, flags, key event or function). Nothing is run.\n",
     .takes_frames = false,
     .takes_set    = false,
     .takes_gauges = true},
    {.name         = "run",
     .synopsis     = "run [--module FILE] [--panel CFG] [--frames N] [--set|--hold ID=VALUE]... [--wav FILE] GAUGE...\n"
                     "       panelhost run [--module FILE] [--panel CFG] [--pictures DIR] [--set|--hold ID=VALUE]... [--wav FILE] SCENARIO",
     .summary      = "place gauges and run frames, or fly a scenario",
     .description  = "With gauge names: places the gauges of the panel configuration, if one is\n"
                     "given, then the gauges named, in that order (a gauge placed twice is labelled\n"
                     "NAME#1, NAME#2), sets the variables, starts the panel and runs N frames, one\n"
                     "tick each. It prints what every element shows, the key events the simulator\n"
                     "receives and the sound calls: the first frame in full, then what changed;\n"
                     "frames that change nothing are shown as one run.\n"
                     "\n"
                     "With a scenario file (an argument holding a dot or a slash, as in\n"
                     "scenarios/engine3_start.scn or ./start; gauge names never do): flies it on\n"
                     "its panel, or on the one --panel gives, and prints its timeline: tick by\n"
                     "tick the commands, the key events with their values and names, the sounds\n"
                     "asked for, the lamps coming on and going off, and each expectation's result.\n"
                     "Exit status 1 when an expectation fails (each is named with its line), 2 for\n"
                     "a bad scenario or panel configuration (every error with its line). A snapshot\n"
                     "line draws the panel into a PNG file in the pictures folder.\n"
                     "\n"
                     "Either way, --wav FILE also writes the run's sound track.\n",
     .takes_frames   = true,
     .takes_set      = true,
     .takes_gauges   = true,
     .takes_panel    = true,
     .takes_scenario = true,
     .takes_wav      = true},
    {.name         = "demo",
     .synopsis     = "demo [--module FILE] [--wav FILE]",
     .summary      = "engine 3 started on the ground, from a dark cockpit to idle",
     .description  = "Starts engine 3 on the ground as a pilot would (battery, ground power, air\n"
                     "cart, start air, START button, fuel lever) with the simulator stand-in\n"
                     "playing the engine, and prints at each step what the gauges show, the key\n"
                     "events the simulator received and the sounds heard. With --wav it also writes\n"
                     "the demo's sound track.\n",
     .takes_frames = false,
     .takes_set    = false,
     .takes_gauges = false,
     .takes_wav    = true},
    {.name         = "render",
     .synopsis     = "render [--module FILE] [--frames N] [--set|--hold ID=VALUE]... (GAUGE | --panel FILE.cfg) -o FILE.png",
     .summary      = "a picture of a gauge, or of a panel configuration's gauges",
     .description  = "Places the gauge (or every gauge of a panel configuration, at its place and\n"
                     "size, each window below the one before), sets the variables, starts the panel,\n"
                     "runs N frames and draws what the last frame showed into a PNG file.\n",
     .takes_frames = true,
     .takes_set    = true,
     .takes_gauges = true,
     .takes_output = true,
     .takes_panel  = true},
    {.name         = "sheet",
     .synopsis     = "sheet [--module FILE] [--frames N] [--set|--hold ID=VALUE]... -o FILE.png",
     .summary      = "a contact sheet of every gauge of the module",
     .description  = "Places every gauge of the module's table on one panel, sets the simulator to a\n"
                     "state that shows their moving parts (an ILS approach: power on, engines at\n"
                     "approach thrust, 1,500 ft above the field at 160 knots, gear and flaps down,\n"
                     "turning onto the localizer, radios tuned), runs N frames (default 90, five seconds,\n"
                     "so that slow needles arrive) and draws each gauge, labelled with its\n"
                     "registered name, on one PNG sheet. --set changes the state.\n",
     .takes_frames = true,
     .takes_set    = true,
     .takes_gauges = false,
     .takes_output = true,
     .frames       = 90},
    {.name         = "names",
     .synopsis     = "names [variables|events|elements|sounds] [WORD]...",
     .summary      = "the names of variables, key events, elements and sounds",
     .description  = "Lists the names that command lines, scenarios and every printed line use for\n"
                     "the simulator variables (with their units, and the units a value may also be\n"
                     "written in: 250kt, 400C) and key events (with what their value carries) that\n"
                     "the module uses, for the elements of its gauges and for the wave files it\n"
                     "plays. 'variables', 'events', 'elements' or 'sounds' lists one kind alone; any\n"
                     "other word keeps the names, or the gauges, that hold it.\n",
     .takes_frames = false,
     .takes_set    = false,
     .takes_gauges = false,
     .takes_words  = true},
    {.name         = "validate",
     .synopsis     = "validate [MODULE] [--seed N] [--rounds N] [--gauge NAME]... [--records-only]",
     .summary      = "check a module's records and put each gauge through hostile calls",
     .description  = "Checks the module's records as a host reads them (every list ended, every tree\n"
                     "strict, every table's row count right), then puts each gauge, on a panel of its\n"
                     "own in a child process of its own, through a start, frames, a click on every\n"
                     "mouse row, every service id and its variables at hostile values (NaN,\n"
                     "infinities, huge values, BCD garbage), then rounds of hostile calls in any\n"
                     "order drawn from the seed. Each gauge passes or fails; a failure names the\n"
                     "round, and the command that plays it again. Exit status 0 when every gauge\n"
                     "and the module's records pass, 1 otherwise.\n",
     .takes_frames = false,
     .takes_set    = false,
     .takes_gauges = false,
     .validates    = true},
    {.name         = "bench",
     .synopsis     = "bench [--module FILE] [--repetitions N] [--min-time S]",
     .summary      = "how fast a frame runs: the figures and the ratios that matter",
     .description  = "Times frames with every gauge of the table placed once, in table order (battery\n"
                     "on, on the ground, the panel steady), each figure the median of repeated runs,\n"
                     "all in one run: a logic frame of the full panel, host included, as frames a\n"
                     "second and against the 18 ticks a second of real time; the module's share\n"
                     "alone (the same calls made straight: the floor) and the host against it; the\n"
                     "frame time for 1, 10, half and all of the gauges. It tells the machine's\n"
                     "load, which the figures depend on. 'make bench' runs every benchmark.\n",
     .takes_frames = false,
     .takes_set    = false,
     .takes_gauges = false,
     .takes_timing = true},
    {.name         = "serve",
     .synopsis     = "serve [--module FILE] [--panel FILE.cfg] [--set|--hold ID=VALUE]... [--scenarios DIR]... [--port N] [--address A]",
     .summary      = "the panel live in a browser: clickable, with its sounds",
     .description  = "Runs the panel (the default cockpit, or the configuration --panel names) at 18\n"
                     "ticks a second, on the ground, and serves a page that shows it live: click,\n"
                     "hold and drag on the picture as in the simulator, show one window alone, set\n"
                     "the simulator's variables, read the key events and the sounds asked for,\n"
                     "hear the sound, pause, step a tick, run 4 or 16 times as fast, and fly a\n"
                     "scenario file from the scenario folders. It listens on 127.0.0.1 only unless\n"
                     "--address names another address, and runs until interrupted (Ctrl-C). Linux\n"
                     "builds only.\n",
     .takes_frames = false,
     .takes_set    = true,
     .takes_gauges = false,
     .takes_panel  = true,
     .listens      = true},
    {.name          = "guide",
     .synopsis      = "guide [--module FILE] [--panel FILE.cfg] -o FOLDER",
     .summary       = "the pilot's guide: HTML pages with pictures, made from the module",
     .description   = "Writes the pilot's guide into FOLDER: a page for each window of the panel\n"
                      "configuration (the default cockpit unless --panel names another) with a\n"
                      "section for each gauge: its picture with its clickable areas drawn on it and\n"
                      "listed (what a click on each does, seen by clicking it on a powered panel of\n"
                      "its own), its lamps and when they come on, the simulator variables it reads\n"
                      "with their units, the key events it sends and the sounds it plays; a first-\n"
                      "flight page, the cold-and-dark start and the ILS approach flown step by step\n"
                      "with a picture at each step; and the sounds to listen to. Open\n"
                      "FOLDER/index.html in a browser. Exit status 1 when a flight's checks did not\n"
                      "all hold (the guide is written all the same). Linux builds only.\n",
     .takes_frames  = false,
     .takes_set     = false,
     .takes_gauges  = false,
     .takes_panel   = true,
     .writes_folder = true},
};
// clang-format on

const CommandInfo* find_command(const std::string& name) {
    for (const CommandInfo& command : COMMANDS)
        if (name == command.name) return &command;
    return nullptr;
}

void print_options(std::ostream& out, const CommandInfo& command) {
    out << "options:\n";
    if (command.validates)
        out << "  MODULE, --module FILE\n"
            << "                  the gauge module to check (default: the Vorlan.gau beside panelhost)\n"
            << "  --seed N        the seed of the hostile rounds, a whole decimal number (default: a\n"
            << "                  new one each run, which the report tells)\n"
            << "  --rounds N      rounds for each gauge, the first a sweep of every row, id and\n"
            << "                  variable, the rest " << "drawn from the seed: 1 to " << MAX_ROUNDS << " (default 100)\n"
            << "  --gauge NAME    this gauge alone; as often as needed\n"
            << "  --records-only  check the records and exercise nothing\n"
            << "  --jobs N        gauges exercised at once (default: the machine's cores, up to 8)\n"
            << "  --timeout S     seconds a gauge may take before it counts as hung (default 600)\n"
            << "  --in-process    exercise the gauges in this process, not in children (to follow a\n"
            << "                  failure in a debugger; a crash then ends panelhost itself)\n";
    else
        out << "  --module FILE   the gauge module to load (default: the Vorlan.gau beside panelhost)\n";
    if (command.takes_panel && command.takes_scenario)
        out << "  --panel CFG     a panel configuration ([Window00] ... with gaugeNN=Vorlan!NAME, X, Y\n"
            << "                  lines): its gauges are placed first; for a scenario, in place of its\n"
            << "                  own panel line\n"
            << "  --pictures DIR  where a scenario's snapshots are written, SCENARIO-NAME.png\n"
            << "                  (default: pictures/ in the current folder)\n";
    if (command.takes_frames)
        out << "  --frames N      how many frames to run: a whole decimal number from 0 to " << MAX_FRAMES
            << " (default 3)\n";
    if (command.takes_set)
        out << "  --set ID=VALUE  a simulator variable's value before the start, as often as needed:\n"
            << "                  ID a name (battery_master; panelhost names lists them) or an id\n"
            << "                  in decimal or in hex with 0x (0x16C), VALUE a finite decimal\n"
            << "                  number in the simulator's own units (1, 0.5, -2e3) or with a unit\n"
            << "                  the variable takes (indicated_airspeed=250kt, altitude=12345ft,\n"
            << "                  engine3_egt=400C, mach_number=0.62M, vertical_speed=-800fpm,\n"
            << "                  com1_frequency=121.50MHz or its BCD code 0x2150)\n"
            << "  --hold ID=VALUE the same, and held there: the simulator's models and its answers\n"
            << "                  to key events leave it as it is\n";
    if (command.takes_output) out << "  -o FILE.png     the picture to write (required)\n";
    if (command.takes_panel && !command.takes_scenario && !command.listens && !command.writes_folder)
        out << "  --panel FILE    a panel configuration whose gauges to draw, in place of a GAUGE\n";
    if (command.writes_folder)
        out << "  --panel FILE    the panel configuration to describe (default: panels/cockpit.cfg)\n"
            << "  -o FOLDER       the folder to write the guide into, made if missing (required)\n";
    if (command.listens)
        out << "  --panel FILE    the panel configuration to serve (default: panels/cockpit.cfg, or\n"
            << "                  panels/example.cfg while there is none)\n"
            << "  --port N        the port to listen on, 0 to 65535; 0 picks a free one (default 8018)\n"
            << "  --scenarios DIR a folder whose scenario files (and those of its folders) the page\n"
            << "                  may fly, as often as needed; no other file is read for the page\n"
            << "                  (default: scenarios/, here or in the checkout)\n"
            << "  --address A     the address to listen on (default 127.0.0.1: this machine alone);\n"
            << "                  another lets other machines use the panel and fly the scenarios\n"
            << "  --sound-folder DIR\n"
            << "                  the folder that holds the pack's Sound/ (default: beside panelhost)\n";
    if (command.takes_wav)
        out << "  --wav FILE      also write the sound track: every sound the module plays, mixed\n"
            << "                  from the sound pack into one 16-bit mono WAV file at 22050 Hz,\n"
            << "                  18 ticks a second; a second play of a sound still playing lets\n"
            << "                  it go on (Linux builds only)\n"
            << "  --sound-folder DIR\n"
            << "                  the folder that holds the pack's Sound/ (default: the folder of\n"
            << "                  panelhost, where the build puts it)\n";
    if (command.takes_timing)
        out << "  --repetitions N how many times each benchmark runs, the median reported: 1 to "
            << MAX_REPETITIONS << "\n"
            << "                  (default 9)\n"
            << "  --min-time S    the least time in seconds that one run takes, above 0 up to "
            << MAX_MIN_SECONDS << "\n"
            << "                  (default 0.1)\n";
    out << "  -h, --help      this help\n";
}

bool is_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    char        small[256];
    va_list     again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, pattern, args);
    va_end(args);
    std::string text;
    if (length < 0) {
        text = pattern;
    } else if (static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}

void print_help(std::ostream& out) {
    out << "usage: panelhost COMMAND [OPTION]... [GAUGE]...\n"
        << "\n"
        << "Runs the Vorlan gauge module without the simulator: loads it as the simulator\n"
        << "would, plays the simulator's part and stands in for its sound library.\n"
        << "\n"
        << "commands:\n";
    for (const CommandInfo& command : COMMANDS) out << format("  %-8s %s\n", command.name, command.summary);
    out << "\n"
        << "'panelhost COMMAND --help' tells what a command does and takes.\n"
        << "Exit status: 0 done, 2 a bad command line, file or gauge name, 1 anything else\n"
        << "(for a scenario: an expectation that failed).\n";
}

void print_command_help(std::ostream& out, const std::string& name) {
    const CommandInfo& command = *find_command(name);
    out << "usage: panelhost " << command.synopsis << "\n\n" << command.description << "\n";
    print_options(out, command);
}

void print_usage(std::ostream& out, const std::string& name) {
    if (const CommandInfo* command = find_command(name)) {
        out << "usage: panelhost " << command->synopsis << "\n"
            << "Try 'panelhost " << command->name << " --help' for more.\n";
        return;
    }
    for (const CommandInfo& command : COMMANDS)
        out << (&command == COMMANDS ? "usage: " : "       ") << "panelhost " << command.synopsis << "\n";
    out << "Try 'panelhost --help' for more.\n";
}

uint32_t parse_variable_id(const std::string& text) {
    std::string why;
    if (const std::optional<uint32_t> id = names::parse_variable(text, why)) return *id;
    throw UsageError(why);
}

void apply_settings(const Options& options, Sim& sim) {
    for (const auto& [id, value] : options.sets) sim.set_by_hand(id, value);
    for (const auto& [id, value] : options.holds) sim.hold(id, value);
}

bool is_scenario_file(const std::string& arg) { return arg.find_first_of("./\\") != std::string::npos; }

double parse_value(uint32_t variable, const std::string& text) {
    std::string why;
    if (const std::optional<double> value = names::parse_value(variable, text, why)) return *value;
    throw UsageError(why);
}

int parse_count(const std::string& option, const std::string& text, int lowest, int highest) {
    int        count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count, 10);
    const bool whole = !text.empty() && end == text.data() + text.size() && error == std::errc{} &&
                       (text.size() == 1 || text[0] != '0') && text[0] != '-';
    if (!whole || count < lowest || count > highest)
        throw UsageError(format("%s takes a whole decimal number from %d to %d, not '%s'", option.c_str(), lowest,
                                highest, text.c_str()));
    return count;
}

uint64_t parse_seed(const std::string& text) {
    uint64_t   seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed, 10);
    if (text.empty() || end != text.data() + text.size() || error != std::errc{} || text[0] == '-')
        throw UsageError("--seed takes a whole decimal number from 0 to 18446744073709551615, not '" + text + "'");
    return seed;
}

int parse_frames(const std::string& text) {
    int        frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames, 10);
    const bool whole = !text.empty() && end == text.data() + text.size() && error == std::errc{} &&
                       (text.size() == 1 || text[0] != '0') && text[0] != '-';
    if (!whole || frames > MAX_FRAMES)
        throw UsageError(format("--frames takes a whole decimal number from 0 to %d, not '%s'", MAX_FRAMES,
                                text.c_str()));
    return frames;
}

int parse_repetitions(const std::string& text) {
    int        count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count, 10);
    const bool whole = !text.empty() && end == text.data() + text.size() && error == std::errc{} && text[0] != '0';
    if (!whole || count < 1 || count > MAX_REPETITIONS)
        throw UsageError(format("--repetitions takes a whole decimal number from 1 to %d, not '%s'", MAX_REPETITIONS,
                                text.c_str()));
    return count;
}

double parse_min_seconds(const std::string& text) {
    double     seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || end != text.data() + text.size() || error != std::errc{} || !(seconds > 0) ||
        seconds > MAX_MIN_SECONDS)
        throw UsageError(format("--min-time takes a number of seconds above 0 up to %g (as in 0.5), not '%s'",
                                MAX_MIN_SECONDS, text.c_str()));
    return seconds;
}

Options parse(const std::vector<std::string>& args) {
    Options options;
    if (args.empty()) throw UsageError("no command given");
    options.command = args[0];
    if (is_help(options.command) || options.command == "help") {
        options.help = true;
        if (options.command == "help" && args.size() > 1) {
            if (!find_command(args[1])) throw UsageError("no command '" + args[1] + "' to tell of");
            options.command = args[1];
        }
        return options;
    }
    const CommandInfo* command = find_command(options.command);
    if (!command) throw UsageError("unknown command '" + options.command + "'");

    bool module_given = false, frames_given = false, output_given = false, pictures_given = false;
    bool wav_given = false, folder_given = false;
    bool repetitions_given = false, min_time_given = false;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool        has_value = false;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value     = arg.substr(arg.find('=') + 1);
            arg       = arg.substr(0, arg.find('='));
            has_value = true;
        }
        auto next = [&]() -> std::string {
            if (has_value) return value;
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        // An option given once, naming a file or a folder.
        auto name_once = [&](bool& given, std::filesystem::path& name, const char* what) {
            if (given) throw UsageError(arg + " is given twice");
            given = true;
            name  = next();
            if (name.empty()) throw UsageError(arg + " needs a " + what);
        };
        if (is_help(arg) && !has_value) {
            options.help = true;
        } else if (arg == "--module") {
            if (module_given && command->validates) throw UsageError("the module is given twice");
            name_once(module_given, options.module, "file name");
        } else if (arg == "--frames" && command->takes_frames) {
            if (frames_given) throw UsageError("--frames is given twice");
            frames_given   = true;
            options.frames = parse_frames(next());
        } else if (arg == "--panel" && command->takes_panel) {
            if (options.panel) throw UsageError("--panel is given twice");
            options.panel = next();
            if (options.panel->empty()) throw UsageError("--panel needs a file name");
        } else if (arg == "--pictures" && command->takes_scenario) {
            name_once(pictures_given, options.pictures, "folder");
        } else if (arg == "--wav" && command->takes_wav) {
            name_once(wav_given, options.wav, "file name");
        } else if (arg == "--port" && command->listens) {
            options.port = parse_count(arg, next(), 0, 65535);
        } else if (arg == "--address" && command->listens) {
            options.address = next();
            if (options.address.empty()) throw UsageError("--address needs an address (127.0.0.1)");
        } else if (arg == "--scenarios" && command->listens) {
            options.scenario_folders.emplace_back(next());
            if (options.scenario_folders.back().empty()) throw UsageError("--scenarios needs a folder name");
        } else if (arg == "--sound-folder" && command->listens) {
            name_once(folder_given, options.sound_folder, "folder name");
        } else if (arg == "--sound-folder" && command->takes_wav) {
            name_once(folder_given, options.sound_folder, "folder name");
        } else if (arg == "--repetitions" && command->takes_timing) {
            if (repetitions_given) throw UsageError("--repetitions is given twice");
            repetitions_given   = true;
            options.repetitions = parse_repetitions(next());
        } else if (arg == "--min-time" && command->takes_timing) {
            if (min_time_given) throw UsageError("--min-time is given twice");
            min_time_given      = true;
            options.min_seconds = parse_min_seconds(next());
        } else if ((arg == "--set" || arg == "--hold") && command->takes_set) {
            const std::string assignment = next();
            const size_t      equals     = assignment.find('=');
            if (equals == std::string::npos)
                throw UsageError(arg + " takes ID=VALUE (as in battery_master=1 or 0x16C=1), not '" + assignment + "'");
            const uint32_t id = parse_variable_id(assignment.substr(0, equals));
            if (arg == "--hold" && id == VAR_TICK)
                throw UsageError("--hold: the tick counter is the host's clock, and is not held");
            (arg == "--set" ? options.sets : options.holds).push_back({id, parse_value(id, assignment.substr(equals + 1))});
        } else if ((arg == "-o" || arg == "--output") && (command->takes_output || command->writes_folder)) {
            name_once(output_given, options.output, "file name");
        } else if (command->validates && arg == "--seed") {
            if (options.seed_given) throw UsageError("--seed is given twice");
            options.seed_given = true;
            options.seed       = parse_seed(next());
        } else if (command->validates && arg == "--rounds") {
            options.rounds = parse_count(arg, next(), 1, MAX_ROUNDS);
        } else if (command->validates && arg == "--gauge") {
            options.only.push_back(next());
        } else if (command->validates && arg == "--jobs") {
            options.jobs = parse_count(arg, next(), 1, MAX_JOBS);
        } else if (command->validates && arg == "--timeout") {
            options.timeout_seconds = parse_count(arg, next(), 1, MAX_TIMEOUT_SECONDS);
        } else if (command->validates && arg == "--records-only" && !has_value) {
            options.records_only = true;
        } else if (command->validates && arg == "--in-process" && !has_value) {
            options.in_process = true;
        } else if ((command->validates || command->takes_timing) && arg == "--child" && !has_value) {
            options.child = true;  // validate's and bench's own children: not for people, so not in the help
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError(std::string(command->name) + " takes no option " + arg);
        } else if (command->validates) {
            if (module_given) throw UsageError("the module is given twice");
            module_given   = true;
            options.module = arg;
        } else if (command->takes_scenario && is_scenario_file(arg)) {
            if (!options.scenario.empty()) throw UsageError("run takes one scenario file, and '" + arg + "' is a second");
            options.scenario = arg;
        } else if (command->takes_gauges) {
            options.gauges.push_back(arg);
        } else if (command->takes_words) {
            options.words.push_back(arg);
        } else {
            throw UsageError(std::string(command->name) + " takes no gauge names, and '" + arg + "' is one");
        }
    }
    if (!frames_given) options.frames = command->frames;
    if (!options.scenario.empty()) {
        if (!options.gauges.empty())
            throw UsageError("run flies a scenario or places gauges, not both: '" + options.scenario.string() +
                             "' is a scenario file and '" + options.gauges.front() + "' a gauge name");
        if (frames_given) throw UsageError("--frames is for placed gauges: a scenario says how long it runs");
    } else if (pictures_given) {
        throw UsageError("--pictures is for a scenario's snapshots, and no scenario file is given");
    }
    if (!options.help && command->takes_output && command->takes_panel) {
        if (options.panel && !options.gauges.empty())
            throw UsageError(std::string(command->name) + " draws a gauge or a panel configuration, not both");
        if (!options.panel && options.gauges.size() > 1)
            throw UsageError(std::string(command->name) + " draws one gauge; a panel configuration (--panel) places more");
        if (!options.panel && options.gauges.empty())
            throw UsageError(std::string(command->name) + " needs a gauge name (panelhost list shows them) or --panel FILE");
    } else if (!options.help && command->takes_gauges && options.gauges.empty() && options.scenario.empty() &&
               !options.panel) {
        throw UsageError(std::string(command->name) + " needs at least one gauge name (panelhost list shows them)" +
                         (command->takes_scenario ? ", a scenario file or --panel CFG" : ""));
    }
    if (!options.help && command->takes_output && !output_given)
        throw UsageError(std::string(command->name) + " needs -o FILE.png, the picture to write");
    if (!options.help && command->writes_folder && !output_given)
        throw UsageError(std::string(command->name) + " needs -o FOLDER, the folder to write into");
    if (!options.help && folder_given && !wav_given && !command->listens)
        throw UsageError("--sound-folder names where the sounds to mix lie: it goes with --wav");
    if (!options.help && wav_given && !Panel::can_mix_sound())
        throw UsageError("--wav: this Windows build of panelhost cannot write a sound track: its sound library "
                         "records the module's sound calls but does not mix them (libsndfile is not built for "
                         "Windows here); the Linux build's panelhost writes tracks");
    if (!module_given) options.module = module_beside_program();
    if (options.jobs == 0)
        options.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    return options;
}

int panelhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal) {
    Options options;
    try {
        options          = parse(args);
        options.terminal = terminal;
    } catch (const UsageError& error) {
        err << "panelhost: " << error.what() << "\n";
        print_usage(err, args.empty() ? "" : args[0]);
        return EXIT_BAD_INPUT;
    }
    if (options.help) {
        if (find_command(options.command))
            print_command_help(out, options.command);
        else
            print_help(out);
        return EXIT_OK;
    }
    try {
        // The commands that run the module's code tell a crash in it as the module's.
        const bool runs_module = options.command == "run" || options.command == "render" ||
                                 options.command == "sheet" || options.command == "demo" || options.command == "serve";
        std::optional<ModuleCrashReport> crash_report;
        if (runs_module) crash_report.emplace(options.module);
        if (options.command == "list") return list(options, out);
        if (options.command == "dump") return dump(options, out);
        if (options.command == "run") return options.scenario.empty() ? run(options, out, err) : fly(options, out, err);
        if (options.command == "render") return render(options, out, err);
        if (options.command == "sheet") return sheet(options, out);
        if (options.command == "names") return names(options, out);
        if (options.command == "validate") return validate(options, out);
        if (options.command == "bench") return bench(options, out, err);
        if (options.command == "serve") return serve(options, out, err);
        if (options.command == "guide") return guide(options, out);
        return demo(options, out);
    } catch (const LoadError& error) {
        out.flush();
        err << "panelhost: " << error.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const PanelError& error) {
        out.flush();
        err << "panelhost: " << error.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const InputError& error) {
        out.flush();
        err << "panelhost: " << error.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const config::ConfigError& error) {
        out.flush();
        for (const std::string& line : error.errors) err << "panelhost: " << line << "\n";
        err << "panelhost: nothing was run: the panel configuration has " << error.errors.size() << " error"
            << (error.errors.size() == 1 ? "" : "s") << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& error) {
        out.flush();
        err << "panelhost: " << options.command << " failed: " << error.what() << "\n";
        return EXIT_FAILED;
    }
}

}  // namespace vorlan::cli
