// Making a panel, placing gauges, and the order of service calls.
#include "host/panel/panel.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "host/panel/placed.h"
#include "host/sound/fssound.h"

namespace vorlan {
namespace {

// The panel the module's calls reach, set only for the length of one of its
// operations (Panel::Binding).
thread_local Panel* bound_panel = nullptr;
// The bound panel's simulator slots (Sim::slot), where nearly every read
// lands: read there without going through the panel.
thread_local const double* bound_slots = nullptr;

// The module calls the host only from within a call the host made: a
// service called with no panel bound is a host that called the module
// unbound, which a debug build stops at. A release build lets it do nothing.
// A read of a variable beyond the simulator's slots, out of the way of the
// reads that land in them.
[[gnu::noinline]] void read_beyond_slots(SimVar& var) {
    if (bound_panel) var.value = bound_panel->sim().get(var.id);
}

void VORLAN_CALL host_read_sim_var(SimVar* var) {
    assert(bound_panel && "a host service was called while no panel is bound");
    if (!var) return;
    if (var->id < SIM_SLOTS && bound_slots)
        var->value = bound_slots[var->id];
    else
        read_beyond_slots(*var);
}

// The same, noting the variable read (Panel::note_variables_read).
void VORLAN_CALL host_read_sim_var_noting(SimVar* var) {
    assert(bound_panel && "a host service was called while no panel is bound");
    if (bound_panel && var) bound_panel->read_into(*var);
}

void VORLAN_CALL host_send_key_event(uint32_t event_id, int32_t value) {
    assert(bound_panel && "a host service was called while no panel is bound");
    if (bound_panel) bound_panel->sim().send_key(event_id, value);
}

}  // namespace

// The other constructor has finished by the time keep_drawn runs, so the panel is already bound,
// and the destructor restores the old binding even if keep_drawn throws.
Panel::Binding::Binding(Panel& panel) : Binding(panel, Frame{}) { panel.keep_drawn(); }

Panel::Binding::Binding(Panel& panel, Frame)
    : previous_panel_(bound_panel), previous_slots_(bound_slots), previous_sounds_(fssound_bind(panel.sounds_)) {
    bound_panel = &panel;
    bound_slots = panel.sim_.slot(0);
    fssound_set_time(panel.sounds_, panel.frames_run_, panel.sim_.ticks());
}

Panel::Binding::~Binding() {
    bound_panel = previous_panel_;
    bound_slots = previous_slots_;
    fssound_bind(previous_sounds_);
}

Panel::Panel(const std::filesystem::path& module_file)
    : Panel(std::make_shared<Module>(module_file, /*private_copy=*/true)) {}

// module_ is declared first in the class and so is set first; the art folder must be read through
// it, because the parameter is empty after the move.
Panel::Panel(std::shared_ptr<Module> module)
    : module_(std::move(module)), art_folder_(art_folder_of(module_->file())), sounds_(fssound_create()) {
    module_->services().read_sim_var   = host_read_sim_var;
    module_->services().send_key_event = host_send_key_event;
}

Panel::~Panel() { fssound_destroy(sounds_); }

void Panel::note_variables_read(bool on) {
    noting_reads_                    = on;
    module_->services().read_sim_var = on ? host_read_sim_var_noting : host_read_sim_var;
    if (on)
        for (const auto& gauge : placed_) note_sources(*gauge);
}

void Panel::note_sources(const Placed& gauge) const {
    for (const DrawOp& op : gauge.ops)
        if (op.source && op.kind != DrawOp::show) note_read(op.source->id);
}

// Keeps the ids sorted and each once: with 3 and 9 noted, 5 goes between them and another 9
// changes nothing.
void Panel::note_read(uint32_t id) const {
    const auto at = std::lower_bound(variables_read_.begin(), variables_read_.end(), id);
    if (at == variables_read_.end() || *at != id) variables_read_.insert(at, id);
}

// ---------------------------------------------------------------- placing

PlacementId Panel::place(const std::string& name, bool load_bitmaps) {
    GaugeHeader* header = module_->find(name);
    if (!header) throw PanelError("no gauge named '" + name + "' in " + module_->file().string());
    return add(*header, 0, 0, 0, 0, load_bitmaps);
}

PlacementId Panel::place(const std::string& name, int32_t x, int32_t y, int32_t width, int32_t height) {
    GaugeHeader* header = module_->find(name);
    if (!header) throw PanelError("no gauge named '" + name + "' in " + module_->file().string());
    // Zero is allowed, since add takes it to mean the background's size.
    if (width < 0 || height < 0)
        throw PanelError("gauge '" + name + "' cannot be placed with a negative size");
    return add(*header, x, y, width, height, true);
}

PlacementId Panel::place(GaugeHeader& gauge, int32_t x, int32_t y) { return add(gauge, x, y, 0, 0, true); }

PlacementId Panel::add(GaugeHeader& header, int32_t x, int32_t y, int32_t width, int32_t height,
                       bool load_bitmaps) {
    auto gauge = std::make_unique<Placed>(Placed{.header = &header, .x = x, .y = y, .width = width, .height = height});
    gauge->elements = elements_in_tree_order(header);
    gauge->records  = read_records(header);
    gauge->updating    = {gauge->records.name.c_str(), "update"};
    gauge->pre_drawing = {gauge->records.name.c_str(), "pre-draw"};
    gauge->drawing     = {gauge->records.name.c_str(), "element updates"};
    plan_drawing(*gauge, sim_);
    if (noting_reads_) note_sources(*gauge);
    // The rows read_records found, end row last: no further.
    for (size_t i = 0; i < gauge->records.mouse.size(); ++i)
        if (header.mouse_areas[i].kind == MOUSE_CHILD) gauge->clickable.push_back(&header.mouse_areas[i]);

    // Loading a background bitmap: its size goes at the start of the image data.
    for (Element* element : gauge->elements) {
        if (element->kind != KIND_STATIC_IMAGE || !load_bitmaps) continue;
        const BitmapSize size  = bitmap_size(art_folder_, element->bitmap_id);
        auto*            image = reinterpret_cast<StaticImage*>(element);
        std::memcpy(&image->image_data[0], &size.width, 4);
        std::memcpy(&image->image_data[1], &size.height, 4);
    }
    if (!gauge->elements.empty() && (width == 0 || height == 0)) {
        const BitmapSize size = bitmap_size(art_folder_, gauge->elements.front()->bitmap_id);
        if (width == 0) gauge->width = size.width;
        if (height == 0) gauge->height = size.height;
    }
    for (auto& other : placed_) {
        const bool shared = std::find_first_of(other->elements.begin(), other->elements.end(),
                                               gauge->elements.begin(), gauge->elements.end()) != other->elements.end();
        if (shared) other->shares_elements = gauge->shares_elements = true;
    }
    for (Turning& needle : gauge->turning) turning_.push_back(&needle);
    placed_.push_back(std::move(gauge));
    return {static_cast<int>(placed_.size() - 1)};
}

std::vector<PlacementView> Panel::placements() const {
    std::vector<PlacementView> views;
    for (size_t i = 0; i < placed_.size(); ++i) {
        const Placed& gauge = *placed_[i];
        views.push_back({.id     = {static_cast<int>(i)},
                         .name   = gauge.records.name,
                         .label  = gauge.records.name,
                         .x      = gauge.x,
                         .y      = gauge.y,
                         .width  = gauge.width,
                         .height = gauge.height});
    }
    // A gauge placed more than once is told apart by its place in the order.
    for (PlacementView& view : views) {
        // Names are compared, not labels, so labels changed earlier in the loop do not disturb the
        // count. Gauges A, B, A become A#1, B, A#2.
        int nth = 0, of = 0;
        for (const PlacementView& other : views) {
            if (other.name != view.name) continue;
            ++of;
            if (other.id.index <= view.id.index) ++nth;
        }
        if (of > 1) view.label.append(1, '#').append(std::to_string(nth));
    }
    return views;
}

PlacementId Panel::placement(const std::string& name) const {
    // Compares the header's own name, so a gauge without one is not found under its substitute
    // text.
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i]->header->name && name == placed_[i]->header->name) return {static_cast<int>(i)};
    throw PanelError("gauge '" + name + "' is not on the panel");
}

Panel::Placed& Panel::placed(PlacementId placement) {
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (placement.index < 0 || static_cast<size_t>(placement.index) >= placed_.size())
        throw PanelError("there is no placement " + std::to_string(placement.index) + " on the panel");
    return *placed_[static_cast<size_t>(placement.index)];
}

const Panel::Placed& Panel::placed(PlacementId placement) const {
    return const_cast<Panel*>(this)->placed(placement);
}

// ---------------------------------------------------------------- services

void Panel::start() {
    Binding bound(*this);
    // Each service reaches all gauges before the next begins: with A and B, both are installed
    // before A gets SVC_INIT.
    for (uint32_t id : {SVC_INSTALL, SVC_INIT, SVC_CONNECT})
        for (auto& gauge : placed_) call_service(*gauge, id);
}

void Panel::stop() {
    Binding bound(*this);
    for (auto gauge = placed_.rbegin(); gauge != placed_.rend(); ++gauge) call_service(**gauge, SVC_DISCONNECT);
}

void Panel::service(const std::string& name, uint32_t service_id) { service(placement(name), service_id); }

void Panel::service(PlacementId placement, uint32_t service_id) {
    // Looked up before binding, so an unknown placement throws with nothing bound.
    Placed& gauge = placed(placement);
    Binding bound(*this);
    call_service(gauge, service_id);
}

}  // namespace vorlan
