// RADALT1: the radio altimeter. A dial of hundreds of feet up to 2500 (the
// first 500 ft spread out), the radio-altitude pointer, the decision-height
// marker set with two arrows, the DH lamp, the red warning flag and the
// self-test button. Its update calls out the heights of an approach while
// the aircraft descends: 2500, 1000, 500, 100, then 50, 40, 30, 20, 10 ft,
// and minimums just below the decision height.
//
// Reads:  the pointer's own variable 0x266, radio height in metres;
//         afresh: the tick counter 0x1 (every update, each test press),
//         sim_vertical_speed (every update, its sign alone);
//         power_available (CLOCK's)
// Sounds: the ten callouts, once each update their window holds (or the
//         update that finds a height window passed over since the last)
// Writes: radio_altitude_ft (the pointer), decision_height_ft (the arrows),
//         radalt_test_active and radalt_test_end_tick (the test button)
#include "frame/setting.h"
#include "gauges/warnings/warnings.h"

extern int32_t radalt_test_end_tick;

namespace {

double VORLAN_CALL  dh_lamp(Element*);
double VORLAN_CALL  radio_altitude_pointer(Element*);
double VORLAN_CALL  warning_flag(Element*);
int32_t VORLAN_CALL self_test_press(MousePoint*, uint32_t);
void VORLAN_CALL    radalt_service(GaugeHeader*, uint32_t service_id, uint32_t);

constexpr double  FEET_PER_METRE  = 3.28;
constexpr int32_t MAX_SHOWN_FT    = 3000;
constexpr int32_t SELF_TEST_FT    = 2500;
constexpr double  SELF_TEST_TICKS = 18.0;

// ---------------------------------------------------------------- records

// Feet on the dial, both needles: 0 at the top, the first 500 ft round the
// right half, up to 3000 back at the top.
// clang-format off
constexpr NonlinearityPoint feet_rows[] = {
    {.x = 122, .y =  42, .value =    0},
    {.x = 140, .y =  40, .value =   40},
    {.x = 156, .y =  20, .value =   50},
    {.x = 222, .y =  61, .value =  100},
    {.x = 262, .y = 117, .value =  200},
    {.x = 262, .y = 185, .value =  300},
    {.x = 223, .y = 242, .value =  400},
    {.x = 155, .y = 262, .value =  500},
    {.x =  56, .y = 213, .value = 1000},
    {.x =  40, .y = 149, .value = 1500},
    {.x =  51, .y = 104, .value = 2000},
    {.x =  73, .y =  74, .value = 2500},
    {.x = 122, .y =  42, .value = 3000},
};
// clang-format on

constexpr ImageDesc disc = {.bitmap = 10496, .flags = IMAGE_KEYED};
constexpr ImageDesc face = {.bitmap = 10560, .flags = IMAGE_INSTRUMENT};  // hundreds of feet

constexpr IconDesc dh_light = {
    .bitmap      = 10576,  // unlit, lit
    .at          = {33, 33},
    .update      = dh_lamp,
    .image_count = 2,
    .flags       = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc pointer = {
    .bitmap               = 10512,
    .at                   = {153, 153},
    .pivot                = {16, 18},
    .source               = 0x266,  // radio height, metres
    .update               = radio_altitude_pointer,
    .table                = feet_rows,
    .max_degrees_per_tick = 6,
    .flags                = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc dh_marker = {
    .bitmap = 10528,
    .at     = {153, 153},
    .pivot  = {0, 10},
    .update = show<&decision_height_ft>,
    .table  = feet_rows,
    .flags  = IMAGE_INSTRUMENT,
};

constexpr IconDesc flag = {
    .bitmap      = 10592,  // the red warning flag
    .at          = {183, 42},
    .update      = warning_flag,
    .image_count = 1,
    .flags       = IMAGE_INSTRUMENT,
};

constexpr ImageDesc flag_cover = {.bitmap = 10544, .at = {101, 41}, .flags = IMAGE_KEYED};

// Each element drawn on top of the one before.
using Elements = chain<disc, face, dh_light, pointer, dh_marker, flag, flag_cover>;

// The arrows step the decision height 10 ft a call, repeating while held.
constexpr Setting decision_height = {.value = &decision_height_ft, .step = 10, .min = -50, .max = 3000};

// clang-format off
constexpr MouseArea rows[] = {
    mouse_call({242, 265, 42, 62}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, step_down<decision_height>),
    mouse_call({285, 265, 42, 62}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<decision_height>),
    mouse_call({ 20, 238, 50, 40}, CURSOR_HAND, MOUSE_LEFT_CLICK,  self_test_press),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows), .service = radalt_service};

SimVar tick = {.id = 0x1};

// The height callouts, in the order they are tested. Each is asked for on
// every update that finds the radio altitude strictly between its bounds
// while descending: the 2500 and 1000 windows lie just below their heights,
// the 500 and 100 windows just above, and the 50 to 10 ft calls come nine
// or ten feet early (50 at 59 or 60 ft, 10 at 19 or 20 ft).
struct Callout {
    SoundSlot* slot;
    int32_t    above_ft;
    int32_t    below_ft;
};

// clang-format off
constexpr Callout callouts[] = {
    {.slot = &callout_2500_slot, .above_ft = 2495, .below_ft = 2500},
    {.slot = &callout_1000_slot, .above_ft =  996, .below_ft = 1000},
    {.slot = &callout_500_slot,  .above_ft =  501, .below_ft =  505},
    {.slot = &callout_100_slot,  .above_ft =  101, .below_ft =  105},
    {.slot = &callout_50_slot,   .above_ft =   58, .below_ft =   61},
    {.slot = &callout_40_slot,   .above_ft =   48, .below_ft =   51},
    {.slot = &callout_30_slot,   .above_ft =   38, .below_ft =   41},
    {.slot = &callout_20_slot,   .above_ft =   28, .below_ft =   31},
    {.slot = &callout_10_slot,   .above_ft =   18, .below_ft =   21},
};
// clang-format on

// Loaded and freed in this order.
SoundSlot* const callout_sounds[] = {
    &callout_2500_slot, &callout_1000_slot, &callout_500_slot, &callout_100_slot, &callout_50_slot,
    &callout_40_slot,   &callout_30_slot,   &callout_20_slot,  &callout_10_slot,  &callout_minimums_slot,
};

// Minimums: the five feet below the decision height, above 50 ft only.
constexpr int32_t MINIMUMS_WINDOW_FT = 5;
constexpr int32_t MINIMUMS_FLOOR_FT  = 50;

// The windows from 50 to 10 ft are two feet wide: sinking faster than that a
// tick (about 2,200 ft/min) the pointer can step from above a window to below
// it, and no update would find the height inside. A window passed over by one
// step of the pointer is called on the update that finds it so, as if the
// height had been seen inside it. Only steps between two heights the radio
// measured count (not the self-test's 2500 or the 0 of no power), and only
// a descent's, not a jump of more than MAX_STEP_FT (a height set anew).
constexpr int32_t MAX_STEP_FT = 10;

bool    height_measured       = false;  // the pointer's last height came from the radio
int32_t measured_height_before = -1;    // the height measured before it; -1: none

// ---------------------------------------------------------------- functions

double VORLAN_CALL dh_lamp(Element*) { return dh_lamp_lit() ? 1.0 : 0.0; }

// Without power the pointer falls to 0; during the self-test it shows 2500.
double VORLAN_CALL radio_altitude_pointer(Element* element) {
    measured_height_before = height_measured ? radio_altitude_ft : -1;
    height_measured        = power_available == 1 && radalt_test_active == 0;
    int32_t feet = 0;
    if (power_available == 1)
        feet = radalt_test_active == 1 ? SELF_TEST_FT
                                       : trunc_i32_at_most(own_variable<Needle>(element).value * FEET_PER_METRE, MAX_SHOWN_FT);
    if (feet > MAX_SHOWN_FT) feet = MAX_SHOWN_FT;
    if (feet < 0) feet = 0;
    radio_altitude_ft = feet;
    return radio_altitude_ft;
}

bool inside(const Callout& callout) {
    return radio_altitude_ft > callout.above_ft && radio_altitude_ft < callout.below_ft;
}

// The pointer's last step went from at or above the window to at or below it.
bool passed_over(const Callout& callout) {
    return height_measured && measured_height_before >= callout.below_ft && radio_altitude_ft <= callout.above_ft &&
           measured_height_before - radio_altitude_ft <= MAX_STEP_FT;
}

double VORLAN_CALL warning_flag(Element*) { return lamp(radalt_test_active == 1 || power_available == 0); }

// A press starts the self-test for 18 ticks; a press while it runs ends it.
int32_t VORLAN_CALL self_test_press(MousePoint*, uint32_t) {
    if (radalt_test_active == 0) {
        radalt_test_active   = 1;
        radalt_test_end_tick = trunc_i32(read_value(tick) + SELF_TEST_TICKS);
    } else {
        radalt_test_active = 0;
    }
    return 0;
}

// The test ends at the first update whose tick is at or past its end tick,
// so that a counter that steps over the end tick (a pause, a jump) ends it
// too.
// Callouts are asked for on every update their window holds, with no memory
// of the last approach; where the minimums window overlaps a height window,
// the height is called first.
void callout_update() {
    read_sim_var(tick);
    if (radalt_test_active == 1 && tick.value >= radalt_test_end_tick) radalt_test_active = 0;
    read_sim_var(sim_vertical_speed);
    const bool descending = sim_vertical_speed.value < 0.0;
    for (const Callout& callout : callouts)
        if ((inside(callout) || passed_over(callout)) && descending) play_sound(*callout.slot, PLAY_ONCE);
    if (radio_altitude_ft < decision_height_ft && radio_altitude_ft > decision_height_ft - MINIMUMS_WINDOW_FT &&
        radio_altitude_ft > MINIMUMS_FLOOR_FT && descending)
        play_sound(callout_minimums_slot, PLAY_ONCE);
}

void VORLAN_CALL radalt_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_UPDATE) callout_update();
    connect_sounds(service_id, callout_sounds);
}

}  // namespace

// ---------------------------------------------------------------- state

constinit int32_t radio_altitude_ft    = 0;
constinit int32_t decision_height_ft   = 0;
constinit int32_t radalt_test_active   = 0;
constinit int32_t radalt_test_end_tick = 0;

VORLAN_GAUGE(RADALT1, gauge_records, Elements, gauge);
