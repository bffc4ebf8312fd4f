// The panels the benchmarks time, shared by the benchmark program and
// `panelhost bench`: a panel of gauges run to a steady state, the gauge
// families, and the module's share of a frame alone (the floor).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/panel/panel.h"

struct FSSoundLibrary;

namespace vorlan::bench {

// The module's gauges in table order, read from its Linkage.
std::vector<std::string> table_order(const std::filesystem::path& module_file);

// The first count gauges of the table (all of them when it has fewer).
std::vector<std::string> first_gauges(std::span<const std::string> table, size_t count);

// The panel sizes whose frame times show how the cost grows: 1, 10, half
// the table and the whole table (1, 10, 57 and 114 gauges when the module
// has all 114), without repeats.
std::vector<size_t> panel_sizes(size_t table_size);

// A family: the gauges whose sources lie in one folder of gauges/ (power,
// engines, radios, ...), in table order.
struct GaugeFamily {
    std::string              name;
    std::vector<std::string> gauges;
};
// Every family with a gauge in the table, by name.
std::vector<GaugeFamily> gauge_families(std::span<const std::string> table);

// A panel with the gauges placed in the order given, side by side in rows
// PANEL_WIDTH pixels wide at most, each at its background's size: battery
// master on, on the ground, the simulator stand-in reacting; started and
// run SETTLING_FRAMES frames, in which the start-up's sounds and key events
// are over, and its logs emptied.
std::unique_ptr<Panel> steady_panel(const std::filesystem::path& module_file, std::span<const std::string> gauges);

inline constexpr int     SETTLING_FRAMES = 200;
inline constexpr int32_t PANEL_WIDTH     = 2560;

// One frame of a panel the way the benchmarks run it: the frame, and every
// so often the logs taken, as whoever reads them would, so that a panel
// whose gauges keep sending or playing does not grow its logs for ever.
void timed_frame(Panel& panel, uint64_t frame_number);

// The module's share of a frame alone, the floor under the panel's frame:
// the calls the panel makes in a frame, in the frame's own order (every
// SVC_UPDATE in placement order, then gauge by gauge SVC_PRE_DRAW and its
// elements' update functions, as Panel::frame_calls gives them), made
// straight from a list. Every element's variables stay as the panel last
// filled them, the module's own reads are answered from a plain table of the
// panel's variables, its key events go nowhere and its sound calls find no
// library: nothing a host does but what no host can leave out. The tick
// counter advances by one a frame, as in the panel.
class ModuleFloor {
  public:
    explicit ModuleFloor(Panel& panel);
    ~ModuleFloor();
    ModuleFloor(const ModuleFloor&)            = delete;
    ModuleFloor& operator=(const ModuleFloor&) = delete;

    // From enter to leave the module's calls reach the floor, its reads
    // answered from the panel's variables as they stood at enter: run no
    // panel frames between. leave gives the panel its services back and
    // moves its tick counter on to where the floor's frames left it, so that
    // the panel's frames and the floor's may take turns on one module.
    void enter();
    void frame();  // each function's value kept, as a host keeps what it shows
    void leave();

  private:
    Panel&                             panel_;
    std::vector<Panel::PlacementCalls> gauges_;
    std::vector<double>                values_;  // by variable id
    std::vector<double>                shown_;   // by call, in order
    ReadSimVarFn                       panel_read_ = nullptr;
    SendKeyFn                          panel_send_ = nullptr;
    FSSoundLibrary*                    panel_sounds_ = nullptr;
    bool                               entered_ = false;
};

// The frame against its floor, timed in turns: each turn runs
// frames_per_turn panel frames and as many floor frames, one after the
// other (which goes first alternates from turn to turn), so that both are
// timed on the machine as it is at that moment, whatever else it runs; the
// first warm_turns turns are run and not kept.
//
// Where the stack and the host's arrays lie within their pages can make the
// same calls half as slow again: a store and a later load 4 KB apart look
// alike to the processor, which then waits for the store. So the turns are
// run on LAYOUTS steady panels of the gauges, each with its arrays and the
// stack at other places within their pages, so that what one layout happens
// to be does not decide the figures. Per frame, in nanoseconds of
// wall-clock time, turn by turn, layout by layout.
inline constexpr int LAYOUTS = 8;
struct FloorTurns {
    std::vector<double> frame_ns;
    std::vector<double> floor_ns;
};
std::vector<FloorTurns> frame_against_floor(const std::filesystem::path& module_file, std::span<const std::string> gauges,
                                            int turns, int frames_per_turn, int warm_turns);

// The value at quantile q of the values: 0 the least, 0.5 the median, 1 the
// greatest, linearly between the nearest two.
double quantile(std::vector<double> values, double q);

}  // namespace vorlan::bench
