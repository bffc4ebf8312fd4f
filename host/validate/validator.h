// The validator: what the fuzzer does to a module, as a check a panel
// developer runs on one (panelhost validate). First the records (every list ended, every tree strict, every
// table's row count right), then each gauge on a panel of its own in a child
// process of its own: started, drawn, clicked on every row, sent every
// service id, its variables set to hostile values, then a number of rounds of
// hostile calls in any order from a seed. Each gauge passes or fails; a
// failure names the round and the seed that play it again.
//
// The children are panelhost itself, run again with --child: it checks and
// exercises one gauge (or, without --gauge, lists the module's gauges and
// checks its own records) and tells the parent in lines of its own:
//   module-problem TEXT   gauge NAME   round N   problem TEXT   verdict passed|failed
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vorlan::validation {

struct Settings {
    std::filesystem::path    module;
    uint64_t                 seed   = 0;
    int                      rounds = 100;
    std::vector<std::string> only;  // these gauges alone; all when empty
    int                      jobs            = 1;    // gauges exercised at once
    int                      timeout_seconds = 600;  // a gauge's time before it counts as hung
    bool                     records_only    = false;
    bool                     in_process      = false;  // no children: a crash ends this process
};

// The exit status of a child that could not load the module (its message
// on standard error says why), as panelhost gives it.
inline constexpr int CHILD_COULD_NOT_LOAD = 2;

// Checks the module's records and each gauge (settings.only, or all), each
// in a child process unless in_process, printing each result as it is
// known; whether everything passed. A module that cannot be loaded is a
// LoadError, a gauge it lacks a PanelError.
bool check_module(const Settings& settings, std::ostream& out);

// The child's side: one gauge (settings.only's first), or without one the
// list of the module's gauges and its records' problems, told in lines;
// whether it passed.
bool child(const Settings& settings, std::ostream& out);

}  // namespace vorlan::validation
