// ZEVO_ASI: the second airspeed indicator, with a Mach disc that turns
// against the speed scale above 250 knots and a speed-reference bug whose
// knob the simulator answers itself.
//
// Reads:  afresh on SVC_PRE_DRAW, in this order: 0x74, the speed reference,
//         knots; 0x3D, indicated airspeed, knots; 0x40 (sim_mach_number,
//         the autopilot panel's record), taken here as Mach x 65536 / 3.2.
//         The needles and the disc use the values so fetched.
// Sends:  0x10169 and 0x10168 from the knob's areas (by the host itself)
// Writes: zevo_disc_angle
#include <algorithm>

#include "frame/gauge.h"

extern float zevo_disc_angle;

namespace {

void VORLAN_CALL   zevo_service(GaugeHeader*, uint32_t service_id, uint32_t);
double VORLAN_CALL mach_disc(Element*);
double VORLAN_CALL airspeed_pointer(Element*);
double VORLAN_CALL speed_reference_bug(Element*);

// The dial's scale runs from 40 to 400 knots.
constexpr double SLOWEST_KNOTS = 40.0;
constexpr double FASTEST_KNOTS = 400.0;

// The Mach disc, worked in single precision: it stands still up to 250
// knots or Mach 0.36, and above them turns 360 degrees per Mach against 106
// degrees per 150 knots.
constexpr double DISC_FROM_KNOTS       = 250.0;
constexpr float  DISC_FROM_MACH        = 0.36f;
constexpr float  DISC_DEGREES_PER_MACH = 360.0f;
constexpr double DISC_KNOTS_SPAN       = 150.0;
constexpr float  DISC_DEGREES_PER_SPAN = 106.0f;

// ---------------------------------------------------------------- records

// Knots at dial points; each needle has its own copy.
// clang-format off
constexpr NonlinearityPoint speed_rows[] = {
    {.x = 194, .y =  37, .value =  40},
    {.x = 215, .y =  45, .value =  60},
    {.x = 240, .y =  60, .value =  80},
    {.x = 267, .y =  86, .value = 100},
    {.x = 288, .y = 127, .value = 120},
    {.x = 291, .y = 177, .value = 140},
    {.x = 271, .y = 225, .value = 160},
    {.x = 229, .y = 264, .value = 180},
    {.x = 175, .y = 280, .value = 200},
    {.x =  66, .y = 239, .value = 250},
    {.x =  31, .y = 159, .value = 300},
    {.x =  58, .y =  73, .value = 350},
    {.x = 135, .y =  33, .value = 400},
};
// clang-format on

// What the host does on these failures is its own matter.
constinit FailureRecord disc_failures[] = {
    {.key = 0x14, .action = 1},
    {.key = 0x06, .action = 1},
    {.key = 0},
};

// The face is the gauge's background.
constexpr ImageDesc face = {.bitmap = 4231, .flags = IMAGE_BACKLIT | IMAGE_KEYED};

// Turned about its centre by the angle, never moved.
constexpr SpriteDesc disc = {
    .bitmap          = 4232,
    .at              = {8, 6},
    .centre          = {154, 153},
    .texture_scale_x = 0.87f,
    .texture_scale_y = 0.87f,
    .update_angle    = mach_disc,
    .scale_angle     = 1.0,
    .flags           = IMAGE_INSTRUMENT,
    .failures        = disc_failures,
};

constexpr NeedleDesc airspeed_needle = {
    .bitmap               = 4234,
    .at                   = {154, 153},
    .pivot                = {28, 11},
    .source               = 0x3D,
    .update               = airspeed_pointer,
    .table                = speed_rows,
    .max_degrees_per_tick = 7,
    .flags                = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc reference_bug = {
    .bitmap               = 4235,
    .at                   = {154, 153},
    .pivot                = {-105, 10},
    .source               = 0x74,
    .update               = speed_reference_bug,
    .table                = speed_rows,
    .max_degrees_per_tick = 45,
    .flags                = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<face, disc, airspeed_needle, reference_bug>;

// The speed-reference knob: the host sends its events itself.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_key({232, 257, 30, 49}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x10169),
    mouse_key({264, 257, 30, 49}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x10168),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows), .service = zevo_service};

constinit SimVar speed_reference = {.id = 0x74};
constinit SimVar airspeed        = {.id = 0x3D};

// ---------------------------------------------------------------- functions

double on_scale(double knots) { return std::clamp(knots, SLOWEST_KNOTS, FASTEST_KNOTS); }

// The needles show what the service fetched before the gauge was drawn.
double VORLAN_CALL airspeed_pointer(Element*) { return on_scale(airspeed.value); }
double VORLAN_CALL speed_reference_bug(Element*) { return on_scale(speed_reference.value); }

// 0x40 as this gauge takes it: Mach x 65536 / 3.2 (a little off the
// 20469.6875 that MACH and TAS count to Mach 1).
float mach_of(double value) { return to_float(value * 3.2 / 65536.0); }

double VORLAN_CALL mach_disc(Element*) {
    const double knots = airspeed.value;
    if (knots < DISC_FROM_KNOTS) return 0.0;
    const float mach = mach_of(sim_mach_number.value);
    if (mach <= DISC_FROM_MACH) return 0.0;
    const float mach_term      = (mach - DISC_FROM_MACH) * DISC_DEGREES_PER_MACH;
    const float speed_fraction = to_float((knots - DISC_FROM_KNOTS) / DISC_KNOTS_SPAN);
    const float speed_term     = speed_fraction * DISC_DEGREES_PER_SPAN;
    zevo_disc_angle            = mach_term - speed_term;
    return zevo_disc_angle <= 0.0f ? 0.0 : zevo_disc_angle;
}

void VORLAN_CALL zevo_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id != SVC_PRE_DRAW) return;
    read_sim_var(speed_reference);
    read_sim_var(airspeed);
    read_sim_var(sim_mach_number);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit float zevo_disc_angle = 0.0f;

VORLAN_GAUGE(ZEVO_ASI, gauge_records, Elements, gauge);
