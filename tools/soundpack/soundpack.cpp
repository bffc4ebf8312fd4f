// soundpack: writes the cockpit's wave files, the ones the module asks for by
// "Sound\<name>", into a folder: voices spoken by espeak-ng, everything else
// synthesised. The same bytes on every run.
//
//   soundpack OUT_DIR               write every file into OUT_DIR (created if missing)
//   soundpack --list                print the file names, one a line
//   soundpack --callout TEXT FILE   speak TEXT as the callouts are spoken, into FILE:
//                                   to audition a phrase, and for the tests' listener
//
// All files are mono, 16-bit, 22050 Hz. Where a sound is asked for over and
// over (the module requests its warnings on every update, or every ninth tick,
// for as long as they hold, and the sound library lets a sound that is still
// playing go on), its length is cut to whole ticks, so that each new play
// begins on the tick at which the last one ended and the sound runs on without
// a gap. A callout is asked for on every update while the height lies in its
// window, and must be heard once: its file runs on in silence after the words
// for as long as the requests can last (see callout below).
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "speech.h"
#include "synth.h"

namespace soundpack {
namespace {

// ------------------------------------------------------------------ the mix

// Loudness in LUFS (synth.h). The callouts are the reference. Every warning
// is at least as loud as they are; the chimes and the engine's spool-up are
// as loud, the ground crew's interphone a little under them. The air cart
// is a noise from outside, well under the voices, and the inverters' hum far
// under everything spoken: a background a pilot notices when it stops rather
// than one he listens to. Clicks are set by their peaks.
constexpr double kCalloutLoudness    = -22.0;
constexpr double kWarningLoudness    = -20.0;
constexpr double kChimeLoudness      = -22.0;
constexpr double kSpoolUpLoudness    = -22.0;
constexpr double kInterphoneLoudness = -23.0;
constexpr double kAirCartLoudness    = -30.0;
constexpr double kHumLoudness        = -40.0;

// ------------------------------------------------------------------ voices

// The callouts are spoken by espeak-ng's Klatt synthesiser, whose "ten" and
// "minimums" a listener tells from "two" and "minimum"; its formant voices
// blur them.
constexpr Voice kCalloutVoice = {.name = "en-us+klatt3", .words_per_minute = 180, .pitch = 30};
constexpr Voice kWarningVoice = {.name = "en-us+m1", .words_per_minute = 175, .pitch = 32};
constexpr Voice kGroundVoice  = {.name = "en+m4", .words_per_minute = 165, .pitch = 45};
constexpr Voice kPilotVoice   = {.name = "en-us+m2", .words_per_minute = 170, .pitch = 52};

// The radio altimeter asks for a callout on every update while the height it
// shows, in whole feet, lies in the callout's window (2 to 4 ft wide), and the
// sound library lets a sound that is still playing go on rather than start it
// again. So that a callout is heard once however slowly the aircraft sinks
// through its window, its file lasts at least as long as those requests can:
// the words, then silence up to the ticks the window takes at the slowest
// sink allowed for, 150 ft/min (a transport's flare, near touchdown).
constexpr double kSlowestSinkFeetPerMinute = 150;

int ticks_in_window(int window_ft) {
    return static_cast<int>(std::ceil(window_ft * 60.0 * kTicksPerSecond / kSlowestSinkFeetPerMinute));
}

Samples callout_words(const std::string& text) {
    Samples spoken = speak(kCalloutVoice, text);
    set_loudness(spoken, kCalloutLoudness);
    return spoken;
}

// A radio altimeter callout through the cockpit speaker.
Samples callout(const char* text, int window_ft) {
    Samples spoken = callout_words(text);
    spoken.resize(std::max(spoken.size(), ticks(ticks_in_window(window_ft))), 0.0f);
    return spoken;
}

// A ground-proximity or glideslope call. It is requested every ninth tick
// while the warning holds; cut to 16 ticks, it is heard once a second with a
// breath between the calls.
Samples paced_warning(const char* text) {
    Samples spoken = speak(kWarningVoice, text);
    if (spoken.size() > ticks(16))
        throw std::runtime_error(std::string("\"") + text + "\" is too long to repeat once a second");
    set_loudness(spoken, kWarningLoudness);
    spoken.resize(ticks(16), 0.0f);
    return spoken;
}

// A voice over the ground crew's interphone: narrow band, a little hiss.
Samples interphone(const Voice& voice, const char* text, uint64_t seed) {
    Samples spoken = speak(voice, text);
    for (int stage = 0; stage < 2; ++stage) {
        filter(spoken, highpass(320));
        filter(spoken, lowpass(3200));
    }
    normalise(spoken, 1.0f);
    Random random(seed);
    add_noise(spoken, 0, spoken.size(), 0.012, 0.0, random);
    set_loudness(spoken, kInterphoneLoudness);
    return spoken;
}

// --------------------------------------------------------- switches and bells

// A spring contact snapping over: a click of noise and the ring of the metal.
void add_snap(Samples& out, size_t at, double ring_hz, double ring_tau, double amplitude, Random& random) {
    add_noise(out, at, out.size() - at, amplitude, 0.0008, random);
    add_sine(out, at, out.size() - at, ring_hz, 0.6 * amplitude, ring_tau);
    add_sine(out, at, out.size() - at, ring_hz * 1.68, 0.25 * amplitude, ring_tau / 2);
}

Samples click() {
    Samples s(samples_for(0.05));
    Random  random(1);
    add_snap(s, 0, 3100, 0.004, 1.0, random);
    add_snap(s, samples_for(0.012), 2600, 0.003, 0.4, random);  // the lever coming to rest
    filter(s, highpass(400));
    fade_out(s, samples_for(0.005));
    normalise(s, 0.5f);
    return s;
}

// The heavy toggles (battery, emergency lights, heat, ignition): a lower,
// longer clunk with a thump of the panel.
Samples big_switch_click() {
    Samples s(samples_for(0.14));
    Random  random(2);
    add_snap(s, 0, 1400, 0.012, 1.0, random);
    add_sine(s, 0, s.size(), 160, 0.6, 0.03);
    add_snap(s, samples_for(0.022), 1100, 0.01, 0.5, random);
    filter(s, highpass(60));
    fade_out(s, samples_for(0.01));
    normalise(s, 0.6f);
    return s;
}

// A struck bell: its partials, the upper ones dying sooner.
void add_bell(Samples& out, size_t at, double hz, double amplitude, double tau) {
    const size_t count = out.size() - at;
    add_sine(out, at, count, hz, amplitude, tau);
    add_sine(out, at, count, hz * 2.0, 0.30 * amplitude, tau * 0.6);
    add_sine(out, at, count, hz * 3.0, 0.10 * amplitude, tau * 0.35);
    add_sine(out, at, count, hz * 4.2, 0.05 * amplitude, tau * 0.15);  // the strike
}

// The cabin-sign chime: one high tone.
Samples chime() {
    Samples s(samples_for(1.6));
    add_bell(s, 0, 987.77, 1.0, 0.45);
    fade_out(s, samples_for(0.15));
    set_loudness(s, kChimeLoudness);
    return s;
}

// The flight attendant's call: high, then low.
Samples ding_dong() {
    Samples s(samples_for(2.2));
    add_bell(s, 0, 659.26, 1.0, 0.55);
    add_bell(s, samples_for(0.55), 523.25, 1.0, 0.7);
    fade_out(s, samples_for(0.2));
    set_loudness(s, kChimeLoudness);
    return s;
}

// The altitude alert: a chord struck once, unlike any other chime aboard.
Samples altitude_alert() {
    Samples s(samples_for(1.3));
    for (double hz : {523.25, 659.26, 783.99}) add_bell(s, 0, hz, 1.0, 0.5);
    fade_out(s, samples_for(0.2));
    set_loudness(s, kChimeLoudness);
    return s;
}

// ---------------------------------------------------------------- loops

// The static inverters' 400 Hz hum and its harmonics. Every partial is a
// whole multiple of 400 Hz, so the hum is the same in every 2.5 ms, steady
// over its loop (no two partials beat against each other), and one second
// ends exactly where it began: the loop has no seam to hear.
Samples inverters() {
    Samples s(kRate);
    const struct {
        double hz, amplitude, phase;
    } partials[] = {
        {400, 1.00, 0.0}, {800, 0.35, 0.4}, {1200, 0.20, 2.1}, {1600, 0.08, 0.9},
        {2000, 0.06, 2.7}, {2400, 0.05, 1.7}, {4000, 0.02, 0.2},
    };
    for (const auto& p : partials) add_sine(s, 0, s.size(), p.hz, p.amplitude, 0.0, p.phase);
    set_loudness(s, kHumLoudness);
    return s;
}

// The air cart: a diesel's firing and its compressor's whine (whole hertz
// over two seconds) over the rush of air, whose noise is blended across the
// seam so the loop runs on without a click.
Samples air_cart() {
    const size_t length = 2 * static_cast<size_t>(kRate), seam = samples_for(0.25);
    Random       random(7);
    Samples      rumble(length + seam), hiss(length + seam);
    add_noise(rumble, 0, rumble.size(), 1.0, 0.0, random);
    for (int stage = 0; stage < 2; ++stage) filter(rumble, lowpass(450));
    normalise(rumble, 1.0f);
    add_noise(hiss, 0, hiss.size(), 1.0, 0.0, random);
    filter(hiss, bandpass(2500, 0.8));
    normalise(hiss, 0.12f);
    mix_into(rumble, hiss, 0);
    Samples s = loop_seam(rumble, length, seam);
    for (int harmonic = 1; harmonic <= 5; ++harmonic)
        add_sine(s, 0, s.size(), 24.0 * harmonic, 0.5 / harmonic, 0.0, 0.7 * harmonic);
    add_sine(s, 0, s.size(), 1150, 0.06);
    add_sine(s, 0, s.size(), 2300, 0.03);
    multiply(s, [](double t) { return 1.0 + 0.1 * std::sin(2.0 * std::numbers::pi * t); });  // the lope
    set_loudness(s, kAirCartLoudness);
    return s;
}

// ------------------------------------------------------- repeated warnings

// The gear horn, requested on every update: a steady horn of whole hertz over
// 18 ticks, so that plays back to back join into one tone.
Samples gear_horn() {
    Samples s(ticks(18));
    for (int harmonic = 1; harmonic <= 8; ++harmonic)
        add_sine(s, 0, s.size(), 250.0 * harmonic, 1.0 / (0.6 * harmonic + 0.4));
    set_loudness(s, kWarningLoudness);
    return s;
}

// The takeoff-configuration warning, requested every frame: an intermittent
// horn, two blasts in 18 ticks.
Samples takeoff_warning() {
    Samples blast(samples_for(0.3));
    for (int harmonic = 1; harmonic <= 4; ++harmonic)
        add_sine(blast, 0, blast.size(), 660.0 * harmonic, 1.0 / harmonic);
    fade_in(blast, samples_for(0.006));
    fade_out(blast, samples_for(0.006));
    Samples s(ticks(18));
    mix_into(s, blast, 0);
    mix_into(s, blast, ticks(9));
    set_loudness(s, kWarningLoudness);
    return s;
}

// The overspeed clacker, requested on every update: nine clacks in 18 ticks,
// one every second tick.
Samples overspeed_clacker() {
    Samples s(ticks(18));
    Random  random(3);
    for (int clack = 0; clack < 9; ++clack) {
        const size_t at = ticks(2 * clack);
        add_snap(s, at, 1850, 0.02, 1.0, random);
        add_sine(s, at, ticks(2), 620, 0.6, 0.03);
    }
    filter(s, highpass(200));
    normalise(s, 1.0f);
    for (float& sample : s) sample = std::tanh(3.0f * sample);  // driven hard, as a clacker is
    set_loudness(s, kWarningLoudness);
    return s;
}

// The stick shaker: the rattle of an eccentric weight turning 24 times a
// second, for as long as the test switch is held (18 ticks).
Samples stick_shaker() {
    Samples s(ticks(18));
    Random  random(4);
    add_noise(s, 0, s.size(), 1.0, 0.0, random);
    filter(s, bandpass(300, 0.7));
    multiply(s, [](double t) { return std::pow(0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * 24.0 * t), 4); });
    normalise(s, 1.0f);
    for (int harmonic = 1; harmonic <= 4; ++harmonic) add_sine(s, 0, s.size(), 24.0 * harmonic, 0.5 / harmonic);
    fade_in(s, samples_for(0.03));
    fade_out(s, samples_for(0.06));
    set_loudness(s, kWarningLoudness);
    return s;
}

// The trim wheel turning: it is requested at most every sixth tick, so four
// clacks fill six ticks.
Samples trim_wheel() {
    Samples s(ticks(6));
    Random  random(5);
    for (int clack = 0; clack < 4; ++clack) {
        const size_t at = ticks(6) * clack / 4;
        add_sine(s, at, s.size() - at, 380, 0.8, 0.012);
        add_sine(s, at, s.size() - at, 1250, 0.4, 0.004);
        add_noise(s, at, s.size() - at, 0.6, 0.0008, random);
    }
    normalise(s, 0.4f);
    return s;
}

// --------------------------------------------------------------- the engine

// Fuel in during a start: the compressor's whine climbing and the roar of
// the burners building, then fading as the simulator's own engine takes over.
Samples spool_up() {
    Samples s(samples_for(6.0));
    Random  random(6);
    Samples roar(s.size()), hiss(s.size());
    add_noise(roar, 0, roar.size(), 1.0, 0.0, random);
    for (int stage = 0; stage < 2; ++stage) filter(roar, lowpass(400));
    multiply(roar, [](double t) { return 0.15 + 0.85 * (1.0 - std::exp(-t / 1.5)); });
    normalise(roar, 0.6f);
    add_noise(hiss, 0, hiss.size(), 1.0, 0.0, random);
    filter(hiss, bandpass(3000, 0.7));
    normalise(hiss, 0.12f);
    add_sweep(s, 0, s.size(), [](double t) { return 500.0 + 2100.0 * (1.0 - std::exp(-t / 2.2)); }, 0.35);
    add_sweep(s, 0, s.size(), [](double t) { return 1.52 * (500.0 + 2100.0 * (1.0 - std::exp(-t / 2.2))); }, 0.15);
    multiply(s, [](double t) { return std::min(1.0, t / 1.2); });
    mix_into(s, roar, 0);
    mix_into(s, hiss, 0);
    fade_out(s, samples_for(1.2));
    set_loudness(s, kSpoolUpLoudness);
    return s;
}

// --------------------------------------------------------------- the pack

struct PackFile {
    const char* name;  // as the module spells it after "Sound\"
    Samples (*make)();
};

// The ground crew's calls follow the service sequence of the call button:
// ground power on, the air cart asked for and confirmed, everything off, and
// the all-clear to start the other engines from the one already running.
const PackFile kPack[] = {
    {"Vorlan_click.wav", click},
    {"Vorlan_FPDA_bigswitch_click.wav", big_switch_click},
    {"Vorlan_inverters.wav", inverters},
    {"Vorlan_chime.wav", chime},
    {"Vorlan_RP_ding_dong.wav", ding_dong},
    {"Vorlan_external_elec.wav",
     [] { return interphone(kGroundVoice, "Cockpit, ground. Connecting ground power now.", 11); }},
    {"Vorlan_external_aircart.wav", air_cart},
    {"Vorlan_cockpit2ground2.wav",
     [] {
         Samples call = interphone(kPilotVoice, "Ground, cockpit. Please connect the air cart.", 12);
         Samples answer = interphone(kGroundVoice, "Roger, connecting the air cart.", 13);
         mix_into(call, answer, call.size() + samples_for(0.6));
         return call;
     }},
    {"Vorlan_external_air_off.wav",
     [] { return interphone(kGroundVoice, "Ground power and air cart disconnected.", 14); }},
    {"Vorlan_clear421.wav",
     [] {
         return interphone(kGroundVoice,
                           "Ground equipment removed. You are clear to start four, two and one.", 15);
     }},
    {"Vorlan_gearwarn.wav", gear_horn},
    {"Vorlan_altwarn.wav", altitude_alert},
    {"VORLAN_HGHB_SPUP.wav", spool_up},
    {"VORLAN_TOWARN.wav", takeoff_warning},
    // Each callout with the width of its window in feet: 2,496..2,499 for
    // 2,500; 997..999, 502..504 and 102..104; two feet each for 50 to 10
    // (59..60 down to 19..20); and the four feet under the decision height
    // for minimums.
    {"M7_2500.WAV", [] { return callout("two thousand five hundred", 4); }},
    {"M7_1000.WAV", [] { return callout("one thousand", 3); }},
    {"M7_500.WAV", [] { return callout("five hundred", 3); }},
    {"M7_100.WAV", [] { return callout("one hundred", 3); }},
    {"M7_50.WAV", [] { return callout("fifty", 2); }},
    {"M7_40.WAV", [] { return callout("forty", 2); }},
    {"M7_30.WAV", [] { return callout("thirty", 2); }},
    {"M7_20.WAV", [] { return callout("twenty", 2); }},
    {"M7_10.WAV", [] { return callout("ten", 2); }},
    {"M7_MIN.WAV", [] { return callout("minimums", 4); }},
    {"Vorlan_overspeed.wav", overspeed_clacker},
    {"Vorlan_stkshkr.wav", stick_shaker},
    {"Vorlan_Trim_Sound.WAV", trim_wheel},
    {"Vorlan_glideslope.wav", [] { return paced_warning("glide slope"); }},
    {"Vorlan_sinkrate.wav", [] { return paced_warning("sink rate"); }},
    {"Vorlan_pullup.wav", [] { return paced_warning("pull up"); }},
};

// 16-bit PCM, rounded here rather than by the library, so the bytes are ours.
void write_wav(const std::filesystem::path& file, const Samples& samples) {
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lrint(std::fmax(-1.0f, std::fmin(1.0f, samples[i])) * 32767.0f));
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels   = 1;
    info.format     = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out    = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    const sf_count_t written = sf_write_short(out, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    const std::string error  = sf_strerror(out);
    sf_close(out);
    if (written != static_cast<sf_count_t>(pcm.size())) throw std::runtime_error(file.string() + ": " + error);
}

int run(int argc, char** argv) {
    const std::string usage = "usage: soundpack OUT_DIR | soundpack --list | soundpack --callout TEXT FILE\n";
    const std::string argument = argc > 1 ? argv[1] : "";
    if (argument == "--list" && argc == 2) {
        for (const PackFile& file : kPack) std::printf("%s\n", file.name);
        return 0;
    }
    if (argument == "--callout" && argc == 4 && argv[2][0] != '\0' && argv[3][0] != '\0') {
        write_wav(argv[3], callout_words(argv[2]));
        stop_speaking();
        return 0;
    }
    if (argc != 2 || argument.empty() || argument[0] == '-') {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    const auto                  started = std::chrono::steady_clock::now();
    const std::filesystem::path folder(argument);
    std::filesystem::create_directories(folder);
    uintmax_t bytes = 0;
    for (const PackFile& file : kPack) {
        Samples sound;
        try {
            sound = file.make();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string(file.name) + ": " + error.what());
        }
        write_wav(folder / file.name, sound);
        bytes += std::filesystem::file_size(folder / file.name);
    }
    stop_speaking();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundpack: %zu files, %ju KiB, in %s (%.1f s)\n", std::size(kPack), bytes / 1024,
                folder.string().c_str(), seconds);
    return 0;
}

}  // namespace
}  // namespace soundpack

int main(int argc, char** argv) {
    try {
        return soundpack::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundpack: %s\n", error.what());
        return 1;
    }
}
