// The second entry of the airframe panels: probe heat and anti-ice, the
// hydraulic pressure gauges, the gear handle, antiskid and the spare toggles.
#include <string>

#include "records/second_entry.h"

namespace vorlan::second_entry {
namespace {

// A switch on a background: one icon over it at 0,0.
Gauge switch_gauge(const std::string& name, int8_t service, uint32_t background, uint32_t background_flags,
                   uint32_t images_from, uint32_t images, uint32_t icon_flags, std::optional<uint32_t> help,
                   std::vector<Click> clicks) {
    return {.name     = name,
            .service  = service,
            .elements = {image(1, 0, background, {0, 0}, background_flags),
                         icon(2, 1, images_from, images, {0, 0}, FN, icon_flags)},
            .help     = help,
            .clicks   = std::move(clicks)};
}

}  // namespace

std::vector<Gauge> airframe_gauges() {
    std::vector<Gauge> gauges;

    // ------------------------------------------------ anti-ice and probe heat
    gauges.push_back(switch_gauge("PITOT", SERVICE, 10064, 0x1, 10080, 6, 0x3, 0,
                                  {{0, 0, 34, 70, HAND, CLICK},      // toward 0
                                   {35, 0, 34, 70, HAND, CLICK}}));  // toward 5
    gauges.push_back({
        .name     = "PITOT_AMPS",
        .service  = SERVICE,  // one that does nothing
        .elements = {image(1, 0, 17264, {0, 0}, 0x4001),
                     needle(2, 1, 17280, {48, 48}, {10, 4}, FN, {{0, 14, 32}, {10, 31, 20}, {20, 57, 18}, {30, 82, 31}},
                            0, 0x4003)},
        .help     = NO_MOUSE,
    });
    gauges.push_back(switch_gauge("HEATER_INOP", SERVICE, 17232, 0x1, 17248, 1, 0x7, 0, {}));
    gauges.push_back(switch_gauge("WINDSHIELD_HEAT", SERVICE, 13568, 0x11, 13584, 3, 0x3, 0,
                                  {{0, 0, 25, 36, HAND, CLICK},      // up
                                   {0, 25, 25, 36, HAND, CLICK}}));  // down
    for (const char* name : {"ENGICE_INBD", "ENGICE_OUTBD", "SCOOPS_ICE"})
        gauges.push_back(switch_gauge(name, SERVICE, 12544, 0x11, 12560, 3, 0x3, 0xAB86, {{0, 0, 30, 36, HAND, CLICK}}));
    for (uint32_t engine = 1; engine <= 4; ++engine)
        gauges.push_back(switch_gauge("ENG" + std::to_string(engine) + "ICE_VALVE", SERVICE, 17232, 0x1,
                                      17296 + engine - 1, 1, 0x7, NO_MOUSE, {}));

    // ------------------------------------------------ hydraulics
    const Table psi = {{0, 152, 36}, {1000, 251, 96}, {2000, 207, 255}, {3000, 50, 211}, {4000, 92, 50}};
    struct Dial {
        const char* name;
        uint32_t    background, face, needle;
        int32_t     turn;
    };
    for (const Dial& d : {Dial{"AIRBRAKE_PRESS", 12624, 12640, 12656, 1}, Dial{"HYDBRAKE_PRESS", 12800, 12816, 12832, 4},
                          Dial{"HYDSYS_PRESS", 12880, 12896, 12912, 6}, Dial{"HYDSPLR_PRESS", 13056, 13072, 13088, 2}})
        gauges.push_back({
            .name     = d.name,
            .service  = NO_SERVICE,
            .elements = {image(1, 0, d.background, {0, 0}, 0x1),
                         image(2, 1, d.face, {0, 0}, 0x4003),
                         needle(3, 1, d.needle, {152, 154}, {39, 10}, FN, psi, d.turn, 0x4003)},
            .help     = NO_MOUSE,
        });

    // ------------------------------------------------ gear, antiskid, toggles
    // The description numbers the icons from 1 after the background.
    gauges.push_back({
        .name     = "GEAR_HANDLE",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 9472, {0, 0}, 0x11),
                     icon(2, 1, 9552, 1, {2, 284}, VAR_FN(0x14C), 0x7),    // GEAR UNSAFE
                     icon(3, 2, 9536, 1, {106, 287}, VAR_FN(0x14E), 0x7),  // right gear
                     icon(4, 3, 9520, 1, {73, 287}, VAR_FN(0x14C), 0x7),   // nose gear
                     icon(5, 4, 9504, 1, {40, 287}, VAR_FN(0x14D), 0x7),   // left gear
                     icon(6, 5, 9488, 2, {44, 0}, VAR_ANY(0x14B).scaled(16383.0), 0x3)},  // handle
        .help     = 0xAB30,
        .clicks   = {{10, 62, 120, 200, HAND, CLICK, 0x10022}},
    });
    gauges.push_back(switch_gauge("ANTISKID_SW", SERVICE, 12544, 0x11, 12560, 3, 0x3, 0xAB86,
                                  {{0, 0, 30, 36, HAND, CLICK}}));
    gauges.push_back(switch_gauge("ANTISKID_INOP", NO_SERVICE, 16736, 0x1, 17744, 1, 0x7, 0, {}));
    for (int toggle = 2; toggle <= 6; ++toggle)
        gauges.push_back(switch_gauge("TOGGLE" + std::to_string(toggle), SERVICE, 12544, 0x11, 12560, 3, 0x3, 0xAB86,
                                      {{0, 0, 30, 36, HAND, CLICK}}));
    return gauges;
}

}  // namespace vorlan::second_entry
