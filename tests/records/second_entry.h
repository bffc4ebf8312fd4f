// A second entry of every gauge's records, typed from the gauges'
// descriptions apart from the gauge sources, and the comparison that holds
// the records the host reads against it field by field. Two entries made
// independently must agree: a value typed wrong in either shows as a
// difference that names the gauge, the element or mouse row, the field, what
// this entry expects and what the host found.
//
// The data files (one per gauge folder) list the gauges in the order their
// descriptions give them, element by element in tree order, fields in the
// order of the descriptions' tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/panel/views.h"

namespace vorlan::second_entry {

// ---------------------------------------------------------------- elements

// A few descriptions leave a field unsaid (an element's flags, its place in
// the tree, whether a function stands behind a variable). The entry then
// says UNSTATED rather than guess, and the comparison passes that field by.
inline constexpr uint32_t UNSTATED      = 0xFFFFFFFFu;  // flags, a variable
inline constexpr int32_t  TURN_UNSTATED = INT32_MIN;
inline constexpr int      PARENT_UNSTATED = -1;

// Where one of an element's values comes from, and what the record holds
// with it: a variable (0: none), whether an update function is named (1),
// not (0) or left unsaid (-1), and a slider's or sprite's scale, a moving
// image's range.
struct Axis {
    uint32_t var   = 0;
    int8_t   fn    = 0;
    double   scale = 0;
    double   min   = 0;
    double   max   = 0;

    constexpr Axis range(double from, double to) const { return {var, fn, scale, from, to}; }
    constexpr Axis scaled(double by) const { return {var, fn, by, min, max}; }
};

inline constexpr Axis NONE = {};
inline constexpr Axis FN   = {.fn = 1};                                      // a function alone
constexpr Axis        VAR(uint32_t var) { return {.var = var}; }             // a variable alone: shown as it is
constexpr Axis        VAR_FN(uint32_t var) { return {.var = var, .fn = 1}; }  // the variable, then a function
// The variable, with or without a function that returns it unchanged.
constexpr Axis VAR_ANY(uint32_t var) { return {.var = var, .fn = -1}; }
// A function, and which variable it names (if any) unsaid.
inline constexpr Axis FN_ANY_VAR = {.var = UNSTATED, .fn = 1};

// A drum: x a function (it returns 1) over 0 .. 0, y a function over 0 .. travel.
constexpr Axis DRUM_X = FN;
constexpr Axis drum_y(double travel) { return FN.range(0, travel); }

struct Pt {
    int32_t x = 0;
    int32_t y = 0;
};

// One calibration row: the value at a dial point.
struct Row {
    double  value;
    int32_t x, y;
};
using Table = std::vector<Row>;

struct Failure {
    uint32_t key;
    uint32_t action;
};

struct Entry {
    int               number = 0;
    int               parent = 0;
    uint32_t          kind   = 0;
    uint32_t          bitmap = 0;
    uint32_t          images = 1;  // an icon's images; two bitmaps for moving images and sprites
    Pt                at;
    Pt                pivot;  // a needle's pivot, a sprite's texture centre
    std::vector<Axis> axes;
    Table             table;
    int32_t           turn        = 0;  // a needle's degrees a tick; 0: no limit
    uint32_t          flags       = 0;
    uint32_t          select_mode = 0;
    float             texture_x   = 0;
    float             texture_y   = 0;
    std::vector<Failure> failures;

    Entry with_failures(std::vector<Failure> list) const {
        Entry e    = *this;
        e.failures = std::move(list);
        return e;
    }
};

// One constructor for each kind, its arguments in the order of the descriptions' columns.
Entry image(int n, int parent, uint32_t bitmap, Pt at, uint32_t flags);
Entry needle(int n, int parent, uint32_t bitmap, Pt at, Pt pivot, Axis value, Table table, int32_t turn,
             uint32_t flags);
// An icon's scale rides on its value's axis (value.scaled(...)).
Entry icon(int n, int parent, uint32_t bitmap, uint32_t images, Pt at, Axis value, uint32_t flags,
           uint32_t select_mode = 0);
Entry moving(int n, int parent, uint32_t bitmap, Pt at, Axis x, Axis y, uint32_t flags);
Entry slider(int n, int parent, uint32_t bitmap, Pt at, Axis x, Axis y, uint32_t flags);
Entry sprite(int n, int parent, uint32_t bitmap, Pt at, Pt centre, Axis x, Axis y, Axis angle, float texture_x,
             float texture_y, uint32_t flags);

// ---------------------------------------------------------------- mouse rows

inline constexpr int32_t  NO_CURSOR = CURSOR_NONE;
inline constexpr int32_t  UP = CURSOR_UP, DOWN = CURSOR_DOWN, LEFT = CURSOR_LEFT, RIGHT = CURSOR_RIGHT,
                          HAND = CURSOR_HAND;
inline constexpr uint32_t CLICK  = 0x20000000;  // a left click
inline constexpr uint32_t REPEAT = 0x20200000;  // repeating while held
inline constexpr uint32_t DRAG   = 0x20800000;  // following the pointer while held

// A clickable row: its box, cursor and flags, and the key event the host
// sends for it, or 0 for a row that calls a function (a row does one or the
// other). Child rows carry help id 0.
struct Click {
    int32_t  x, y, w, h;
    int32_t  cursor;
    uint32_t flags;
    uint32_t key_event = 0;
};

// ---------------------------------------------------------------- gauges

struct Gauge {
    std::string             name;
    int8_t                  service = 0;  // 1: a service function, 0: none, -1: unsaid
    std::vector<Entry>      elements;
    std::optional<uint32_t> help;  // the parent row's help id; no value: no mouse list at all
    std::vector<Click>      clicks;
    bool                    mouse_unstated = false;  // whether there is a list at all is unsaid
};

inline constexpr int8_t SERVICE = 1, NO_SERVICE = 0, SERVICE_UNSTATED = -1;
inline constexpr std::optional<uint32_t> NO_MOUSE = std::nullopt;

// A family member made from the gauge a description gives in full: the same
// records under another name, with the elements it says differ.
Gauge same_as(const Gauge& first, const std::string& name, std::vector<Entry> replaced = {});

// The data, one list for each gauge folder, in the descriptions' order.
std::vector<Gauge> power_gauges();
std::vector<Gauge> lighting_gauges();
std::vector<Gauge> engine_gauges();
std::vector<Gauge> flight_gauges();
std::vector<Gauge> autopilot_gauges();
std::vector<Gauge> radio_gauges();
std::vector<Gauge> warning_gauges();
std::vector<Gauge> airframe_gauges();

// Every gauge of the entry, in the order of the files above.
std::vector<Gauge> all_gauges();

// ---------------------------------------------------------------- comparison

// Each difference between the entry and the records the host read, one line
// each: "EPR1 element 6 (needle) table row 3 value: expected 70, found 71".
std::vector<std::string> differences(const Gauge& expected, const GaugeRecords& found);

}  // namespace vorlan::second_entry
