/*
 * Builds the panels that are timed and replays the module's part of a frame without the panel
 * around it. Gauge names are read from the module file, cut to sizes or grouped into families, and
 * passed to steady_panel, which lays them out and runs them until they settle. A ModuleFloor then
 * lists the calls of such a panel and diverts the module's reads, key events and sounds to itself
 * until it is destroyed. Its frame() depends on the variable values copied at construction, so the
 * panel must be settled first.
 */
#include "bench/workload.h"

#include <algorithm>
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
// The order of these rows does not matter: gauge_families takes its order from the module's table.
constexpr FamilyRow FAMILY_ROWS[] = {
#include "gauge_families.inc"
};

constexpr uint32_t VAR_BATTERY_MASTER = 0x16C;
constexpr uint32_t VAR_ON_GROUND      = 0x3C;

// The module's reads while a floor runs: a plain table, by id.
constexpr uint32_t   FLOOR_IDS    = 0x1000;
// Set only while ModuleFloor::frame runs, and only for the thread running it; at other times it is
// null and floor_read answers 0.
thread_local double* floor_values = nullptr;

void VORLAN_CALL floor_read(SimVar* var) {
    // Ids from 0 to 0xFFF index the table; a larger id reads as 0 instead of running past its end.
    if (var) var->value = floor_values && var->id < FLOOR_IDS ? floor_values[var->id] : 0.0;
}

// Key events are dropped, so the floor neither fills a log nor sets off a reaction in the
// simulator.
void VORLAN_CALL floor_send(uint32_t, int32_t) {}

}  // namespace

std::vector<std::string> table_order(const std::filesystem::path& module_file) {
    const Module             module(module_file);
    std::vector<std::string> names;
    // The names are copied into strings because the module is a local that goes away on return. A
    // null name becomes an empty one, so that positions and the count still match the table.
    for (const GaugeHeader* gauge : module.gauges()) names.emplace_back(gauge->name ? gauge->name : "");
    return names;
}

std::vector<std::string> first_gauges(std::span<const std::string> table, size_t count) {
    return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(std::min(count, table.size()))};
}

std::vector<size_t> panel_sizes(size_t table_size) {
    std::vector<size_t> sizes;
    // Rounding up gives 57 for 114 gauges. A table of 5 yields 1, 5, 3, 5 after clipping, and so
    // 1, 3, 5; an empty table yields no sizes.
    for (size_t size : {size_t{1}, size_t{10}, (table_size + 1) / 2, table_size}) {
        size = std::min(size, table_size);
        if (size > 0 && std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// Walking the table on the outside keeps table order within a family, while the map sorts the
// families by name. A gauge without a row is left out.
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
    // Set before any gauge is placed or started, so the gauges start up with power and on the
    // ground.
    panel->sim().set(VAR_BATTERY_MASTER, 1.0);
    panel->sim().set(VAR_ON_GROUND, 1.0);
    int32_t x = 0, y = 0, row_height = 0;
    for (const std::string& gauge : gauges) {
        const GaugeHeader* header = panel->module().find(gauge);
        if (!header) throw PanelError("no gauge named '" + gauge + "' in " + module_file.string());
        const Element*   root = header->root ? *header->root : nullptr;
        // A gauge without a root element counts as 0 by 0 and takes no room in the row.
        const BitmapSize size = root ? bitmap_size(panel->art_folder(), root->bitmap_id) : BitmapSize{};
        // With 2000 pixels used, a gauge 700 wide would end at 2700, past 2560, so it opens a new
        // row below the tallest of this one. Testing x > 0 lets a gauge wider than the panel stay
        // at the start of its row, with no empty row before it.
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
    // Counting from 0, the logs are emptied after frames 4095, 8191 and so on, which spreads the
    // cost thinly over the timed frames.
    if (frame_number % 4096 == 4095) {
        panel.sim().take_keys();
        panel.take_sound_calls();
    }
}

// The module's current functions are saved here, before the body replaces them. The floor also
// owns a sound library, so what the module plays does not reach the panel's.
ModuleFloor::ModuleFloor(Panel& panel)
    : panel_(panel),
      values_(FLOOR_IDS),
      panel_read_(panel.module().services().read_sim_var),
      panel_send_(panel.module().services().send_key_event),
      sounds_(fssound_create()) {
    for (const PlacementView& placement : panel.placements()) {
        GaugeHeader* header = panel.module().find(placement.name);
        if (!header) throw PanelError("the floor runs the module's own gauges only, not '" + placement.name + "'");
        Gauge gauge{.header = header, .calls = {}};
        for (Element* element : elements_in_tree_order(*header)) {
            auto add = [&](UpdateFn update) {
                // An element may lack an update function; leaving it out here spares the timed
                // loop a null test.
                if (update) gauge.calls.push_back({update, element, nullptr});
            };
            // The kind tells which struct the Element pointer really points to, and the casts rely
            // on it. The order of the add() calls is the order of the calls in a frame.
            switch (element->kind) {
                case KIND_NEEDLE: add(reinterpret_cast<Needle*>(element)->update); break;
                case KIND_ICON: add(reinterpret_cast<Icon*>(element)->update); break;
                case KIND_SLIDER: {
                    auto* slider = reinterpret_cast<Slider*>(element);
                    add(slider->update_x);
                    add(slider->update_y);
                    break;
                }
                case KIND_MOVING_IMAGE: {
                    auto* image = reinterpret_cast<MovingImage*>(element);
                    add(image->update_x);
                    add(image->update_y);
                    break;
                }
                case KIND_SPRITE: {
                    auto* sprite = reinterpret_cast<Sprite*>(element);
                    add(sprite->update_x);
                    add(sprite->update_y);
                    add(sprite->update_angle);
                    break;
                }
                default: break;
            }
        }
        gauges_.push_back(std::move(gauge));
    }
    size_t calls = 0;
    for (const Gauge& gauge : gauges_) calls += gauge.calls.size();
    // Sized once, before addresses into it are handed out; growing it later would leave the calls
    // with dangling pointers. Gauges with 2 and 3 calls get slots 0 to 1 and 2 to 4.
    shown_.assign(calls, 0.0);
    double* value = shown_.data();
    for (Gauge& gauge : gauges_)
        for (Call& call : gauge.calls) call.value = value++;
    // A snapshot: a variable the panel changes afterwards does not show up in the floor.
    for (uint32_t id = 0; id < FLOOR_IDS; ++id) values_[id] = panel.sim().get(id);
    panel.module().services().read_sim_var   = floor_read;
    panel.module().services().send_key_event = floor_send;
}

ModuleFloor::~ModuleFloor() {
    // Reaches through the panel reference, so the panel must outlive the floor.
    panel_.module().services().read_sim_var   = panel_read_;
    panel_.module().services().send_key_event = panel_send_;
    fssound_destroy(sounds_);
}

void ModuleFloor::frame() {
    double* const         values  = values_.data();
    FSSoundLibrary* const before  = fssound_bind(sounds_);
    // The earlier pointer and sound library are remembered and put back at the end, leaving the
    // thread as it was found.
    double* const         reading = floor_values;
    floor_values                  = values;
    values[VAR_TICK] += 1.0;
    // Every gauge gets its update before the first pre-draw, so a gauge drawn early can already
    // see what later ones worked out.
    for (const Gauge& gauge : gauges_)
        if (gauge.header->service) gauge.header->service(gauge.header, SVC_UPDATE, 0);
    for (const Gauge& gauge : gauges_) {
        if (gauge.header->service) gauge.header->service(gauge.header, SVC_PRE_DRAW, 0);
        // A gauge without a service function still has its elements updated.
        for (const Call& call : gauge.calls) *call.value = call.update(call.element);
    }
    floor_values = reading;
    fssound_bind(before);
}

}  // namespace vorlan::bench
