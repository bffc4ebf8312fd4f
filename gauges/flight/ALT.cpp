// ALT: the altimeter. A pointer turns once every 1000 feet, a tape in the
// side window shows the thousands, and two counters show the barometric
// setting: millibars above, inches of mercury below. The left knob sets the
// simulator's barometric setting; the right knob steps a setting of the
// gauge's own that nothing shows. No service function.
//
// Reads:  0x4B (MB) and 0x4C (IN HG), afresh by the x function of each of
//         their drums, the y functions using what it fetched; the altitude
//         0x4A, the tape's and the pointer's own variable
// Sends:  0x1015B and 0x1015C, barometric setting up and down (the host
//         sends them itself)
// Writes: its right knob's setting
#include "frame/gauge.h"
#include "frame/setting.h"

namespace {

double VORLAN_CALL fetch_mb(Element*);
double VORLAN_CALL fetch_in_hg(Element*);
template <DrumFn Drum>
double VORLAN_CALL mb_drum(Element*);
double VORLAN_CALL in_hg_tens(Element*);
double VORLAN_CALL in_hg_units(Element*);
double VORLAN_CALL in_hg_tenths(Element*);
double VORLAN_CALL in_hg_hundredths(Element*);
double VORLAN_CALL thousands_tape(Element*);
double VORLAN_CALL altitude_pointer(Element*);

// The right-hand knob: a setting of the gauge's own, stepped by one a call.
constinit int32_t right_knob_setting = 190;

constexpr Setting right_knob = {.value = &right_knob_setting, .step = 1, .min = 100, .max = 299};

// The tape shows the altitude between 0 and 46500 feet; its strip runs from
// -1000 ft up, so its y range falls from 46500 to -500.
constexpr int32_t TAPE_CEILING_FT = 46500;

// ---------------------------------------------------------------- records

// One turn per 1000 feet: the dial's last row stands just short of the top.
// clang-format off
constexpr NonlinearityPoint pointer_rows[] = {
    {.x = 136, .y = 39, .value =   0},
    {.x = 130, .y = 40, .value = 995},
};
// clang-format on

constexpr ImageDesc bezel = {.bitmap = 5376, .flags = IMAGE_KEYED};
constexpr ImageDesc dial  = {.bitmap = 5408, .flags = IMAGE_INSTRUMENT};  // with the MB and IN HG windows

// The two barometric counters: four drums in a row on the strip 16400 (the
// digits 0 to 9 alone), each drum's x function fetching the setting that its
// y function shows one digit of.
struct BaroCounter {
    int32_t  y;
    UpdateFn fetch;
    UpdateFn digits[4];     // the highest first
    double   units_travel;  // the right drum's
};

constexpr int32_t BARO_DRUM_X[4] = {114, 126, 138, 150};

template <const BaroCounter& C, int I>
constexpr DrumDesc baro_drum = {
    .bitmap   = 16400,
    .at       = {BARO_DRUM_X[I], C.y},
    .update_x = C.fetch,
    .roll     = C.digits[I],
    .travel   = I == 3 ? C.units_travel : DIGIT_STRIP_HIGHER_TRAVEL,
    .flags    = IMAGE_INSTRUMENT,
};

// Tens, units, tenths and hundredths of inches; the hundredths step.
constexpr BaroCounter in_hg_counter = {
    .y            = 187,
    .fetch        = fetch_in_hg,
    .digits       = {in_hg_tens, in_hg_units, in_hg_tenths, in_hg_hundredths},
    .units_travel = DIGIT_STRIP_HIGHER_TRAVEL,
};

// Thousands, hundreds, tens and units of millibars; the units run on.
constexpr BaroCounter mb_counter = {
    .y            = 67,
    .fetch        = fetch_mb,
    .digits       = {mb_drum<drum_thousands>, mb_drum<drum_hundreds>, mb_drum<drum_tens>, mb_drum<drum_units>},
    .units_travel = DIGIT_STRIP_UNITS_TRAVEL,
};

// Bitmap 5424 is a strip of thousands of feet from -1 up.
constexpr MovingImageDesc tape = {
    .bitmap   = 5424,
    .at       = {167, 100},
    .update_x = drum_x,
    .min_x    = 0.0,
    .max_x    = 0.0,
    .source_y = 0x4A,  // altitude, feet
    .update_y = thousands_tape,
    .min_y    = TAPE_CEILING_FT,
    .max_y    = -500.0,
    .flags    = IMAGE_INSTRUMENT,
};

constexpr NeedleDesc pointer = {
    .bitmap = 5392,
    .at     = {136, 136},
    .pivot  = {41, 12},
    .source = 0x4A,  // altitude, feet
    .update = altitude_pointer,
    .table  = pointer_rows,
    .flags  = IMAGE_INSTRUMENT,
};

// Each element drawn on top of the one before.
using Elements = chain<bezel, dial,
                       baro_drum<in_hg_counter, 0>, baro_drum<in_hg_counter, 1>,
                       baro_drum<in_hg_counter, 2>, baro_drum<in_hg_counter, 3>,
                       baro_drum<mb_counter, 0>, baro_drum<mb_counter, 1>,
                       baro_drum<mb_counter, 2>, baro_drum<mb_counter, 3>,
                       tape, pointer>;

// The left knob sets the barometric setting, the right one the gauge's own
// setting; all repeat while held.
// clang-format off
constexpr MouseArea rows[] = {
    mouse_key ({ 36, 225, 30, 50}, CURSOR_UP,   MOUSE_LEFT_REPEAT, 0x1015B),
    mouse_key ({  5, 225, 30, 50}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, 0x1015C),
    mouse_call({208, 225, 40, 50}, CURSOR_UP,   MOUSE_LEFT_REPEAT, step_up<right_knob>),
    mouse_call({248, 225, 40, 50}, CURSOR_DOWN, MOUSE_LEFT_REPEAT, step_down<right_knob>),
};
// clang-format on

constexpr GaugeDesc gauge = {.mouse = mouse_list(0, rows)};

SimVar mb_setting    = {.id = 0x4B};  // millibars, four digits
SimVar in_hg_setting = {.id = 0x4C};  // inches of mercury, two digits each side of the point

// ---------------------------------------------------------------- functions

// The drums stand still in x; their x functions fetch the setting that
// their y functions then show.
double VORLAN_CALL fetch_mb(Element*) {
    read_sim_var(mb_setting);
    return 1.0;
}

double VORLAN_CALL fetch_in_hg(Element*) {
    read_sim_var(in_hg_setting);
    return 1.0;
}

template <DrumFn Drum>
double VORLAN_CALL mb_drum(Element*) {
    return Drum(mb_setting.value);
}

// The IN HG setting in thousandths of an inch (29.92 is 29920), never
// negative: the counter's three left drums roll with the thousandths.
int32_t in_hg_thousandths() {
    const int32_t thousandths = trunc_i32(1000.0 * in_hg_setting.value);
    return thousandths < 0 ? 0 : thousandths;
}

double VORLAN_CALL in_hg_tens(Element*) { return drum_thousands_of(in_hg_thousandths()); }
double VORLAN_CALL in_hg_units(Element*) { return drum_hundreds_of(in_hg_thousandths()); }
double VORLAN_CALL in_hg_tenths(Element*) { return drum_tens_of(in_hg_thousandths()); }

// The hundredths drum steps from digit to digit without rolling.
double VORLAN_CALL in_hg_hundredths(Element*) { return 10 * ((in_hg_thousandths() % 100) / 10); }

// Whole feet, 0 below sea level, held at the tape's ceiling above it.
double VORLAN_CALL thousands_tape(Element* element) {
    int32_t feet = trunc_i32_at_most(reinterpret_cast<MovingImage*>(element)->source_y.value, TAPE_CEILING_FT);
    if (feet < 0) feet = 0;
    if (feet > TAPE_CEILING_FT) feet = TAPE_CEILING_FT;
    return feet;
}

// The feet above the last whole thousand; below sea level the pointer shows 0.
double VORLAN_CALL altitude_pointer(Element* element) {
    int32_t feet = trunc_i32(reinterpret_cast<Needle*>(element)->source.value);
    if (feet < 0) feet = 0;
    return feet % 1000;
}

}  // namespace

VORLAN_GAUGE(ALT, gauge_records, Elements, gauge);
