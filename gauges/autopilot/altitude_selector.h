// The altitude selector and alert, written once for the two selector
// variants (ALT_SEL, ALT_SEL60) and the lamp ALT_WARN. The crew dials a
// selected altitude into a drum counter with two pairs of knobs; the lamps
// light while the aircraft is between 300 and 1000 ft from it, and each
// selector sounds its own alert coming within 1000 ft while moving toward
// it, and drifting 300 ft away while moving away. One selected altitude
// serves every gauge of the family; the autopilot does not use it.
//
// Reads:  0x4A and 0x41 afresh, through sim_altitude_ft and
//         sim_vertical_speed: each selector's update; 0x4A each lamp's
//         update; power_available (ALT_SEL60's lamp, ALT_WARN)
// Sounds: each selector its own slot of the altitude alert
// Writes: the selected altitude and the counter's digits (ALT_SEL's)
#pragma once

#include "frame/gauge.h"
#include "gauges/power/power.h"

// ---------------------------------------------------------------- state (ALT_SEL's)

extern int32_t selected_altitude_ft;         // steps of 50 and 1000 ft; never below 0, no upper limit
extern int32_t altitude_deviation_ft;        // selected minus present, truncated, as last worked out
extern int32_t alt_sel_snapshot_ft;          // the selection as the last selector update took it
extern int32_t alt_sel_below_10000_ft;       // that, less its whole ten thousands
extern int32_t alt_sel_thousands_digit;      // as each drum last showed it
extern int32_t alt_sel_ten_thousands_digit;

// ---------------------------------------------------------------- the alert

// The lamps light inside 300 .. 1000 ft either side, bounds outside.
inline constexpr int32_t LAMP_NEAR_FT = 300;
inline constexpr int32_t LAMP_FAR_FT  = 1000;

// The aural alert sounds on every update inside a 4-foot band, bounds
// outside: approaching, 996 .. 1000 ft off; drifting away, 296 .. 300 ft.
struct AlertBand {
    double nearer;
    double farther;
};
inline constexpr AlertBand APPROACH_BAND  = {.nearer = 996.0, .farther = 1000.0};
inline constexpr AlertBand DEVIATION_BAND = {.nearer = 296.0, .farther = 300.0};

inline bool within(AlertBand band, double distance) { return band.nearer < distance && distance < band.farther; }

// Whether the distance went from one side of the band to the other since
// the last update, missing it: from beyond its farther bound to within its
// nearer one (toward) or the other way (away). A climb or descent faster
// than the band's width a tick does that.
inline bool passed_toward(AlertBand band, double before, double now) {
    return before >= band.farther && now <= band.nearer;
}
inline bool passed_away(AlertBand band, double before, double now) {
    return before <= band.nearer && now >= band.farther;
}

// What a selector remembers of its last update: the altitude it read.
struct AlertMemory {
    double  altitude_ft;
    int32_t has_altitude;
};
// A lamp of the family: lit in the window, and for ALT_SEL60's and
// ALT_WARN's also only with power.
template <bool NeedsPower>
double VORLAN_CALL altitude_lamp(Element*) {
    altitude_deviation_ft = trunc_i32(selected_altitude_ft - read_value(sim_altitude_ft));
    const int32_t d       = altitude_deviation_ft;
    const bool in_window  = (LAMP_NEAR_FT < d && d < LAMP_FAR_FT) || (-LAMP_FAR_FT < d && d < -LAMP_NEAR_FT);
    return lamp(in_window && (!NeedsPower || power_available == 1));
}

// The approach and deviation alerts, by the distance d to the selected
// altitude (positive below it) and the sign of the vertical speed v; v = 0
// never sounds. Each sounds on every update inside its band, and once on an
// update whose altitude has passed over the whole band since the last one
// (measured against the selection as it stands now, so that a turn of the
// knobs passes over nothing). Nothing stops a sound once started.
inline void altitude_alert(SoundSlot& slot, AlertMemory& memory) {
    const double altitude = read_value(sim_altitude_ft);
    const double v        = read_value(sim_vertical_speed);
    const double d        = selected_altitude_ft - altitude;
    altitude_deviation_ft = trunc_i32(d);
    const bool   known    = memory.has_altitude == 1;
    const double before   = selected_altitude_ft - memory.altitude_ft;
    memory.altitude_ft    = altitude;
    memory.has_altitude   = 1;

    const bool approach_below = within(APPROACH_BAND, d) || (known && passed_toward(APPROACH_BAND, before, d));
    const bool approach_above = within(APPROACH_BAND, -d) || (known && passed_toward(APPROACH_BAND, -before, -d));
    if ((approach_below && v > 0.0) || (approach_above && v < 0.0)) play_sound(slot, PLAY_ONCE);
    const bool drift_below = within(DEVIATION_BAND, d) || (known && passed_away(DEVIATION_BAND, before, d));
    const bool drift_above = within(DEVIATION_BAND, -d) || (known && passed_away(DEVIATION_BAND, -before, -d));
    if ((drift_below && v < 0.0) || (drift_above && v > 0.0)) play_sound(slot, PLAY_ONCE);
}

// ---------------------------------------------------------------- the counter

// The drums roll on to a digit 5 ft before its thousand (or ten thousand).
// The thousands drum goes back to 0 only below 965 ft, so between 965 and
// 995 it keeps the digit it showed.
inline constexpr int32_t DRUM_LEAD_FT         = 5;
inline constexpr int32_t THOUSANDS_ZERO_BELOW = 965;

// The drum snapshot, each selector's update: the higher drums show the
// selection as it stood then.
inline void take_drum_snapshot() {
    alt_sel_snapshot_ft    = selected_altitude_ft;
    alt_sel_below_10000_ft = selected_altitude_ft;
    if (alt_sel_below_10000_ft >= 10000) alt_sel_below_10000_ft %= 10000;
}

// Each later test that holds overrides the earlier; where none holds the
// drum keeps the digit it showed. Just below a whole ten thousand it shows 0
// again.
inline double VORLAN_CALL thousands_drum(Element*) {
    const int32_t r = alt_sel_below_10000_ft;
    if (r < THOUSANDS_ZERO_BELOW) alt_sel_thousands_digit = 0;
    for (int32_t digit = 1; digit <= 9; ++digit)
        if (r > digit * 1000 - DRUM_LEAD_FT) alt_sel_thousands_digit = digit;
    if (r > 10000 - DRUM_LEAD_FT) alt_sel_thousands_digit = 0;
    return alt_sel_thousands_digit;
}

// The strip holds a hatched blank for 0, then 1 to 5. At exactly 9995 ft it
// keeps its digit; above 59,995 it stays at 5 while the drums below go on,
// so 61,000 ft reads 51,000.
inline double VORLAN_CALL ten_thousands_drum(Element*) {
    const int32_t s = alt_sel_snapshot_ft;
    if (s < 10000 - DRUM_LEAD_FT) alt_sel_ten_thousands_digit = 0;
    for (int32_t digit = 1; digit <= 5; ++digit)
        if (s > digit * 10000 - DRUM_LEAD_FT) alt_sel_ten_thousands_digit = digit;
    return alt_sel_ten_thousands_digit;
}

// The hundreds of the present selection, continuous: on a digit at whole
// hundreds, half-way at fifties.
inline double VORLAN_CALL hundreds_drum(Element*) {
    const int32_t s = selected_altitude_ft;
    return (s / 1000.0 - static_cast<uint32_t>(s) / 1000u) * 10.0;
}

// ---------------------------------------------------------------- the knobs

template <int32_t Step>
int32_t VORLAN_CALL raise_selection(MousePoint*, uint32_t) {
    selected_altitude_ft = wrap_add(selected_altitude_ft, Step);
    return 0;
}

template <int32_t Step>
int32_t VORLAN_CALL lower_selection(MousePoint*, uint32_t) {
    selected_altitude_ft = wrap_sub(selected_altitude_ft, Step);
    if (selected_altitude_ft < 0) selected_altitude_ft = 0;
    return 0;
}

// ---------------------------------------------------------------- selector gauges

// Where a variant puts a piece of its art.
struct Art {
    uint32_t bitmap;
    Point    at;
};

// One selector variant: its art, its knobs' boxes, its alert's slot and
// whether its lamp needs power. Everything else is the family's.
struct AltitudeSelector {
    Art        face;           // at 0,0
    Art        zeros;          // the fixed 00 of the last two digits
    Art        lamp;
    Art        ten_thousands;  // a blank, then 1 to 5
    Art        thousands;
    Art        hundreds;
    Box        up_50;
    Box        down_50;
    Box        up_1000;
    Box        down_1000;
    SoundSlot*   alert;
    AlertMemory* memory;
    bool         lamp_needs_power;
};

template <const AltitudeSelector& S>
void VORLAN_CALL selector_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) {
        take_drum_snapshot();
        altitude_alert(*S.alert, *S.memory);
    }
    SoundSlot* const slots[] = {S.alert};
    connect_sounds(service_id, slots);
}

template <const AltitudeSelector& S>
inline constexpr ImageDesc selector_face = {.bitmap = S.face.bitmap, .at = S.face.at, .flags = IMAGE_KEYED};

template <const AltitudeSelector& S>
inline constexpr ImageDesc selector_zeros = {
    .bitmap = S.zeros.bitmap,
    .at     = S.zeros.at,
    .flags  = IMAGE_BACKLIT | IMAGE_KEYED,
};

template <const AltitudeSelector& S>
inline constexpr IconDesc selector_lamp = {
    .bitmap      = S.lamp.bitmap,
    .at          = S.lamp.at,
    .update      = altitude_lamp<S.lamp_needs_power>,
    .image_count = 1,
    .flags       = IMAGE_LAMP,
};

// The counter's drums: strips that move in y only, each to its last digit.
constexpr DrumDesc selector_drum(Art art, UpdateFn roll, double travel) {
    return {.bitmap = art.bitmap, .at = art.at, .roll = roll, .travel = travel, .flags = IMAGE_INSTRUMENT};
}

template <const AltitudeSelector& S>
inline constexpr DrumDesc selector_ten_thousands = selector_drum(S.ten_thousands, ten_thousands_drum, 5.0);
template <const AltitudeSelector& S>
inline constexpr DrumDesc selector_thousands = selector_drum(S.thousands, thousands_drum, 9.0);
template <const AltitudeSelector& S>
inline constexpr DrumDesc selector_hundreds = selector_drum(S.hundreds, hundreds_drum, 9.0);

// Each element drawn on top of the one before.
template <const AltitudeSelector& S>
using SelectorElements = chain<selector_face<S>, selector_zeros<S>, selector_lamp<S>, selector_ten_thousands<S>,
                               selector_thousands<S>, selector_hundreds<S>>;

// Every knob repeats while held.
// clang-format off
template <const AltitudeSelector& S>
inline constexpr MouseArea selector_rows[] = {
    mouse_call(S.up_50,     CURSOR_UP,   MOUSE_LEFT_REPEAT, raise_selection<50>),
    mouse_call(S.down_50,   CURSOR_DOWN, MOUSE_LEFT_REPEAT, lower_selection<50>),
    mouse_call(S.up_1000,   CURSOR_UP,   MOUSE_LEFT_REPEAT, raise_selection<1000>),
    mouse_call(S.down_1000, CURSOR_DOWN, MOUSE_LEFT_REPEAT, lower_selection<1000>),
};
// clang-format on

template <const AltitudeSelector& S>
inline constexpr GaugeDesc selector_desc = {.mouse = mouse_list(0, selector_rows<S>), .service = selector_service<S>};

template <GaugeHeader& G, const AltitudeSelector& S>
constexpr GaugeHeader altitude_selector_gauge(const char* name) {
    return gauge_records<G, SelectorElements<S>, selector_desc<S>>(name);
}
