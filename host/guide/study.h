// What the pilot's guide tells of a gauge, learnt as a pilot learns it: by
// placing the gauge, powering the panel and clicking each of its areas, each
// click on a panel of its own, and watching what the gauge shows, what the
// simulator receives and what is heard. Nothing here is written by hand: the
// records say where the areas are, the host's names say what the parts, the
// variables and the key events are called.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/panel/views.h"
#include "host/sim/sim.h"

namespace vorlan::guide {

// One of the gauge's elements that showed something else after a click
// than the same frames without it.
struct Change {
    int      element = 0;  // its number, from 1 in tree order
    uint32_t kind    = 0;
    double   before  = 0;  // the value it shows (for an icon, its image index, -1 for none)
    double   after   = 0;
    bool     hidden_before = false;
    bool     hidden_after  = false;
};

// What a click on an area did in one state of the panel.
struct Effect {
    std::string         state;    // the state, in words: "cold and dark", "powered"
    Keys                keys;     // the key events the simulator received
    std::vector<Change> changes;  // the gauge's elements that showed something else
    std::vector<Play>   plays;    // the sounds asked for
    std::string         words;    // all of it in words
    std::string         brief;    // the same without the figures the study's panel showed (for a live one's tooltip)
};

// A clickable area (a child row of the gauge's mouse list) and what a click
// on it was seen to do, in each of the states a gauge is studied in.
struct AreaStudy {
    int         number = 0;  // from 1, among the clickable rows in list order
    MouseRecord row;
    // Where the click went: a point of the area that no earlier row holds
    // (the first row holding a point takes its click); none when earlier
    // rows cover the whole area, which then can never be clicked.
    std::optional<MousePoint> point;
    std::vector<int>          covered_by;  // the earlier areas that hold its middle
    std::vector<Effect>       effects;     // in each state
    std::string               how;         // the mouse, in words: "click; hold to repeat"
    std::string               what;        // what it did, in words: one state's, or each state's
    std::string               brief;       // the same without the figures the study's panels showed
};

struct GaugeStudy {
    std::string               name;
    GaugeRecords              records;
    std::vector<AreaStudy>    areas;
    std::vector<uint32_t>     reads;   // the simulator variables it reads, in id order
    std::vector<uint32_t>     sends;   // the key events it sends, in id order
    std::vector<std::string>  sounds;  // the wave files it asks for, as it names them, in order
    std::vector<int>          lamps;   // its lamps (icons some image of which the faces call a lamp lit), by number
};

// The states a gauge is studied in, on the ground with CLOCK placed first
// (whose update gives power): cold and dark, and powered (the battery
// master on).
struct StudyState {
    const char* words;
    bool        battery;
};
inline constexpr StudyState STUDY_STATES[] = {{"cold and dark", false}, {"powered", true}};
void set_study_state(Sim& sim, const StudyState& state);

// Studies the gauges of the module named, in that order. Each gauge is
// placed alone to see what it reads, sends and loads, and then once for each
// area, on a fresh powered panel, to see what a click on it does.
std::vector<GaugeStudy> study_gauges(const std::filesystem::path& module, const std::vector<std::string>& names);
GaugeStudy              study_gauge(const std::filesystem::path& module, const std::string& name);

// Where a click on a gauge's clickable row index (in list order) must go to
// reach it: the point of its box nearest the middle that no earlier row
// holds, since the first row holding a point takes the click; none when
// earlier rows cover all of it.
std::optional<MousePoint> free_point(const std::vector<MouseRecord>& rows, size_t index);

// Whether an element is a lamp: an icon some image of which its face calls
// a lamp lit (host/faces), the one rule the art and the observers share.
bool is_lamp(const ElementRecord& element);

// The mouse of an area, in words: "click", "click; hold to repeat", "click
// or drag", with its cursor.
std::string mouse_words(const MouseRecord& row);

}  // namespace vorlan::guide
