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
// the same calls the panel makes in a frame (every SVC_UPDATE in placement
// order, then gauge by gauge SVC_PRE_DRAW and every element's update
// functions in tree order, x before y before the angle), made straight from
// a list, with every element's variables already filled as the panel last
// filled them and the module's own reads answered from a plain table of the
// panel's variables. The tick counter advances by one a frame, as in the
// panel. While the floor lives, the module's calls reach it and not the
// panel: run no panel frames then.
class ModuleFloor {
  public:
    explicit ModuleFloor(Panel& panel);
    ~ModuleFloor();
    ModuleFloor(const ModuleFloor&)            = delete;
    ModuleFloor& operator=(const ModuleFloor&) = delete;

    // Each function's value is kept, as a host keeps what it shows.
    void frame();

  private:
    struct Call {
        UpdateFn update;
        Element* element;
        double*  value;
    };
    struct Gauge {
        GaugeHeader*      header;
        std::vector<Call> calls;  // tree order
    };

    Panel&              panel_;
    std::vector<Gauge>  gauges_;
    std::vector<double> values_;  // by variable id
    std::vector<double> shown_;   // by call
    ReadSimVarFn        panel_read_;
    SendKeyFn           panel_send_;
    FSSoundLibrary*     sounds_;
};

}  // namespace vorlan::bench
