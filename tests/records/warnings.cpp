// The second entry of the warnings: the radio altimeter and its DH lamp,
// the ground proximity and glideslope lamps, and the other aural warnings
// with the flap position indicator.
#include "records/second_entry.h"

namespace vorlan::second_entry {
namespace {

// A lamp: its unlit image with the lit one on top, shown by the lamp function.
Gauge lamp(const char* name, int8_t service, uint32_t unlit, uint32_t lit, Axis value, std::optional<uint32_t> help,
           std::vector<Click> clicks = {}) {
    return {.name     = name,
            .service  = service,
            .elements = {image(1, 0, unlit, {0, 0}, 0x1), icon(2, 1, lit, 1, {0, 0}, value, 0x7)},
            .help     = help,
            .clicks   = std::move(clicks)};
}

}  // namespace

std::vector<Gauge> warning_gauges() {
    std::vector<Gauge> gauges;

    // ------------------------------------------------ radio altimeter
    const Table feet = {{0, 122, 42},    {40, 140, 40},   {50, 156, 20},   {100, 222, 61},  {200, 262, 117},
                        {300, 262, 185}, {400, 223, 242}, {500, 155, 262}, {1000, 56, 213}, {1500, 40, 149},
                        {2000, 51, 104}, {2500, 73, 74},  {3000, 122, 42}};
    gauges.push_back({
        .name     = "RADALT1",
        .service  = SERVICE,
        .elements = {image(1, 0, 10496, {0, 0}, 0x1),
                     image(2, 1, 10560, {0, 0}, 0x4003),
                     icon(3, 2, 10576, 2, {33, 33}, FN, 0x4003),                               // DH lamp
                     needle(4, 3, 10512, {153, 153}, {16, 18}, VAR_FN(0x266), feet, 6, 0x4003),  // radio altitude
                     needle(5, 4, 10528, {153, 153}, {0, 10}, FN, feet, 0, 0x4003),            // DH marker
                     icon(6, 5, 10592, 1, {183, 42}, FN, 0x4003),                              // warning flag
                     image(7, 6, 10544, {101, 41}, 0x1)},                                      // flag window cover
        .help     = 0,
        .clicks   = {{242, 265, 42, 62, DOWN, REPEAT},  // DH down
                     {285, 265, 42, 62, UP, REPEAT},    // DH up
                     {20, 238, 50, 40, HAND, CLICK}},   // self-test
    });
    gauges.push_back(lamp("DH_WARN", NO_SERVICE, 16640, 16656, FN, NO_MOUSE));

    // ------------------------------------------------ ground proximity, glideslope
    gauges.push_back(lamp("GPWS", SERVICE, 17920, 17936, VAR_FN(0x41), 0, {{0, 0, 42, 42, HAND, CLICK}}));
    gauges.push_back(lamp("BELOW_GS", SERVICE, 16768, 16784, VAR_FN(0x29), 0, {{0, 0, 42, 42, HAND, CLICK}}));

    // ------------------------------------------------ other aural warnings
    gauges.push_back(lamp("OVRSPD_WARN", SERVICE, 16672, 16688, VAR_FN(0x3F), 0));
    gauges.push_back({
        .name     = "STALL_TEST",
        .service  = SERVICE,
        .elements = {image(1, 0, 12544, {0, 0}, 0x11),
                     icon(2, 1, 12560, 3, {0, 0}, FN, 0x3)},
        .help     = 0xAB86,
        .clicks   = {{0, 0, 30, 36, HAND, CLICK}},
    });
    gauges.push_back({
        .name     = "TRIM_SOUND",
        .service  = SERVICE,
        .elements = {image(1, 0, 16768, {0, 0}, 0x1)},
        .help     = NO_MOUSE,
    });
    gauges.push_back({
        .name     = "FLAPS",
        .service  = SERVICE,
        .elements = {image(1, 0, 8816, {0, 0}, 0x1),
                     image(2, 1, 8832, {0, 0}, 0x4003),
                     needle(3, 1, 8848, {56, 56}, {17, 4}, VAR_FN(0x149),
                            {{0, 51, 9}, {3275, 84, 19}, {6551, 93, 26}, {9827, 102, 56}, {13103, 93, 85},
                             {16382, 50, 102}},
                            1, 0x4003)},
        .help     = 0xAB23,
    });
    gauges.push_back(lamp("SPOILERS_EXT", NO_SERVICE, 16736, 16752, VAR_FN(0x145), 0));
    return gauges;
}

}  // namespace vorlan::second_entry
