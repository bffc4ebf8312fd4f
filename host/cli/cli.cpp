// The command line: one table of the commands (each with its help, the
// options it takes, what else its line holds and what runs it) and one of
// the options (each with its help and how its value is read), so that a
// command's help, its parser and its handler are one row; and what becomes
// of errors.
#include "host/cli/cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// Used both for the first argument and for every later one, so -h works in place of a command and
// after it.
bool is_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

struct Command;

// What the parser has seen of a command line so far.
struct Seen {
    std::vector<std::string> given;  // the options given once, by name
    bool                     module = false, output = false, frames = false, wav = false, sound_folder = false,
                             pictures = false;
};

// An option, as one row: how it is spelled (and its other spelling), the
// word for its value (none: a flag), whether it may come once only, its
// help, and how its value is read. A command names the rows it takes, in
// the order its help tells them.
struct Option {
    const char* name;
    const char* alias;  // another spelling, or null
    const char* value;  // null: a flag
    bool        once;   // a second time is refused
    void (*help)(std::ostream& out, const Command& command);  // null: not told (for validate's own use)
    void (*read)(Options& options, const std::string& value, Seen& seen);
};

// What a command takes besides its options.
enum class Words { none, gauges, gauges_or_scenario, names, module };

// A command, as one row: its help, the options it takes, what else its
// command line holds, and what runs it.
struct Command {
    const char*                  name;
    const char*                  synopsis;
    const char*                  summary;
    const char*                  description;
    std::vector<const Option*>   options;
    Words                        words       = Words::none;
    int                          frames      = 3;      // when --frames is not given
    bool                         runs_module = false;  // a crash in the module's code is told as the module's
    int (*run)(const Options& options, std::ostream& out, std::ostream& err) = nullptr;
    // What the options and words ask together, once all are read.
    void (*check)(const Command& command, Options& options, const Seen& seen) = nullptr;
};

// ---------------------------------------------------------------- the options

std::filesystem::path named(const std::string& option, const std::string& value, const char* what) {
    if (value.empty()) throw UsageError(option + " needs a " + what);
    return value;
}

void read_setting(const char* option, std::vector<std::pair<uint32_t, double>>& into, const std::string& assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw UsageError(std::string(option) + " takes ID=VALUE (as in battery_master=1 or 0x16C=1), not '" +
                         assignment + "'");
    const uint32_t id = parse_variable_id(assignment.substr(0, equals));
    if (std::string(option) == "--hold" && id == VAR_TICK)
        throw UsageError("--hold: the tick counter is the host's clock, and is not held");
    into.push_back({id, parse_value(id, assignment.substr(equals + 1))});
}

void read_module(Options& o, const std::string& v, Seen& seen) {
    if (seen.module) throw UsageError("--module is given twice");
    seen.module = true;
    o.module    = named("--module", v, "file name");
}

const Option MODULE = {
    "--module", nullptr, "FILE", false,
    [](std::ostream& out, const Command&) {
        out << "  --module FILE   the gauge module to load (default: the Vorlan.gau beside panelhost)\n";
    },
    read_module};
const Option MODULE_TO_CHECK = {
    "--module", nullptr, "FILE", false,
    [](std::ostream& out, const Command&) {
        out << "  MODULE, --module FILE\n"
            << "                  the gauge module to check (default: the Vorlan.gau beside panelhost)\n";
    },
    [](Options& o, const std::string& v, Seen& seen) {
        if (seen.module) throw UsageError("the module is given twice");
        read_module(o, v, seen);
    }};
const Option SEED = {
    "--seed", nullptr, "N", true,
    [](std::ostream& out, const Command&) {
        out << "  --seed N        the seed of the hostile rounds, a whole decimal number (default: a\n"
            << "                  new one each run, which the report tells)\n";
    },
    [](Options& o, const std::string& v, Seen&) {
        o.seed_given = true;
        o.seed       = parse_seed(v);
    }};
const Option ROUNDS = {
    "--rounds", nullptr, "N", false,
    [](std::ostream& out, const Command&) {
        out << "  --rounds N      rounds for each gauge, the first a sweep of every row, id and\n"
            << "                  variable, the rest drawn from the seed: 1 to " << MAX_ROUNDS << " (default 100)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.rounds = parse_count("--rounds", v, 1, MAX_ROUNDS); }};
const Option GAUGE = {
    "--gauge", nullptr, "NAME", false,
    [](std::ostream& out, const Command&) { out << "  --gauge NAME    this gauge alone; as often as needed\n"; },
    [](Options& o, const std::string& v, Seen&) { o.only.push_back(v); }};
const Option RECORDS_ONLY = {
    "--records-only", nullptr, nullptr, false,
    [](std::ostream& out, const Command&) { out << "  --records-only  check the records and exercise nothing\n"; },
    [](Options& o, const std::string&, Seen&) { o.records_only = true; }};
const Option JOBS = {
    "--jobs", nullptr, "N", false,
    [](std::ostream& out, const Command&) {
        out << "  --jobs N        gauges exercised at once (default: the machine's cores, up to 8)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.jobs = parse_count("--jobs", v, 1, MAX_JOBS); }};
const Option TIMEOUT = {
    "--timeout", nullptr, "S", false,
    [](std::ostream& out, const Command&) {
        out << "  --timeout S     seconds a gauge may take before it counts as hung (default 600)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.timeout_seconds = parse_count("--timeout", v, 1, MAX_TIMEOUT_SECONDS); }};
const Option IN_PROCESS = {
    "--in-process", nullptr, nullptr, false,
    [](std::ostream& out, const Command&) {
        out << "  --in-process    exercise the gauges in this process, not in children (to follow a\n"
            << "                  failure in a debugger; a crash then ends panelhost itself)\n";
    },
    [](Options& o, const std::string&, Seen&) { o.in_process = true; }};
// validate's and bench's own children: not for people, so not in the help.
const Option CHILD = {"--child", nullptr, nullptr, false, nullptr,
                      [](Options& o, const std::string&, Seen&) { o.child = true; }};
const Option PANEL_FIRST = {
    "--panel", nullptr, "CFG", true,
    [](std::ostream& out, const Command&) {
        out << "  --panel CFG     a panel configuration ([Window00] ... with gaugeNN=Vorlan!NAME, X, Y\n"
            << "                  lines): its gauges are placed first; for a scenario, in place of its\n"
            << "                  own panel line\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.panel = named("--panel", v, "file name"); }};
const Option PICTURES = {
    "--pictures", nullptr, "DIR", true,
    [](std::ostream& out, const Command&) {
        out << "  --pictures DIR  where a scenario's snapshots are written, SCENARIO-NAME.png\n"
            << "                  (default: pictures/ in the current folder)\n";
    },
    [](Options& o, const std::string& v, Seen& seen) {
        seen.pictures = true;
        o.pictures    = named("--pictures", v, "folder");
    }};
const Option FRAMES = {
    "--frames", nullptr, "N", true,
    [](std::ostream& out, const Command& command) {
        out << "  --frames N      how many frames to run: a whole decimal number from 0 to " << MAX_FRAMES
            << " (default " << command.frames << ")\n";
    },
    [](Options& o, const std::string& v, Seen& seen) {
        seen.frames = true;
        o.frames    = parse_frames(v);
    }};
const Option SET = {
    "--set", nullptr, "ID=VALUE", false,
    [](std::ostream& out, const Command&) {
        out << "  --set ID=VALUE  a simulator variable's value before the start, as often as needed:\n"
            << "                  ID a name (battery_master; panelhost names lists them) or an id\n"
            << "                  in decimal or in hex with 0x (0x16C), VALUE a finite decimal\n"
            << "                  number in the simulator's own units (1, 0.5, -2e3) or with a unit\n"
            << "                  the variable takes (indicated_airspeed=250kt, altitude=12345ft,\n"
            << "                  engine3_egt=400C, mach_number=0.62M, vertical_speed=-800fpm,\n"
            << "                  com1_frequency=121.50MHz or its BCD code 0x2150)\n";
    },
    [](Options& o, const std::string& v, Seen&) { read_setting("--set", o.sets, v); }};
const Option HOLD = {
    "--hold", nullptr, "ID=VALUE", false,
    [](std::ostream& out, const Command&) {
        out << "  --hold ID=VALUE the same, and held there: the simulator's models and its answers\n"
            << "                  to key events leave it as it is\n";
    },
    [](Options& o, const std::string& v, Seen&) { read_setting("--hold", o.holds, v); }};
const Option OUTPUT_PICTURE = {
    "-o", "--output", "FILE.png", true,
    [](std::ostream& out, const Command&) { out << "  -o FILE.png     the picture to write (required)\n"; },
    [](Options& o, const std::string& v, Seen& seen) {
        seen.output = true;
        o.output    = named("-o", v, "file name");
    }};
const Option PANEL_DRAWN = {
    "--panel", nullptr, "FILE", true,
    [](std::ostream& out, const Command&) {
        out << "  --panel FILE    a panel configuration whose gauges to draw, in place of a GAUGE\n";
    },
    PANEL_FIRST.read};
const Option PANEL_DESCRIBED = {
    "--panel", nullptr, "FILE", true,
    [](std::ostream& out, const Command&) {
        out << "  --panel FILE    the panel configuration to describe (default: panels/cockpit.cfg)\n";
    },
    PANEL_FIRST.read};
const Option OUTPUT_FOLDER = {
    "-o", "--output", "FOLDER", true,
    [](std::ostream& out, const Command&) {
        out << "  -o FOLDER       the folder to write the guide into, made if missing (required)\n";
    },
    OUTPUT_PICTURE.read};
const Option PANEL_SERVED = {
    "--panel", nullptr, "FILE", true,
    [](std::ostream& out, const Command&) {
        out << "  --panel FILE    the panel configuration to serve (default: panels/cockpit.cfg, or\n"
            << "                  panels/example.cfg while there is none)\n";
    },
    PANEL_FIRST.read};
const Option PORT = {
    "--port", nullptr, "N", false,
    [](std::ostream& out, const Command&) {
        out << "  --port N        the port to listen on, 0 to 65535; 0 picks a free one (default 8018)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.port = parse_count("--port", v, 0, 65535); }};
const Option SCENARIOS = {
    "--scenarios", nullptr, "DIR", false,
    [](std::ostream& out, const Command&) {
        out << "  --scenarios DIR a folder whose scenario files (and those of its folders) the page\n"
            << "                  may fly, as often as needed; no other file is read for the page\n"
            << "                  (default: scenarios/, here or in the checkout)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.scenario_folders.push_back(named("--scenarios", v, "folder name")); }};
const Option ADDRESS = {
    "--address", nullptr, "A", false,
    [](std::ostream& out, const Command&) {
        out << "  --address A     the address to listen on (default 127.0.0.1: this machine alone);\n"
            << "                  another lets other machines use the panel and fly the scenarios\n";
    },
    [](Options& o, const std::string& v, Seen&) {
        if (v.empty()) throw UsageError("--address needs an address (127.0.0.1)");
        o.address = v;
    }};
const Option SOUND_FOLDER_SERVED = {
    "--sound-folder", nullptr, "DIR", true,
    [](std::ostream& out, const Command&) {
        out << "  --sound-folder DIR\n"
            << "                  the folder that holds the pack's Sound/ (default: beside panelhost)\n";
    },
    [](Options& o, const std::string& v, Seen& seen) {
        seen.sound_folder = true;
        o.sound_folder    = named("--sound-folder", v, "folder name");
    }};
const Option WAV = {
    "--wav", nullptr, "FILE", true,
    [](std::ostream& out, const Command&) {
        out << "  --wav FILE      also write the sound track: every sound the module plays, mixed\n"
            << "                  from the sound pack into one 16-bit mono WAV file at 22050 Hz,\n"
            << "                  18 ticks a second; a second play of a sound still playing lets\n"
            << "                  it go on (Linux builds only)\n";
    },
    [](Options& o, const std::string& v, Seen& seen) {
        seen.wav = true;
        o.wav    = named("--wav", v, "file name");
    }};
const Option SOUND_FOLDER_MIXED = {
    "--sound-folder", nullptr, "DIR", true,
    [](std::ostream& out, const Command&) {
        out << "  --sound-folder DIR\n"
            << "                  the folder that holds the pack's Sound/ (default: the folder of\n"
            << "                  panelhost, where the build puts it)\n";
    },
    SOUND_FOLDER_SERVED.read};
const Option REPETITIONS = {
    "--repetitions", nullptr, "N", true,
    [](std::ostream& out, const Command&) {
        out << "  --repetitions N how many times each benchmark runs, the median reported: 1 to " << MAX_REPETITIONS
            << "\n"
            << "                  (default 9)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.repetitions = parse_repetitions(v); }};
const Option MIN_TIME = {
    "--min-time", nullptr, "S", true,
    [](std::ostream& out, const Command&) {
        out << "  --min-time S    the least time in seconds that one run takes, above 0 up to " << MAX_MIN_SECONDS
            << "\n"
            << "                  (default 0.1)\n";
    },
    [](Options& o, const std::string& v, Seen&) { o.min_seconds = parse_min_seconds(v); }};

// ---------------------------------------------------------------- what options ask together

// run: gauges or a scenario, not both; frames for gauges, pictures for a scenario.
void check_run(const Command&, Options& options, const Seen& seen) {
    if (!options.scenario.empty()) {
        if (!options.gauges.empty())
            throw UsageError("run flies a scenario or places gauges, not both: '" + options.scenario.string() +
                             "' is a scenario file and '" + options.gauges.front() + "' a gauge name");
        if (seen.frames) throw UsageError("--frames is for placed gauges: a scenario says how long it runs");
    } else if (seen.pictures) {
        throw UsageError("--pictures is for a scenario's snapshots, and no scenario file is given");
    }
}

// render: one gauge, or a panel configuration.
void check_render(const Command& command, Options& options, const Seen&) {
    const std::string name = command.name;
    if (options.panel && !options.gauges.empty()) throw UsageError(name + " draws a gauge or a panel configuration, not both");
    if (!options.panel && options.gauges.size() > 1)
        throw UsageError(name + " draws one gauge; a panel configuration (--panel) places more");
    if (!options.panel && options.gauges.empty())
        throw UsageError(name + " needs a gauge name (panelhost list shows them) or --panel FILE");
}

int run_or_fly(const Options& options, std::ostream& out, std::ostream& err) {
    return options.scenario.empty() ? run(options, out, err) : fly(options, out, err);
}

// clang-format off
const Command COMMANDS[] = {
    {.name         = "list",
     .synopsis     = "list [--module FILE]",
     .summary      = "the module's gauge table",
     .description  = "Lists the module's gauges from its records alone, in table order: index, name,\n"
                     "whether the gauge has a service function, its element count, and its mouse\n"
                     "rows (clickable rows; of them, key-event rows and function rows).\n",
     .options      = {&MODULE},
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return list(o, out); }},
    {.name         = "dump",
     .synopsis     = "dump [--module FILE] GAUGE...",
     .summary      = "a gauge's records: elements, calibration tables, mouse rows",
     .description  = "Prints each named gauge's records as the host reads them: the header, every\n"
                     "element in tree order (kind, bitmap, position, pivot, image flags, sources,\n"
                     "calibration table with the angle of each row, turn limit) and every mouse row\n"
                     "(box, cursor, help id, flags, key event or function). Nothing is run.\n",
     .options      = {&MODULE},
     .words        = Words::gauges,
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return dump(o, out); }},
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
     .options      = {&MODULE, &PANEL_FIRST, &PICTURES, &FRAMES, &SET, &HOLD, &WAV, &SOUND_FOLDER_MIXED},
     .words        = Words::gauges_or_scenario,
     .runs_module  = true,
     .run          = run_or_fly,
     .check        = check_run},
    {.name         = "demo",
     .synopsis     = "demo [--module FILE] [--wav FILE]",
     .summary      = "engine 3 started on the ground, from a dark cockpit to idle",
     .description  = "Starts engine 3 on the ground as a pilot would (battery, ground power, air\n"
                     "cart, start air, START button, fuel lever) with the simulator stand-in\n"
                     "playing the engine, and prints at each step what the gauges show, the key\n"
                     "events the simulator received and the sounds heard. With --wav it also writes\n"
                     "the demo's sound track.\n",
     .options      = {&MODULE, &WAV, &SOUND_FOLDER_MIXED},
     .runs_module  = true,
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return demo(o, out); }},
    {.name         = "render",
     .synopsis     = "render [--module FILE] [--frames N] [--set|--hold ID=VALUE]... (GAUGE | --panel FILE.cfg) -o FILE.png",
     .summary      = "a picture of a gauge, or of a panel configuration's gauges",
     .description  = "Places the gauge (or every gauge of a panel configuration, at its place and\n"
                     "size, each window below the one before), sets the variables, starts the panel,\n"
                     "runs N frames and draws what the last frame showed into a PNG file.\n",
     .options      = {&MODULE, &FRAMES, &SET, &HOLD, &OUTPUT_PICTURE, &PANEL_DRAWN},
     .words        = Words::gauges,
     .runs_module  = true,
     .run          = render,
     .check        = check_render},
    {.name         = "sheet",
     .synopsis     = "sheet [--module FILE] [--frames N] [--set|--hold ID=VALUE]... -o FILE.png",
     .summary      = "a contact sheet of every gauge of the module",
     .description  = "Places every gauge of the module's table on one panel, sets the simulator to a\n"
                     "state that shows their moving parts (an ILS approach: power on, engines at\n"
                     "approach thrust, 1,500 ft above the field at 160 knots, gear and flaps down,\n"
                     "turning onto the localizer, radios tuned), runs N frames (default 90, five seconds,\n"
                     "so that slow needles arrive) and draws each gauge, labelled with its\n"
                     "registered name, on one PNG sheet. --set changes the state.\n",
     .options      = {&MODULE, &FRAMES, &SET, &HOLD, &OUTPUT_PICTURE},
     .frames       = 90,
     .runs_module  = true,
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return sheet(o, out); }},
    {.name         = "names",
     .synopsis     = "names [variables|events|elements|sounds] [WORD]...",
     .summary      = "the names of variables, key events, elements and sounds",
     .description  = "Lists the names that command lines, scenarios and every printed line use for\n"
                     "the simulator variables (with their units, and the units a value may also be\n"
                     "written in: 250kt, 400C) and key events (with what their value carries) that\n"
                     "the module uses, for the elements of its gauges and for the wave files it\n"
                     "plays. 'variables', 'events', 'elements' or 'sounds' lists one kind alone; any\n"
                     "other word keeps the names, or the gauges, that hold it.\n",
     .options      = {},
     .words        = Words::names,
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return names(o, out); }},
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
     .options      = {&MODULE_TO_CHECK, &SEED, &ROUNDS, &GAUGE, &RECORDS_ONLY, &JOBS, &TIMEOUT, &IN_PROCESS, &CHILD},
     .words        = Words::module,
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return validate(o, out); }},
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
     .options      = {&MODULE, &REPETITIONS, &MIN_TIME, &CHILD},
     .run          = bench},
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
     .options      = {&MODULE, &SET, &HOLD, &PANEL_SERVED, &PORT, &SCENARIOS, &ADDRESS, &SOUND_FOLDER_SERVED},
     .runs_module  = true,
     .run          = serve},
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
     .options      = {&MODULE, &PANEL_DESCRIBED, &OUTPUT_FOLDER},
     .run          = [](const Options& o, std::ostream& out, std::ostream&) { return guide(o, out); }},
};
// clang-format on

const Command* find_command(const std::string& name) {
    for (const Command& command : COMMANDS)
        if (name == command.name) return &command;
    return nullptr;
}

bool takes(const Command& command, const Option& option) {
    return std::find(command.options.begin(), command.options.end(), &option) != command.options.end();
}

void print_options(std::ostream& out, const Command& command) {
    out << "options:\n";
    for (const Option* option : command.options)
        if (option->help) option->help(out, command);
    out << "  -h, --help      this help\n";
}

}  // namespace

void print_help(std::ostream& out) {
    out << "usage: panelhost COMMAND [OPTION]... [GAUGE]...\n"
        << "\n"
        << "Runs the Vorlan gauge module without the simulator: loads it as the simulator\n"
        << "would, plays the simulator's part and stands in for its sound library.\n"
        << "\n"
        << "commands:\n";
    for (const Command& command : COMMANDS) out << format("  %-8s %s\n", command.name, command.summary);
    out << "\n"
        << "'panelhost COMMAND --help' tells what a command does and takes.\n"
        << "Exit status: 0 done, 2 a bad command line, file or gauge name, 1 anything else\n"
        << "(for a scenario: an expectation that failed).\n";
}

void print_command_help(std::ostream& out, const std::string& name) {
    const Command& command = *find_command(name);
    out << "usage: panelhost " << command.synopsis << "\n\n" << command.description << "\n";
    print_options(out, command);
}

void print_usage(std::ostream& out, const std::string& name) {
    if (const Command* command = find_command(name)) {
        out << "usage: panelhost " << command->synopsis << "\n"
            << "Try 'panelhost " << command->name << " --help' for more.\n";
        return;
    }
    for (const Command& command : COMMANDS)
        out << (&command == COMMANDS ? "usage: " : "       ") << "panelhost " << command.synopsis << "\n";
    out << "Try 'panelhost --help' for more.\n";
}

// Turns the explanation that the names module gives into a UsageError, so a bad id in --set ends
// like any other mistake on the command line.
uint32_t parse_variable_id(const std::string& text) {
    std::string why;
    if (const std::optional<uint32_t> id = names::parse_variable(text, why)) return *id;
    throw UsageError(why);
}

void apply_settings(const Options& options, Sim& sim) {
    for (const auto& [id, value] : options.sets) sim.set_by_hand(id, value);
    for (const auto& [id, value] : options.holds) sim.hold(id, value);
}

// Decides by spelling alone and never looks at the disk. "start.scn" and "./start" are scenarios,
// while a file called just "start" would be taken for a gauge name, which is why the help suggests
// the ./ form.
bool is_scenario_file(const std::string& arg) { return arg.find_first_of("./\\") != std::string::npos; }

double parse_value(uint32_t variable, const std::string& text) {
    std::string why;
    if (const std::optional<double> value = names::parse_value(variable, text, why)) return *value;
    throw UsageError(why);
}

// Takes plain decimal digits within lowest to highest, both included, and gives one message for
// every kind of failure, overflow included. The option's name is passed in only for that message.
int parse_count(const std::string& option, const std::string& text, int lowest, int highest) {
    int        count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count, 10);
    // A leading zero is refused unless the text is just "0", so "08" fails. The sign test matters
    // for "-0": from_chars accepts a minus for an int and yields 0, which would pass a range that
    // starts at 0.
    const bool whole = !text.empty() && end == text.data() + text.size() && error == std::errc{} &&
                       (text.size() == 1 || text[0] != '0') && text[0] != '-';
    if (!whole || count < lowest || count > highest)
        throw UsageError(format("%s takes a whole decimal number from %d to %d, not '%s'", option.c_str(), lowest,
                                highest, text.c_str()));
    return count;
}

// Covers the whole unsigned 64-bit range, so any seed of that type that a report prints can be
// given back. One above the highest value overflows and is refused. Leading zeros are allowed
// here, unlike in the counts: "007" is 7.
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
    // Since a minus sign already fails here, only the upper bound is left to test below. 0 is a
    // valid number of frames.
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
    // Refusing a first digit of 0 rules out "0" as well as "05". A negative number such as "-3"
    // does pass this line and is stopped by the lower bound of 1 that follows.
    const bool whole = !text.empty() && end == text.data() + text.size() && error == std::errc{} && text[0] != '0';
    if (!whole || count < 1 || count > MAX_REPETITIONS)
        throw UsageError(format("--repetitions takes a whole decimal number from 1 to %d, not '%s'", MAX_REPETITIONS,
                                text.c_str()));
    return count;
}

double parse_min_seconds(const std::string& text) {
    double     seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Written as !(seconds > 0) and not as seconds <= 0 so that a NaN, which from_chars reads from
    // "nan", is refused too: every comparison with a NaN is false.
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
    const Command* command = find_command(options.command);
    if (!command) throw UsageError("unknown command '" + options.command + "'");
    const std::string name = command->name;

    Seen seen;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool        has_value = false;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value     = arg.substr(arg.find('=') + 1);
            arg       = arg.substr(0, arg.find('='));
            has_value = true;
        }
        if (is_help(arg) && !has_value) {
            options.help = true;
            continue;
        }
        const Option* option = nullptr;
        for (const Option* row : command->options)
            if (arg == row->name || (row->alias && arg == row->alias)) option = row;
        if (option && !(has_value && !option->value)) {
            if (option->once) {
                if (std::find(seen.given.begin(), seen.given.end(), option->name) != seen.given.end())
                    throw UsageError(arg + " is given twice");
                seen.given.push_back(option->name);
            }
            std::string given;
            if (option->value) {
                if (!has_value && i + 1 >= args.size()) throw UsageError(arg + " needs a value");
                given = has_value ? value : args[++i];
            }
            option->read(options, given, seen);
            continue;
        }
        if (!arg.empty() && arg[0] == '-') throw UsageError(name + " takes no option " + arg);
        switch (command->words) {
            case Words::module:
                if (seen.module) throw UsageError("the module is given twice");
                seen.module    = true;
                options.module = arg;
                break;
            case Words::gauges_or_scenario:
                if (is_scenario_file(arg)) {
                    if (!options.scenario.empty())
                        throw UsageError("run takes one scenario file, and '" + arg + "' is a second");
                    options.scenario = arg;
                    break;
                }
                [[fallthrough]];
            case Words::gauges: options.gauges.push_back(arg); break;
            case Words::names: options.words.push_back(arg); break;
            case Words::none: throw UsageError(name + " takes no gauge names, and '" + arg + "' is one");
        }
    }
    if (!seen.frames) options.frames = command->frames;
    if (!options.help) {
        if (command->check) command->check(*command, options, seen);
        const bool needs_gauges = (command->words == Words::gauges || command->words == Words::gauges_or_scenario) &&
                                  command->check != check_render;
        if (needs_gauges && options.gauges.empty() && options.scenario.empty() && !options.panel)
            throw UsageError(name + " needs at least one gauge name (panelhost list shows them)" +
                             (command->words == Words::gauges_or_scenario ? ", a scenario file or --panel CFG" : ""));
        if (takes(*command, OUTPUT_PICTURE) && !seen.output)
            throw UsageError(name + " needs -o FILE.png, the picture to write");
        if (takes(*command, OUTPUT_FOLDER) && !seen.output)
            throw UsageError(name + " needs -o FOLDER, the folder to write into");
        if (takes(*command, WAV) && seen.sound_folder && !seen.wav)
            throw UsageError("--sound-folder names where the sounds to mix lie: it goes with --wav");
        if (seen.wav && !Panel::can_mix_sound())
            throw UsageError("--wav: this Windows build of panelhost cannot write a sound track: its sound library "
                             "records the module's sound calls but does not mix them (libsndfile is not built for "
                             "Windows here); the Linux build's panelhost writes tracks");
    }
    if (!seen.module) options.module = module_beside_program();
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
        const Command& command = *find_command(options.command);
        // The commands that run the module's code tell a crash in it as the module's.
        std::optional<ModuleCrashReport> crash_report;
        if (command.runs_module) crash_report.emplace(options.module);
        return command.run(options, out, err);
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
