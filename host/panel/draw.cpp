// Frames: the per-frame service calls, and the element updates that draw.
#include <algorithm>
#include <bit>

#include "host/panel/placed.h"
#include "host/sound/fssound.h"

namespace vorlan {
namespace {

// An element's values, axis by axis: a variable and a function each, either
// or both of which it may lack.
struct Axis {
    SimVar&  source;
    UpdateFn update;
};

// The ops of one element: its variables read, then its values axis by axis.
// An axis with neither keeps the 0 it starts with.
void add_ops(std::vector<DrawOp>& ops, const Sim& sim, Element* element, std::span<const Axis> axes, Drawn& drawn) {
    const bool calls = std::any_of(axes.begin(), axes.end(), [](const Axis& axis) { return axis.update != nullptr; });
    if (!calls) {
        // Nothing of the module's runs between its reads and what it shows.
        for (size_t a = 0; a < axes.size(); ++a) {
            const Axis& axis = axes[a];
            if (axis.source.id == 0) continue;
            const double* slot = sim.slot(axis.source.id);
            ops.push_back({.kind = slot ? DrawOp::copy_show : DrawOp::read_show, .update = nullptr, .target = element,
                           .out = &drawn.values[a], .source = &axis.source, .from = slot});
        }
        return;
    }
    const size_t first = ops.size();
    for (const Axis& axis : axes) {
        if (axis.source.id == 0) continue;
        const double* slot = sim.slot(axis.source.id);
        ops.push_back({.kind = slot ? DrawOp::copy : DrawOp::read, .update = nullptr, .target = element, .out = nullptr,
                       .source = &axis.source, .from = slot});
    }
    for (size_t a = 0; a < axes.size(); ++a) {
        const Axis& axis = axes[a];
        if (axis.update)
            ops.push_back({.kind = DrawOp::call, .update = axis.update, .target = element, .out = &drawn.values[a],
                           .source = nullptr, .from = nullptr});
        else if (axis.source.id != 0)
            ops.push_back({.kind = DrawOp::show, .update = nullptr, .target = element, .out = &drawn.values[a],
                           .source = &axis.source, .from = nullptr});
    }
    if (ops.size() == first + 2 && ops[first].kind == DrawOp::copy && ops[first + 1].kind == DrawOp::call) {
        ops[first + 1].kind   = DrawOp::copy_call;
        ops[first + 1].source = ops[first].source;
        ops[first + 1].from   = ops[first].from;
        ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(first));
    }
}

// Where a needle with a table points for a value, looked up again only when
// the value changed (to the bit).
double aim_of(Turning& turning, double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    if (!turning.aimed || bits != turning.value_bits) {
        turning.aim        = needle_degrees(turning.table, value);
        turning.value_bits = bits;
        turning.aimed      = true;
    }
    return turning.aim;
}

}  // namespace

const SimVar* own_variable_of(const Element* element) {
    switch (element->kind) {
        case KIND_NEEDLE: return &reinterpret_cast<const Needle*>(element)->source;
        case KIND_ICON: return &reinterpret_cast<const Icon*>(element)->source;
        default: return nullptr;
    }
}

void Panel::plan_drawing(Placed& gauge, const Sim& sim) {
    const size_t count = gauge.elements.size();
    gauge.drawn.assign(count, Drawn{});
    for (size_t i = 0; i < count; ++i) {
        Element* element = gauge.elements[i];
        Drawn&   drawn   = gauge.drawn[i];
        switch (element->kind) {
            case KIND_NEEDLE: {
                auto*      needle = reinterpret_cast<Needle*>(element);
                const Axis axes[] = {{needle->source, needle->update}};
                add_ops(gauge.ops, sim, element, axes, drawn);
                gauge.own_variables.push_back({own_variable_of(element), &drawn.source_value});
                if (needle->max_degrees_per_tick > 0)
                    gauge.turning.push_back({.drawn                = &drawn,
                                             .table                = gauge.records.elements[i].table,
                                             .max_degrees_per_tick = needle->max_degrees_per_tick});
                break;
            }
            case KIND_ICON: {
                auto*      icon   = reinterpret_cast<Icon*>(element);
                const Axis axes[] = {{icon->source, icon->update}};
                add_ops(gauge.ops, sim, element, axes, drawn);
                gauge.own_variables.push_back({own_variable_of(element), &drawn.source_value});
                break;
            }
            case KIND_SLIDER: {
                auto*      slider = reinterpret_cast<Slider*>(element);
                const Axis axes[] = {{slider->source_x, slider->update_x}, {slider->source_y, slider->update_y}};
                add_ops(gauge.ops, sim, element, axes, drawn);
                break;
            }
            case KIND_MOVING_IMAGE: {
                auto*      image  = reinterpret_cast<MovingImage*>(element);
                const Axis axes[] = {{image->source_x, image->update_x}, {image->source_y, image->update_y}};
                add_ops(gauge.ops, sim, element, axes, drawn);
                break;
            }
            case KIND_SPRITE: {
                auto*      sprite = reinterpret_cast<Sprite*>(element);
                const Axis axes[] = {{sprite->source_x, sprite->update_x},
                                     {sprite->source_y, sprite->update_y},
                                     {sprite->source_angle, sprite->update_angle}};
                add_ops(gauge.ops, sim, element, axes, drawn);
                break;
            }
            default:
                break;
        }
    }
    gauge.calls_only = std::all_of(gauge.ops.begin(), gauge.ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::call; });
}

// A gauge's drawing that reads or shows variables besides its calls.
[[gnu::always_inline]] inline void Panel::draw_steps(Placed& gauge) {
    for (const DrawOp& op : gauge.ops) {
        if (op.kind <= DrawOp::copy_call) [[likely]] {
            if (op.kind == DrawOp::copy_call) op.source->value = *op.from;
            *op.out = op.update(op.target);
        } else if (op.from) {  // copy, copy_show
            op.source->value = *op.from;
            if (op.out) *op.out = op.source->value;
        } else if (op.kind == DrawOp::show) {
            *op.out = op.source->value;
        } else {  // read, read_show
            op.source->value = sim_.get(op.source->id);
            if (op.out) *op.out = op.source->value;
        }
    }
}

// Inlined in the frame: a call per gauge and frame costs as much as a
// gauge with few elements. Most gauges' drawing is calls alone.
[[gnu::always_inline]] inline void Panel::draw(Placed& gauge) {
    if (gauge.calls_only) {
        for (const DrawOp& op : gauge.ops) *op.out = op.update(op.target);
    } else {
        draw_steps(gauge);
    }
    // What the functions left in the elements' flags and own variables is
    // read from there until the module runs outside a frame: only an
    // element's own functions change them. Frame after frame a gauge's last
    // frame is in its elements already.
    if (gauge.drawing_state != Placed::Drawing::in_elements) [[unlikely]] {
        gauge.drawing_state = Placed::Drawing::in_elements;
        if (gauge.shares_elements) keep_drawn(gauge);
    }
}

void Panel::frame(int count) {
    Binding bound(*this, Binding::Frame{});
    for (int n = 0; n < count; ++n) {
        if (frames_run_++ % static_cast<uint32_t>(frames_per_tick_) == 0) sim_.tick();
        // Only the simulator's tick moves the tick counter: the whole frame
        // runs in the tick it starts in.
        const uint32_t tick = sim_.ticks();
        fssound_set_time(sounds_, frames_run_, tick);
        if (held_ && held_->row->mouse_flags & MOUSE_REPEAT) {
            if (++held_->frames_held % repeat_frames == 0) act(*held_->row, held_->point, MOUSE_REPEAT, held_->gauge);
        }
        // Within a pass the module's calls follow one another and none runs
        // inside another: what runs is set before each, and what ran before
        // the pass put back after it.
        const ModuleCall* const before = current_module_call;
        for (auto& gauge : placed_) {
            if (!gauge->header->service) continue;
            current_module_call = &gauge->updating;
            gauge->header->service(gauge->header, SVC_UPDATE, 0);
        }
        current_module_call = before;
        if (between_passes_) between_passes_();
        for (auto& gauge : placed_) {
            if (gauge->header->service) {
                current_module_call = &gauge->pre_drawing;
                gauge->header->service(gauge->header, SVC_PRE_DRAW, 0);
            }
            current_module_call = &gauge->drawing;
            draw(*gauge);
        }
        current_module_call = before;
        turn_needles(tick);
    }
}

// Along a dial a needle turns toward where its table points; without a
// table its value is the turn. Most needles rest where their table points,
// frame after frame.
void Panel::turn_needles(uint32_t tick) {
    for (Turning* needle : turning_) {
        const double value = needle->drawn->values[0];
        if (needle->resting) {  // a needle with a table
            if (std::bit_cast<uint64_t>(value) == needle->value_bits) continue;  // drawn where it rests
            needle->resting   = false;
            needle->turn.tick = needles_tick_;
        } else if (needle->table.empty()) {
            needle->drawn->degrees = turn_needle(needle->turn, value, needle->max_degrees_per_tick, tick, Travel::short_way);
            continue;
        }
        const double aim = aim_of(*needle, value);
        if (needle->turn.drawn && needle->turn.degrees == aim) {
            needle->turn.tick      = tick;
            needle->drawn->degrees = aim;
            needle->resting        = true;
            continue;
        }
        needle->drawn->degrees = turn_needle(needle->turn, aim, needle->max_degrees_per_tick, tick, Travel::along_dial);
        needle->resting        = needle->turn.degrees == aim;
    }
    needles_tick_ = tick;
}

std::vector<Panel::PlacementCalls> Panel::frame_calls() const {
    std::vector<PlacementCalls> calls;
    for (const auto& gauge : placed_) {
        PlacementCalls& placement = calls.emplace_back(PlacementCalls{.header = gauge->header, .updates = {}});
        for (const DrawOp& op : gauge->ops)
            if (op.kind == DrawOp::call || op.kind == DrawOp::copy_call) placement.updates.push_back({op.update, op.target});
    }
    return calls;
}

void Panel::keep_drawn() {
    for (auto& gauge : placed_) keep_drawn(*gauge);
}

void Panel::keep_drawn(Placed& gauge) {
    if (gauge.drawing_state != Placed::Drawing::in_elements) return;
    for (const OwnVariable& own : gauge.own_variables) *own.out = own.variable->value;
    const size_t count = gauge.elements.size();
    for (size_t i = 0; i < count; ++i) gauge.drawn[i].image_flags = gauge.elements[i]->image_flags;
    gauge.drawing_state = Placed::Drawing::kept;
}

}  // namespace vorlan
