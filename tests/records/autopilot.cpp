// The second entry of the autopilot panel and the altitude selectors.
#include "records/second_entry.h"

namespace vorlan::second_entry {

std::vector<Gauge> autopilot_gauges() {
    constexpr uint32_t U = UNSTATED;
    constexpr int      P = PARENT_UNSTATED;
    std::vector<Gauge> gauges;

    gauges.push_back({
        .name     = "AUTOPILOT1",
        .service  = SERVICE,
        .elements = {image(1, P, 12288, {0, 0}, U),
                     icon(2, P, 12304, 1, {0, 0}, FN_ANY_VAR, U),  // lit legends
                     needle(3, P, 12320, {300, 87}, {55, 51}, FN, {{45, 248, 88}, {0, 300, 28}, {-45, 357, 88}}, 3,
                            U),                                                          // TURN KNOB
                     moving(4, P, 12352, {196, 37}, DRUM_X, FN.range(6000, -6000), U),  // vertical-speed wheel
                     icon(5, P, 12384, 5, {36, 29}, FN, U),                             // PITCH SELECTOR
                     icon(6, P, 12336, 3, {367, 9}, FN, U),                             // servo switch
                     icon(7, P, 12368, 5, {479, 35}, FN, U, 3)},                        // NAV SELECTOR
        .help     = 0xAB0E,
        .clicks   = {{36, 29, 40, 40, HAND, CLICK},   // PITCH SELECTOR toward MACH HOLD
                     {77, 29, 40, 40, HAND, CLICK},   // toward PITCH HOLD
                     {195, 25, 26, 30, DOWN, REPEAT},  // wheel toward DESCEND
                     {202, 70, 20, 15, HAND, CLICK},   // button in the wheel
                     {195, 110, 26, 30, UP, REPEAT},   // wheel toward CLIMB
                     {259, 60, 30, 40, LEFT, REPEAT},  // TURN KNOB toward +32
                     {319, 60, 30, 40, RIGHT, REPEAT},  // toward -32
                     {406, 10, 45, 35, HAND, CLICK},   // servo switch up
                     {396, 86, 45, 35, HAND, CLICK},   // down
                     {479, 30, 40, 60, HAND, CLICK},   // NAV SELECTOR toward EXT NAV
                     {521, 30, 40, 60, HAND, CLICK}},  // toward ILS
    });

    struct Variant {
        const char* name;
        uint32_t    face, zeros, lamp, ten_thousands, thousands, hundreds;
        Pt          zeros_at, lamp_at, ten_thousands_at, thousands_at, hundreds_at;
        std::vector<Click> knobs;  // +50, -50, +1000, -1000
    };
    const Variant variants[] = {
        {"ALT_SEL", 9728, 9744, 9760, 9808, 9792, 9776,
         {263, 42}, {361, 47}, {133, 40}, {169, 40}, {230, 45},
         {{53, 15, 42, 92, UP, REPEAT}, {10, 15, 42, 92, DOWN, REPEAT},
          {130, 45, 40, 30, UP, REPEAT}, {130, 75, 40, 30, DOWN, REPEAT}}},
        {"ALT_SEL60", 10304, 10320, 10336, 10384, 10368, 10352,
         {177, 46}, {39, 29}, {92, 46}, {119, 46}, {153, 47},
         {{218, 76, 40, 55, UP, REPEAT}, {165, 76, 52, 55, DOWN, REPEAT},
          {98, 60, 40, 35, UP, REPEAT}, {98, 95, 40, 35, DOWN, REPEAT}}},
    };
    for (const Variant& v : variants) {
        gauges.push_back({
            .name     = v.name,
            .service  = SERVICE,
            .elements = {image(1, P, v.face, {0, 0}, U),
                         image(2, P, v.zeros, v.zeros_at, U),
                         icon(3, P, v.lamp, 1, v.lamp_at, FN_ANY_VAR, U),
                         moving(4, P, v.ten_thousands, v.ten_thousands_at, DRUM_X, drum_y(5), U),
                         moving(5, P, v.thousands, v.thousands_at, DRUM_X, drum_y(9), U),
                         moving(6, P, v.hundreds, v.hundreds_at, DRUM_X, drum_y(9), U)},
            .help     = 0,
            .clicks   = v.knobs,
        });
    }
    gauges.push_back({
        .name           = "ALT_WARN",
        .service        = NO_SERVICE,
        .elements       = {image(1, P, 16704, {0, 0}, U),
                           icon(2, P, 16720, 1, {0, 0}, FN_ANY_VAR, U)},
        .help           = NO_MOUSE,
        .mouse_unstated = true,  // "no mouse action"
    });
    return gauges;
}

}  // namespace vorlan::second_entry
