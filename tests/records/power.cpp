// The second entry of the power gauges: the battery switch and the
// ground-power light, the call buttons, the clock.
#include "records/second_entry.h"

namespace vorlan::second_entry {

std::vector<Gauge> power_gauges() {
    // The big lever's art: external power up, off centred, battery down.
    const Gauge batterysw = {
        .name     = "BATTERYSW",
        .service  = SERVICE,
        .elements = {image(1, 0, 13568, {0, 0}, 0x11),
                     icon(2, 1, 13584, 3, {0, 0}, FN, 0x3)},
        .help     = 0,
        .clicks   = {{0, 0, 25, 36, HAND, CLICK},    // up
                     {0, 25, 25, 36, HAND, CLICK}},  // down
    };
    const Gauge extpwr_avail = {
        .name     = "EXTPWR_AVAIL",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 17232, {0, 0}, 0x1),
                     icon(2, 1, 17251, 1, {0, 0}, FN, 0x7)},
        .help     = NO_MOUSE,
    };
    const Gauge mech_call = {
        .name     = "MECH_CALL",
        .service  = SERVICE,
        .elements = {image(1, 0, 17232, {0, 0}, 0x11)},
        .help     = 0xAB86,
        .clicks   = {{0, 0, 36, 36, HAND, CLICK}},
    };
    const Gauge fa_call = same_as(mech_call, "FA_CALL");

    const Table hours = {
        {0, 158, 36},  {1, 213, 52},  {2, 253, 93},   {3, 267, 148},  {4, 254, 205},  {5, 212, 245},
        {6, 157, 259}, {7, 102, 244}, {8, 62, 203},   {9, 47, 147},   {10, 61, 92},   {11, 101, 51},
        {12, 158, 36}, {13, 213, 52}, {14, 253, 93},  {15, 267, 148}, {16, 254, 205}, {17, 212, 245},
        {18, 157, 259}, {19, 102, 244}, {20, 62, 203}, {21, 47, 147}, {22, 61, 92},   {23, 101, 51},
        {24, 158, 36},
    };
    const Table quarters = {{0, 158, 36}, {15, 267, 148}, {30, 157, 259}, {45, 47, 147}};
    const Gauge clock = {
        .name     = "CLOCK",
        .service  = SERVICE,
        .elements = {image(1, 0, 8960, {0, 0}, 0x1),
                     image(2, 1, 8976, {0, 0}, 0x4003),
                     needle(3, 2, 8992, {154, 148}, {11, 11}, VAR(0x6), hours, 0, 0x4003),
                     needle(4, 3, 9008, {154, 148}, {11, 11}, VAR(0x7), quarters, 0, 0x4003),
                     needle(5, 4, 9024, {154, 148}, {52, 7}, VAR(0x5), quarters, 0, 0x4002)},
        .help     = 0,
        .clicks   = {{1, 213, 39, 57, DOWN, REPEAT, 0x10079},
                     {41, 213, 39, 57, UP, REPEAT, 0x1007A},
                     {209, 213, 30, 57, DOWN, REPEAT, 0x1007B},
                     {240, 213, 30, 57, UP, REPEAT, 0x1007C},
                     {202, 13, 51, 48, HAND, CLICK, 0x1007D}},
    };
    return {batterysw, extpwr_avail, mech_call, fa_call, clock};
}

}  // namespace vorlan::second_entry
