// The benchmarks, registered with Google Benchmark for one module file: the
// benchmark program runs them all, `panelhost bench` the ones its ratios
// need, and reads their medians back.
//
//   frame/gauges:N    one logic frame of the first N gauges of the table,
//                     the host's work included (N: 1, 10, half, all)
//   floor/gauges:N    the module's share of the same frame alone
//   frame/family:F    one logic frame of the gauges of family F alone
//   floor/family:F    the module's share of it
//   render/panel:N    the picture of the whole panel of N gauges drawn again,
//                     every element (the bitmaps loaded once, as a host does)
//   render/frame:N    a logic frame and the redraw of what it changed
//   render/unchanged:N  a redraw when nothing changed
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace benchmark::internal {
class Benchmark;
}

namespace vorlan::bench {

std::string frame_name(size_t gauges);
std::string floor_name(size_t gauges);
std::string render_name(const char* what, size_t gauges);  // what: "panel", "frame", "unchanged"

// Which benchmarks to register.
struct Selection {
    bool floor_of_every_size = true;   // else the floor of the whole table alone,
    bool floors              = true;   // or none
    bool families            = true;
    bool renders             = true;
};

// Registers the benchmarks for the module, in the order they run, and
// returns them so that the caller may set how they run.
std::vector<benchmark::internal::Benchmark*> register_benchmarks(const std::filesystem::path& module_file,
                                                                 const Selection&             selection);

// One benchmark's figures: the median over the runs (or the one run), per
// frame, in nanoseconds of wall-clock time and of this process's CPU time.
struct Figure {
    double                        wall_ns = 0;
    double                        cpu_ns  = 0;  // the measuring thread's
    int                           runs    = 0;
    std::map<std::string, double> counters;  // the benchmark's own: gauges, pixels, redrawn, ...
};

// Runs the benchmarks registered, each repetitions times for at least
// min_seconds a run, and tells progress() the name of each as it is done;
// returns the figures by benchmark name. A benchmark that could not run (a
// panel that failed to load) has no figures, and its message is in errors.
std::map<std::string, Figure> run_benchmarks(const std::vector<benchmark::internal::Benchmark*>& benchmarks,
                                             int repetitions, double min_seconds,
                                             const std::function<void(const std::string&)>& progress,
                                             std::vector<std::string>&                      errors);

}  // namespace vorlan::bench
