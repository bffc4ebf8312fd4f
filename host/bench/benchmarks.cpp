#include "host/bench/benchmarks.h"

#include <benchmark/benchmark.h>

#include <exception>

#include "host/bench/workload.h"
#include "host/render/render.h"
#include "host/sim/sim.h"

namespace vorlan::bench {
namespace {

using benchmark::Counter;
using benchmark::State;

// Frames a second, and how many times faster than the simulator's 18 ticks
// a second of real time, a tick a frame.
void count_frames(State& state, size_t gauges) {
    state.counters["gauges"]     = static_cast<double>(gauges);
    state.counters["frames/s"]   = Counter(static_cast<double>(state.iterations()), Counter::kIsRate);
    state.counters["x_realtime"] = Counter(static_cast<double>(state.iterations()) / TICKS_PER_SECOND, Counter::kIsRate);
}

// A panel for a benchmark, or an error the benchmark reports and skips with.
std::unique_ptr<Panel> panel_for(State& state, const std::filesystem::path& module_file,
                                 const std::vector<std::string>& gauges) {
    try {
        return steady_panel(module_file, gauges);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

void logic_frame(State& state, const std::filesystem::path& module_file, const std::vector<std::string>& gauges) {
    const std::unique_ptr<Panel> panel = panel_for(state, module_file, gauges);
    if (!panel) return;
    uint64_t frame = 0;
    for (auto _ : state) timed_frame(*panel, frame++);
    count_frames(state, gauges.size());
}

void module_floor(State& state, const std::filesystem::path& module_file, const std::vector<std::string>& gauges) {
    const std::unique_ptr<Panel> panel = panel_for(state, module_file, gauges);
    if (!panel) return;
    ModuleFloor floor(*panel);
    floor.enter();
    for (auto _ : state) floor.frame();
    floor.leave();
    count_frames(state, gauges.size());
}

// The whole panel drawn again, every element of it.
void render_everything(State& state, const std::filesystem::path& module_file, const std::vector<std::string>& gauges) {
    const std::unique_ptr<Panel> panel = panel_for(state, module_file, gauges);
    if (!panel) return;
    render::PanelPicture picture(*panel);
    picture.redraw();
    for (auto _ : state) picture.redraw(render::PanelPicture::Redraw::everything);
    const render::Image image = picture.image();
    state.counters["pixels"] = static_cast<double>(image.width) * image.height;
}

// A logic frame, and the picture brought up to it.
void render_frame(State& state, const std::filesystem::path& module_file, const std::vector<std::string>& gauges) {
    const std::unique_ptr<Panel> panel = panel_for(state, module_file, gauges);
    if (!panel) return;
    render::PanelPicture picture(*panel);
    picture.redraw();
    uint64_t frame = 0, redrawn = 0;
    for (auto _ : state) {
        timed_frame(*panel, frame++);
        redrawn += static_cast<uint64_t>(picture.redraw());
    }
    state.counters["redrawn"] = Counter(static_cast<double>(redrawn), Counter::kAvgIterations);
}

// The picture brought up to a panel that has not changed.
void render_unchanged(State& state, const std::filesystem::path& module_file, const std::vector<std::string>& gauges) {
    const std::unique_ptr<Panel> panel = panel_for(state, module_file, gauges);
    if (!panel) return;
    render::PanelPicture picture(*panel);
    picture.redraw();
    uint64_t redrawn = 0;
    for (auto _ : state) redrawn += static_cast<uint64_t>(picture.redraw());
    state.counters["redrawn"] = Counter(static_cast<double>(redrawn), Counter::kAvgIterations);
}

benchmark::internal::Benchmark* add(std::vector<benchmark::internal::Benchmark*>& list, const std::string& name,
                                    void (*run)(State&, const std::filesystem::path&, const std::vector<std::string>&),
                                    const std::filesystem::path& module_file, std::vector<std::string> gauges) {
    auto* registered = benchmark::RegisterBenchmark(
        name.c_str(), [run, module_file, gauges = std::move(gauges)](State& state) { run(state, module_file, gauges); });
    // Wall-clock time, so that the frames-a-second counters are frames of
    // real time: on a shared machine CPU time would overstate them.
    registered->Unit(benchmark::kMicrosecond)->UseRealTime();
    list.push_back(registered);
    return registered;
}

// Keeps the median of each benchmark's runs, or its one run.
class MedianReporter : public benchmark::BenchmarkReporter {
  public:
    MedianReporter(const std::function<void(const std::string&)>& progress, std::vector<std::string>& errors)
        : progress_(progress), errors_(errors) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                errors_.push_back(name + ": " + run.error_message);
                continue;
            }
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) continue;
            const double to_ns = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figure& figure = figures[name];
            figure         = {.wall_ns = run.GetAdjustedRealTime() * to_ns,
                              .cpu_ns  = run.GetAdjustedCPUTime() * to_ns,
                              .runs    = static_cast<int>(single ? 1 : run.repetitions),
                              .counters = {}};
            for (const auto& [counter, value] : run.counters) figure.counters[counter] = value.value;
            progress_(name);
        }
    }

    std::map<std::string, Figure> figures;

  private:
    const std::function<void(const std::string&)>& progress_;
    std::vector<std::string>&                      errors_;
};

}  // namespace

std::string frame_name(size_t gauges) { return "frame/gauges:" + std::to_string(gauges); }
std::string floor_name(size_t gauges) { return "floor/gauges:" + std::to_string(gauges); }
std::string render_name(const char* what, size_t gauges) {
    return std::string("render/") + what + ":" + std::to_string(gauges);
}

std::vector<benchmark::internal::Benchmark*> register_benchmarks(const std::filesystem::path& module_file,
                                                                 const Selection&             selection) {
    const std::vector<std::string>               table = table_order(module_file);
    const std::vector<size_t>                    sizes = panel_sizes(table.size());
    std::vector<benchmark::internal::Benchmark*> list;
    for (size_t size : sizes) {
        add(list, frame_name(size), logic_frame, module_file, first_gauges(table, size));
        if (selection.floor_of_every_size || (selection.floors && size == table.size()))
            add(list, floor_name(size), module_floor, module_file, first_gauges(table, size));
    }
    if (selection.renders) {
        const std::vector<std::string> all = first_gauges(table, table.size());
        add(list, render_name("panel", table.size()), render_everything, module_file, all)
            ->Unit(benchmark::kMillisecond);
        add(list, render_name("frame", table.size()), render_frame, module_file, all);
        add(list, render_name("unchanged", table.size()), render_unchanged, module_file, all);
    }
    if (selection.families) {
        for (const GaugeFamily& family : gauge_families(table)) {
            add(list, "frame/family:" + family.name, logic_frame, module_file, family.gauges);
            add(list, "floor/family:" + family.name, module_floor, module_file, family.gauges);
        }
    }
    return list;
}

std::map<std::string, Figure> run_benchmarks(const std::vector<benchmark::internal::Benchmark*>& benchmarks,
                                             int repetitions, double min_seconds,
                                             const std::function<void(const std::string&)>& progress,
                                             std::vector<std::string>&                      errors) {
    for (benchmark::internal::Benchmark* registered : benchmarks) {
        registered->Repetitions(repetitions)->MinTime(min_seconds);
        if (repetitions > 1) registered->ReportAggregatesOnly(true);
    }
    MedianReporter reporter(progress, errors);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.figures;
}

}  // namespace vorlan::bench
