// A hostile host: the calls a simulator may make to a module in any order and
// with any values. Placing gauges, every service id, frames, clicks and
// drags at any point with any flags, simulator variables at any double (NaN,
// infinities, huge values, -0.0, subnormals, BCD garbage), the tick counter
// jumping back or wrapping, and the sound library failing in every way it
// can. What happens next is chosen by a source of choices: the fuzzer's
// input, or a seeded random sequence (panelhost validate), so that the same
// input or the same seed plays the same calls again.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "host/panel/panel.h"

namespace vorlan::hostile {

// Where the choices come from.
class Choices {
  public:
    virtual ~Choices() = default;
    // A number from 0 to n - 1 (0 when n is 0).
    virtual uint32_t below(uint32_t n) = 0;
    virtual uint32_t any32()           = 0;
    virtual uint64_t any64()           = 0;
    // True once a finite source is used up; it then gives zeros.
    virtual bool     used_up() const   = 0;
};

// Choices read from bytes, front to back: one byte for a choice among up to
// 256, two for up to 65536, four or eight for any value, little-endian.
class ByteChoices final : public Choices {
  public:
    ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t below(uint32_t n) override;
    uint32_t any32() override { return static_cast<uint32_t>(take(4)); }
    uint64_t any64() override { return take(8); }
    bool     used_up() const override { return at_ >= size_; }

  private:
    uint64_t       take(int bytes);
    const uint8_t* data_;
    size_t         size_;
    size_t         at_ = 0;
};

// Choices from a seed: the same seed gives the same choices on every
// platform (a 64-bit Mersenne twister, reduced by remainder).
class SeededChoices final : public Choices {
  public:
    explicit SeededChoices(uint64_t seed) : engine_(seed) {}
    uint32_t below(uint32_t n) override { return n == 0 ? 0 : static_cast<uint32_t>(engine_() % n); }
    uint32_t any32() override { return static_cast<uint32_t>(engine_()); }
    uint64_t any64() override { return engine_(); }
    bool     used_up() const override { return false; }

  private:
    std::mt19937_64 engine_;
};

// The seed of one gauge's sequence within a run seeded with seed: the same
// gauge gets the same sequence whether it runs alone or with the others.
uint64_t seed_for(uint64_t seed, const std::string& gauge);

// Values as the simulator may deliver them.
double   variable_value(Choices& choices);
int32_t  sound_result(Choices& choices);
uint32_t service_id(Choices& choices);
uint32_t mouse_flags(Choices& choices);

// The edge values every variable is tried at in a sweep.
std::span<const double> edge_values();

// What the calls act on.
struct Scene {
    Panel&                   panel;
    std::vector<PlacementId> placements;
    // Gauges a step may place (by registered name); none: no step places.
    std::vector<std::string> placeable;
    size_t                   max_placements = 32;
};

// Plays one call, or a few that belong together (a press, moves, a
// release), chosen by choices.
void step(Scene& scene, Choices& choices);

// The calls every gauge is put through once: start, frames, a click at the
// middle of every clickable row, every service id, each variable the gauge
// reads at every edge value, and a stop with calls after it.
void sweep(Scene& scene);

}  // namespace vorlan::hostile
