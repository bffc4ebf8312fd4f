// Building blocks of the synthesised sounds: tones, noise, envelopes, filters
// and loop seams, all on mono float samples at the pack's one rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundpack {

inline constexpr int kRate = 22050;
// The simulator counts 18 ticks a second; at this rate a tick is a whole
// number of samples, so sounds can be cut to whole ticks.
inline constexpr int kTicksPerSecond = 18;
inline constexpr int kTickSamples    = kRate / kTicksPerSecond;
static_assert(kTickSamples * kTicksPerSecond == kRate);

using Samples = std::vector<float>;

size_t samples_for(double seconds);
size_t ticks(int count);  // samples in count ticks

// The same noise on every run: a fixed seed, no library generator.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    float next();  // uniform in [-1, 1)

  private:
    uint64_t state_;
};

// Adds a sine of hz from sample start for count samples; tau is the time
// constant of its exponential decay in seconds (0: steady). A steady sine of
// whole hertz over a whole second ends where it began, so such tones loop.
void add_sine(Samples& out, size_t start, size_t count, double hz, double amplitude,
              double tau = 0.0, double phase = 0.0);
// Adds a sine whose frequency follows hz(t) (t in seconds from start).
void add_sweep(Samples& out, size_t start, size_t count, double (*hz)(double), double amplitude);
// Adds white noise, decaying with tau seconds (0: steady).
void add_noise(Samples& out, size_t start, size_t count, double amplitude, double tau, Random& random);

// A second-order filter section (the audio cookbook's forms).
struct Biquad {
    double b0, b1, b2, a1, a2;
};
Biquad lowpass(double hz, double q = 0.7071);
Biquad highpass(double hz, double q = 0.7071);
Biquad bandpass(double hz, double q);
void   filter(Samples& samples, const Biquad& section);

void fade_in(Samples& samples, size_t count);
void fade_out(Samples& samples, size_t count);
void multiply(Samples& samples, double (*gain)(double));  // gain(t), t in seconds
void mix_into(Samples& out, const Samples& in, size_t start, float gain = 1.0f);
// Scales the samples so that the largest magnitude is peak.
void normalise(Samples& samples, float peak);

// How loud the samples sound, in LUFS (loudness units, dB below full scale):
// the loudest 400 ms of them, weighted as the ear weighs sound (less below
// 100 Hz, more above 2 kHz). A sound shorter than that counts as 400 ms with
// silence after it; silence after a sound changes nothing. The pack's levels
// are set by it, as a sound designer sets a mix by ear rather than by peaks.
double loudness(const Samples& samples);
// Scales the samples to the loudness given. Throws std::runtime_error when
// their peak would then pass ceiling: that sound needs shaping first, not
// more gain.
void set_loudness(Samples& samples, double lufs, float ceiling = 0.9f);

// Makes a seamless loop of length samples from a longer take: its last fade
// samples are blended into its first ones with equal power, so the end leads
// into the start as the take itself would have gone on.
Samples loop_seam(const Samples& take, size_t length, size_t fade);

}  // namespace soundpack
