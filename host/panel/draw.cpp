// Frames: the per-frame service calls, and the element updates that draw.
#include <cmath>

#include "host/panel/placed.h"
#include "host/sound/fssound.h"

namespace vorlan {
namespace {

void fill(const Panel& panel, SimVar& source) {
    if (source.id != 0) panel.read_into(source);
}

// The value of one axis: the update function's result, or else the source's.
double axis(Element* element, const SimVar& source, UpdateFn update) {
    if (update) return update(element);
    return source.id != 0 ? source.value : 0.0;
}

// Sliders and moving images: a value along x and one along y; the one that
// matters is y's when y has a source or a function.
template <typename Kind>
void draw_axes(const Panel& panel, Element* element, Kind& kind, ElementView& view) {
    fill(panel, kind.source_x);
    fill(panel, kind.source_y);
    view.x     = axis(element, kind.source_x, kind.update_x);
    view.y     = axis(element, kind.source_y, kind.update_y);
    view.value = kind.source_y.id || kind.update_y ? view.y : view.x;
}

}  // namespace

void Panel::frame(int count) {
    Binding bound(*this);
    for (int n = 0; n < count; ++n) {
        if (frames_run_++ % static_cast<uint32_t>(frames_per_tick_) == 0) sim_.tick();
        fssound_set_time(sounds_, frames_run_, sim_.ticks());
        if (held_ && held_->row->mouse_flags & MOUSE_REPEAT) {
            if (++held_->frames_held % repeat_frames == 0) act(*held_->row, held_->point, MOUSE_REPEAT);
        }
        for (auto& gauge : placed_) call_service(*gauge, SVC_UPDATE);
        for (auto& gauge : placed_) {
            call_service(*gauge, SVC_PRE_DRAW);
            draw(*gauge);
        }
    }
}

void Panel::draw(Placed& gauge) {
    for (size_t i = 0; i < gauge.elements.size(); ++i) draw_element(gauge, i);
}

void Panel::draw_element(Placed& gauge, size_t index) {
    Element*     element = gauge.elements[index];
    ElementView& view    = gauge.views[index];
    view.kind      = element->kind;
    view.bitmap_id = element->bitmap_id;
    switch (element->kind) {
        case KIND_NEEDLE: {
            auto* needle = reinterpret_cast<Needle*>(element);
            fill(*this, needle->source);
            view.value        = axis(element, needle->source, needle->update);
            view.source_value = needle->source.value;
            // Along a dial the turn is told as the direction the needle
            // points; without a table the value is the turn, as it is.
            const auto&  table  = gauge.records.elements[index].table;
            const Travel travel = table.empty() ? Travel::short_way : Travel::along_dial;
            const double turn   = turn_needle(gauge.turns[index], needle_degrees(table, view.value),
                                              needle->max_degrees_per_tick, sim_.ticks(), travel);
            view.degrees        = travel == Travel::along_dial ? wrap_degrees(turn) : turn;
            break;
        }
        case KIND_SLIDER:
            draw_axes(*this, element, *reinterpret_cast<Slider*>(element), view);
            break;
        case KIND_ICON: {
            auto* icon = reinterpret_cast<Icon*>(element);
            fill(*this, icon->source);
            view.value        = axis(element, icon->source, icon->update);
            view.source_value = icon->source.value;
            // An icon with a scale picks its image by the value in units of
            // the scale: the gear handle's 0 .. 16383 shows up, then down.
            const double index_value = std::trunc(icon->scale != 0.0 ? view.value / icon->scale : view.value);
            view.image_index = index_value >= 0 && index_value < icon->image_count ? int64_t(index_value) : -1;
            view.image       = view.image_index >= 0 ? int64_t(icon->element.bitmap_id) + view.image_index : -1;
            break;
        }
        case KIND_MOVING_IMAGE:
            draw_axes(*this, element, *reinterpret_cast<MovingImage*>(element), view);
            break;
        case KIND_SPRITE: {
            auto* sprite = reinterpret_cast<Sprite*>(element);
            fill(*this, sprite->source_x);
            fill(*this, sprite->source_y);
            fill(*this, sprite->source_angle);
            view.x     = axis(element, sprite->source_x, sprite->update_x);
            view.y     = axis(element, sprite->source_y, sprite->update_y);
            view.angle = axis(element, sprite->source_angle, sprite->update_angle);
            view.value = view.angle;
            break;
        }
        default:
            break;
    }
    // The flags as they stand after the update functions ran.
    view.image_flags = element->image_flags;
    view.hidden      = (element->image_flags & ELEMENT_HIDDEN) != 0;
}

}  // namespace vorlan
