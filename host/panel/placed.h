// Inside the panel: one placement, and the binding of the module's calls to
// the panel that makes them. Shared by the panel's source files only.
#pragma once

#include <span>
#include <vector>

#include "host/panel/module_call.h"
#include "host/panel/needle.h"
#include "host/panel/panel.h"

struct FSSoundLibrary;

namespace vorlan {

// What the last frame gave one element, as its update functions and its
// variables left it. What a reader is shown (a needle's direction, an icon's
// image) is worked out from this when asked.
struct Drawn {
    double   values[3];     // by axis: value (or x), y, angle
    double   source_value;  // needles and icons: their own variable after the update
    double   degrees;       // needles with a turn limit: the turn they were allowed
    uint32_t image_flags;
};

// One step of a gauge's drawing, in the order a frame takes them: element
// by element in tree order, every variable of an element read before its
// first update function runs, then its values axis by axis (x before y, y
// before the angle). Worked out once when the gauge is placed: the records
// say where each value comes from, and the module never changes them at run
// time. A variable the simulator keeps in a slot of its own is read from
// there; an element of one such variable and one function (most needles
// and icons) reads it and calls in one step, and an element without
// functions reads and shows each variable in one.
struct DrawOp {
    enum Kind : uint8_t {  // the two that call first
        call,       // update called with the element (target), its value kept in out
        copy_call,  // the same, its one variable (source) read first from the simulator's slot (from)
        copy,       // a variable (source) read from the simulator's slot (from)
        read,       // a variable (source) read through the simulator, by its id
        show,       // a variable (source) shown as it stands, kept in out
        copy_show,  // of an element without functions: copy, and the value kept in out
        read_show,  // of an element without functions: read, and the value kept in out
    };
    Kind          kind;
    UpdateFn      update;
    Element*      target;
    double*       out;
    SimVar*       source;
    const double* from;
};

// A needle's or an icon's own variable, kept as its functions left it.
struct OwnVariable {
    const SimVar* variable;
    double*       out;
};

// A needle with a turn limit: its table and limit, where it was last drawn,
// and the last value it looked up in its table with the turn that gave (most
// needles show the same value frame after frame). A needle with a table that
// stands where its value points rests: until the value changes it is drawn
// where it is, and its turn's tick is the one the needles last turned in
// (Panel::needles_tick_), not kept in turn until it moves again.
struct Turning {
    Drawn*                          drawn;
    std::span<const CalibrationRow> table;
    int32_t                         max_degrees_per_tick;
    NeedleTurn                      turn       = {};
    bool                            aimed      = false;
    bool                            resting    = false;
    uint64_t                        value_bits = 0;
    double                          aim        = 0;
};

struct Panel::Placed {
    GaugeHeader*                  header;
    int32_t                       x, y, width, height;  // panel pixels
    std::vector<Element*>         elements;             // tree order
    GaugeRecords                  records;              // the same order
    std::vector<const MouseArea*> clickable;            // child rows, list order
    std::vector<Drawn>            drawn;                // tree order: what the last frame gave
    std::vector<DrawOp>           ops;                  // a frame's drawing, in order
    bool                          calls_only = false;   // every op a call: no variable read or shown
    std::vector<OwnVariable>      own_variables;        // of its needles and icons
    std::vector<Turning>          turning;              // its needles with a turn limit
    // What a frame's calls to it are, for a report of a crash in one.
    ModuleCall                    updating, pre_drawing, drawing;
    // Not drawn yet; drawn, and what the last frame gave all in drawn
    // (kept); or drawn, and the last frame's image flags and own variables
    // still where its functions left them, in the module's elements, and not
    // yet in drawn: the module changes them in no other gauge's calls, so
    // they stand until the module runs again outside a frame
    // (Panel::keep_drawn). A gauge whose elements another placement shares
    // (one gauge placed twice) keeps them as soon as it is drawn.
    enum class Drawing : uint8_t { never, kept, in_elements };
    Drawing drawing_state   = Drawing::never;
    bool    shares_elements = false;
};

inline void Panel::call_service(Placed& gauge, uint32_t service_id) {
    if (!gauge.header->service) return;
    const InModule running(gauge.records.name.c_str(), service_name(service_id));
    gauge.header->service(gauge.header, service_id, 0);
}

// A needle's or an icon's own variable; null for the other kinds.
const SimVar* own_variable_of(const Element* element);

// What a reader is shown of an element the last frame drew.
ElementView element_view(const ElementRecord& record, const Drawn& drawn);

// For its lifetime, the module's calls to the host services and to the sound
// library reach this panel; the binding before comes back at its end.
class Panel::Binding {
  public:
    // The module is about to run outside a frame: what the last frame left
    // in the elements is kept first.
    explicit Binding(Panel& panel);
    // A frame: it draws every placement again, so nothing need be kept.
    struct Frame {};
    Binding(Panel& panel, Frame);
    ~Binding();
    Binding(const Binding&)            = delete;
    Binding& operator=(const Binding&) = delete;

  private:
    Panel*          previous_panel_;
    const double*   previous_slots_;
    FSSoundLibrary* previous_sounds_;
};

}  // namespace vorlan
