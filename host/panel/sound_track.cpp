// The panel's sound track: the sound folder its library mixes from, and the
// track it mixed.
#include "host/panel/placed.h"
#include "host/sound/fssound.h"

namespace vorlan {

bool Panel::can_mix_sound() { return fssound_can_mix() != 0; }

// Returns only once the library has taken the folder; both refusals throw.
void Panel::set_sound_folder(const std::filesystem::path& folder) {
    if (!can_mix_sound())
        throw PanelError("this build's sound library records the module's sound calls but cannot mix them");
    if (!fssound_set_sound_folder(sounds_, folder.string().c_str()))
        throw PanelError("the sound folder comes before the first sound call: give it before the panel starts");
}

SoundTrack Panel::sound_track() const {
    FSSoundTrack mixed{};
    const uint32_t now = sim_.ticks();
    // The mix is asked for up to now + 1; at the highest tick adding 1 would wrap to 0, so now is
    // passed as it is.
    if (!fssound_mix_track(sounds_, now == UINT32_MAX ? now : now + 1, &mixed))
        throw PanelError("the panel mixes no sound track: it was given no sound folder");
    SoundTrack track{.rate = mixed.rate, .origin_tick = mixed.origin_tick, .cut_short = mixed.cut_short != 0};
    // Copied, so that the track holds its own samples; with a length of 0 the pointer is not
    // touched.
    if (mixed.length > 0) track.samples.assign(mixed.samples, mixed.samples + mixed.length);
    return track;
}

std::vector<float> Panel::take_sound_heard() {
    FSSoundTrack   heard{};
    const uint32_t now = sim_.ticks();
    if (!fssound_take_heard(sounds_, now == UINT32_MAX ? now : now + 1, &heard))
        throw PanelError("the panel mixes no sound track: it was given no sound folder");
    return heard.length > 0 ? std::vector<float>(heard.samples, heard.samples + heard.length) : std::vector<float>{};
}

bool write_sound_track(const std::filesystem::path& file, const SoundTrack& track, std::string* error) {
    // Starts as an empty string, so a failure that gives no reason hands on an empty one.
    char reason[512] = "";
    const int written = fssound_write_wav(track.samples.data(), static_cast<int64_t>(track.samples.size()),
                                          track.rate, file.string().c_str(), reason, sizeof reason);
    // error may be null, and is left alone on success.
    if (!written && error) *error = reason;
    return written != 0;
}

}  // namespace vorlan
