// SPERRY_ADI: the attitude director indicator. Its sphere falls over to 86
// degrees of roll when electrical power is lost; its pitch and roll command
// bars follow the flight-director mode set on NAV_CONTROLLER, the pitch bar
// capturing the glideslope; a rising runway comes up with the radio
// altitude below 300 ft; a fast/slow pointer compares the airspeed with
// ASI's reference bug. Localizer, glideslope and bank pointers, an
// inclinometer, and the ATT and FD flags. Nothing to click; no service
// function.
//
// Reads:  the elements' own variables: 0x4D pitch and 0x4F bank (the
//         sphere), 0x4F (the bank pointer), 0x45 (the inclinometer), 0x28
//         and 0x29 (the localizer and glideslope pointers), 0x114 gyro
//         warning (the ATT flag); afresh: 0x4D pitch and 0x29 glideslope
//         deviation (the pitch bar; the shared records), 0x4F bank (the
//         shared record), 0x6B heading bug, 0x51 heading, 0x28 lateral
//         deviation (the shared record) and, in RADIO AUTO within the beam,
//         0x2D course (the shared record) (the roll bar), 0x3D airspeed
//         (the fast/slow pointer); fd_mode, fd_pitch_trim,
//         fd_glideslope_captured (NAV_CONTROLLER's), radio_altitude_ft
//         (RADALT1's), asi_reference_bug (ASI's), power_available (CLOCK's)
// Writes: ad_bank_deg, ad_heading_error_deg, ad_roll_command_deg (ADI's);
//         sets fd_glideslope_captured; sadi_course_deviation,
//         sadi_glideslope_deviation, sadi_pitch_command_deg,
//         sadi_speed_deviation_kt
#include "gauges/flight/air_data.h"
#include "gauges/flight/attitude.h"
#include "gauges/radios/radios.h"
#include "gauges/warnings/warnings.h"

// The lateral deviation from the selected course, truncated.
extern int32_t sadi_course_deviation;
// The glideslope deviation, truncated and held within 50 either way.
extern int32_t sadi_glideslope_deviation;
// Where the pitch command bar stands.
extern int32_t sadi_pitch_command_deg;
// Airspeed less ASI's reference bug, whole knots, within 30 either way.
extern int32_t sadi_speed_deviation_kt;

namespace {

double VORLAN_CALL sphere_pitch(Element*);
double VORLAN_CALL sphere_roll(Element*);
double VORLAN_CALL rising_runway(Element*);
double VORLAN_CALL pitch_command(Element*);
double VORLAN_CALL roll_command(Element*);
double VORLAN_CALL speed_deviation(Element*);
double VORLAN_CALL att_flag(Element*);
double VORLAN_CALL fd_flag(Element*);

SimVar heading_bug = {.id = 0x6B};  // degrees
SimVar heading     = {.id = 0x51};  // degrees
SimVar airspeed    = {.id = 0x3D};  // indicated, knots

// Without power the sphere lies at this roll.
constexpr double FALLEN_ROLL = 86.0;
// The runway rises no further above this radio altitude, feet.
constexpr int32_t RUNWAY_CEILING = 300;

// ---------------------------------------------------------------- records

constexpr ImageDesc face              = {.bitmap = 13824, .flags = IMAGE_KEYED};
constexpr ImageDesc sphere_background = {.bitmap = 13888, .flags = IMAGE_BACKLIT_FACE};

// Moved a pixel a degree of pitch and turned against the roll.
constexpr SpriteDesc sphere = {
    .bitmap          = 13840,
    .centre          = {148, 148},
    .texture_scale_x = 0.4f,
    .texture_scale_y = 0.4f,
    .source_y        = 0x4D,  // pitch, degrees
    .update_y        = sphere_pitch,
    .scale_y         = 1.0,
    .source_angle    = 0x4F,  // bank, degrees
    .update_angle    = sphere_roll,
    .scale_angle     = -1.0,
    .flags           = IMAGE_INSTRUMENT,
};

constexpr SliderDesc runway = {
    .bitmap   = 14080,
    .at       = {131, 161},
    .update_y = rising_runway,
    .scale_y  = 0.2,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr SliderDesc pitch_bar = {
    .bitmap   = 14096,
    .at       = {85, 145},
    .update_y = pitch_command,
    .scale_y  = -2.6,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr SliderDesc roll_bar = {
    .bitmap   = 14112,
    .at       = {120, 16},
    .update_x = roll_command,
    .scale_x  = 1.45,
    .flags    = IMAGE_INSTRUMENT,
};

// The bank pointer, the inclinometer and the localizer and glideslope
// pointers show their variables as they come.
constexpr NeedleDesc bank_pointer = {
    .bitmap = 13904,
    .at     = {150, 148},
    .pivot  = {5, 96},
    .source = 0x4F,  // bank, degrees
    .flags  = IMAGE_INSTRUMENT,
};

constexpr SliderDesc inclinometer = {
    .bitmap   = 13920,
    .at       = {147, 255},
    .source_x = 0x45,  // ball position
    .scale_x  = 0.195313,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr SliderDesc localizer_pointer = {
    .bitmap   = 13952,
    .at       = {144, 230},
    .source_x = 0x28,  // lateral deviation
    .scale_x  = 0.68,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr SliderDesc glideslope_pointer = {
    .bitmap   = 13856,
    .at       = {259, 144},
    .source_y = 0x29,  // glideslope deviation
    .scale_y  = 0.49,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr SliderDesc fast_slow_pointer = {
    .bitmap   = 13968,
    .at       = {28, 141},
    .update_y = speed_deviation,
    .scale_y  = -1.99,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr ImageDesc bezel           = {.bitmap = 13829, .flags = IMAGE_KEYED};
constexpr ImageDesc fast_slow_marks = {.bitmap = 13936, .flags = IMAGE_BACKLIT_FACE};  // the mask with F and S
constexpr ImageDesc test_knob       = {.bitmap = 14128, .at = {30, 250}, .flags = IMAGE_BACKLIT_FACE};

// clang-format off
constexpr IconDesc att = {.bitmap = 14144, .at = { 48, 52}, .source = 0x114, .update = att_flag, .image_count = 1, .flags = IMAGE_INSTRUMENT};
constexpr IconDesc fd  = {.bitmap = 13872, .at = {185, 80},                  .update = fd_flag,  .image_count = 1, .flags = IMAGE_INSTRUMENT};
// clang-format on

// Each element drawn on top of the one before.
using Elements = chain<face, sphere_background, sphere, runway, pitch_bar, roll_bar, bank_pointer, inclinometer,
                       localizer_pointer, glideslope_pointer, fast_slow_pointer, bezel, fast_slow_marks, test_knob,
                       att, fd>;

// ---------------------------------------------------------------- functions

// The pitch in whole degrees, as a 16-bit value.
double VORLAN_CALL sphere_pitch(Element* element) {
    return trunc_i16(reinterpret_cast<Sprite*>(element)->source_y.value);
}

// The bank with power; without it the gyro lets the sphere fall over.
double VORLAN_CALL sphere_roll(Element* element) {
    if (power_available == 1) return reinterpret_cast<Sprite*>(element)->source_angle.value;
    return FALLEN_ROLL;
}

double VORLAN_CALL rising_runway(Element*) {
    return radio_altitude_ft < RUNWAY_CEILING ? radio_altitude_ft : RUNWAY_CEILING;
}

// The glideslope is captured, in any mode, once the deviation comes within
// 15; the bar then stands at -2 until RADIO AUTO moves it. In RADIO AUTO,
// captured, it stands at the pitch less a fifth of the deviation while the
// deviation is beyond 10, and holds within 10; not captured, at the pitch
// less the F/D trim. The other modes set it from the pitch alone, or hold.
double VORLAN_CALL pitch_command(Element*) {
    const double  pitch     = read_value(sim_pitch_deg);
    const int32_t deviation = std::clamp(trunc_i32_at_most(read_value(sim_glideslope_dev), 50), -50, 50);
    sadi_glideslope_deviation = deviation;

    if (fd_glideslope_captured == 0 && deviation > -15 && deviation < 15) {
        fd_glideslope_captured = 1;
        sadi_pitch_command_deg = -2;
    }
    switch (fd_mode) {
        case FD_RADIO_AUTO:
            if (fd_glideslope_captured == 0)
                sadi_pitch_command_deg = trunc_i32(pitch - fd_pitch_trim);
            else if (deviation < -10 || deviation > 10)
                sadi_pitch_command_deg = trunc_i32(pitch - deviation / 5);
            break;
        case FD_FLIGHT_INSTRUMENTS: sadi_pitch_command_deg = trunc_i32(pitch - fd_pitch_trim); break;
        case FD_RADIO_MANUAL:       sadi_pitch_command_deg = trunc_i32(pitch - 10); break;
        case FD_GO_AROUND:          sadi_pitch_command_deg = trunc_i32(pitch + 16); break;
        case FD_OFF:                sadi_pitch_command_deg = 43; break;  // out of view
        default:                    break;                               // the bar holds
    }
    return sadi_pitch_command_deg;
}

// In RADIO AUTO the bar steers onto the course: from well off the beam
// (25 to 109 either side) toward the course 12 degrees on the beam's side,
// within 22 degrees; within 24 of it toward the course plus half the
// deviation; beyond 109, or in F/I, toward the heading bug. OFF puts it out
// of view; the other modes hold it.
double VORLAN_CALL roll_command(Element*) {
    read_bank();
    const double  bug     = read_value(heading_bug);
    const double  hdg     = read_value(heading);
    const int32_t beam    = trunc_i32(read_value(sim_lateral_dev));
    sadi_course_deviation = beam;

    switch (fd_mode) {
        case FD_RADIO_AUTO:
            if (beam >= -109 && beam <= -25) return steer(trunc_i32(hdg - (read_value(sim_nav1_course) - 12)), 22);
            if (beam >= 25 && beam <= 109) return steer(trunc_i32(hdg - (read_value(sim_nav1_course) + 12)), 22);
            if (beam >= -24 && beam <= 24) return steer(trunc_i32(hdg - (read_value(sim_nav1_course) + beam / 2)), 24);
            return steer(error_to_bug(hdg, bug), BUG_STEERING_LIMIT);
        case FD_FLIGHT_INSTRUMENTS: return steer(error_to_bug(hdg, bug), BUG_STEERING_LIMIT);
        case FD_OFF:                ad_roll_command_deg = -89; break;  // out of view
        default:                    break;                            // the bar holds
    }
    return ad_roll_command_deg;
}

double VORLAN_CALL speed_deviation(Element*) {
    sadi_speed_deviation_kt = std::clamp(trunc_i32_at_most(read_value(airspeed) - asi_reference_bug, 30), -30, 30);
    return sadi_speed_deviation_kt;
}

// ATT shows on any gyro warning above 0, and without power; FD without power.
double VORLAN_CALL att_flag(Element* element) {
    return lamp(reinterpret_cast<Icon*>(element)->source.value > 0.0 || power_available == 0);
}

double VORLAN_CALL fd_flag(Element*) { return lamp(power_available == 0); }

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t sadi_course_deviation     = 0;
constinit int32_t sadi_glideslope_deviation = 0;
constinit int32_t sadi_pitch_command_deg    = 0;
constinit int32_t sadi_speed_deviation_kt   = 0;

VORLAN_GAUGE(SPERRY_ADI, gauge_records, Elements, ATTITUDE_GAUGE);
