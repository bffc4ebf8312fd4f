#include "host/bench/workload.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "host/panel/bitmaps.h"
#include "host/sound/fssound.h"

namespace vorlan::bench {
namespace {

// Each gauge's family, from the folder its source lies in (written by the
// build from gauges/*/*.cpp).
struct FamilyRow {
    const char* family;
    const char* gauge;
};
constexpr FamilyRow FAMILY_ROWS[] = {
#include "gauge_families.inc"
};

constexpr uint32_t VAR_BATTERY_MASTER = 0x16C;
constexpr uint32_t VAR_ON_GROUND      = 0x3C;

// The module's reads while a floor runs: a plain table, by id.
constexpr uint32_t   FLOOR_IDS    = 0x1000;
thread_local double* floor_values = nullptr;

void VORLAN_CALL floor_read(SimVar* var) {
    if (var) var->value = floor_values && var->id < FLOOR_IDS ? floor_values[var->id] : 0.0;
}

void VORLAN_CALL floor_send(uint32_t, int32_t) {}

}  // namespace

std::vector<std::string> table_order(const std::filesystem::path& module_file) {
    const Module             module(module_file);
    std::vector<std::string> names;
    for (const GaugeHeader* gauge : module.gauges()) names.emplace_back(gauge->name ? gauge->name : "");
    return names;
}

std::vector<std::string> first_gauges(std::span<const std::string> table, size_t count) {
    return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(std::min(count, table.size()))};
}

std::vector<size_t> panel_sizes(size_t table_size) {
    std::vector<size_t> sizes;
    for (size_t size : {size_t{1}, size_t{10}, (table_size + 1) / 2, table_size}) {
        size = std::min(size, table_size);
        if (size > 0 && std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

std::vector<GaugeFamily> gauge_families(std::span<const std::string> table) {
    std::map<std::string, GaugeFamily> families;
    for (const std::string& gauge : table) {
        for (const FamilyRow& row : FAMILY_ROWS) {
            if (gauge != row.gauge) continue;
            GaugeFamily& family = families[row.family];
            family.name         = row.family;
            family.gauges.push_back(gauge);
        }
    }
    std::vector<GaugeFamily> list;
    for (auto& [name, family] : families) list.push_back(std::move(family));
    return list;
}

std::unique_ptr<Panel> steady_panel(const std::filesystem::path& module_file, std::span<const std::string> gauges) {
    auto panel = std::make_unique<Panel>(module_file);
    panel->sim().set(VAR_BATTERY_MASTER, 1.0);
    panel->sim().set(VAR_ON_GROUND, 1.0);
    int32_t x = 0, y = 0, row_height = 0;
    for (const std::string& gauge : gauges) {
        const GaugeHeader* header = panel->module().find(gauge);
        if (!header) throw PanelError("no gauge named '" + gauge + "' in " + module_file.string());
        const Element*   root = header->root ? *header->root : nullptr;
        const BitmapSize size = root ? bitmap_size(panel->art_folder(), root->bitmap_id) : BitmapSize{};
        if (x > 0 && x + size.width > PANEL_WIDTH) x = 0, y += row_height, row_height = 0;
        panel->place(gauge, x, y);
        x += size.width;
        row_height = std::max(row_height, size.height);
    }
    panel->start();
    panel->frame(SETTLING_FRAMES);
    panel->sim().take_keys();
    panel->take_sound_calls();
    return panel;
}

void timed_frame(Panel& panel, uint64_t frame_number) {
    panel.frame();
    if (frame_number % 4096 == 4095) {
        panel.sim().take_keys();
        panel.take_sound_calls();
    }
}

ModuleFloor::ModuleFloor(Panel& panel) : panel_(panel), gauges_(panel.frame_calls()), values_(FLOOR_IDS) {
    size_t calls = 0;
    for (const Panel::PlacementCalls& gauge : gauges_) calls += gauge.updates.size();
    shown_.assign(calls, 0.0);
}

ModuleFloor::~ModuleFloor() {
    if (entered_) leave();
}

void ModuleFloor::enter() {
    if (entered_) return;
    for (uint32_t id = 0; id < FLOOR_IDS; ++id) values_[id] = panel_.sim().get(id);
    HostServices& services = panel_.module().services();
    panel_read_            = services.read_sim_var;
    panel_send_            = services.send_key_event;
    services.read_sim_var   = floor_read;
    services.send_key_event = floor_send;
    panel_sounds_           = fssound_bind(nullptr);
    floor_values            = values_.data();
    entered_                = true;
}

void ModuleFloor::leave() {
    if (!entered_) return;
    HostServices& services  = panel_.module().services();
    services.read_sim_var   = panel_read_;
    services.send_key_event = panel_send_;
    fssound_bind(panel_sounds_);
    floor_values = nullptr;
    panel_.sim().set(VAR_TICK, values_[VAR_TICK]);
    entered_ = false;
}

void ModuleFloor::frame() {
    double* shown = shown_.data();
    values_[VAR_TICK] += 1.0;
    for (const Panel::PlacementCalls& gauge : gauges_)
        if (gauge.header->service) gauge.header->service(gauge.header, SVC_UPDATE, 0);
    for (const Panel::PlacementCalls& gauge : gauges_) {
        if (gauge.header->service) gauge.header->service(gauge.header, SVC_PRE_DRAW, 0);
        for (const Panel::ElementCall& call : gauge.updates) *shown++ = call.update(call.element);
    }
}

namespace {

[[gnu::noinline]] FloorTurns timed_turns(Panel& panel, ModuleFloor& floor, int turns, int frames_per_turn, int warm_turns) {
    using Clock = std::chrono::steady_clock;
    FloorTurns timed;
    uint64_t   frame_number = 0;
    const auto time_frames  = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < frames_per_turn; ++i) timed_frame(panel, frame_number++);
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / frames_per_turn;
    };
    const auto time_floor = [&] {
        floor.enter();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < frames_per_turn; ++i) floor.frame();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / frames_per_turn;
        floor.leave();
        return ns;
    };
    for (int turn = 0; turn < warm_turns + turns; ++turn) {
        double frame_ns, floor_ns;
        if (turn % 2 == 0) {
            frame_ns = time_frames();
            floor_ns = time_floor();
        } else {
            floor_ns = time_floor();
            frame_ns = time_frames();
        }
        if (turn < warm_turns) continue;
        timed.frame_ns.push_back(frame_ns);
        timed.floor_ns.push_back(floor_ns);
    }
    return timed;
}

// The turns with the stack lowered by shift bytes.
[[gnu::noinline]] FloorTurns turns_with_stack_lowered(size_t shift, Panel& panel, ModuleFloor& floor, int turns,
                                                     int frames_per_turn, int warm_turns) {
    volatile char* lowered = static_cast<volatile char*>(__builtin_alloca(shift + 1));
    lowered[0]             = 0;
    return timed_turns(panel, floor, turns, frames_per_turn, warm_turns);
}

}  // namespace

std::vector<FloorTurns> frame_against_floor(const std::filesystem::path& module_file, std::span<const std::string> gauges,
                                            int turns, int frames_per_turn, int warm_turns) {
    constexpr size_t        PAGE = 4096;
    std::vector<FloorTurns> layouts;
    for (size_t layout = 0; layout < LAYOUTS; ++layout) {
        // Memory taken before the panel is made moves where its arrays lie;
        // the stack goes elsewhere in its page by another stride.
        const std::vector<char>      before(layout * 272 + 1);
        const std::unique_ptr<Panel> panel = steady_panel(module_file, gauges);
        ModuleFloor                  floor(*panel);
        layouts.push_back(
            turns_with_stack_lowered(layout * 1552 % PAGE, *panel, floor, turns, frames_per_turn, warm_turns));
    }
    return layouts;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at   = q * static_cast<double>(values.size() - 1);
    const size_t low  = static_cast<size_t>(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

}  // namespace vorlan::bench
