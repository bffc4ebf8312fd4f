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

ElementView Panel::element(const std::string& name, int number) const { return element(placement(name), number); }

ElementView Panel::element(PlacementId placement, int number) const {
    const Placed& gauge = placed(placement);
    if (number < 1 || static_cast<size_t>(number) > gauge.views.size())
        throw PanelError("gauge '" + gauge.records.name + "' has no element " + std::to_string(number));
    return gauge.views[static_cast<size_t>(number - 1)];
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
