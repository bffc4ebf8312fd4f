#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

namespace soundpack {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double time_of(size_t sample) { return static_cast<double>(sample) / kRate; }
}  // namespace

size_t samples_for(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
size_t ticks(int count) { return static_cast<size_t>(count) * kTickSamples; }

float Random::next() {
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 53 bits, which a double holds exactly; dividing by 2^52 gives 0 to just
    // under 2, and taking 1 away centres it on zero.
    return static_cast<float>(static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0);
}

// Time counts from start, so phase and decay begin there wherever the sound lies in the buffer.
// With a positive tau the level falls to about 37% after tau seconds; zero or less means a steady
// tone.
void add_sine(Samples& out, size_t start, size_t count, double hz, double amplitude, double tau,
              double phase) {
    const size_t end = std::min(out.size(), start + count);
    for (size_t i = start; i < end; ++i) {
        const double t        = time_of(i - start);
        const double envelope = tau > 0.0 ? std::exp(-t / tau) : 1.0;
        out[i] += static_cast<float>(amplitude * envelope * std::sin(kTwoPi * hz * t + phase));
    }
}

void add_sweep(Samples& out, size_t start, size_t count, double (*hz)(double), double amplitude) {
    const size_t end   = std::min(out.size(), start + count);
    double       phase = 0.0;
    for (size_t i = start; i < end; ++i) {
        out[i] += static_cast<float>(amplitude * std::sin(phase));
        // The phase is summed step by step because sin(2 pi hz(t) t) would give the wrong pitch
        // while hz changes. At 500 Hz and 22050 samples a second, each step adds about 0.142
        // radians.
        phase = std::fmod(phase + kTwoPi * hz(time_of(i - start)) / kRate, kTwoPi);
    }
}

void add_noise(Samples& out, size_t start, size_t count, double amplitude, double tau, Random& random) {
    const size_t end = std::min(out.size(), start + count);
    for (size_t i = start; i < end; ++i) {
        const double envelope = tau > 0.0 ? std::exp(-time_of(i - start) / tau) : 1.0;
        // One number is drawn per sample, so changing a noise's length or its place in the order
        // changes all later noise from the same generator.
        out[i] += static_cast<float>(amplitude * envelope * random.next());
    }
}

namespace {
// Dividing through by a0 makes it 1, which is why filter() has no term for it.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}
}  // namespace

Biquad lowpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad highpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad bandpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void filter(Samples& samples, const Biquad& f) {
    // The history starts at zero on each call, as if silence came before the buffer, and is kept
    // in double so that rounding does not build up in the feedback.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples) {
        const double x = sample;
        const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        sample = static_cast<float>(y);
    }
}

void fade_in(Samples& samples, size_t count) {
    count = std::min(count, samples.size());
    for (size_t i = 0; i < count; ++i) samples[i] *= static_cast<float>(i) / count;
}

void fade_out(Samples& samples, size_t count) {
    count = std::min(count, samples.size());
    const size_t first = samples.size() - count;
    // The last sample is multiplied by exactly zero: a count of 4 gives gains of 3/4, 2/4, 1/4 and
    // 0.
    for (size_t i = 0; i < count; ++i) samples[first + i] *= static_cast<float>(count - 1 - i) / count;
}

void multiply(Samples& samples, double (*gain)(double)) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= static_cast<float>(gain(time_of(i)));
}

void mix_into(Samples& out, const Samples& in, size_t start, float gain) {
    // Unlike the generators, this grows the buffer; a start beyond its end leaves silence between
    // the two sounds.
    if (out.size() < start + in.size()) out.resize(start + in.size(), 0.0f);
    for (size_t i = 0; i < in.size(); ++i) out[start + i] += gain * in[i];
}

void normalise(Samples& samples, float peak) {
    float largest = 0.0f;
    for (float sample : samples) largest = std::max(largest, std::fabs(sample));
    // Silence, or an empty buffer, has no peak to scale by and is left alone rather than divided
    // by zero.
    if (largest == 0.0f) return;
    for (float& sample : samples) sample *= peak / largest;
}

double loudness(const Samples& samples) {
    // The broadcast loudness weighting: a shelf of +4 dB above about 1.7 kHz
    // and a high-pass at 38 Hz, each from its analogue form at this rate.
    Samples weighted = samples;
    {
        const double q = 0.7071752369554196, k = std::tan(std::numbers::pi * 1681.974450955533 / kRate);
        const double high = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
        filter(weighted, normalised(high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k,
                                    1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k));
    }
    {
        const double q = 0.5003270373238773, k = std::tan(std::numbers::pi * 38.13547087602444 / kRate);
        const double a0 = 1 + k / q + k * k;  // the standard leaves its numerator unscaled
        filter(weighted, Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0});
    }
    // The loudest 400 ms, found with a running sum of the power.
    const size_t        window = samples_for(0.4);
    std::vector<double> sums(weighted.size() + 1, 0.0);
    for (size_t i = 0; i < weighted.size(); ++i) sums[i + 1] = sums[i] + double{weighted[i]} * weighted[i];
    double loudest = 0.0;
    for (size_t end = std::min(window, weighted.size()); end <= weighted.size(); ++end)
        loudest = std::max(loudest, sums[end] - sums[end - std::min(window, end)]);
    return -0.691 + 10.0 * std::log10(loudest / static_cast<double>(window));
}

void set_loudness(Samples& samples, double lufs, float ceiling) {
    const double now = loudness(samples);
    if (!std::isfinite(now)) throw std::logic_error("set_loudness: the sound is silent");
    const float gain = static_cast<float>(std::pow(10.0, (lufs - now) / 20.0));
    float       peak = 0.0f;
    for (float& sample : samples) peak = std::max(peak, std::fabs(sample *= gain));
    if (peak > ceiling) {
        char why[96];
        std::snprintf(why, sizeof why, "at %.1f LUFS it peaks at %.2f, above %.2f", lufs, peak, ceiling);
        throw std::runtime_error(why);
    }
}

// Blends what follows the loop in the take over the loop's beginning. With length 10 and fade 2,
// loop[0] is take[10], the natural successor of loop[9], so the wrap is continuous. Sine and
// cosine gains, whose squares add up to 1, hold the loudness of unrelated noise steady through the
// blend.
Samples loop_seam(const Samples& take, size_t length, size_t fade) {
    if (take.size() < length + fade || fade > length)
        throw std::logic_error("loop_seam: the take is too short for its loop and seam");
    Samples loop(take.begin(), take.begin() + static_cast<std::ptrdiff_t>(length));
    for (size_t i = 0; i < fade; ++i) {
        const double angle = std::numbers::pi / 2 * static_cast<double>(i) / fade;
        loop[i] = static_cast<float>(take[i] * std::sin(angle) + take[length + i] * std::cos(angle));
    }
    return loop;
}

}  // namespace soundpack
