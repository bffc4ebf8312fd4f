// The second entry of the engine gauges: the throttle quadrant, the start
// panel, the pressure-ratio, spool-speed, temperature, fuel-flow and fuel
// gauges. A family of four is entered on engine 1; each other engine is
// engine 1's gauge with the elements that differ.
#include <string>

#include "records/second_entry.h"

namespace vorlan::second_entry {
namespace {

constexpr uint32_t kN1[]        = {0x270, 0x283, 0x296, 0x2A9};
constexpr uint32_t kN2[]        = {0x271, 0x284, 0x297, 0x2AA};
constexpr uint32_t kThrottle[]  = {0x80, 0xA3, 0xC6, 0xE9};
constexpr uint32_t kFuelLever[] = {0x82, 0xA5, 0xC8, 0xEB};

std::string engine_name(const char* prefix, int engine) { return prefix + std::to_string(engine); }

}  // namespace

std::vector<Gauge> engine_gauges() {
    std::vector<Gauge> gauges;

    // ------------------------------------------------ throttle quadrant
    // The lever rows come engine 4 first.
    const Gauge throttle_quad = {
        .name     = "THROTTLE_QUAD",
        .service  = SERVICE,
        .elements = {
            image(1, 0, 9360, {0, 0}, 0x1),
            slider(2, 1, 9296, {82, 130}, NONE, VAR(0x30F).scaled(290), 0x3),
            slider(3, 2, 9280, {350, 102}, NONE, VAR_FN(kThrottle[3]).scaled(-0.00823), 0x3),
            slider(4, 3, 9280, {294, 102}, NONE, VAR_FN(kThrottle[2]).scaled(-0.00823), 0x3),
            slider(5, 4, 9280, {238, 102}, NONE, VAR_FN(kThrottle[1]).scaled(-0.00823), 0x3),
            slider(6, 5, 9280, {182, 102}, NONE, VAR_FN(kThrottle[0]).scaled(-0.00823), 0x3),
            slider(7, 6, 9264, {350, 83}, NONE, VAR_FN(kThrottle[3]).scaled(-0.00823), 0x3),
            slider(8, 7, 9264, {294, 81}, NONE, VAR_FN(kThrottle[2]).scaled(-0.00823), 0x3),
            slider(9, 8, 9264, {238, 83}, NONE, VAR_FN(kThrottle[1]).scaled(-0.00823), 0x3),
            slider(10, 9, 9264, {182, 80}, NONE, VAR_FN(kThrottle[0]).scaled(-0.00823), 0x3),
            slider(11, 10, 9248, {348, 167}, NONE, VAR_FN(kThrottle[3]).scaled(-0.00823), 0x3),
            slider(12, 11, 9248, {292, 165}, NONE, VAR_FN(kThrottle[2]).scaled(-0.00823), 0x3),
            slider(13, 12, 9248, {236, 167}, NONE, VAR_FN(kThrottle[1]).scaled(-0.00823), 0x3),
            slider(14, 13, 9248, {180, 164}, NONE, VAR_FN(kThrottle[0]).scaled(-0.00823), 0x3),
            image(15, 14, 9232, {180, 20}, 0x40000000),
            icon(16, 15, 9216, 2, {360, 238}, VAR_FN(kFuelLever[3]), 0x3),
            icon(17, 16, 9216, 2, {314, 238}, VAR_FN(kFuelLever[2]), 0x3),
            icon(18, 17, 9216, 2, {221, 238}, VAR_FN(kFuelLever[1]), 0x3),
            icon(19, 18, 9216, 2, {175, 238}, VAR_FN(kFuelLever[0]), 0x3),
            slider(20, 19, 9344, {15, 84}, NONE, VAR(0x30F).scaled(192), 0x3),
            slider(21, 20, 9312, {560, 15}, NONE, VAR(0x148).scaled(0.014), 0x3),
            slider(22, 21, 9328, {441, 3}, NONE, VAR(0x145).scaled(0.006), 0x3),
        },
        .help   = 0,
        .clicks = {
            {175, 235, 34, 138, HAND, CLICK},  // fuel levers, engines 1 .. 4
            {219, 235, 34, 138, HAND, CLICK},
            {315, 235, 34, 138, HAND, CLICK},
            {357, 235, 34, 138, HAND, CLICK},
            {515, 36, 80, 40, HAND, CLICK, 0x1003B},  // flaps UP
            {515, 87, 80, 40, HAND, CLICK},           // 10
            {515, 134, 80, 40, HAND, CLICK},          // 15
            {515, 176, 80, 40, HAND, CLICK},          // 25
            {515, 223, 80, 40, HAND, CLICK},          // 35
            {515, 268, 80, 40, HAND, CLICK, 0x10043},  // DN
            {427, 1, 70, 15, HAND, DRAG},   // speed brake RET
            {427, 16, 70, 40, HAND, DRAG},  // ARM
            {427, 57, 70, 60, HAND, DRAG},  // EXT
            {182, -142, 30, 380, HAND, DRAG},  // throttles, engines 1 .. 4
            {235, -142, 30, 380, HAND, DRAG},
            {292, -142, 30, 380, HAND, DRAG},
            {343, -142, 30, 380, HAND, DRAG},
        },
    };
    gauges.push_back(throttle_quad);

    // ------------------------------------------------ start panel
    gauges.push_back({
        .name     = "START_SWITCHES",
        .service  = SERVICE,
        .elements = {image(1, 0, 9984, {0, 0}, 0x11),
                     icon(2, 1, 10000, 3, {0, 0}, FN, 0x3),
                     icon(3, 1, 10000, 3, {42, 0}, FN, 0x3),
                     icon(4, 1, 10000, 3, {84, 0}, FN, 0x3),
                     icon(5, 1, 10000, 3, {126, 0}, FN, 0x3)},
        .help     = 0xAB27,
        .clicks   = {{0, 0, 30, 40, HAND, CLICK},
                     {42, 0, 30, 40, HAND, CLICK},
                     {84, 0, 30, 40, HAND, CLICK},
                     {126, 0, 30, 40, HAND, CLICK}},
    });
    gauges.push_back({
        .name     = "START_ARM",
        .service  = SERVICE,
        .elements = {image(1, 0, 10064, {0, 0}, 0x11),
                     icon(2, 1, 10082, 2, {0, 0}, FN, 0x3)},
        .help     = 0xAB86,
        .clicks   = {{0, 0, 70, 70, HAND, CLICK}},
    });
    gauges.push_back({
        .name     = "STARTER_PRESS",
        .service  = SERVICE,
        .elements = {image(1, 0, 12624, {0, 0}, 0x1),
                     image(2, 1, 17152, {0, 0}, 0x4003),
                     needle(3, 2, 12656, {152, 154}, {39, 10}, FN,
                            {{0, 152, 36}, {10, 251, 96}, {20, 207, 255}, {30, 50, 211}, {40, 92, 50}}, 4, 0x4003)},
        .help     = NO_MOUSE,
    });
    gauges.push_back({
        .name     = "STARTMAN_SEL",
        .service  = SERVICE,
        .elements = {image(1, 0, 12544, {0, 0}, 0x11),
                     icon(2, 1, 12560, 3, {0, 0}, FN, 0x3)},
        .help     = 0xAB86,
        .clicks   = {{0, 0, 30, 36, HAND, CLICK}},
    });
    const Gauge ignition_override = {
        .name     = "IGNITION_OVERRIDE",
        .service  = SERVICE,
        .elements = {image(1, 0, 13568, {0, 0}, 0x11),
                     icon(2, 1, 13584, 3, {0, 0}, FN, 0x3)},
        .help     = 0,
        .clicks   = {{0, 0, 25, 36, HAND, CLICK},    // up
                     {0, 25, 25, 36, HAND, CLICK}},  // down
    };
    gauges.push_back(ignition_override);
    gauges.push_back(same_as(ignition_override, "IGNITION_CONT"));

    // ------------------------------------------------ pressure ratio
    const Gauge epr1 = {
        .name     = "EPR1",
        .service  = NO_SERVICE,
        .elements = {
            image(1, 0, 5888, {0, 0}, 0x1),
            image(2, 1, 5920, {0, 0}, 0x4003),
            moving(3, 2, 5952, {125, 206}, DRUM_X, drum_y(99), 0x4003),
            moving(4, 3, 5952, {153, 206}, DRUM_X, drum_y(99), 0x4003),
            moving(5, 4, 5952, {178, 206}, DRUM_X, drum_y(9.99), 0x4003),
            needle(6, 5, 5936, {167, 174}, {0, 6}, VAR_FN(kN1[0]),
                   {{22, 270, 174}, {52, 266, 255}, {70, 198, 303}, {86, 116, 293}, {95, 57, 236}, {107, 50, 153},
                    {113, 96, 84}},
                   9, 0x4003),
            needle(7, 6, 5904, {167, 174}, {-105, 12}, FN,
                   {{80, 254, 95}, {100, 270, 174}, {120, 266, 255}, {140, 198, 303}, {160, 116, 293},
                    {180, 57, 236}, {200, 50, 153}, {220, 96, 84}, {240, 177, 60}},
                   0, 0x4003),
        },
        .help   = 0,
        .clicks = {{235, 260, 30, 45, DOWN, REPEAT},
                   {265, 260, 30, 45, UP, REPEAT}},
    };
    Gauge old_epr1 = same_as(
        epr1, "OLD_EPR1",
        {image(1, 0, 5968, {0, 0}, 0x1),
         image(2, 1, 5984, {23, 39}, 0x4003),
         moving(3, 2, 5952, {130, 232}, DRUM_X, drum_y(99), 0x4003),
         moving(4, 3, 5952, {155, 232}, DRUM_X, drum_y(99), 0x4003),
         moving(5, 4, 5952, {180, 232}, DRUM_X, drum_y(9.99), 0x4003),
         needle(6, 5, 5936, {169, 184}, {0, 6}, VAR_FN(kN1[0]),
                {{22, 250, 301}, {85, 88, 301}, {107, 30, 185}, {120, 70, 85}}, 9, 0x4003),
         needle(7, 6, 5904, {169, 184}, {-115, 12}, FN,
                {{80, 274, 283}, {100, 250, 301}, {150, 88, 301}, {200, 30, 185}, {250, 70, 85}, {300, 267, 85},
                 {350, 308, 184}},
                0, 0x4003)});
    old_epr1.clicks = {{51, 265, 30, 60, DOWN, REPEAT},
                       {20, 265, 30, 60, UP, REPEAT}};
    const Gauge* const firsts[] = {&epr1, &old_epr1};
    for (const Gauge* first : firsts) {
        const char* prefix = first == &epr1 ? "EPR" : "OLD_EPR";
        for (int engine = 1; engine <= 4; ++engine) {
            Gauge g = same_as(*first, engine_name(prefix, engine));
            g.elements[5].axes[0] = VAR_FN(kN1[engine - 1]);
            gauges.push_back(g);
        }
    }

    // ------------------------------------------------ spool speed
    const uint32_t n2_units_var[] = {0x87, 0xAA, 0xCD, 0x2AA};
    for (int engine = 1; engine <= 4; ++engine) {
        gauges.push_back({
            .name     = engine_name("N2E", engine),
            .service  = engine != 1 ? SERVICE : NO_SERVICE,  // N2E2 .. N2E4: one that does nothing
            .elements = {
                image(1, 0, 6400, {0, 0}, 0x1),
                image(2, 1, 6416, {0, 0}, 0x4003),
                needle(3, 1, 6448, {174, 186}, {0, 8}, VAR_FN(kN2[engine - 1]),
                       {{0, 292, 139}, {50, 164, 313}, {100, 49, 127}, {110, 81, 86}, {120, 128, 60}}, 6, 0x4003),
                needle(4, 1, 6432, {203, 123}, {8, 5}, VAR_FN(n2_units_var[engine - 1]),
                       {{0, 208, 90}, {1, 230, 97}, {2, 239, 114}, {3, 242, 136}, {4, 227, 149}, {5, 207, 156},
                        {6, 188, 148}, {7, 173, 135}, {8, 172, 114}, {9, 185, 97}, {9.9, 205, 91}},
                       0, 0x4003),
            },
            .help = 0,
        });
    }
    for (int engine = 1; engine <= 4; ++engine) {
        gauges.push_back({
            .name     = engine_name("GE_N2E", engine),
            .service  = NO_SERVICE,
            .elements = {image(1, 0, 17488, {0, 0}, 0x1),
                         needle(2, 1, 5936, {189, 190}, {8, 5}, VAR_FN(kN2[engine - 1]),
                                {{0, 91, 245}, {10, 78, 209}, {20, 79, 170}, {30, 92, 135}, {40, 116, 104},
                                 {50, 146, 83}, {60, 188, 76}, {70, 226, 82}, {80, 259, 102}, {90, 285, 131},
                                 {100, 299, 170}, {110, 299, 209}, {120, 286, 246}},
                                8, 0x4003)},
            .help     = 0xAB23,
        });
    }
    const Table n1_table = {{0, 69, 246},   {10, 61, 204},  {20, 60, 157},  {30, 79, 121},  {40, 103, 92},
                            {50, 136, 70},  {60, 184, 58},  {70, 220, 56},  {80, 273, 85},  {90, 298, 124},
                            {100, 318, 160}, {110, 321, 202}, {120, 315, 236}};
    for (int engine = 1; engine <= 4; ++engine) {
        gauges.push_back({
            .name     = engine_name("GE_N1E", engine),
            .service  = NO_SERVICE,
            .elements = {
                image(1, 0, 17408, {0, 0}, 0x1),
                moving(2, 1, 8240, {141, 250}, DRUM_X, drum_y(99), 0x4003),
                moving(3, 2, 8240, {173, 250}, DRUM_X, drum_y(99), 0x4003),
                moving(4, 3, 8240, {206, 250}, DRUM_X, drum_y(9.99), 0x4003),
                moving(5, 4, 17440, {166, 97}, DRUM_X, drum_y(99), 0x4003),
                moving(6, 5, 17440, {187, 97}, DRUM_X, drum_y(99), 0x4003),
                moving(7, 6, 17440, {208, 97}, DRUM_X, drum_y(9.99), 0x4003),
                needle(8, 7, 5936, {187, 181}, {16, 5}, VAR_FN(kN1[engine - 1]), n1_table, 6, 0x3),
                needle(9, 8, 17424, {187, 181}, {-98, 22}, FN, n1_table, 0, 0x4003),
            },
            .help   = 0,
            .clicks = {{266, 275, 30, 30, DOWN, REPEAT},
                       {296, 275, 30, 30, UP, REPEAT}},
        });
    }

    // ------------------------------------------------ temperature, fuel flow, fuel
    const uint32_t egt_own_var[] = {0x277, 0x28A, 0x29D, 0x2B0};
    for (int engine = 1; engine <= 4; ++engine) {
        gauges.push_back({
            .name     = engine_name("EGT", engine),
            .service  = SERVICE,  // one that does nothing
            .elements = {image(1, 0, 6224, {0, 0}, 0x1),
                         image(2, 1, 6240, {0, 0}, 0x4003),
                         needle(3, 1, 6256, {152, 152}, {28, 28}, VAR_FN(egt_own_var[engine - 1]),
                                {{0, 230, 248}, {100, 186, 270}, {200, 132, 272}, {300, 82, 253}, {400, 46, 212},
                                 {500, 30, 163}, {600, 36, 110}, {700, 65, 65}, {800, 108, 36}, {900, 163, 33},
                                 {1000, 214, 48}},
                                9, 0x4003)},
            .help     = 0xAB23,
        });
    }
    const uint32_t fuel_flow_var[] = {0x27E, 0x291, 0x2A4, 0x2B7};
    for (int engine = 1; engine <= 4; ++engine) {
        gauges.push_back({
            .name     = engine_name("FFFU", engine),
            .service  = SERVICE,  // one that does nothing
            .elements = {
                image(1, 0, 8192, {0, 0}, 0x1),
                image(2, 1, 8208, {0, 0}, 0x4003),
                moving(3, 2, 8240, {76, 131}, DRUM_X, drum_y(99), 0x4003),
                moving(4, 3, 8240, {108, 131}, DRUM_X, drum_y(99), 0x4003),
                moving(5, 4, 8240, {140, 131}, DRUM_X, drum_y(99), 0x4003),
                moving(6, 5, 8240, {172, 131}, DRUM_X, drum_y(99), 0x4003),
                moving(7, 6, 8240, {205, 131}, DRUM_X, drum_y(9.99), 0x4003),
                needle(8, 7, 8224, {155, 149}, {15, 8}, VAR_FN(fuel_flow_var[engine - 1]),
                       {{0, 238, 202}, {500, 225, 221}, {1000, 207, 235}, {2000, 168, 252}, {3000, 125, 250},
                        {4000, 86, 231}, {5000, 59, 196}, {6000, 47, 152}, {12000, 243, 98}},
                       engine == 1 ? 5 : 6, 0x4003),
            },
            .help = 0xAB26,
        });
    }
    gauges.push_back({
        .name     = "FU_RESET",
        .service  = SERVICE,
        .elements = {image(1, 0, 13392, {0, 0}, 0x4001),
                     icon(2, 1, 12560, 3, {9, 67}, FN, 0x3)},
        .help     = 0xAB86,
        .clicks   = {{0, 50, 50, 60, HAND, CLICK}},
    });
    gauges.push_back({
        .name     = "TOTAL_FUEL",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 8448, {0, 0}, 0x1),
                     moving(2, 1, 8480, {64, 115}, DRUM_X, drum_y(90), 0x4003),
                     moving(3, 2, 8480, {89, 115}, DRUM_X, drum_y(90), 0x4003),
                     moving(4, 3, 8480, {113, 115}, DRUM_X, drum_y(90), 0x4003),
                     moving(5, 4, 8464, {138, 115}, DRUM_X, drum_y(90), 0x4003)},
        .help     = 0,
    });
    gauges.push_back({
        .name     = "LOWOILPRESS4",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 8704, {0, 0}, 0x1),
                     icon(2, 1, 8720, 1, {1, 1}, VAR_FN(0x94), 0x7),
                     icon(3, 1, 8736, 1, {34, 1}, VAR_FN(0xB7), 0x7),
                     icon(4, 1, 8752, 1, {71, 1}, VAR_FN(0xDA), 0x7),
                     icon(5, 1, 8768, 1, {104, 1}, VAR_FN(0xFD), 0x7)},
        .help     = NO_MOUSE,
    });
    return gauges;
}

}  // namespace vorlan::second_entry
