// The second entry of the light switches and the cabin signs.
#include "records/second_entry.h"

namespace vorlan::second_entry {

std::vector<Gauge> lighting_gauges() {
    const Gauge flood_sw = {
        .name     = "FLOOD_SW",
        .service  = SERVICE,
        .elements = {image(1, 0, 2384, {0, 0}, 0x1),
                     icon(2, 1, 2400, 2, {0, 0}, FN, 0x3)},
        .help     = 0,
        .clicks   = {{0, 0, 54, 54, HAND, CLICK}},
    };
    // The shared lever art: up, centred, down.
    const Gauge lever = {
        .service  = SERVICE,
        .elements = {image(1, 0, 12544, {0, 0}, 0x11),
                     icon(2, 1, 12560, 3, {0, 0}, FN, 0x3)},
        .help     = 0xAB86,
        .clicks   = {{0, 0, 30, 36, HAND, CLICK}},
    };
    const Gauge anticollision = same_as(lever, "ANTICOLLISION", {icon(2, 1, 12560, 3, {0, 0}, VAR_FN(0x170), 0x3)});
    const Gauge nav_lights    = same_as(lever, "NAV_LIGHTS");

    // Three positions on the lever art, two boxes.
    Gauge three_position   = same_as(lever, "");
    three_position.help    = 0;
    three_position.clicks  = {{0, 0, 30, 18, HAND, CLICK},    // up
                              {0, 19, 30, 18, HAND, CLICK}};  // down
    const Gauge wing_flood = same_as(three_position, "WING_FLOOD_LIGHTS");
    const Gauge landing    = same_as(three_position, "LANDING_LIGHT1");
    const Gauge taxi       = same_as(three_position, "TAXI_LIGHTS");

    const Gauge emerlights = {
        .name     = "EMERLIGHTS",
        .service  = SERVICE,
        .elements = {image(1, 0, 13568, {0, 0}, 0x11),
                     icon(2, 1, 13584, 3, {0, 0}, FN, 0x3)},
        .help     = 0,
        .clicks   = {{0, 0, 25, 36, HAND, CLICK},
                     {0, 25, 25, 36, HAND, CLICK}},
    };
    const Gauge emerwarn = {
        .name     = "EMERWARN",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 13616, {0, 0}, 0x1),
                     icon(2, 1, 13632, 1, {0, 0}, FN, 0x7)},
        .help     = 0,
    };

    const Gauge smoking  = same_as(lever, "SMOKING_SIGN");
    const Gauge seatbelt = same_as(lever, "SEATBELT_SIGN");

    return {flood_sw, anticollision, nav_lights, wing_flood, landing, taxi, emerlights, emerwarn, smoking, seatbelt};
}

}  // namespace vorlan::second_entry
