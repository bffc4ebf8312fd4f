#include "host/config/power_source.h"

#include <algorithm>

namespace vorlan::config {

const std::vector<std::string>& gauges_needing_power() {
    // The lamps, flags, warnings and switch sounds that go dark or quiet
    // without power, the start panel and fuel levers that do nothing
    // without it, and the N2 gauges, whose hold during a start depends on it.
    static const std::vector<std::string> gauges = {
        "ADI",           "ALT_SEL60",     "ALT_WARN",      "ANTISKID_INOP", "BATTERYSW",     "BELOW_GS",
        "DH_WARN",       "EMERWARN",      "ENGICE_INBD",   "ENGICE_OUTBD",  "EXTPWR_AVAIL",  "FA_CALL",
        "GEAR_HANDLE",   "GE_N2E1",       "GE_N2E2",       "GE_N2E3",       "GE_N2E4",       "GPWS",
        "LOWOILPRESS4",  "MECH_CALL",     "N2E1",          "N2E2",          "N2E3",          "N2E4",
        "OMI",           "OVRSPD_WARN",   "PITOT",         "PITOT_AMPS",    "RADALT1",       "RMI",
        "SEATBELT_SIGN", "SMOKING_SIGN",  "SPERRY_ADI",    "SPOILERS_EXT",  "STALL_TEST",    "START_SWITCHES",
        "THROTTLE_QUAD", "TRIM_SOUND",    "XPNDR2",
    };
    return gauges;
}

std::vector<std::string> unpowered_gauges(const std::vector<std::string>& placed) {
    std::vector<std::string> unpowered;
    if (std::find(placed.begin(), placed.end(), "CLOCK") != placed.end()) return unpowered;
    const std::vector<std::string>& needing = gauges_needing_power();
    for (const std::string& name : placed)
        if (std::find(needing.begin(), needing.end(), name) != needing.end() &&
            std::find(unpowered.begin(), unpowered.end(), name) == unpowered.end())
            unpowered.push_back(name);
    return unpowered;
}

std::string power_warning(const Panel& panel, const std::string& advice) {
    std::vector<std::string> placed;
    for (const PlacementView& placement : panel.placements()) placed.push_back(placement.name);
    return power_warning(placed, advice);
}

std::string power_warning(const std::vector<std::string>& placed, const std::string& advice) {
    const std::vector<std::string> unpowered = unpowered_gauges(placed);
    if (unpowered.empty()) return "";
    std::string list;
    for (size_t i = 0; i < unpowered.size(); ++i)
        list += (i == 0 ? "" : i + 1 == unpowered.size() ? " and " : ", ") + unpowered[i];
    const bool one = unpowered.size() == 1;
    return "warning: " + list + (one ? " needs" : " need") +
           " electrical power, which the module works out in CLOCK's update (from the battery master and the "
           "engines' running flags); with no CLOCK on the panel " + (one ? "it runs" : "they run") +
           " unpowered (lamps dark, flags shown, no sound) whatever the battery master holds: " + advice;
}

}  // namespace vorlan::config
