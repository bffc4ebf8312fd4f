// The simulator stand-in's key-event table: every key event the module
// sends, and every one a gauge's key-event mouse row names, with what the
// stand-in does on receiving it (host/sim/key_events.cpp). An event the
// table lacks is unhandled: it is logged like any other, the printed lines
// say that the stand-in does not know it, and nothing else happens.
#pragma once

#include <cstdint>
#include <span>

namespace vorlan {

class Sim;
struct KeyEventRow;

// What the stand-in does with an event, given its row and the event's value.
using KeyHandler = void (*)(Sim& sim, const KeyEventRow& row, int32_t value);

struct KeyEventRow {
    uint32_t   event  = 0;
    KeyHandler apply  = nullptr;
    uint32_t   var    = 0;  // the variable it works on, where the row names one
    double     amount = 0;  // the value it sets, or the step it makes
    double     around = 0;  // a step past this comes round to 0, and below 0 back from it (360 for a heading)
    int        index  = 0;  // the engine (0 is engine 1), or the code digit (0 the lowest), it works on
};

// Every row, in the order of the systems.
std::span<const KeyEventRow> key_event_table();
// The row of an event, or null when the stand-in does not know it.
const KeyEventRow* key_event_row(uint32_t event);

// What a printed line adds to an event the stand-in does not know: "" for
// one it knows, else " (unhandled: ...)".
const char* unhandled_note(uint32_t event);

}  // namespace vorlan
