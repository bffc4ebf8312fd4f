// Flies a scenario (host/scenario/script.h) on a panel and prints its
// timeline: the commands as they run, the key events the simulator receives
// with their values and names, the sounds asked for, the lamps coming on and
// going off, and each expectation's result.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/config/panel_config.h"
#include "host/panel/panel.h"
#include "host/scenario/script.h"

namespace vorlan::scenario {

// Takes a picture of the panel for a snapshot line and says where it wrote
// it (or throws what went wrong); the renderer provides it. Without one, a
// snapshot is noted in the timeline and nothing is written.
using Snapshot = std::function<std::string(Panel& panel, const std::vector<config::PlacedWindow>& windows,
                                           const std::string& name)>;

// Told of the panel before the flight starts it (a sound folder goes in
// here), and at the end of the flight, before the panel stops and frees its
// sounds (a sound track is taken here); and of the sound calls each frame
// brought, as they come (the flight keeps none of them).
using BeforeStart  = std::function<void(Panel& panel)>;
using BeforeStop   = std::function<void(const Panel& panel)>;
using OnSoundCalls = std::function<void(const std::vector<SoundCall>& calls)>;
// Told of the panel after its start and after each frame, before the flight
// takes the key events and sound calls they brought: a live view of the
// flight draws it here, and keeps its pace.
using AfterFrame = std::function<void(Panel& panel, const std::vector<config::PlacedWindow>& windows)>;
// Told of each command once it has run, the panel started: a guide to the
// flight takes the pictures of a step here.
using AfterCommand =
    std::function<void(Panel& panel, const std::vector<config::PlacedWindow>& windows, const Command& command)>;

struct RunOptions {
    std::filesystem::path                    module;
    std::optional<std::filesystem::path>     panel;     // in place of the scenario's panel line
    std::vector<std::pair<uint32_t, double>> sets;      // before the start, before the scenario's own
    std::vector<std::pair<uint32_t, double>> holds = {};  // the same, and held against the models
    bool                                     progress = false;  // out is a terminal: show how far a long command is
    std::chrono::milliseconds                progress_after{200};  // a command shorter than this shows none
    Snapshot                                 snapshot;
    BeforeStart                              before_start = {};
    BeforeStop                               before_stop  = {};
    OnSoundCalls                             on_sound_calls = {};
    AfterFrame                               after_frame  = {};
    AfterCommand                             after_command = {};
};

// Exit statuses of a flight.
inline constexpr int FLIGHT_PASSED = 0;
inline constexpr int FLIGHT_FAILED = 1;  // an expectation did not hold, or a click hit nothing
inline constexpr int FLIGHT_BAD    = 2;  // a bad scenario or panel configuration: nothing ran

// Reads and flies a scenario, the timeline to out and what is wrong with a
// bad file to err. A module that cannot be loaded is a LoadError.
int run_scenario(const std::filesystem::path& file, const RunOptions& options, std::ostream& out,
                 std::ostream& err);

}  // namespace vorlan::scenario
