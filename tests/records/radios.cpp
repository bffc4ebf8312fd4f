// The second entry of the radios: the navigation controller, the NAV, COM
// and ADF windows and the transponders. The frequencies and courses reach
// the digit functions through records of their own (shared between gauges),
// so the digits' elements name no variable; in the COM 1, ADF and
// transponder windows which variable the digit functions name is unsaid.
#include "records/second_entry.h"

namespace vorlan::second_entry {
namespace {

// A chain of digit windows on a background, each drum the child of the one before.
struct Digit {
    uint32_t bitmap;
    Pt       at;
    double   travel;
};

Gauge digit_window(const char* name, uint32_t background, uint32_t background_flags, Axis x,
                   const std::vector<Digit>& digits, std::optional<uint32_t> help, std::vector<Click> clicks) {
    Gauge g = {.name = name, .service = NO_SERVICE, .help = help, .clicks = std::move(clicks)};
    g.elements.push_back(image(1, 0, background, {0, 0}, background_flags));
    int n = 1;
    for (const Digit& d : digits) {
        g.elements.push_back(moving(n + 1, n, d.bitmap, d.at, x, FN.range(0, d.travel), 0x7));
        ++n;
    }
    return g;
}

}  // namespace

std::vector<Gauge> radio_gauges() {
    std::vector<Gauge> gauges;

    // ------------------------------------------------ navigation controller
    gauges.push_back({
        .name     = "NAV_CONTROLLER",
        .service  = NO_SERVICE,
        .elements = {
            image(1, 0, 16384, {0, 0}, 0x1),
            moving(2, 1, 16400, {574, 49}, FN, drum_y(90), 0x4003),  // COURSE 2
            moving(3, 2, 16400, {586, 49}, FN, drum_y(90), 0x4003),
            moving(4, 3, 16400, {598, 49}, FN, drum_y(9), 0x4003),
            image(5, 4, 16416, {490, 56}, 0x4001),                    // NAV 2 decimal point
            moving(6, 5, 16400, {453, 56}, FN, drum_y(9), 0x4003),   // NAV 2
            moving(7, 6, 16400, {465, 56}, FN, drum_y(9), 0x4003),
            moving(8, 7, 16400, {477, 56}, FN, drum_y(9), 0x4003),
            moving(9, 8, 16400, {495, 56}, FN, drum_y(9), 0x4003),
            moving(10, 9, 16400, {507, 56}, FN, drum_y(9), 0x4003),
            moving(11, 10, 16400, {65, 49}, FN, drum_y(90), 0x4003),  // COURSE 1
            moving(12, 11, 16400, {77, 49}, FN, drum_y(90), 0x4003),
            moving(13, 12, 16400, {89, 49}, FN, drum_y(9), 0x4003),
            image(14, 13, 16416, {189, 52}, 0x4001),                   // NAV 1 decimal point
            moving(15, 14, 16400, {152, 52}, FN, drum_y(9), 0x4003),  // NAV 1
            moving(16, 15, 16400, {164, 52}, FN, drum_y(9), 0x4003),
            moving(17, 16, 16400, {176, 52}, FN, drum_y(9), 0x4003),
            moving(18, 17, 16400, {194, 52}, FN, drum_y(9), 0x4003),
            moving(19, 18, 16400, {206, 52}, FN, drum_y(9), 0x4003),
            moving(20, 19, 16448, {394, 39}, FN, FN.range(15, -15), 0x3),  // F/D TRIM wheel
            icon(21, 20, 16432, 5, {248, 43}, FN, 0x3),                   // mode selector
        },
        .help   = 0,
        .clicks = {
            {152, 100, 32, 30, DOWN, REPEAT, 0x10068},  // NAV 1
            {152, 68, 32, 30, UP, REPEAT, 0x10069},
            {185, 100, 32, 30, DOWN, REPEAT, 0x1006A},
            {185, 68, 32, 30, UP, REPEAT, 0x1006B},
            {453, 104, 32, 30, DOWN, REPEAT, 0x1006C},  // NAV 2
            {453, 72, 32, 30, UP, REPEAT, 0x1006D},
            {486, 104, 32, 30, DOWN, REPEAT, 0x1006E},
            {486, 72, 32, 30, UP, REPEAT, 0x1006F},
            {152, 0, 32, 30, HAND, CLICK, 0x1034B},     // the unlettered area above NAV 1
            {65, 50, 32, 65, DOWN, REPEAT, 0x1007E},    // COURSE 1
            {98, 50, 32, 65, UP, REPEAT, 0x1007F},
            {574, 50, 32, 65, DOWN, REPEAT, 0x10080},   // COURSE 2
            {607, 50, 32, 65, UP, REPEAT, 0x10081},
            {320, 105, 25, 25, DOWN, REPEAT, 0x10158},  // heading select
            {356, 105, 25, 25, UP, REPEAT, 0x10157},
            {248, 43, 40, 40, HAND, CLICK},   // mode selector toward OFF
            {289, 43, 40, 40, HAND, CLICK},   // toward G/A
            {386, 43, 40, 40, DOWN, REPEAT},  // F/D TRIM + 1
            {386, 84, 40, 40, UP, REPEAT},    // - 1
        },
    });
    const std::vector<Digit> nav_digits = {
        {9792, {26, 0}, 9}, {9792, {52, 0}, 9}, {9792, {78, 0}, 9}, {9792, {111, 0}, 9}, {9792, {137, 0}, 9}};
    gauges.push_back(digit_window("NAV1", 17664, 0x5, FN, nav_digits, 0,
                                  {{53, 20, 52, 30, DOWN, REPEAT, 0x10068}, {53, 0, 52, 30, UP, REPEAT, 0x10069},
                                   {106, 20, 52, 30, DOWN, REPEAT, 0x1006A}, {106, 0, 52, 30, UP, REPEAT, 0x1006B}}));
    gauges.push_back(digit_window("NAV2", 17664, 0x5, FN, nav_digits, 0,
                                  {{53, 30, 52, 30, DOWN, REPEAT, 0x1006C}, {53, 0, 52, 30, UP, REPEAT, 0x1006D},
                                   {79, 30, 52, 30, DOWN, REPEAT, 0x1006E}, {79, 0, 52, 30, UP, REPEAT, 0x1006F}}));

    // ------------------------------------------------ COM, transponder, ADF
    gauges.push_back(digit_window("COM1", 17664, 0x5, FN_ANY_VAR, nav_digits, 0,
                                  {{53, 30, 52, 30, DOWN, REPEAT, 0x10064}, {53, 0, 52, 30, UP, REPEAT, 0x10065},
                                   {79, 30, 52, 30, DOWN, REPEAT, 0x10066}, {79, 0, 52, 30, UP, REPEAT, 0x10067}}));
    gauges.push_back(digit_window("COM2", 17664, 0x5, FN_ANY_VAR,
                                  {{9792, {26, 0}, 9}, {9792, {52, 0}, 90}, {9792, {78, 0}, 90}, {9792, {111, 0}, 9},
                                   {9792, {137, 0}, 9}},
                                  0,
                                  {{26, 0, 78, 35, UP, REPEAT}, {26, 30, 78, 35, DOWN, REPEAT},
                                   {111, 0, 78, 35, UP, REPEAT}, {111, 30, 78, 35, DOWN, REPEAT}}));
    gauges.push_back(digit_window("ADF", 17664, 0x5, FN_ANY_VAR,
                                  {{9792, {111, 0}, 9}, {9808, {0, 0}, 5}, {9792, {26, 0}, 9}, {9792, {52, 0}, 9},
                                   {9792, {78, 0}, 9}},
                                  0,
                                  {{0, 0, 52, 35, DOWN, REPEAT, 0x10082}, {0, 30, 52, 35, UP, REPEAT, 0x10070},
                                   {53, 0, 26, 35, DOWN, REPEAT, 0x10083}, {53, 30, 26, 35, UP, REPEAT, 0x10071},
                                   {79, 0, 26, 35, DOWN, REPEAT, 0x10084}, {79, 30, 26, 35, UP, REPEAT, 0x10072}}));
    gauges.push_back(digit_window("XPNDR", 17680, 0x1, FN_ANY_VAR,
                                  {{9792, {0, 0}, 9}, {9792, {26, 0}, 9}, {9792, {52, 0}, 9}, {9792, {78, 0}, 9}},
                                  NO_MOUSE, {}));
    gauges.push_back({
        .name     = "XPNDR2",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 17696, {0, 0}, 0x1),
                     icon(2, 1, 17712, 3, {28, 66}, FN, 0x3),   // selector knob
                     icon(3, 2, 17728, 1, {236, 93}, FN, 0x7)},  // reply lamp
        .help     = 0,
        .clicks   = {{10, 40, 40, 50, HAND, CLICK},  // toward OFF
                     {70, 40, 40, 50, HAND, CLICK},  // toward ON
                     {125, 26, 10, 70, UP, CLICK, 0x10073},
                     {136, 26, 10, 70, UP, CLICK, 0x10074},
                     {147, 26, 10, 70, UP, CLICK, 0x10075},
                     {158, 26, 10, 70, UP, CLICK, 0x10076}},
    });
    return gauges;
}

}  // namespace vorlan::second_entry
