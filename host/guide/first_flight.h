// A scripted flight told as a pilot's step list: each paragraph of the
// scenario (its comment and the commands under it) a step, flown by the
// scenario runner, with what the flight printed during it and pictures of
// the gauges it names as they stood at its end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frame/records.h"

namespace vorlan::guide {

struct FlightCommand {
    int         line = 0;
    std::string text;   // as written, its comment left out
    std::string note;   // the comment after it on its line, if any
    std::string label;  // a click, hold or drag: the gauge, and the point pressed
    MousePoint  point{};
    std::vector<std::string> timeline;  // what the flight printed while it ran
};

struct FlightStep {
    int                        number = 0;  // from 1
    std::string                heading;     // the comment that opens it, its lines joined
    std::vector<FlightCommand> commands;
    std::vector<std::string>   timeline;    // what the flight printed while it ran, line by line, all commands
    std::vector<std::string>   labels;      // the gauges its commands name, each once, in order
    // Pictures, as paths relative to the guide's folder: each of the labels'
    // gauges at the end of the step, and the whole panel where the
    // scenario takes a snapshot.
    std::vector<std::string>   pictures;
    std::vector<std::string>   panel_pictures;
};

struct FlightStudy {
    std::string             name;   // the scenario file's name without .scn
    std::string             intro;  // its opening comment
    std::vector<FlightStep> steps;
    int                     status = 0;  // the flight's exit status: 0 when every check held
    std::string             errors;      // what it said was wrong, when it could not fly
};

// Flies a scenario on its own panel and writes its pictures into folder's
// pictures/ (flight-NAME-...png).
FlightStudy fly_for_guide(const std::filesystem::path& scenario, const std::filesystem::path& module,
                          const std::filesystem::path& folder);

}  // namespace vorlan::guide
