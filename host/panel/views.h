// What the host shows of a panel to those who read it: a test, a renderer, a
// validator, a mixer. Records as the host read them when a gauge was placed,
// element values as the last frame drew them, sound calls as the module made
// them. All plain values: nothing here points into the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/records.h"

namespace vorlan {

// ---------------------------------------------------------------- placements

// One placement of a gauge on a panel, in placement order from 0. A gauge may
// be placed more than once; each placement is addressed by its own id.
struct PlacementId {
    int index = -1;
    friend bool operator==(const PlacementId&, const PlacementId&) = default;
};

struct PlacementView {
    PlacementId id;
    std::string name;   // the registered name
    std::string label;  // the name, or "NAME#k" for the k-th of a gauge placed more than once
    int32_t     x      = 0;  // panel pixels
    int32_t     y      = 0;
    int32_t     width  = 0;  // as given, or else the background bitmap's size
    int32_t     height = 0;
};

// ---------------------------------------------------------------- records

// One row of a needle's calibration table, with the turns the host computed
// for it once, at placement: degrees clockwise from straight up, from the
// needle's position to the row's point; and the same turn counted along the
// dial, which runs clockwise from the first row, so that a dial of almost a
// whole turn (an altimeter's 0 at the top and 995 just left of it) is swept
// the long way between its rows.
struct CalibrationRow {
    int32_t x            = 0;
    int32_t y            = 0;
    double  value        = 0;
    double  degrees      = 0;  // within (-180, 180]
    double  dial_degrees = 0;  // from the first row's turn on, never falling
    friend bool operator==(const CalibrationRow&, const CalibrationRow&) = default;
};

// Where one of an element's values comes from: a simulator variable, an
// update function, or both (the variable read first, the function's result
// shown). Axes: "value" for needles and icons; "x", "y" for sliders and
// moving images; "x", "y", "angle" for sprites.
struct SourceRecord {
    const char* axis       = "value";
    uint32_t    sim_var    = 0;  // 0: none
    bool        has_update = false;
    double      scale      = 0;  // sliders and sprites: per unit; icons: the icon's scale
    double      min        = 0;  // moving images: the range of the value
    double      max        = 0;
};

struct ElementRecord {
    int      number       = 0;  // from 1, in tree order
    int      parent       = 0;  // the parent's number; 0 for the root
    uint32_t kind         = 0;
    uint32_t bitmap_id    = 0;
    uint32_t bitmap_count = 1;  // bitmaps drawn from bitmap_id on: an icon's images, two for moving images and sprites
    int32_t  x            = 0;  // position in the gauge, pixels
    int32_t  y            = 0;
    int32_t  pivot_x      = 0;
    int32_t  pivot_y      = 0;
    uint32_t image_flags  = 0;  // as the record held them when read
    bool     hidden       = false;
    uint32_t extra_flags  = 0;
    std::vector<SourceRecord>   sources;  // in the order the host evaluates them
    std::vector<CalibrationRow> table;    // needles with a table
    int32_t  max_degrees_per_tick = 0;    // needles; 0: no limit
    uint32_t select_mode          = 0;    // icons
    int32_t  icon_offset          = 0;    // icons
    float    texture_scale_x      = 0;    // sprites
    float    texture_scale_y      = 0;
    std::vector<FailureRecord> failures;  // without the row that ends the list
    // What a strict tree rules out, as the walk found it: the element's gauge
    // field naming a header other than the one it was read from; the element
    // reached again through a second parent (the number it had when first
    // reached); a child array that an earlier element also holds (that
    // element's number). 0 where there is nothing of the kind.
    bool own_gauge        = true;
    int  same_element_as  = 0;
    int  same_children_as = 0;
};

// One row of a gauge's mouse list, the end row included.
struct MouseRecord {
    uint32_t kind        = MOUSE_END;  // MOUSE_PARENT, MOUSE_CHILD, MOUSE_END_PARENT, MOUSE_END
    int32_t  x           = 0;
    int32_t  y           = 0;
    int32_t  width       = 0;
    int32_t  height      = 0;
    int32_t  cursor      = CURSOR_NONE;
    uint32_t help_id     = 0;
    uint32_t mouse_flags = 0;
    uint32_t key_event   = 0;
    bool     has_action  = false;
    uint32_t extra       = 0;
};

struct GaugeRecords {
    std::string                name;
    uint32_t                   version     = 0;
    uint32_t                   size_x_mm   = 0;
    uint32_t                   user_data   = 0;
    bool                       has_service = false;
    std::vector<ElementRecord> elements;  // tree order
    std::vector<MouseRecord>   mouse;     // list order; empty when the gauge has no list
};

// ---------------------------------------------------------------- the last frame

// What the host made of one element in the last frame.
struct ElementView {
    uint32_t kind        = 0;
    uint32_t bitmap_id   = 0;
    double   x           = 0;  // the values the element was given, by axis
    double   y           = 0;
    double   angle       = 0;
    double   value       = 0;  // the one that matters for its kind
    double   degrees     = 0;  // a needle's turn, clockwise from straight up
    bool     hidden      = false;
    int64_t  image       = -1;  // the bitmap an icon shows, or -1 for none
    int64_t  image_index = -1;  // its index among the icon's images, or -1 for none
    uint32_t image_flags = 0;   // as they stood after the update functions ran
    // Needles and icons: their own variable as the update function left it
    // (a function may write its own figure there).
    double   source_value = 0;
};

// ---------------------------------------------------------------- sound

// The sound library's operations, by their ordinals.
enum SoundOp : int32_t {
    SOUND_LOAD = 1,
    SOUND_PLAY = 7,
    SOUND_STOP = 13,
    SOUND_FREE = 14,
};

// One call the module made to the sound library, stamped with the panel's
// frame (0 before the first) and the simulator's tick at the time. handle is
// the handle the call names (for a load, the one it filled): a play, stop or
// free acts on the sound the load of the same handle gave. This is what a
// mixer takes, call by call, to place each sound on a track.
struct SoundCall {
    int32_t     op;  // a SoundOp
    std::string path;
    int32_t     loop;
    int32_t     result;
    uint32_t    handle;
    uint32_t    frame = 0;
    uint32_t    tick  = 0;
    std::string error = {};  // why a load failed, when a mixing library can tell
};

struct Play {
    std::string path;
    int32_t     loop;
    friend bool operator==(const Play&, const Play&) = default;
};

// What a panel's sound library mixed: every sound that played, in one mono
// track at rate samples a second, full scale 1.0. Sample 0 is the start of
// origin_tick; tick T begins at sample_at(T) (18 ticks a second).
struct SoundTrack {
    int                rate        = 0;
    uint32_t           origin_tick = 0;
    bool               cut_short   = false;  // the run went on past the longest track kept
    std::vector<float> samples;

    size_t sample_at(uint32_t tick) const {
        return tick <= origin_tick ? 0 : static_cast<size_t>(int64_t{tick - origin_tick} * rate / 18);
    }
    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

}  // namespace vorlan
