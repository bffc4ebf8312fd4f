// panelhost's commands, and the options they are given. Inside the cli only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/panel/views.h"
#include "host/text/format.h"

namespace vorlan {
class Panel;
class Sim;
}

namespace vorlan::cli {

// A command line panelhost cannot take; the message says what is wrong.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something the user named that is not there or not fit (a sound pack, a
// folder to write in); the message names it.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string                              command;
    bool                                     help = false;
    std::filesystem::path                    module;
    int                                      frames = 3;
    std::vector<std::pair<uint32_t, double>> sets;
    std::vector<std::pair<uint32_t, double>> holds;  // --hold: set, and held against the models
    std::vector<std::string>                 gauges;
    std::filesystem::path                    output;    // render, sheet: the PNG file; guide: the folder
    std::optional<std::filesystem::path>     panel;     // run, render: a panel configuration
    std::filesystem::path                    scenario;  // run: a scenario file, in place of gauges
    std::filesystem::path                    pictures = "pictures";  // run: where a scenario's snapshots go
    std::vector<std::string>                 words;     // names: what to list
    std::filesystem::path                    wav;           // run, demo: the sound track to write, if any
    std::filesystem::path                    sound_folder;  // the folder that holds Sound/; default beside panelhost
    bool                                     terminal = false;  // standard output is a terminal
    // validate
    uint64_t                                 seed       = 0;
    bool                                     seed_given = false;
    int                                      rounds     = 100;
    std::vector<std::string>                 only;  // --gauge: these gauges alone
    int                                      jobs            = 0;  // 0: as many as the machine has cores, up to 8
    int                                      timeout_seconds = 600;
    bool                                     records_only    = false;
    bool                                     in_process      = false;
    bool                                     child           = false;  // run by validate itself (for one gauge), or by bench
    int                                      repetitions = 9;    // bench: runs of each benchmark
    double                                   min_seconds = 0.1;  // bench: the least time a run takes
    std::vector<std::filesystem::path>       scenario_folders;  // serve: what the page may fly
    std::string                              address = "127.0.0.1";  // serve: where to listen
    int                                      port    = 8018;         // serve: 0 picks a free one
};

// How run tells a scenario file from a gauge name: a gauge name is letters,
// digits and underscores, so an argument holding a dot or a slash
// (scenarios/start.scn, ./start) is a file.
bool is_scenario_file(const std::string& arg);

// Reads a command line (the program's name left out); a UsageError for one
// that is not right. The module, when not given, is the one beside the
// program.
Options parse(const std::vector<std::string>& args);

// The numbers a command line gives, each refused with a UsageError that
// says why: a variable by its name (battery_master) or its id in decimal or
// in hex with 0x (a leading zero, as in 0554, is refused rather than read as
// octal); a value for it as a finite decimal number in the simulator's
// units, or with a unit it takes (host/names/units.h); a frame count as a
// whole decimal number.
uint32_t parse_variable_id(const std::string& text);
double   parse_value(uint32_t variable, const std::string& text);
int      parse_frames(const std::string& text);
// bench: a count of runs, a whole decimal number from 1 to MAX_REPETITIONS;
// a time in seconds, a decimal number above 0 up to MAX_MIN_SECONDS.
int      parse_repetitions(const std::string& text);
double   parse_min_seconds(const std::string& text);

inline constexpr int MAX_FRAMES = 1000000;
inline constexpr int MAX_ROUNDS = 1000000;
inline constexpr int MAX_JOBS   = 256;
inline constexpr int MAX_TIMEOUT_SECONDS = 86400;
inline constexpr int MAX_REPETITIONS = 100;
inline constexpr double MAX_MIN_SECONDS = 60;

// A whole decimal number from lowest to highest, for option (which the
// message names); a seed, any 64-bit whole decimal number.
int      parse_count(const std::string& option, const std::string& text, int lowest, int highest);
uint64_t parse_seed(const std::string& text);

// The help of panelhost, or of one command.
void print_help(std::ostream& out);
void print_command_help(std::ostream& out, const std::string& command);
// The short usage shown after an error.
void print_usage(std::ostream& out, const std::string& command);

// The sound track of a run, a flight or the demo when --wav asks for one.
// Made before anything runs, it checks that the pack and the track's folder
// are there (an InputError when not). The panel, attached before it starts,
// then mixes from the sound folder; the track is taken before the panel
// stops (stopping frees every sound), and written at the end with where it
// went, how long it is and what the module asked to play in it.
class TrackWriter {
  public:
    explicit TrackWriter(const Options& options);
    bool wanted() const { return !file_.empty(); }
    void attach(Panel& panel) const;
    // The sound calls of the run, as they are taken from the panel.
    void hear(const std::vector<SoundCall>& calls);
    void take(const Panel& panel);
    void write(std::ostream& out) const;

  private:
    // A sound asked for on consecutive ticks, from its first.
    struct Asked {
        uint32_t    tick;
        uint32_t    last_tick;
        std::string path;
        bool        loop;
    };
    std::filesystem::path     file_;
    std::filesystem::path     folder_;
    std::vector<Asked>        asked_;
    std::optional<SoundTrack> track_;
};

int list(const Options& options, std::ostream& out);
int dump(const Options& options, std::ostream& out);
// run and render warn to err of gauges placed without the power that CLOCK gives.
int run(const Options& options, std::ostream& out, std::ostream& err);
int demo(const Options& options, std::ostream& out);
int render(const Options& options, std::ostream& out, std::ostream& err);
int sheet(const Options& options, std::ostream& out);
int names(const Options& options, std::ostream& out);
// run with a scenario file: its exit status, its errors to err.
int fly(const Options& options, std::ostream& out, std::ostream& err);
int validate(const Options& options, std::ostream& out);
// Progress goes to err as each benchmark is done.
int bench(const Options& options, std::ostream& out, std::ostream& err);
// Runs until interrupted; the address it serves at goes to out.
int serve(const Options& options, std::ostream& out, std::ostream& err);
// Writes the pilot's guide into the folder -o names.
int guide(const Options& options, std::ostream& out);

// A file that ships with the checkout (panels/cockpit.cfg), looked for in
// the current folder and then in the checkout panelhost was built in
// (build/native/panelhost); empty when neither holds it.
std::filesystem::path shipped_file(const std::string& relative);
// The panel served, or described, when none is named: the default cockpit,
// and until that is written the example panel; an InputError when neither
// is there.
std::filesystem::path default_panel();

// The simulator's state at which the contact sheet and the guide draw every
// gauge, so that they show their moving parts: an ILS approach as it
// stands, which the stand-in's models keep as it is; and that state in
// words.
void set_sheet_state(Panel& panel);
extern const char* const SHEET_STATE_WORDS;

// Puts the command line's --set and then its --hold values in the simulator.
void apply_settings(const Options& options, Sim& sim);

using vorlan::format;

}  // namespace vorlan::cli
