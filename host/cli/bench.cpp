// bench: how fast a frame runs, the figures and the ratios that matter, all
// measured in one run through the benchmarks of bench/.
#include <stdexcept>

#include "host/cli/cli.h"
#include "host/cli/commands.h"

#if VORLAN_HAVE_BENCHMARK

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "host/bench/benchmarks.h"
#include "host/bench/workload.h"
#include "host/validate/child.h"
#include "host/sim/sim.h"

namespace vorlan::cli {
namespace {

// The benchmarks run in children of their own, as validate's gauges do.
using validation::ChildEnd;
using validation::panelhost_program;
using validation::run_child;

// What the figures are measured against.
constexpr double GOAL_FRAME_US    = 10.0;  // a logic frame of the full panel, host included
constexpr double GOAL_AGAINST_FLOOR = 1.2;  // the full panel's frame, host included, in floors
constexpr double GOAL_RENDER_MS   = 16.0;  // the full panel drawn, every element
constexpr double FRAME_AT_60_MS   = 1000.0 / 60.0;  // a picture's budget at 60 frames a second
// At 18 ticks a second, for example, this comes to 64,800 ticks.
constexpr double TICKS_IN_AN_HOUR = 3600 * TICKS_PER_SECOND;

// The frame against its floor is timed in turns of FRAMES_A_TURN frames of
// each, one after the other, on each of bench::LAYOUTS steady panels, after
// WARM_TURNS turns run and not kept; of each panel's turns the fastest tenth
// counts, as the least disturbed by whatever else the machine runs. It is
// timed in CHILDREN processes of its own, one after the other, each laid out
// afresh (where the program, its stack and its arrays lie): some layouts
// slow the same calls by half again, and within one process not every
// layout can be had. A child tells of each of its panels the fastest tenth
// of the frame's turns and of the floor's, in a line "layout FRAME_NS
// FLOOR_NS" each.
constexpr int    FRAMES_A_TURN = 200;
constexpr int    WARM_TURNS    = 5;
constexpr double FASTEST_TENTH = 0.1;
constexpr int    CHILDREN      = 4;
constexpr auto   CHILD_TIME    = std::chrono::minutes(5);

// About as long as the benchmarks' runs take, and never few turns.
int turns_for(const Options& options) {
    return std::max(8, static_cast<int>(options.repetitions * options.min_seconds * 64));
}

struct Layout {
    double frame_ns = 0;
    double floor_ns = 0;
};

int bench_child(const Options& options, std::ostream& out) {
    const std::vector<std::string>       table   = bench::table_order(options.module);
    const std::vector<bench::FloorTurns> layouts =
        bench::frame_against_floor(options.module, table, turns_for(options), FRAMES_A_TURN, WARM_TURNS);
    for (const bench::FloorTurns& timed : layouts)
        out << format("layout %.3f %.3f\n", bench::quantile(timed.frame_ns, FASTEST_TENTH),
                      bench::quantile(timed.floor_ns, FASTEST_TENTH));
    return EXIT_OK;
}

std::vector<Layout> layouts_in_children(const Options& options) {
    std::vector<Layout> layouts;
    for (int child = 0; child < CHILDREN; ++child) {
        const ChildEnd end = run_child(panelhost_program(),
                                       {"bench", "--module", options.module.string(), "--child", "--repetitions",
                                        std::to_string(options.repetitions), "--min-time", format("%g", options.min_seconds)},
                                       CHILD_TIME);
        if (!end.started || end.timed_out || end.crashed || end.status != EXIT_OK)
            throw std::runtime_error("the frame against its floor could not be timed: " +
                                     (end.why.empty() ? end.err : end.why));
        std::istringstream lines(end.out);
        std::string        word;
        Layout             layout;
        while (lines >> word >> layout.frame_ns >> layout.floor_ns)
            if (word == "layout") layouts.push_back(layout);
    }
    if (layouts.empty()) throw std::runtime_error("the frame against its floor could not be timed: no child told of it");
    return layouts;
}

// getloadavg returns how many samples it filled in, or -1. Only the first is asked for, the
// average over the last minute, so a result other than 1 means there is no figure to print.
std::string load_average() {
    double load[1] = {0};
    if (getloadavg(load, 1) != 1) return "unknown";
    return format("%.1f", load[0]);
}

// A whole number with its thousands apart: 64,800.
std::string grouped(double value) {
    // Rounding comes before grouping, so the commas are counted on the digits that are printed:
    // 999.6 becomes 1000 and then 1,000.
    const std::string digits = format("%.0f", value);
    std::string       text;
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t left = digits.size() - i;
        // A comma goes in front of a digit when the digits left, this one included, are a multiple
        // of three: in 64800 that is the 8, with three left. The first position is skipped, and
        // the test on the previous character keeps a comma from following a minus sign, so -123
        // stays as it is. The cast is needed because isdigit is undefined for negative char
        // values.
        if (i > 0 && left % 3 == 0 && std::isdigit(static_cast<unsigned char>(digits[i - 1]))) text += ',';
        text += digits[i];
    }
    return text;
}

// The wall time is padded to eight places, the same width the other figures of the report use, so
// the numbers line up in one column.
std::string microseconds(const bench::Figure& figure) {
    return format("%8.2f us  (cpu %.2f us)", figure.wall_ns / 1e3, figure.cpu_ns / 1e3);
}

std::string milliseconds(const bench::Figure& figure) {
    return format("%8.2f ms  (cpu %.2f ms)", figure.wall_ns / 1e6, figure.cpu_ns / 1e6);
}

// A counter the benchmark did not report reads as 0.0, so the report still prints.
double counter(const bench::Figure& figure, const std::string& name) {
    const auto found = figure.counters.find(name);
    return found == figure.counters.end() ? 0.0 : found->second;
}

// Google Benchmark reads its flags once; panelhost sets how each of its
// benchmarks runs instead.
void initialize_benchmark_library() {
    // The static's initializer runs once in the process, however often bench is called. The name
    // is a writable array because Initialize takes char**, and both arrays are static so that the
    // pointers outlive the lambda. With argc at 1 there are no flags to read.
    static const bool initialized = [] {
        static char  name[] = "panelhost";
        static char* argv[] = {name, nullptr};
        int          argc   = 1;
        benchmark::Initialize(&argc, argv);
        return true;
    }();
    (void)initialized;
}

}  // namespace

int bench(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.child) return bench_child(options, out);
    const std::vector<std::string> table = bench::table_order(options.module);  // a bad module stops here
    if (table.empty()) throw std::runtime_error("the module lists no gauges to time");
    const size_t all = table.size();

    initialize_benchmark_library();
    benchmark::ClearRegisteredBenchmarks();
    const auto benchmarks = bench::register_benchmarks(
        options.module, {.floor_of_every_size = false, .floors = false, .families = false, .renders = true});
    const std::string runs = options.repetitions == 1 ? std::string("one run") : format("%d runs", options.repetitions);
    err << format("bench: timing %zu benchmarks, %s each of at least %g s, and the frame against its floor\n",
                  benchmarks.size(), runs.c_str(), options.min_seconds);
    const std::string        load_before = load_average();
    size_t                   done        = 0;
    std::vector<std::string> errors;
    const auto               figures     = bench::run_benchmarks(
        benchmarks, options.repetitions, options.min_seconds,
        [&](const std::string& name) { err << format("bench: %zu of %zu done: %s\n", ++done, benchmarks.size(), name.c_str()); },
        errors);
    benchmark::ClearRegisteredBenchmarks();
    if (!errors.empty()) throw std::runtime_error("a benchmark could not run: " + errors.front());

    const std::vector<Layout> layouts = layouts_in_children(options);
    std::vector<double>       frames, floors;
    for (const Layout& layout : layouts) {
        frames.push_back(layout.frame_ns);
        floors.push_back(layout.floor_ns);
    }
    err << "bench: the frame against its floor done\n";

    const bench::Figure full              = figures.at(bench::frame_name(all));
    const bench::Figure render_full       = figures.at(bench::render_name("panel", all));
    const bench::Figure render_frame      = figures.at(bench::render_name("frame", all));
    const bench::Figure render_unchanged  = figures.at(bench::render_name("unchanged", all));
    const double        frames_per_second = 1e9 / full.wall_ns;
    const double        against_floor     = *std::min_element(frames.begin(), frames.end()) /
                                            *std::min_element(floors.begin(), floors.end());
    const double        render_ms         = render_full.wall_ns / 1e6;

    // One figure a line: what it is, then the figure.
    const auto line = [&](const std::string& what, const std::string& figure) {
        if (figure.empty())
            out << what << "\n";
        else
            out << format("%-52s %s\n", what.c_str(), figure.c_str());
    };

    out << format("panelhost bench: %s, %zu gauges, each placed once in table order\n",
                  options.module.string().c_str(), all)
        << format("battery on, on the ground, the panel steady; each figure %s %s of at least %g s:\n",
                  options.repetitions == 1 ? "from" : "the median of", runs.c_str(), options.min_seconds)
        << "wall-clock time, and beside it the CPU time of the thread that measured\n"
        << format("machine: %u processors, load average %s at the start and %s at the end\n\n",
                  std::thread::hardware_concurrency(), load_before.c_str(), load_average().c_str());

    line("logic frame of the full panel, host included", microseconds(full));
    line("  frames a second", format("%8s", grouped(frames_per_second).c_str()));
    line(format("  against real time (%g ticks a second)", TICKS_PER_SECOND),
         format("%8s times as fast", grouped(frames_per_second / TICKS_PER_SECOND).c_str()));
    line(format("  an hour of flight (%s ticks)", grouped(TICKS_IN_AN_HOUR).c_str()),
         format("%8.2f s", TICKS_IN_AN_HOUR / frames_per_second));

    const auto spread = [](const std::vector<double>& ns) {
        return format("%8.2f us  (median %.2f, slowest %.2f us)", *std::min_element(ns.begin(), ns.end()) / 1e3,
                      bench::quantile(ns, 0.5) / 1e3, *std::max_element(ns.begin(), ns.end()) / 1e3);
    };
    out << format("\nthe frame against its floor: %d turns of %d frames of each, one after the other, on each\n",
                  turns_for(options), FRAMES_A_TURN)
        << format("of %d steady panels in each of %d processes, all laid out afresh (where the program, its stack\n",
                  bench::LAYOUTS, CHILDREN)
        << "and its arrays lie can make the same calls half as slow again); of each panel the fastest tenth of\n"
        << "its turns, and of the panels the best, with the median and the slowest beside it\n";
    line("  the frame, host included", spread(frames));
    line("  the module's share alone (the floor)", spread(floors));
    line("  the frame against the floor", format("%8.2f times", against_floor));
    line("  the host's own share against the floor", format("%8.2f times", against_floor - 1));
    out << "\nframe time by gauges placed (the first of the table)\n";
    for (size_t size : bench::panel_sizes(all)) {
        const bench::Figure figure = figures.at(bench::frame_name(size));
        line(format("  %3zu gauge%s", size, size == 1 ? "" : "s"),
             microseconds(figure) + format("  %.3f us a gauge", figure.wall_ns / 1e3 / static_cast<double>(size)));
    }

    out << "\n";
    line("render of the full panel, every element drawn", milliseconds(render_full));
    line(format("  %s pixels, the bitmaps loaded once", grouped(counter(render_full, "pixels")).c_str()), "");
    line(format("  against a picture at 60 frames a second (%.1f ms)", FRAME_AT_60_MS),
         format("%8.0f %% of it", render_ms / FRAME_AT_60_MS * 100));
    line("a logic frame and the redraw of what it changed", microseconds(render_frame));
    line("a redraw when nothing changed", microseconds(render_unchanged));
    line("  against a full render", format("%8.2f %% of it", render_unchanged.wall_ns / render_full.wall_ns * 100));

    const auto verdict = [](bool met) { return met ? "met" : "not met"; };
    out << "\ngoals\n";
    line(format("  a logic frame of the full panel in %g us or less", GOAL_FRAME_US),
         format("%s (%.2f us)", verdict(full.wall_ns / 1e3 <= GOAL_FRAME_US), full.wall_ns / 1e3));
    // A floor the frame comes out under is no floor: the goal is not met,
    // whatever the ratio.
    line(format("  the full panel's frame within %g times its floor", GOAL_AGAINST_FLOOR),
         against_floor < 1 ? format("not met (%.2f times: the floor measured above the frame)", against_floor)
                           : format("%s (%.2f times)", verdict(against_floor <= GOAL_AGAINST_FLOOR), against_floor));
    line(format("  the full panel rendered in %g ms or less", GOAL_RENDER_MS),
         format("%s (%.2f ms)", verdict(render_ms <= GOAL_RENDER_MS), render_ms));
    return EXIT_OK;
}

}  // namespace vorlan::cli

#else

#include "host/loader/module.h"

namespace vorlan::cli {

int bench(const Options& options, std::ostream&, std::ostream&) {
    const Module module(options.module);  // a bad module is named first, as every command names it
    throw InputError("this panelhost is built without Google Benchmark, as the Windows build is; "
                     "run the native panelhost");
}

}  // namespace vorlan::cli

#endif
