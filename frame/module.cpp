// The module's entry: the two exported records through which the host finds
// the gauges and hands over its service table.
#include "frame/host.h"
#include "frame/records.h"

#if defined(_WIN32)
#define VORLAN_EXPORT __declspec(dllexport)
#else
#define VORLAN_EXPORT __attribute__((visibility("default")))
#endif

#define GAUGE(name) extern GaugeHeader name##_gauge;
#include "frame/gauge_table.h"
#undef GAUGE

// Module-level shared simulator variables, ahead of every gauge's own.
// clang-format off
constinit SimVar sim_electrics_switch_c = {.id = 0x2E4};
constinit SimVar sim_battery_master     = {.id = 0x16C};
constinit SimVar sim_electrics_switch_b = {.id = 0x16B};
constinit SimVar sim_pitch_deg          = {.id = 0x4D};
constinit SimVar sim_bank_deg           = {.id = 0x4F};
constinit SimVar sim_engine_running[4]  = {{.id = 0x83}, {.id = 0xA6}, {.id = 0xC9}, {.id = 0xEC}};
constinit SimVar sim_throttle_1         = {.id = 0x80};
constinit SimVar sim_on_ground          = {.id = 0x3C};
constinit SimVar sim_altitude_ft        = {.id = 0x4A};
constinit SimVar sim_vertical_speed     = {.id = 0x41};
constinit SimVar sim_glideslope_dev     = {.id = 0x29};
constinit SimVar sim_lateral_dev        = {.id = 0x28};
constinit SimVar sim_nav1_course        = {.id = 0x2D};
constinit SimVar sim_heading_deg        = {.id = 0x51};
// clang-format on
// The tick counter's record, which many gauges share, is TOGGLE2's; the
// clock's seconds, which two lamps share, OVRSPD_WARN's; the Mach number,
// which the autopilot and ZEVO_ASI share, AUTOPILOT1's.

namespace {
void VORLAN_CALL do_nothing() {}
}  // namespace

extern "C" {

VORLAN_EXPORT constinit struct ImportTable ImportTable = {
    .host = {.id = IMPORT_HOST_SERVICES, .services = nullptr},
    .end  = {.id = 0, .services = nullptr},
};

VORLAN_EXPORT constinit ModuleLinkage Linkage = {
    .module_id     = 0x13,
    .module_init   = do_nothing,
    .module_deinit = do_nothing,
    .reserved      = {0, 0},
    .link_version  = 0x800,
    .gauges        = {
#define GAUGE(name) &name##_gauge,
#include "frame/gauge_table.h"
#undef GAUGE
        nullptr,
    },
};

}  // extern "C"
