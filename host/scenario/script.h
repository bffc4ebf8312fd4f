// Scripted flights: a plain-text scenario, one command a line, for people who
// test panels. A '#' at the start of a word begins a comment; blank lines are
// skipped; a word holding spaces is written in double quotes.
//
//   panel FILE                          the panel configuration to fly (relative to the scenario)
//   place GAUGE [X Y [WIDTH HEIGHT]]    one more gauge, by its registered name
//   set VARIABLE VALUE                  a simulator variable, by name or id (battery_master, 0x16C)
//   set VARIABLE bcd DIGITS             a BCD variable (set com1_frequency bcd 1800)
//   hold VARIABLE VALUE                 set, and held against the simulator's models until released
//   release VARIABLE
//   ramp VARIABLE [from A] to B over TIME
//   click LABEL X Y                     a press and release at a point of a placed gauge
//   hold LABEL X Y for TIME             a press held for a time
//   drag LABEL X Y to X Y [over TIME]   a press moved to another point, and released
//   run TIME                            TIME: N, N ticks, N s or N min (18 ticks a second)
//   run until CONDITION within TIME
//   expect CONDITION
//   snapshot NAME                       a picture of the panel (NAME: letters, digits, _ and -)
//
// Conditions:
//   LABEL ELEMENT OP NUMBER [within TOLERANCE]   the value an element shows (OP: = != < <= > >=)
//   LABEL ELEMENT lit | dark                     an icon showing an image, or none
//   LABEL ELEMENT shows IMAGE | nothing          the bitmap an icon shows
//   LABEL ELEMENT hidden | visible
//   variable VARIABLE OP NUMBER [within TOLERANCE]
//   key EVENT [value V] [once | N times]         sent since the last group of expectations
//   no key [EVENT]
//   sound FILE [looping] [once | N times]        asked for since the last group of expectations
//   no sound [FILE]
//   playing FILE | not playing FILE              sounding now
//
// LABEL is a placement's label (NAME, or NAME#2 for the second of a gauge
// placed twice); ELEMENT its number in tree order or its name ("fuel lever
// 3"). Variables and events go by name or id, wave files by their name with
// or without "Sound\" (one the module plays: panelhost names sounds). A
// variable's value is a number in the simulator's units or one with a unit
// the variable takes (250kt, 400C, -800fpm; host/names/units.h). The set and
// hold lines before the first other command give the simulator's state
// before the panel starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/records.h"

namespace vorlan::scenario {

inline constexpr int MAX_TICKS = 1000000;  // one command's time: over 15 hours

enum class Compare { equal, not_equal, less, less_equal, greater, greater_equal };

struct ValueTest {
    Compare op     = Compare::equal;
    double  value  = 0;
    double  within = 0;  // the tolerance of = and !=
};

struct Condition {
    enum Kind {
        element_value,
        element_lit,
        element_dark,
        element_shows,
        element_hidden,
        element_visible,
        variable,
        key,
        no_key,
        sound,
        no_sound,
        playing,
        not_playing,
    };
    Kind                   kind = element_value;
    std::string            label;           // element conditions: the placement
    int                    element = 0;     // its number, or 0 until the name is looked up
    std::string            element_name;    // as written, when given by name
    ValueTest              test;            // element_value, variable
    int64_t                image = -1;      // element_shows; -1: nothing
    uint32_t               id    = 0;       // variable, or key event (0: any, for no_key)
    std::optional<int32_t> key_value;       // key
    std::optional<int>     times;           // key, sound
    std::string            wave;            // the path as the module passes it; "" any, for no_sound
    bool                   looping = false; // sound
};

struct Command {
    enum Kind { panel, place, set, set_bcd, hold_variable, release, ramp, click, hold, drag, run, run_until, expect, snapshot };
    Kind        kind = run;
    int         line = 0;
    std::string text;  // the line as written, comment left out
    // panel; snapshot: its name
    std::string path;
    // place
    std::string gauge;
    int32_t     x = 0, y = 0, width = 0, height = 0;
    // set, set_bcd, hold_variable, release, ramp
    uint32_t              variable = 0;
    double                value    = 0;
    uint32_t              bcd      = 0;
    std::optional<double> from;
    // click, hold, drag
    std::string label;
    MousePoint  point{};
    MousePoint  to{};
    // ramp, hold, drag, run, run_until: how many ticks it takes (0 for a drag at once)
    int       ticks = 0;
    Condition condition;  // expect, run_until
};

struct Script {
    std::string          file;
    std::vector<Command> commands;
};

// What is wrong with a line of a scenario: "FILE:LINE: what is wrong".
struct LineError {
    int         line = 0;  // 0: the file as a whole
    std::string text;
};

// A scenario with errors: each one "FILE:LINE: what is wrong", in the order
// of the lines.
struct ScriptError : std::runtime_error {
    explicit ScriptError(std::vector<std::string> errors);
    std::vector<std::string> errors;
};

// Reads a scenario; a ScriptError with every error it has.
Script read_script(const std::filesystem::path& file);
Script parse_script(std::string_view text, const std::string& file);
// The same, keeping every line that can be read, and adding what is wrong
// with the others to errors, so that what the good lines name can be looked
// for on the panel in the same round.
Script read_script(const std::filesystem::path& file, std::vector<LineError>& errors);
Script parse_script(std::string_view text, const std::string& file, std::vector<LineError>& errors);

// The path of a wave file as the module passes it ("Sound\NAME") for one
// written with or without "Sound\" or "Sound/".
std::string sound_path(std::string_view written);

}  // namespace vorlan::scenario
