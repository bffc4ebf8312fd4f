// ADI: the attitude indicator. A pitch-and-bank sphere and a bank ring
// turned by the bank, a roll-steering pointer that steers toward the heading
// bug, a glideslope pointer, and four flags: GS, LOC, GYRO and STEERING, all
// shown without power. Nothing to click; no service function.
//
// Reads:  the elements' own variables: 0x4D pitch (the sphere), 0x4F bank
//         (the sphere and the ring), 0x29 glideslope deviation (the pointer),
//         0x2B (the LOC flag), 0x114 gyro warning (the GYRO flag), 0x2C (the
//         GS flag, which does not look at it); afresh, by the roll-steering
//         pointer: 0x4F bank (the shared record), 0x6B heading bug, then 0x51
//         heading (the shared record); power_available (CLOCK's)
// Writes: ad_bank_deg, ad_heading_error_deg, ad_roll_command_deg
#include "gauges/flight/attitude.h"

namespace {

double VORLAN_CALL sphere_pitch(Element*);
double VORLAN_CALL roll_steering(Element*);
double VORLAN_CALL without_power(Element*);
double VORLAN_CALL on_or_without_power(Element*);

SimVar heading_bug = {.id = 0x6B};  // degrees

// The sphere's pitch stops short of the poles.
constexpr double PITCH_STOP = 89.0;

// ---------------------------------------------------------------- records

// The gyro's failure, one list on the bezel, the sphere and the ring.
constinit FailureRecord gyro_failures[] = {
    {.key = 0x08, .action = 0},
    {.key = 0},
};

constexpr ImageDesc bezel = {.bitmap = 4608, .flags = IMAGE_KEYED, .failures = gyro_failures};

// Moved 2.5 pixels a degree of pitch and turned against the bank; the one
// opaque sprite, under the ring.
constexpr SpriteDesc sphere = {
    .bitmap          = 4624,
    .at              = {29, 19},
    .centre          = {115, 108},
    .texture_scale_x = 0.9f,
    .texture_scale_y = 0.9f,
    .source_y        = 0x4D,  // pitch, degrees
    .update_y        = sphere_pitch,
    .scale_y         = 2.5,
    .source_angle    = 0x4F,  // bank, degrees
    .scale_angle     = -1.0,
    .flags           = IMAGE_BACKLIT | IMAGE_REDRAWN,
    .failures        = gyro_failures,
};

constexpr SpriteDesc bank_ring = {
    .bitmap          = 4640,
    .at              = {29, 19},
    .centre          = {115, 108},
    .texture_scale_x = 1.0f,
    .texture_scale_y = 1.0f,
    .source_angle    = 0x4F,
    .scale_angle     = -1.0,
    .flags           = IMAGE_INSTRUMENT,
    .failures        = gyro_failures,
};

// Turns by the roll command in degrees.
constexpr NeedleDesc roll_steering_pointer = {
    .bitmap = 4736,
    .at     = {115, 190},
    .pivot  = {5, 96},
    .update = roll_steering,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr SliderDesc glideslope_pointer = {
    .bitmap   = 4656,
    .at       = {33, 100},
    .source_y = 0x29,  // glideslope deviation
    .scale_y  = 0.3334,
    .flags    = IMAGE_INSTRUMENT,
};

// The flags, one image each. GYRO shows on the gyro warning, LOC on its own
// variable; GS names 0x2C but, like STEERING, shows for want of power alone.
// clang-format off
constexpr IconDesc steering = {.bitmap = 4720, .at = {130, 154},                 .update = without_power,       .image_count = 1, .flags = IMAGE_INSTRUMENT};
constexpr IconDesc gyro     = {.bitmap = 4704, .at = { 45, 154}, .source = 0x114, .update = on_or_without_power, .image_count = 1, .flags = IMAGE_INSTRUMENT};
constexpr IconDesc loc      = {.bitmap = 4688, .at = {182,  46}, .source = 0x2B,  .update = on_or_without_power, .image_count = 1, .flags = IMAGE_INSTRUMENT};
constexpr IconDesc gs       = {.bitmap = 4672, .at = { 39,  46}, .source = 0x2C,  .update = without_power,       .image_count = 1, .flags = IMAGE_INSTRUMENT};
// clang-format on

// Each element drawn on top of the one before.
using Elements = chain<bezel, sphere, bank_ring, roll_steering_pointer, glideslope_pointer, steering, gyro, loc, gs>;

// ---------------------------------------------------------------- functions

double VORLAN_CALL sphere_pitch(Element* element) {
    const double pitch = reinterpret_cast<Sprite*>(element)->source_y.value;
    if (pitch > PITCH_STOP) return PITCH_STOP;
    if (pitch < -PITCH_STOP) return -PITCH_STOP;
    return pitch;
}

// The bank less the error toward the heading bug (heading less bug, within
// 24 degrees either way).
double VORLAN_CALL roll_steering(Element*) {
    read_bank();
    const double bug     = read_value(heading_bug);
    const double heading = read_value(sim_heading_deg);
    return steer(error_to_bug(heading, bug), BUG_STEERING_LIMIT);
}

double VORLAN_CALL without_power(Element*) { return lamp(power_available == 0); }

// Shown while the flag's own variable is on (exactly 1.0), or without power.
double VORLAN_CALL on_or_without_power(Element* element) {
    return lamp(is_on(reinterpret_cast<Icon*>(element)->source.value) || power_available == 0);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t ad_bank_deg          = 0;
constinit int32_t ad_heading_error_deg = 0;
constinit int32_t ad_roll_command_deg  = 0;

VORLAN_GAUGE(ADI, gauge_records, Elements, ATTITUDE_GAUGE);
