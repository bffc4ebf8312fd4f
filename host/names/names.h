// The names a person reads: the simulator variables and key events the
// module uses, named from the roles the gauges give them, and the elements of
// a gauge that a pilot looks at. Every printed line shows these names beside
// the ids, and every command line and scenario file takes them in place of
// the ids. An id the vocabulary lacks is still taken and shown as a number.
//
// Each area keeps its names in a table of its own (host/names/<area>.cpp); a
// row names one id, or, when its name holds '#', one id for each engine,
// engine 1 first, with '#' standing for the engine's number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/names/units.h"

namespace vorlan::names {

// ---------------------------------------------------------------- the tables

// One id, or four: one for each engine.
struct Ids {
    std::array<uint32_t, 4> ids   = {};
    int                     count = 0;
};
constexpr Ids one(uint32_t id) { return {{id, 0, 0, 0}, 1}; }
constexpr Ids engines(uint32_t engine1, uint32_t engine2, uint32_t engine3, uint32_t engine4) {
    return {{engine1, engine2, engine3, engine4}, 4};
}

// A simulator variable, the unit the module reads it in, and what it
// measures: the units a person may write its values in (host/names/units.h).
struct VariableRow {
    const char* name;
    Ids         id;
    Measure     measure = Measure::plain;
    const char* unit;
};

// A key event and what its value carries (or "0" when it carries nothing).
struct EventRow {
    const char* name;
    Ids         id;
    const char* value;
};

// An element of a gauge, by its number in tree order. A gauge name holding
// '#' stands for the four gauges of one family (N2E# is N2E1 to N2E4); four
// element numbers give each engine's element of one gauge.
struct ElementRow {
    const char* gauge;
    Ids         element;
    const char* name;
};

struct AreaNames {
    const char*                  area;
    std::span<const VariableRow> variables;
    std::span<const EventRow>    events;
    std::span<const ElementRow>  elements;
};

// Each area's names, each in a file of its own.
AreaNames simulator_names();  // variables that several areas read
AreaNames power_names();
AreaNames lighting_names();
AreaNames engine_names();
AreaNames flight_names();
AreaNames autopilot_names();
AreaNames radio_names();
AreaNames warning_names();
AreaNames airframe_names();

std::span<const AreaNames> areas();

// ---------------------------------------------------------------- lookups

// One name of the vocabulary, with the unit of a variable or what the value
// of a key event carries.
struct Named {
    uint32_t    id;
    std::string name;
    std::string note;
    std::string area;
    Measure     measure = Measure::plain;  // a variable's
};

const Named* variable(uint32_t id);
const Named* variable(std::string_view name);
const Named* event(uint32_t id);
const Named* event(std::string_view name);
// Every name, in id order.
const std::vector<Named>& all_variables();
const std::vector<Named>& all_events();

// An element's name ("" when it has none), and the number of the element a
// gauge names so, whatever the case of its letters.
std::string        element_name(std::string_view gauge, int number);
std::optional<int> element_number(std::string_view gauge, std::string_view name);

struct NamedElement {
    std::string gauge;
    int         number;
    std::string name;
};
// Every element name, by gauge name and then number.
const std::vector<NamedElement>& all_elements();

// For printing: "0x16C battery_master", or "0x16C" for an id the vocabulary
// lacks.
std::string variable_text(uint32_t id);
std::string event_text(uint32_t id);

// A variable or a key event as a person writes it: its name, or its id in
// decimal or in hex with 0x (a leading zero, as in 0554, is refused rather
// than read as octal). Empty, with why saying what is wrong, when it is
// neither.
std::optional<uint32_t> parse_variable(std::string_view text, std::string& why);
std::optional<uint32_t> parse_event(std::string_view text, std::string& why);

// The name nearest to a misspelt one, for a "did you mean" hint, or "".
std::string nearest_variable(std::string_view name);
std::string nearest_event(std::string_view name);
// The one of candidates nearest to name, whatever the case, or "".
std::string nearest_of(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace vorlan::names
