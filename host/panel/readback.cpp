// Reading back what the panel drew and what the module asked of the sound
// library.
#include "host/panel/placed.h"
#include "host/sound/fssound.h"

namespace vorlan {
namespace {

std::vector<SoundCall> calls_of(const FSSoundLibrary* library) {
    std::vector<SoundCall> calls;
    const int32_t          count = fssound_call_count(library);
    calls.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        FSSoundCall call{};
        fssound_call(library, i, &call);
        calls.push_back({.op     = call.op,
                         .path   = call.path ? call.path : "",
                         .loop   = call.loop,
                         .result = call.result,
                         .handle = call.handle,
                         .frame  = call.frame,
                         .tick   = call.tick,
                         .error  = call.error ? call.error : ""});
    }
    return calls;
}

std::vector<Play> plays_of(const std::vector<SoundCall>& calls) {
    std::vector<Play> plays;
    for (const SoundCall& call : calls)
        if (call.op == SOUND_PLAY) plays.push_back({call.path, call.loop});
    return plays;
}

}  // namespace

ElementView element_view(const ElementRecord& record, const Drawn& drawn) {
    ElementView view{.kind = record.kind, .bitmap_id = record.bitmap_id};
    switch (record.kind) {
        case KIND_NEEDLE: {
            view.value        = drawn.values[0];
            view.source_value = drawn.source_value;
            // Along a dial the turn is told as the direction the needle
            // points; without a table the value is the turn, as it is.
            const bool   along = !record.table.empty();
            const double turn  = record.max_degrees_per_tick > 0 ? drawn.degrees
                                 : along                         ? needle_degrees(record.table, view.value)
                                                                 : view.value;
            view.degrees       = along ? wrap_degrees(turn) : turn;
            break;
        }
        case KIND_ICON: {
            view.value        = drawn.values[0];
            view.source_value = drawn.source_value;
            // The image is the value's whole part, counted toward zero, in
            // units of the icon's scale when it has one (the gear handle's
            // 0 .. 16383 shows up, then down): from -1 (not included) to the
            // image count (not included) it picks an image; outside, or for
            // NaN, none.
            const double scale = record.sources[0].scale;
            const double units = scale != 0.0 ? view.value / scale : view.value;
            view.image_index   = units > -1.0 && units < record.bitmap_count ? int64_t(units) : -1;
            view.image         = view.image_index >= 0 ? int64_t(record.bitmap_id) + view.image_index : -1;
            break;
        }
        // Sliders and moving images: a value along x and one along y; the
        // one that matters is y's when y has a source or a function.
        case KIND_SLIDER:
        case KIND_MOVING_IMAGE: {
            view.x                  = drawn.values[0];
            view.y                  = drawn.values[1];
            const SourceRecord& y   = record.sources[1];
            view.value              = y.sim_var != 0 || y.has_update ? view.y : view.x;
            break;
        }
        case KIND_SPRITE:
            view.x     = drawn.values[0];
            view.y     = drawn.values[1];
            view.angle = drawn.values[2];
            view.value = view.angle;
            break;
        default:
            break;
    }
    view.image_flags = drawn.image_flags;
    view.hidden      = (drawn.image_flags & ELEMENT_HIDDEN) != 0;
    return view;
}

ElementView Panel::element(const std::string& name, int number) const { return element(placement(name), number); }

ElementView Panel::element(PlacementId placement, int number) const {
    const Placed& gauge = placed(placement);
    if (number < 1 || static_cast<size_t>(number) > gauge.elements.size())
        throw PanelError("gauge '" + gauge.records.name + "' has no element " + std::to_string(number));
    if (gauge.drawing_state == Placed::Drawing::never) return {};
    const size_t index = static_cast<size_t>(number - 1);
    Drawn        drawn = gauge.drawn[index];
    if (gauge.drawing_state == Placed::Drawing::in_elements) {  // the flags and own variable the frame left
        const Element* element = gauge.elements[index];
        drawn.image_flags      = element->image_flags;
        if (const SimVar* own = own_variable_of(element)) drawn.source_value = own->value;
    }
    return element_view(gauge.records.elements[index], drawn);
}

int Panel::element_count(const std::string& name) const { return element_count(placement(name)); }

int Panel::element_count(PlacementId placement) const {
    return static_cast<int>(placed(placement).elements.size());
}

const GaugeRecords& Panel::records(const std::string& name) const { return records(placement(name)); }

const GaugeRecords& Panel::records(PlacementId placement) const { return placed(placement).records; }

const GaugeHeader& Panel::header(PlacementId placement) const { return *placed(placement).header; }

std::vector<SoundCall> Panel::sound_calls() const { return calls_of(sounds_); }
std::vector<Play>      Panel::sounds() const { return plays_of(sound_calls()); }

std::vector<SoundCall> Panel::take_sound_calls() {
    std::vector<SoundCall> calls = sound_calls();
    fssound_forget_calls(sounds_, static_cast<int32_t>(calls.size()));
    return calls;
}

std::vector<Play> Panel::take_sounds() { return plays_of(take_sound_calls()); }

bool Panel::sound_playing(const std::string& path) const { return fssound_path_playing(sounds_, path.c_str()) != 0; }

void Panel::script_sound_load(int32_t result) { fssound_script_load(sounds_, result); }
void Panel::script_sound_play(int32_t result) { fssound_script_play(sounds_, result); }

}  // namespace vorlan
