// Where a panel's electrical power comes from. The module works out its
// power flag in CLOCK's update, from the battery master and the engines'
// running flags; the gauges below read that flag before they light, move or
// sound, and without a CLOCK on the panel it stays off whatever the battery
// master holds. panelhost warns once when such gauges are placed without
// CLOCK, and says what to add.
#pragma once

#include <string>
#include <vector>

#include "host/panel/panel.h"

namespace vorlan::config {

// Every gauge that reads the power flag, by its registered name.
const std::vector<std::string>& gauges_needing_power();

// Of the gauges placed (registered names, in placement order), those that
// need power when no CLOCK is among them, each once; none when CLOCK is.
std::vector<std::string> unpowered_gauges(const std::vector<std::string>& placed);

// The warning for a panel whose gauges go unpowered, or "" when none do:
// "warning: RADALT1 and DH_WARN need electrical power, ..." ending with the
// advice given, what the user should add.
std::string power_warning(const std::vector<std::string>& placed, const std::string& advice);
std::string power_warning(const Panel& panel, const std::string& advice);

}  // namespace vorlan::config
