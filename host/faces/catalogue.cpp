#include <algorithm>
#include <array>

#include "host/faces/faces.h"

namespace vorlan::faces {
namespace {

using L = Look;

// ---------------------------------------------------------------- images of icons

// A lamp of one image, lit when shown.
constexpr Image LIT[] = {{.lit = true}};
// A lamp of two images: dark, then lit.
constexpr Image DARK_LIT[] = {{}, {.lit = true}};
// A push button: dark, pressed (still dark), lit.
constexpr Image BUTTON[] = {{}, {}, {.lit = true}};
// The marker lamps: each image lights one of them.
constexpr Image MARKERS[] = {{.legend = "OM", .lit = true, .colour = BLUE},
                             {.legend = "MM", .lit = true, .colour = AMBER},
                             {.legend = "IM", .lit = true, .colour = WHITE}};

// Levers: where each image stands.
constexpr Image LEVER_UCD[] = {{.place = 'U'}, {.place = 'C'}, {.place = 'D'}};
constexpr Image SERVO_SWITCH[] = {{.legend = "OFF", .place = 'D'},
                                  {.legend = "YAW\nDAMPER", .place = 'C'},
                                  {.legend = "AUTO\nPILOT", .place = 'U'}};
constexpr Image GEAR[] = {{.legend = "UP", .place = 'U'}, {.legend = "DN", .place = 'D'}};
constexpr Image FUEL_LEVER[] = {{.place = 'D'}, {.place = 'U'}};

// Knobs: where the pointer stands for each image, and the position's legend.
constexpr Image FLOOD_KNOB[] = {{.legend = "OFF", .angle = -135}, {.legend = "ON", .angle = 0}};
// MACH HOLD, IAS HOLD, VERT SPEED, G/P EXT, PITCH HOLD
constexpr Image PITCH_SELECTOR[] = {{.legend = "MACH", .angle = -100}, {.legend = "IAS", .angle = -50},
                                    {.legend = "V/S", .angle = 0},     {.legend = "G/P", .angle = 50},
                                    {.legend = "PITCH", .angle = 100}};
// EXT NAV, HDG SEL, TURN KNOB, LOC VOR, ILS
constexpr Image NAV_SELECTOR[] = {{.legend = "EXT\nNAV", .angle = -100}, {.legend = "HDG", .angle = -50},
                                  {.legend = "TURN", .angle = 0},         {.legend = "LOC", .angle = 50},
                                  {.legend = "ILS", .angle = 100}};
constexpr Image FD_MODE[] = {{.legend = "OFF", .angle = -100},
                             {.legend = "F/I", .angle = -50},
                             {.legend = "RADIO\nAUTO", .angle = 0},
                             {.legend = "RADIO\nMAN", .angle = 50},
                             {.legend = "G/A", .angle = 100}};
// The pitot heat selector's six positions; the start-air arming switch
// shows its third and fourth (off, armed).
constexpr Image PITOT_SELECTOR[] = {{.angle = -100}, {.angle = -60}, {.angle = -20},
                                    {.angle = 20},   {.angle = 60},  {.angle = 100}};
constexpr Image TRANSPONDER_MODE[] = {{.legend = "OFF", .angle = -45}, {.legend = "STBY", .angle = 0},
                                      {.legend = "ON", .angle = 45}};

// ---------------------------------------------------------------- the numbers of dials

constexpr Scale AIRSPEED[] = {{.from = 60, .to = 200, .step = 20, .minor = 5},
                              {.from = 250, .to = 400, .step = 50, .minor = 10},
                              {.from = 40, .to = 60, .step = 0, .minor = 5}};
constexpr Scale MACH_NUMBER[] = {{.from = 0.3, .to = 1.0, .step = 0.1, .minor = 0.02}};
constexpr Scale VERTICAL_SPEED[] = {{.from = -5000, .to = 6000, .step = 1000, .minor = 500, .magnitudes = true},
                                    {.from = -6000, .to = -5000, .step = 0, .minor = 500},
                                    {.from = -1000, .to = 1000, .step = 0, .minor = 100}};
constexpr Scale ALTITUDE[] = {{.from = 0, .to = 900, .step = 100, .minor = 20}};
constexpr Scale PRESSURE_RATIO[] = {{.from = 80, .to = 240, .step = 20, .minor = 5}};
constexpr Scale OLD_PRESSURE_RATIO[] = {{.from = 100, .to = 350, .step = 50, .minor = 10}, {.from = 80, .to = 100, .step = 0, .minor = 10}};
constexpr Scale TEMPERATURE[] = {{.from = 0, .to = 1000, .step = 100, .minor = 20}};
constexpr Scale CLASSIC_N2[] = {{.needle = 6448, .from = 0, .to = 120, .step = 10, .minor = 2},
                                {.needle = 6432, .from = 0, .to = 9, .step = 1, .minor = 0.5, .label_scale = 1}};
constexpr Scale FUEL_FLOW[] = {{.from = 0, .to = 12000, .step = 1000, .minor = 200}};
constexpr Scale AIR_TEMPERATURE[] = {{.from = -70.0 / 256, .to = 50.0 / 256, .step = 20.0 / 256, .minor = 5.0 / 256}};
constexpr Scale PRESSURE_PSI[] = {{.from = 0, .to = 4000, .step = 1000, .minor = 200}};
constexpr Scale START_AIR[] = {{.from = 0, .to = 40, .step = 10, .minor = 2}};
constexpr Scale RADIO_ALTITUDE[] = {{.from = 0, .to = 500, .step = 100, .minor = 10},
                                    {.from = 1000, .to = 2500, .step = 500, .minor = 100}};
constexpr Scale PITOT_AMPERES[] = {{.from = 0, .to = 30, .step = 10, .minor = 2}};
constexpr Scale SPOOL_SPEED[] = {{.from = 0, .to = 120, .step = 10, .minor = 2}};

// The flap lever's detents, lettered alike on the quadrant, where the flap
// handle stands at each, and on the flap position dial, whose table has a
// row at each.
#define FLAP_DETENTS "UP,10,15,25,35,DN"
#define FLAP_DETENT_VALUES "0,3275,6551,9827,13103,16383"

// ---------------------------------------------------------------- the rows

// One row a bitmap, in bitmap order. Sizes stand only where the records
// imply none (lamps on no mouse area, windows of counter drums, knobs).
// clang-format off
constexpr Face CATALOGUE[] = {
    {.id = 2384,  .look = L::Plate,       .text = "FLOOD@27,50"},
    {.id = 2400,  .look = L::Knob,        .knob = 10, .legend_gap = 6, .images = FLOOD_KNOB},
    {.id = 4096,  .look = L::Case},                                                 // airspeed: case with the bug knob
    {.id = 4112,  .look = L::Pointer,     .colour = WHITE},
    {.id = 4128,  .look = L::Pointer,     .colour = RED},                           // maximum allowable speed
    {.id = 4144,  .look = L::Bug,         .colour = RED},                           // reference bug
    {.id = 4160,  .look = L::Bug,         .colour = WHITE},                         // speed bugs
    {.id = 4176,  .look = L::Dial,        .text = "AIRSPEED\nKNOTS", .table_of = 4112, .scales = AIRSPEED},
    {.id = 4231,  .look = L::Dial,        .text = "KNOTS@154,124", .table_of = 4234, .scales = AIRSPEED},
    {.id = 4232,  .look = L::MachDisc},
    {.id = 4234,  .look = L::Pointer,     .colour = WHITE},
    {.id = 4235,  .look = L::Bug,         .colour = ORANGE},
    {.id = 4352,  .look = L::Case},
    {.id = 4368,  .look = L::Pointer,     .colour = WHITE},
    {.id = 4384,  .look = L::Dial,        .text = "MACH", .decimals = 1, .scales = MACH_NUMBER},
    {.id = 4608,  .look = L::Case},
    {.id = 4624,  .look = L::Sphere},
    {.id = 4640,  .look = L::BankRing},
    {.id = 4656,  .look = L::Triangle,    .colour = WHITE, .width = 12, .height = 12},
    {.id = 4672,  .look = L::Flag,        .text = "GS",       .colour = RED, .width = 30, .height = 14},
    {.id = 4688,  .look = L::Flag,        .text = "LOC",      .colour = RED, .width = 30, .height = 14},
    {.id = 4704,  .look = L::Flag,        .text = "GYRO",     .colour = RED, .width = 40, .height = 14},
    {.id = 4720,  .look = L::Flag,        .text = "STEERING", .colour = RED, .width = 62, .height = 14},
    {.id = 4736,  .look = L::Pointer,     .colour = AMBER},                         // roll steering
    {.id = 4864,  .look = L::Case},
    {.id = 4880,  .look = L::DeviationBar},
    {.id = 4896,  .look = L::Card},
    {.id = 4912,  .look = L::Arrow,       .colour = AMBER},                         // course pointer
    {.id = 4928,  .look = L::Bug,         .colour = ORANGE},                        // heading bug
    {.id = 4944,  .look = L::Arrow,       .colour = WHITE},                         // TO/FROM
    {.id = 5120,  .look = L::Case},
    {.id = 5136,  .look = L::Pointer,     .colour = WHITE},
    {.id = 5152,  .look = L::Dial,        .text = "VERTICAL SPEED\n1000 FT PER MIN|UP@74,108|DN@74,168", .label_scale = 0.001, .scales = VERTICAL_SPEED},
    {.id = 5376,  .look = L::Case},
    {.id = 5392,  .look = L::Pointer,     .colour = WHITE},
    {.id = 5408,  .look = L::Dial,        .text = "ALT@136,160|MB@138,95|IN HG@138,178", .label_scale = 0.01, .scales = ALTITUDE},
    {.id = 5424,  .look = L::Tape,        .width = 30, .height = 44},
    {.id = 5632,  .look = L::Case},
    {.id = 5648,  .look = L::Pointer,     .colour = AMBER},                         // single pointer
    {.id = 5664,  .look = L::Pointer,     .colour = GREEN},                         // double pointer
    {.id = 5680,  .look = L::Card},
    {.id = 5696,  .look = L::Knob,        .width = 48, .height = 48},               // turned by its needle
    {.id = 5712,  .look = L::Flag,        .text = "OFF",      .colour = RED, .width = 34, .height = 16},
    {.id = 5888,  .look = L::Case},
    {.id = 5904,  .look = L::Bug,         .colour = ORANGE},                        // pressure-ratio reference marker
    {.id = 5920,  .look = L::Dial,        .text = "PRESS\nRATIO", .label_scale = 0.01, .decimals = 1, .table_of = 5904, .scales = PRESSURE_RATIO},
    {.id = 5936,  .look = L::Pointer,     .colour = WHITE, .width = 117},           // four dials' needle, each with its own pivot
    {.id = 5952,  .look = L::Digits,      .width = 22, .height = 30},
    {.id = 5968,  .look = L::Case},
    {.id = 5984,  .look = L::Dial,        .text = "PRESS RATIO\nSET", .label_scale = 0.01, .decimals = 1, .table_of = 5904, .scales = OLD_PRESSURE_RATIO},
    {.id = 6144,  .look = L::Window},
    {.id = 6160,  .look = L::Text,        .text = "MILES"},
    {.id = 6176,  .look = L::Flag,        .text = "",         .colour = RED, .width = 70, .height = 14},
    {.id = 6192,  .look = L::Digits,      .width = 24, .height = 32},
    {.id = 6208,  .look = L::Digits,      .width = 26, .height = 38},
    {.id = 6224,  .look = L::Case},
    {.id = 6240,  .look = L::Dial,        .text = "EXH TEMP\n\u00B0C X 100", .label_scale = 0.01, .scales = TEMPERATURE},
    {.id = 6256,  .look = L::Pointer,     .colour = WHITE},
    {.id = 6400,  .look = L::Case},
    {.id = 6416,  .look = L::Dial,        .text = "% RPM\nX 10", .label_scale = 0.1, .scales = CLASSIC_N2},
    {.id = 6432,  .look = L::Pointer,     .colour = WHITE},
    {.id = 6448,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8192,  .look = L::Case},
    {.id = 8208,  .look = L::Dial,        .text = "FUEL FLOW\nPPH X 1000@155,108|FUEL USED POUNDS@155,180", .label_scale = 0.001, .scales = FUEL_FLOW},
    {.id = 8224,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8240,  .look = L::Digits,      .width = 28, .height = 38},
    {.id = 8272,  .look = L::Case},
    {.id = 8288,  .look = L::Dial,        .text = "TAT\n\u00B0C", .label_scale = 256, .scales = AIR_TEMPERATURE},
    {.id = 8304,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8448,  .look = L::Plate,       .text = "TOTAL FUEL QTY|LBS"},
    {.id = 8464,  .look = L::Hundreds,    .width = 54, .height = 30},
    {.id = 8480,  .look = L::Digits,      .width = 22, .height = 30},
    {.id = 8704,  .look = L::Plate},
    {.id = 8720,  .look = L::Lamp,        .text = "NO. 1\nOIL\nPRESS", .colour = AMBER, .width = 32, .height = 30, .images = LIT},
    {.id = 8736,  .look = L::Lamp,        .text = "NO. 2\nOIL\nPRESS", .colour = AMBER, .width = 32, .height = 30, .images = LIT},
    {.id = 8752,  .look = L::Lamp,        .text = "NO. 3\nOIL\nPRESS", .colour = AMBER, .width = 32, .height = 30, .images = LIT},
    {.id = 8768,  .look = L::Lamp,        .text = "NO. 4\nOIL\nPRESS", .colour = AMBER, .width = 32, .height = 30, .images = LIT},
    {.id = 8816,  .look = L::Case},
    {.id = 8832,  .look = L::Dial,        .text = "FLAP\nPOSITION", .labels = Labels::Texts, .label_texts = FLAP_DETENTS},
    {.id = 8848,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8960,  .look = L::Case},
    {.id = 8976,  .look = L::Dial,        .text = "", .labels = Labels::Hours},
    {.id = 8992,  .look = L::Hand,        .colour = WHITE, .reach = 0.66},           // hour hand: short and broad
    {.id = 9008,  .look = L::Hand,        .colour = WHITE, .reach = 0.95},          // minute hand: long and slender
    {.id = 9024,  .look = L::Hand,        .colour = RED},
    {.id = 9040,  .look = L::Plate,       .width = 120, .height = 40},
    {.id = 9056,  .look = L::MarkerLamps, .images = MARKERS},
    {.id = 9216,  .look = L::FuelLever,   .images = FUEL_LEVER},
    {.id = 9232,  .look = L::Text,        .width = 1, .height = 135},               // a one-bit strip, never shown
    // The quadrant's levers and handles, each over the range of its variable.
    {.id = 9248,  .look = L::Handle,      .colour = 0xD8D8D0, .width = 36, .height = 56, .travel_from = -4096, .travel_to = 16383},
    {.id = 9264,  .look = L::Handle,      .colour = 0x909090, .width = 28, .height = 22, .travel_from = -1, .travel_to = 16383},
    {.id = 9280,  .look = L::Handle,      .colour = 0xB0B0B0, .width = 28, .height = 40, .travel_from = -4096, .travel_to = -1},
    {.id = 9296,  .look = L::Triangle,    .colour = WHITE, .width = 14, .height = 10, .travel_from = -0.3, .travel_to = 0.3},
    {.id = 9312,  .look = L::Handle,      .colour = 0xE8E8E0, .width = 44, .height = 26, .travel_from = 0, .travel_to = 16383},
    {.id = 9328,  .look = L::Handle,      .colour = 0xD0D0C8, .width = 56, .height = 22, .travel_from = 0, .travel_to = 16383},
    {.id = 9344,  .look = L::Wheel,       .width = 30, .height = 120},
    {.id = 9360,  .look = L::Plate,       .text = "THRUST\nREVERSE@140,100|FUEL@140,300|" FLAP_DETENTS "@s21:" FLAP_DETENT_VALUES ";552|RET,EXT@s22:0,16383;436|ARM@r12,436|NOSE DN@60,40|NOSE UP@60,230|FLAPS@582,8|SPEED BRAKE@462,190",
                                          .width = 625, .height = 384},
    {.id = 9472,  .look = L::Plate,       .text = "LANDING GEAR"},
    {.id = 9488,  .look = L::GearHandle,  .width = 52, .height = 272, .images = GEAR},
    {.id = 9504,  .look = L::Lamp,        .text = "L",        .colour = GREEN, .width = 30, .height = 26, .images = LIT},
    {.id = 9520,  .look = L::Lamp,        .text = "N",        .colour = GREEN, .width = 30, .height = 26, .images = LIT},
    {.id = 9536,  .look = L::Lamp,        .text = "R",        .colour = GREEN, .width = 30, .height = 26, .images = LIT},
    {.id = 9552,  .look = L::Lamp,        .text = "DOORS\nUNSAFE\nGEAR\nUNSAFE", .colour = RED, .width = 36, .height = 30, .images = LIT},
    {.id = 9728,  .look = L::Plate,       .text = "ALT SEL|50 FT@52,98|1000 FT@152,98"},
    {.id = 9744,  .look = L::Text,        .text = "00", .width = 48, .height = 40},
    {.id = 9760,  .look = L::Lamp,        .text = "ALT",      .colour = AMBER, .width = 34, .height = 28, .images = LIT},
    {.id = 9776,  .look = L::Digits,      .width = 30, .height = 40},
    {.id = 9792,  .look = L::Digits,      .width = 25, .height = 36},
    {.id = 9808,  .look = L::BlankDigits, .width = 25, .height = 36},
    {.id = 9984,  .look = L::Plate},
    {.id = 10000, .look = L::Button,      .text = "START",    .colour = WHITE, .images = BUTTON},
    {.id = 10064, .look = L::Plate},
    {.id = 10080, .look = L::Knob,        .width = 70, .height = 70, .images = PITOT_SELECTOR},
    {.id = 10304, .look = L::Plate,       .text = "ALTITUDE SELECT|50 FT@211,122|1000 FT@118,122"},
    {.id = 10320, .look = L::Text,        .text = "00", .width = 44, .height = 36},
    {.id = 10336, .look = L::Lamp,        .text = "ALT",      .colour = AMBER, .width = 40, .height = 28, .images = LIT},
    {.id = 10352, .look = L::Digits,      .width = 24, .height = 36},
    {.id = 10368, .look = L::Digits,      .width = 26, .height = 34},
    {.id = 10384, .look = L::BlankDigits, .width = 26, .height = 34},
    {.id = 10496, .look = L::Case},
    {.id = 10512, .look = L::Pointer,     .colour = WHITE},
    {.id = 10528, .look = L::Bug,         .colour = AMBER},                         // DH marker
    {.id = 10544, .look = L::Cover,       .width = 118, .height = 24},
    {.id = 10560, .look = L::Dial,        .text = "RADIO ALT\nFEET X 100", .label_scale = 0.01, .table_of = 10512, .scales = RADIO_ALTITUDE},
    {.id = 10576, .look = L::Lamp,        .text = "DH",       .colour = AMBER, .width = 32, .height = 24, .images = DARK_LIT},
    {.id = 10592, .look = L::Flag,        .text = "",         .colour = RED, .width = 30, .height = 18},
    {.id = 12288, .look = L::Plate,       .text = "PITCH SELECTOR@76,96|DESCEND@208,18|CLIMB@208,148|TURN KNOB@304,150|NAV SELECTOR@520,140"},
    {.id = 12304, .look = L::Text,        .colour = WHITE, .like = 12288},           // the lit legends
    {.id = 12320, .look = L::KnobPointer},
    {.id = 12336, .look = L::BigLever,    .width = 84, .height = 112, .images = SERVO_SWITCH},
    {.id = 12352, .look = L::Wheel,       .width = 24, .height = 96},
    {.id = 12368, .look = L::Knob,        .width = 82, .height = 60, .knob = 13, .legend_gap = 9, .images = NAV_SELECTOR},
    {.id = 12384, .look = L::Knob,        .width = 81, .height = 40, .knob = 13, .legend_gap = 9, .images = PITCH_SELECTOR},
    {.id = 12544, .look = L::Plate},
    {.id = 12560, .look = L::Lever,       .images = LEVER_UCD},
    {.id = 12624, .look = L::Case},
    {.id = 12640, .look = L::Dial,        .text = "AIR BRAKE\nPRESS\nPSI X 1000", .label_scale = 0.001, .scales = PRESSURE_PSI},
    {.id = 12656, .look = L::Pointer,     .colour = WHITE},
    {.id = 12800, .look = L::Case},
    {.id = 12816, .look = L::Dial,        .text = "HYD BRAKE\nPRESS\nPSI X 1000", .label_scale = 0.001, .scales = PRESSURE_PSI},
    {.id = 12832, .look = L::Pointer,     .colour = WHITE},
    {.id = 12880, .look = L::Case},
    {.id = 12896, .look = L::Dial,        .text = "HYD SYS.\nPRESS\nPSI X 1000", .label_scale = 0.001, .scales = PRESSURE_PSI},
    {.id = 12912, .look = L::Pointer,     .colour = WHITE},
    {.id = 13056, .look = L::Case},
    {.id = 13072, .look = L::Dial,        .text = "SPOILER\nHYD PRESS\nPSI X 1000", .label_scale = 0.001, .scales = PRESSURE_PSI},
    {.id = 13088, .look = L::Pointer,     .colour = WHITE},
    {.id = 13312, .look = L::Window},
    {.id = 13328, .look = L::Text,        .text = "TAS\nKNOTS"},
    {.id = 13344, .look = L::Digits,      .width = 22, .height = 30},
    {.id = 13360, .look = L::Flag,        .text = "",         .colour = 0xE8E8E8, .width = 72, .height = 16},
    {.id = 13392, .look = L::Plate,       .text = "FUEL USED|RESET"},
    {.id = 13568, .look = L::Plate},
    {.id = 13584, .look = L::BigLever,    .images = LEVER_UCD},
    {.id = 13616, .look = L::LampHousing, .width = 64, .height = 38},
    {.id = 13632, .look = L::Lamp,        .text = "EMER EXIT\nLIGHTS\nNOT ARMED", .colour = AMBER, .images = LIT},
    {.id = 13824, .look = L::Case},
    {.id = 13829, .look = L::Bezel},
    {.id = 13840, .look = L::Sphere},
    {.id = 13856, .look = L::Triangle,    .colour = WHITE, .width = 12, .height = 12},
    {.id = 13872, .look = L::Flag,        .text = "FD",       .colour = RED, .width = 30, .height = 14},
    {.id = 13888, .look = L::Case,        .colour = 0x303A48},                      // the sphere's background
    {.id = 13904, .look = L::Triangle,    .colour = WHITE},                         // bank pointer
    {.id = 13920, .look = L::Ball,        .width = 12, .height = 12},
    {.id = 13936, .look = L::SliderScale, .text = "F|S", .table_of = 13968},
    {.id = 13952, .look = L::Triangle,    .colour = AMBER, .width = 12, .height = 10},
    {.id = 13968, .look = L::Triangle,    .colour = AMBER, .width = 12, .height = 12},
    {.id = 14080, .look = L::Runway,      .width = 34, .height = 16},
    {.id = 14096, .look = L::Bar,         .colour = AMBER, .width = 130, .height = 6},
    {.id = 14112, .look = L::Bar,         .colour = AMBER, .width = 6, .height = 130},
    {.id = 14128, .look = L::Knob,        .text = "TEST", .width = 36, .height = 36},
    {.id = 14144, .look = L::Flag,        .text = "ATT",      .colour = RED, .width = 34, .height = 14},
    {.id = 14224, .look = L::Plate,       .text = "THROTTLE@40,16|A/P@110,16|C/A@40,44|INST@110,44", .width = 150, .height = 60},
    {.id = 14336, .look = L::Plate,       .width = 40, .height = 120},
    {.id = 14352, .look = L::MarkerLamps, .images = MARKERS},
    {.id = 14592, .look = L::Case,        .text = "DME 1@80,100|DME 2@322,100"},
    {.id = 14608, .look = L::DeviationBar},
    {.id = 14624, .look = L::Card},
    {.id = 14640, .look = L::Arrow,       .colour = AMBER},
    {.id = 14656, .look = L::Bug,         .colour = ORANGE},
    {.id = 14672, .look = L::Arrow,       .colour = WHITE},
    {.id = 14688, .look = L::Triangle,    .colour = WHITE, .width = 12, .height = 12},
    {.id = 16384, .look = L::Plate,       .text = "COURSE 1@e12|VHF NAV 1@e17|F/D MODE@290,100|HDG SEL@350,100|F/D TRIM@407,30|VHF NAV 2@e8|COURSE 2@e3"},
    {.id = 16400, .look = L::Digits,      .width = 11, .height = 16},
    {.id = 16416, .look = L::DecimalPoint,.width = 5, .height = 16},
    {.id = 16432, .look = L::Knob,        .width = 81, .height = 40, .knob = 12, .legend_gap = 12, .images = FD_MODE},
    {.id = 16448, .look = L::Wheel,       .width = 26, .height = 156},
    {.id = 16640, .look = L::LampHousing, .width = 40, .height = 30},
    {.id = 16656, .look = L::Lamp,        .text = "DH",       .colour = AMBER, .images = LIT},
    {.id = 16672, .look = L::LampHousing, .width = 42, .height = 42},
    {.id = 16688, .look = L::Lamp,        .text = "OVER\nSPEED", .colour = RED, .images = LIT},
    {.id = 16704, .look = L::LampHousing, .width = 42, .height = 30},
    {.id = 16720, .look = L::Lamp,        .text = "ALT",      .colour = AMBER, .images = LIT},
    {.id = 16736, .look = L::LampHousing, .width = 48, .height = 36},
    {.id = 16752, .look = L::Lamp,        .text = "SPOILER\nEXTEND", .colour = AMBER, .images = LIT},
    {.id = 16768, .look = L::LampHousing, .width = 42, .height = 42},
    {.id = 16784, .look = L::Lamp,        .text = "BELOW\nG/S", .colour = AMBER, .images = LIT},
    {.id = 17152, .look = L::Dial,        .text = "START AIR\nPRESS\nPSI X 10", .label_scale = 0.1, .scales = START_AIR},
    {.id = 17232, .look = L::LampHousing},
    {.id = 17248, .look = L::Lamp,        .text = "HEATER\nINOP", .colour = AMBER, .images = LIT},
    {.id = 17251, .look = L::Lamp,        .text = "EXT PWR\nAVAIL", .colour = BLUE, .images = LIT},
    {.id = 17264, .look = L::Dial,        .text = "PITOT\nAMPS", .label_scale = 0.1, .width = 96, .height = 80, .scales = PITOT_AMPERES},
    {.id = 17280, .look = L::Pointer,     .colour = WHITE},
    {.id = 17296, .look = L::Lamp,        .text = "NO 1\nANTI-ICE\nVALVE", .colour = BLUE, .images = LIT},
    {.id = 17297, .look = L::Lamp,        .text = "NO 2\nANTI-ICE\nVALVE", .colour = BLUE, .images = LIT},
    {.id = 17298, .look = L::Lamp,        .text = "NO 3\nANTI-ICE\nVALVE", .colour = BLUE, .images = LIT},
    {.id = 17299, .look = L::Lamp,        .text = "NO 4\nANTI-ICE\nVALVE", .colour = BLUE, .images = LIT},
    {.id = 17408, .look = L::Dial,        .text = "N1\n%RPM X 10", .label_scale = 0.1, .table_of = 5936, .numerals_outside = true, .scales = SPOOL_SPEED},
    {.id = 17424, .look = L::Bug,         .colour = ORANGE, .width = 20},            // inside the ticks: the numerals stand outside
    {.id = 17440, .look = L::Digits,      .width = 19, .height = 26},
    {.id = 17488, .look = L::Dial,        .text = "N2\n%RPM X 10", .label_scale = 0.1, .scales = SPOOL_SPEED},
    {.id = 17664, .look = L::Window},
    {.id = 17680, .look = L::Window},
    {.id = 17696, .look = L::Plate,       .text = "ATC TRANSPONDER|IDENT@250,80"},
    {.id = 17712, .look = L::Knob,        .width = 56, .height = 56, .images = TRANSPONDER_MODE},
    {.id = 17728, .look = L::Lamp,        .text = "REPLY",    .colour = GREEN, .width = 30, .height = 20, .images = LIT},
    {.id = 17744, .look = L::Lamp,        .text = "ANTI SKID\nINOP", .colour = AMBER, .images = LIT},
    {.id = 17920, .look = L::LampHousing},
    {.id = 17936, .look = L::Lamp,        .text = "PULL\nUP", .colour = RED, .images = LIT},
};

// The bitmaps no record names: five of a second clock, a START light
// unlit, and six spares of the start panel and the navigation controller.
constexpr Spare SPARES[] = {
    {.id = 10112, .name = "", .face = {.id = 10112, .look = L::Button, .text = "START", .colour = WHITE, .width = 30, .height = 40, .images = BUTTON}},
    {.id = 16464, .name = "", .face = {.id = 16464, .look = L::Knob, .text = "HDG", .width = 25, .height = 25}},
    {.id = 16480, .name = "", .face = {.id = 16480, .look = L::LampHousing, .text = "F/D", .colour = AMBER, .width = 30, .height = 20}},
    {.id = 16481, .name = "", .face = {.id = 16481, .look = L::Lamp, .text = "F/D", .colour = AMBER, .width = 30, .height = 20, .images = LIT}},
    {.id = 16496, .name = "", .face = {.id = 16496, .look = L::Cover, .width = 40, .height = 20}},
    {.id = 16512, .name = "", .face = {.id = 16512, .look = L::Knob, .text = "CRS", .width = 25, .height = 25}},
    {.id = 0, .name = "BMP_CLOCK2_BG",      .face = {.look = L::Case, .colour = 0x2A3038, .like = 8960}},
    {.id = 0, .name = "BMP_CLOCK2_FACE",    .face = {.look = L::Dial, .colour = 0xE8E4D8, .labels = Labels::Hours, .like = 8976}},
    {.id = 0, .name = "BMP_CLOCK2_HOURS",   .face = {.look = L::Hand, .colour = 0x202020, .like = 8992, .reach = 0.66}},
    {.id = 0, .name = "BMP_CLOCK2_MINUTES", .face = {.look = L::Hand, .colour = 0x202020, .like = 9008, .reach = 0.95}},
    {.id = 0, .name = "BMP_CLOCK2_SECONDS", .face = {.look = L::Hand, .colour = RED, .like = 9024}},
    {.id = 0, .name = "BMP_START_SWITCH_LIT_OFF", .face = {.look = L::Button, .text = "START", .colour = WHITE, .like = 10000, .images = BUTTON}},
};
// clang-format on

constexpr bool in_order() {
    for (size_t i = 1; i < std::size(CATALOGUE); ++i)
        if (CATALOGUE[i - 1].id >= CATALOGUE[i].id) return false;
    return true;
}
static_assert(in_order(), "the catalogue lists each bitmap once, in bitmap order");

}  // namespace

const Face* face_of(uint32_t id) {
    const auto* found = std::lower_bound(std::begin(CATALOGUE), std::end(CATALOGUE), id,
                                         [](const Face& face, uint32_t wanted) { return face.id < wanted; });
    if (found != std::end(CATALOGUE) && found->id == id) return found;
    return nullptr;
}

const Image* IconFace::image(int64_t image) const {
    if (!face || image < 0) return nullptr;
    const uint64_t at = uint64_t(image) + first;
    return at < face->images.size() ? &face->images[at] : nullptr;
}

IconFace icon_face(uint32_t bitmap_id) {
    if (const Face* face = face_of(bitmap_id)) return {.face = face};
    // A later image of a row that lists several: the row before it.
    const auto* after = std::upper_bound(std::begin(CATALOGUE), std::end(CATALOGUE), bitmap_id,
                                         [](uint32_t wanted, const Face& face) { return wanted < face.id; });
    if (after != std::begin(CATALOGUE)) {
        const Face& before = *(after - 1);
        if (bitmap_id - before.id < before.images.size()) return {.face = &before, .first = bitmap_id - before.id};
    }
    return {};
}

bool is_lamp(const IconFace& icon, uint32_t image_count) {
    for (uint32_t k = 0; k < image_count; ++k)
        if (const Image* image = icon.image(k); image && image->lit) return true;
    return false;
}

bool lamp_lit(const IconFace& icon, int64_t image) {
    const Image* shown = icon.image(image);
    return shown && shown->lit;
}

std::span<const Spare> spares() { return SPARES; }

}  // namespace vorlan::faces
