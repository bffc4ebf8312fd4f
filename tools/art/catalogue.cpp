/*
 * Holds two constant tables about bitmaps and the functions that give access to them. The first
 * table is searched by number through find_art, which returns the row for exactly that id or null;
 * the second is handed out whole by spares, for a caller to walk. The search halves the table at
 * each step, so it depends on rows standing in strictly ascending id order, and a check at compile
 * time enforces that. Rows name the fields that differ from Art's defaults, in the order the
 * struct declares them, as C++ requires of designated initialisers. Both tables are fixed at
 * compile time and live for the whole run, so the pointers and the span handed out stay valid and
 * need no release.
 */
#include "tools/art/catalogue.h"

#include <algorithm>
#include <array>

namespace vorlan::art {
namespace {

using L = Look;

// One row a bitmap, in bitmap order. Sizes stand only where the records
// imply none (lamps on no mouse area, windows of counter drums, knobs).
// clang-format off
constexpr Art CATALOGUE[] = {
    {.id = 2384,  .look = L::Plate,       .text = "FLOOD"},
    {.id = 2400,  .look = L::Knob,        .first_angle = -135, .step_angle = 135},   // off: lower left; on: up
    {.id = 4096,  .look = L::Case},                                                 // airspeed: case with the bug knob
    {.id = 4112,  .look = L::Pointer,     .colour = WHITE},
    {.id = 4128,  .look = L::Pointer,     .colour = RED},                           // maximum allowable speed
    {.id = 4144,  .look = L::Bug,         .colour = RED},                           // reference bug
    {.id = 4160,  .look = L::Bug,         .colour = WHITE},                         // speed bugs
    {.id = 4176,  .look = L::Dial,        .text = "AIRSPEED\nKNOTS"},
    {.id = 4231,  .look = L::Dial,        .text = "KNOTS"},
    {.id = 4232,  .look = L::MachDisc},
    {.id = 4234,  .look = L::Pointer,     .colour = WHITE},
    {.id = 4235,  .look = L::Bug,         .colour = ORANGE},
    {.id = 4352,  .look = L::Case},
    {.id = 4368,  .look = L::Pointer,     .colour = WHITE},
    {.id = 4384,  .look = L::Dial,        .text = "MACH", .decimals = 1},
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
    {.id = 5152,  .look = L::Dial,        .text = "VERTICAL SPEED\n1000 FT PER MIN", .label_scale = 0.001},
    {.id = 5376,  .look = L::Case},
    {.id = 5392,  .look = L::Pointer,     .colour = WHITE},
    {.id = 5408,  .look = L::Dial,        .text = "ALT\nMB|IN HG", .labels = Labels::Ring},
    {.id = 5424,  .look = L::Tape,        .width = 30, .height = 44},
    {.id = 5632,  .look = L::Case},
    {.id = 5648,  .look = L::Pointer,     .colour = AMBER},                         // single pointer
    {.id = 5664,  .look = L::Pointer,     .colour = GREEN},                         // double pointer
    {.id = 5680,  .look = L::Card},
    {.id = 5696,  .look = L::Knob,        .width = 48, .height = 48},               // turned by its needle
    {.id = 5712,  .look = L::Flag,        .text = "OFF",      .colour = RED, .width = 34, .height = 16},
    {.id = 5888,  .look = L::Case},
    {.id = 5904,  .look = L::Bug,         .colour = ORANGE},                        // EPR reference marker
    {.id = 5920,  .look = L::Dial,        .text = "PRESS\nRATIO", .label_scale = 0.01, .decimals = 1, .table_of = 5904},
    {.id = 5936,  .look = L::Pointer,     .colour = WHITE},
    {.id = 5952,  .look = L::Digits,      .width = 22, .height = 30},
    {.id = 5968,  .look = L::Case},
    {.id = 5984,  .look = L::Dial,        .text = "PRESS RATIO\nSET", .label_scale = 0.01, .decimals = 1, .table_of = 5904},
    {.id = 6144,  .look = L::Window},
    {.id = 6160,  .look = L::Text,        .text = "MILES"},
    {.id = 6176,  .look = L::Flag,        .text = "",         .colour = RED, .width = 70, .height = 14},
    {.id = 6192,  .look = L::Digits,      .width = 24, .height = 32},
    {.id = 6208,  .look = L::Digits,      .width = 26, .height = 38},
    {.id = 6224,  .look = L::Case},
    {.id = 6240,  .look = L::Dial,        .text = "EXH TEMP\n\u00B0C X 100", .label_scale = 0.01},
    {.id = 6256,  .look = L::Pointer,     .colour = WHITE},
    {.id = 6400,  .look = L::Case},
    {.id = 6416,  .look = L::Dial,        .text = "% RPM\nX 10", .label_scale = 0.1},
    {.id = 6432,  .look = L::Pointer,     .colour = WHITE},
    {.id = 6448,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8192,  .look = L::Case},
    {.id = 8208,  .look = L::Dial,        .text = "FUEL FLOW\nPPH X 1000|FUEL USED POUNDS", .label_scale = 0.001},
    {.id = 8224,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8240,  .look = L::Digits,      .width = 28, .height = 38},
    {.id = 8272,  .look = L::Case},
    {.id = 8288,  .look = L::Dial,        .text = "TAT\n\u00B0C", .label_scale = 256},
    {.id = 8304,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8448,  .look = L::Plate,       .text = "TOTAL FUEL QTY|LBS"},
    {.id = 8464,  .look = L::Hundreds,    .width = 54, .height = 30},
    {.id = 8480,  .look = L::Digits,      .width = 22, .height = 30},
    {.id = 8704,  .look = L::Plate},
    {.id = 8720,  .look = L::Lamp,        .text = "NO. 1\nOIL PRESS", .colour = AMBER, .width = 32, .height = 30},
    {.id = 8736,  .look = L::Lamp,        .text = "NO. 2\nOIL PRESS", .colour = AMBER, .width = 32, .height = 30},
    {.id = 8752,  .look = L::Lamp,        .text = "NO. 3\nOIL PRESS", .colour = AMBER, .width = 32, .height = 30},
    {.id = 8768,  .look = L::Lamp,        .text = "NO. 4\nOIL PRESS", .colour = AMBER, .width = 32, .height = 30},
    {.id = 8816,  .look = L::Case},
    {.id = 8832,  .look = L::Dial,        .text = "FLAP\nPOSITION", .labels = Labels::Texts, .label_texts = "UP|10|20|30|40|DOWN"},
    {.id = 8848,  .look = L::Pointer,     .colour = WHITE},
    {.id = 8960,  .look = L::Case},
    {.id = 8976,  .look = L::Dial,        .text = "", .labels = Labels::Hours},
    {.id = 8992,  .look = L::Hand,        .colour = WHITE},
    {.id = 9008,  .look = L::Hand,        .colour = WHITE},
    {.id = 9024,  .look = L::Hand,        .colour = RED},
    {.id = 9040,  .look = L::Plate,       .width = 120, .height = 40},
    {.id = 9056,  .look = L::MarkerLamps, .text = "OM|MM|IM"},
    {.id = 9216,  .look = L::FuelLever},
    {.id = 9232,  .look = L::Text,        .width = 1, .height = 135},               // a one-bit strip, never shown
    {.id = 9248,  .look = L::Handle,      .colour = 0xD8D8D0, .width = 36, .height = 56},
    {.id = 9264,  .look = L::Handle,      .colour = 0x909090, .width = 28, .height = 22},
    {.id = 9280,  .look = L::Handle,      .colour = 0xB0B0B0, .width = 28, .height = 40},
    {.id = 9296,  .look = L::Triangle,    .colour = WHITE, .width = 14, .height = 10},
    {.id = 9312,  .look = L::Handle,      .colour = 0xE8E8E0, .width = 44, .height = 26},
    {.id = 9328,  .look = L::Handle,      .colour = 0xD0D0C8, .width = 56, .height = 22},
    {.id = 9344,  .look = L::Wheel,       .width = 30, .height = 120},
    {.id = 9360,  .look = L::Plate,       .text = "THRUST REVERSE|FUEL|UP@r5|10@r6|15@r7|25@r8|35@r9|DN@r10|RET@r11|ARM@r12|EXT@r13|NOSE DN@60,40|NOSE UP@60,230|FLAPS@555,8|SPEED BRAKE@462,190",
                                          .width = 625, .height = 384},
    {.id = 9472,  .look = L::Plate,       .text = "LANDING GEAR|UP@70,50|DN@70,268"},
    {.id = 9488,  .look = L::GearHandle,  .width = 52, .height = 272},
    {.id = 9504,  .look = L::Lamp,        .text = "L",        .colour = GREEN, .width = 30, .height = 26},
    {.id = 9520,  .look = L::Lamp,        .text = "N",        .colour = GREEN, .width = 30, .height = 26},
    {.id = 9536,  .look = L::Lamp,        .text = "R",        .colour = GREEN, .width = 30, .height = 26},
    {.id = 9552,  .look = L::Lamp,        .text = "DOORS\nUNSAFE\nGEAR\nUNSAFE", .colour = RED, .width = 36, .height = 30},
    {.id = 9728,  .look = L::Plate,       .text = "ALT SEL|50@r1|FT@r2|1000@r3"},
    {.id = 9744,  .look = L::Text,        .text = "00", .width = 48, .height = 40},
    {.id = 9760,  .look = L::Lamp,        .text = "ALT",      .colour = AMBER, .width = 34, .height = 28},
    {.id = 9776,  .look = L::Digits,      .width = 30, .height = 40},
    {.id = 9792,  .look = L::Digits,      .width = 25, .height = 36},
    {.id = 9808,  .look = L::BlankDigits, .width = 25, .height = 36},
    {.id = 9984,  .look = L::Plate,       .text = "1@r1|2@r2|3@r3|4@r4"},
    {.id = 10000, .look = L::Button,      .text = "START",    .colour = WHITE},
    {.id = 10064, .look = L::Plate},
    {.id = 10080, .look = L::Knob,        .first_angle = -100, .step_angle = 40, .width = 70, .height = 70},
    {.id = 10082, .look = L::Knob,        .first_angle = -20, .step_angle = 40, .width = 70, .height = 70},  // START ARM: the selector's third and fourth positions
    {.id = 10304, .look = L::Plate,       .text = "ALTITUDE SELECT|50@r1|FT@r2|1000@r3"},
    {.id = 10320, .look = L::Text,        .text = "00", .width = 44, .height = 36},
    {.id = 10336, .look = L::Lamp,        .text = "ALT",      .colour = AMBER, .width = 40, .height = 28},
    {.id = 10352, .look = L::Digits,      .width = 30, .height = 36},
    {.id = 10368, .look = L::Digits,      .width = 26, .height = 34},
    {.id = 10384, .look = L::BlankDigits, .width = 26, .height = 34},
    {.id = 10496, .look = L::Case},
    {.id = 10512, .look = L::Pointer,     .colour = WHITE},
    {.id = 10528, .look = L::Bug,         .colour = AMBER},                         // DH marker
    {.id = 10544, .look = L::Cover,       .width = 118, .height = 24},
    {.id = 10560, .look = L::Dial,        .text = "RADIO ALT\nFEET X 100", .label_scale = 0.01},
    {.id = 10576, .look = L::Lamp,        .text = "DH",       .colour = AMBER, .width = 32, .height = 24},
    {.id = 10592, .look = L::Flag,        .text = "",         .colour = RED, .width = 30, .height = 18},
    {.id = 12288, .look = L::Plate,       .text = "MACH@50,14|IAS@86,12|V/S@112,24|G/P@106,80|PITCH@52,84|PITCH SELECTOR@76,96|DESCEND@208,18|CLIMB@208,148|TURN KNOB@304,150|OFF@470,108|YAW DAMPER@470,74|AUTO PILOT@470,22|EXT NAV@484,24|HDG@542,24|TURN@560,64|LOC@548,100|ILS@520,104|NAV SELECTOR@520,140"},
    {.id = 12304, .look = L::Text,        .colour = WHITE, .like = 12288},           // the lit legends
    {.id = 12320, .look = L::KnobPointer},
    {.id = 12336, .look = L::BigLever,    .positions = "DCU", .width = 84, .height = 112},
    {.id = 12352, .look = L::Wheel,       .width = 24, .height = 96},
    {.id = 12368, .look = L::Knob,        .first_angle = -70, .step_angle = 35, .width = 82, .height = 60},
    {.id = 12384, .look = L::Knob,        .first_angle = -70, .step_angle = 35, .width = 81, .height = 40},
    {.id = 12544, .look = L::Plate},
    {.id = 12560, .look = L::Lever,       .positions = "UCD"},
    {.id = 12624, .look = L::Case},
    {.id = 12640, .look = L::Dial,        .text = "AIR BRAKE\nPRESS\nPSI X 1000", .label_scale = 0.001},
    {.id = 12656, .look = L::Pointer,     .colour = WHITE},
    {.id = 12800, .look = L::Case},
    {.id = 12816, .look = L::Dial,        .text = "HYD BRAKE\nPRESS\nPSI X 1000", .label_scale = 0.001},
    {.id = 12832, .look = L::Pointer,     .colour = WHITE},
    {.id = 12880, .look = L::Case},
    {.id = 12896, .look = L::Dial,        .text = "HYD SYS.\nPRESS\nPSI X 1000", .label_scale = 0.001},
    {.id = 12912, .look = L::Pointer,     .colour = WHITE},
    {.id = 13056, .look = L::Case},
    {.id = 13072, .look = L::Dial,        .text = "SPOILER\nHYD PRESS\nPSI X 1000", .label_scale = 0.001},
    {.id = 13088, .look = L::Pointer,     .colour = WHITE},
    {.id = 13312, .look = L::Window},
    {.id = 13328, .look = L::Text,        .text = "TAS\nKNOTS"},
    {.id = 13344, .look = L::Digits,      .width = 22, .height = 30},
    {.id = 13360, .look = L::Flag,        .text = "",         .colour = 0xE8E8E8, .width = 72, .height = 16},
    {.id = 13392, .look = L::Plate,       .text = "FUEL USED|RESET"},
    {.id = 13568, .look = L::Plate},
    {.id = 13584, .look = L::BigLever,    .positions = "UCD"},
    {.id = 13616, .look = L::LampHousing, .text = "EMER EXIT\nLIGHTS\nNOT ARMED", .colour = AMBER, .width = 64, .height = 38},
    {.id = 13632, .look = L::Lamp,        .text = "EMER EXIT\nLIGHTS\nNOT ARMED", .colour = AMBER},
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
    {.id = 14352, .look = L::MarkerLamps, .text = "OM|MM|IM"},
    {.id = 14592, .look = L::Case,        .text = "DME 1@66,44|DME 2@308,44"},
    {.id = 14608, .look = L::DeviationBar},
    {.id = 14624, .look = L::Card},
    {.id = 14640, .look = L::Arrow,       .colour = AMBER},
    {.id = 14656, .look = L::Bug,         .colour = ORANGE},
    {.id = 14672, .look = L::Arrow,       .colour = WHITE},
    {.id = 14688, .look = L::Triangle,    .colour = WHITE, .width = 12, .height = 12},
    {.id = 16384, .look = L::Plate,       .text = "COURSE 1@e12|VHF NAV 1@e17|OFF@250,36|F/I@268,28|RADIO AUTO@290,20|RADIO MAN@318,30|G/A@330,40|F/D MODE@290,100|HDG SEL@350,100|F/D TRIM@407,30|VHF NAV 2@e8|COURSE 2@e3"},
    {.id = 16400, .look = L::Digits,      .width = 11, .height = 16},
    {.id = 16416, .look = L::DecimalPoint,.width = 5, .height = 16},
    {.id = 16432, .look = L::Knob,        .first_angle = -80, .step_angle = 40, .width = 81, .height = 40},
    {.id = 16448, .look = L::Wheel,       .width = 26, .height = 156},
    {.id = 16640, .look = L::LampHousing, .text = "DH",       .colour = AMBER, .width = 40, .height = 30},
    {.id = 16656, .look = L::Lamp,        .text = "DH",       .colour = AMBER},
    {.id = 16672, .look = L::LampHousing, .text = "OVER\nSPEED", .colour = RED, .width = 42, .height = 42},
    {.id = 16688, .look = L::Lamp,        .text = "OVER\nSPEED", .colour = RED},
    {.id = 16704, .look = L::LampHousing, .text = "ALT",      .colour = AMBER, .width = 42, .height = 30},
    {.id = 16720, .look = L::Lamp,        .text = "ALT",      .colour = AMBER},
    {.id = 16736, .look = L::LampHousing, .width = 48, .height = 36},                // two lamps share it: blank
    {.id = 16752, .look = L::Lamp,        .text = "SPOILER\nEXTEND", .colour = AMBER},
    {.id = 16768, .look = L::LampHousing, .width = 42, .height = 42},                // BELOW G/S and the trim gauge: blank
    {.id = 16784, .look = L::Lamp,        .text = "BELOW\nG/S", .colour = AMBER},
    {.id = 17152, .look = L::Dial,        .text = "START AIR\nPRESS\nPSI X 10", .label_scale = 0.1},
    {.id = 17232, .look = L::LampHousing},                                          // call buttons and lamps: blank
    {.id = 17248, .look = L::Lamp,        .text = "HEATER\nINOP", .colour = AMBER},
    {.id = 17251, .look = L::Lamp,        .text = "EXT PWR\nAVAIL", .colour = BLUE},
    {.id = 17264, .look = L::Dial,        .text = "PITOT\nAMPS", .label_scale = 0.1, .width = 96, .height = 80},
    {.id = 17280, .look = L::Pointer,     .colour = WHITE},
    {.id = 17296, .look = L::Lamp,        .text = "NO 1\nANTI-ICE\nVALVE", .colour = BLUE},
    {.id = 17297, .look = L::Lamp,        .text = "NO 2\nANTI-ICE\nVALVE", .colour = BLUE},
    {.id = 17298, .look = L::Lamp,        .text = "NO 3\nANTI-ICE\nVALVE", .colour = BLUE},
    {.id = 17299, .look = L::Lamp,        .text = "NO 4\nANTI-ICE\nVALVE", .colour = BLUE},
    {.id = 17408, .look = L::Dial,        .text = "N1\n%RPM X 10", .label_scale = 0.1, .table_of = 5936},
    {.id = 17424, .look = L::Bug,         .colour = ORANGE},
    {.id = 17440, .look = L::Digits,      .width = 19, .height = 26},
    {.id = 17488, .look = L::Dial,        .text = "N2\n%RPM X 10", .label_scale = 0.1},
    {.id = 17664, .look = L::Window},
    {.id = 17680, .look = L::Window},
    {.id = 17696, .look = L::Plate,       .text = "ATC TRANSPONDER|OFF@20,56|STBY@56,48|ON@92,56|IDENT@250,80"},
    {.id = 17712, .look = L::Knob,        .first_angle = -45, .step_angle = 45, .width = 56, .height = 56},
    {.id = 17728, .look = L::Lamp,        .text = "REPLY",    .colour = GREEN, .width = 30, .height = 20},
    {.id = 17744, .look = L::Lamp,        .text = "ANTI SKID\nINOP", .colour = AMBER},
    {.id = 17920, .look = L::LampHousing, .text = "PULL\nUP", .colour = RED},
    {.id = 17936, .look = L::Lamp,        .text = "PULL\nUP", .colour = RED},
};

// The bitmaps no record names: five of a second clock, a START light
// unlit, and six spares of the start panel and the navigation controller.
constexpr Spare SPARES[] = {
    {.id = 10112, .name = "", .art = {.id = 10112, .look = L::Button, .text = "START", .colour = WHITE, .width = 30, .height = 40}},
    {.id = 16464, .name = "", .art = {.id = 16464, .look = L::Knob, .text = "HDG", .width = 25, .height = 25}},
    {.id = 16480, .name = "", .art = {.id = 16480, .look = L::LampHousing, .text = "F/D", .colour = AMBER, .width = 30, .height = 20}},
    {.id = 16481, .name = "", .art = {.id = 16481, .look = L::Lamp, .text = "F/D", .colour = AMBER, .width = 30, .height = 20}},
    {.id = 16496, .name = "", .art = {.id = 16496, .look = L::Cover, .width = 40, .height = 20}},
    {.id = 16512, .name = "", .art = {.id = 16512, .look = L::Knob, .text = "CRS", .width = 25, .height = 25}},
    {.id = 0, .name = "BMP_CLOCK2_BG",      .art = {.look = L::Case, .colour = 0x2A3038, .like = 8960}},
    {.id = 0, .name = "BMP_CLOCK2_FACE",    .art = {.look = L::Dial, .colour = 0xE8E4D8, .labels = Labels::Hours, .like = 8976}},
    {.id = 0, .name = "BMP_CLOCK2_HOURS",   .art = {.look = L::Hand, .colour = 0x202020, .like = 8992}},
    {.id = 0, .name = "BMP_CLOCK2_MINUTES", .art = {.look = L::Hand, .colour = 0x202020, .like = 9008}},
    {.id = 0, .name = "BMP_CLOCK2_SECONDS", .art = {.look = L::Hand, .colour = RED, .like = 9024}},
    {.id = 0, .name = "BMP_START_SWITCH_LIT_OFF", .art = {.look = L::Button, .text = "START", .colour = WHITE, .like = 10000}},
};
// clang-format on

constexpr bool in_order() {
    // Compares each row with the one before it, which is why the index starts at 1. The test is
    // "greater or equal", so it rejects a repeated id as well as a misplaced one: 4231 followed by
    // 4232 passes, a second row for 4232 gives 4232 >= 4232 and fails, and a new row 10090 set
    // ahead of 10082 fails as well. A table of a single row would pass without a comparison. The
    // function has to stay constexpr, because the assertion below calls it while compiling.
    for (size_t i = 1; i < std::size(CATALOGUE); ++i)
        if (CATALOGUE[i - 1].id >= CATALOGUE[i].id) return false;
    // Checking neighbours is enough for the whole table: if 2384 < 2400 and 2400 < 4096, then 2384
    // < 4096 too, and so on to the last row. What is proved here is what find_art relies on twice.
    // Ascending order makes the binary search valid, and the absence of equal ids means that the
    // row it lands on is the sole candidate, so no later row needs a look.
    return true;
}
// A row in the wrong place stops the build here. Without this the program would still compile and
// run, but the binary search could step past a row that exists and find_art would report it as not
// listed, so the bitmap would lose its look and lettering with no error shown. When adding a
// bitmap, insert its row between its numeric neighbours and do not append it. The spares are
// outside this check: they are not searched by id, and six of them share the id 0.
static_assert(in_order(), "the catalogue lists each bitmap once, in bitmap order");

}  // namespace

// Callers have to be ready for null, which is an ordinary answer for an id without a row of its
// own. The match is exact and nothing is borrowed from a neighbour: 17248 and 17251 are listed, so
// 17249 gives null. An id of 0, the default of an Art's like and table_of fields, gives null as
// well, since the lowest row is 2384. The drawing code deals with null in different ways: a
// counter drum falls back to plain digits, while a plate skips the icon. The pointer refers to the
// table itself, not to a copy.
const Art* find_art(uint32_t id) {
    // Finds the first row whose id is not below the wanted one, in a number of steps that grows
    // with the logarithm of the table's length. The comparison takes a row on the left and a bare
    // number on the right, the order in which lower_bound passes them, so no dummy Art has to be
    // built for the search. Looking for 4235 stops on its own row, 4236 stops on the next higher
    // one, 4352, and 20000 runs off the end because the last row is 17936.
    const auto* found = std::lower_bound(std::begin(CATALOGUE), std::end(CATALOGUE), id,
                                         [](const Art& art, uint32_t wanted) { return art.id < wanted; });
    // The search gives a place, not a match, so both tests are needed, and in this order. The end
    // position must be ruled out first because it points past the last row and may not be read;
    // 20000 is turned away there. The id is compared next, which turns away 4236 after it has
    // landed on 4352. The table is a plain array, so its iterator already is a pointer to the row
    // and can be returned as it stands.
    if (found != std::end(CATALOGUE) && found->id == id) return found;
    // An icon's later images are drawn by the entry of its first.
    return nullptr;
}

// The span takes its length from the array, so a row added to the table reaches callers with no
// count to update. Its entries cannot be had through find_art: 10112, for one, falls between 10082
// and 10304 there and gives null. A caller tells the two kinds of entry apart by the id. Numbered
// ones have an empty name, while the named ones carry id 0, in the entry and in its art alike, and
// a like field pointing to a bitmap that the main table lists, such as 8960 for BMP_CLOCK2_BG.
std::span<const Spare> spares() { return SPARES; }

}  // namespace vorlan::art
