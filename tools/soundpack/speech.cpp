/*
 * Turns text into samples through espeak-ng, whose state is global to the process. The first
 * speak() starts the library, and later ones reuse it until stop_speaking(). Each call sets voice,
 * rate and pitch, then points a shared pointer at its own buffer, which the callback fills while
 * the synthesis call runs. That shared pointer means one speak() at a time.
 */
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundpack {

namespace {

bool     started = false;
Samples* collecting = nullptr;  // where the synthesiser's callback appends

int collect(short* wave, int count, espeak_EVENT*) {
    // Dividing by 32768 maps 16-bit samples to -1 up to just under 1: 16384 becomes 0.5.
    if (wave && collecting)
        for (int i = 0; i < count; ++i) collecting->push_back(wave[i] / 32768.0f);
    return 0;  // go on
}

void start() {
    if (started) return;
    // Synchronous output makes espeak_Synth return only after the callback has had all the sound,
    // so a pointer to a local buffer is enough.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) throw std::runtime_error("espeak-ng could not start (is espeak-ng-data installed?)");
    if (rate != kRate)
        throw std::runtime_error("espeak-ng speaks at " + std::to_string(rate) + " Hz, the pack is " +
                                 std::to_string(kRate) + " Hz");
    espeak_SetSynthCallback(collect);
    started = true;
}

// The first and last samples louder than a hundredth of the peak: espeak-ng
// surrounds its speech with silence, and a callout must sound at once.
Samples trimmed(const Samples& speech) {
    float peak = 0.0f;
    for (float sample : speech) peak = std::max(peak, std::fabs(sample));
    const auto loud = [peak](float sample) { return std::fabs(sample) > peak / 100.0f; };
    const auto first = std::find_if(speech.begin(), speech.end(), loud);
    // base() of the reverse iterator is one past the last loud sample, the end a half-open range
    // needs. In pure silence nothing is loud, so first is the end, last the beginning, and the
    // result is empty.
    const auto last  = std::find_if(speech.rbegin(), speech.rend(), loud).base();
    if (first >= last) return {};
    return Samples(first, last);
}

}  // namespace

Samples speak(const Voice& voice, const std::string& text) {
    start();
    if (espeak_SetVoiceByName(voice.name) != EE_OK)
        throw std::runtime_error(std::string("espeak-ng has no voice ") + voice.name);
    espeak_SetParameter(espeakRATE, voice.words_per_minute, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    Samples speech;
    collecting = &speech;
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    collecting = nullptr;
    if (result != EE_OK || speech.empty()) throw std::runtime_error("espeak-ng could not say \"" + text + "\"");
    Samples spoken = trimmed(speech);
    // The cut may leave a tail at a hundredth of the peak, so it is faded to zero; scaling comes
    // last so that the peak is exact.
    fade_out(spoken, samples_for(0.01));
    normalise(spoken, 1.0f);
    return spoken;
}

void stop_speaking() {
    if (started) espeak_Terminate();
    started = false;
}

}  // namespace soundpack
