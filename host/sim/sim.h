// The simulator stand-in: the variables the module reads, the tick counter,
// the key events it receives, and the reactions a simulator shows to them.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/sim/holds.h"

namespace vorlan {

struct Key {
    uint32_t event;
    int32_t  value;
    friend bool operator==(const Key&, const Key&) = default;
};
using Keys = std::vector<Key>;

// A part of the simulator that moves with time, stepped once a tick. A
// model keeps its state in the stand-in's variables only, and reads the
// tick counter through Sim::clock: a model at rest is not stepped (Sim::tick).
class Sim;
using Model = void (*)(Sim& sim);

// The models of each system, each in a file of its own; what the simulator
// does with each key event is the key-event table's (host/sim/key_events.h).
std::span<const Model> engine_models();
std::span<const Model> airframe_models();
std::span<const Model> autopilot_models();
std::span<const Model> air_data_models();

inline constexpr uint32_t VAR_TICK = 0x1;

// The stand-in's own variables, which no module reads: its models'
// bookkeeping, in a block of 0x200 from here on.
inline constexpr uint32_t STAND_IN_VARS = 0xE0000000;
inline constexpr double   TICKS_PER_SECOND = 18.0;

// The simulation rate, a multiplier: the stand-in runs at 1, real time,
// unless a test or a user sets another.
inline constexpr uint32_t VAR_SIMULATION_RATE = 0x150;

// Variable ids below this are the simulator's own, each in a slot of its
// own (Sim::slot).
inline constexpr uint32_t SIM_SLOTS = 0x1000;

class Sim {
  public:
    Sim();

    double get(uint32_t id) const {
        if (id < DENSE_IDS) return dense_[id];
        if (id - STAND_IN_VARS < STAND_IN_COUNT) return stand_in_[id - STAND_IN_VARS];
        return get_sparse(id);
    }
    // Where the simulator keeps a variable of its own (an id below 0x1000),
    // for a reader that reads it often; null for any other id. The slot
    // lives as long as the stand-in.
    const double* slot(uint32_t id) const { return id < DENSE_IDS ? &dense_[id] : nullptr; }
    // Sets a variable; one that is held keeps its held value.
    void set(uint32_t id, double value) {
        if (!holds_.empty() && holds_.find(id)) return;
        if (id < DENSE_IDS)
            keep(dense_[id], value);
        else if (id - STAND_IN_VARS < STAND_IN_COUNT)
            keep(stand_in_[id - STAND_IN_VARS], value);
        else
            set_sparse(id, value);
    }
    // A BCD variable: the code as an unsigned 32-bit integer in the first
    // four bytes of the value.
    void     set_bcd(uint32_t id, uint32_t code);
    // The value that holds a BCD code so.
    static double bcd_value(uint32_t code);
    uint32_t get_bcd(uint32_t id) const;
    // Flips a switch variable between 0.0 and 1.0 (anything else counts as off).
    void     toggle(uint32_t id);

    // Pins a variable at a value: nothing but another hold moves it (the
    // models and the reactions to key events set it in vain) until it is
    // released, and then it goes on from there. The tick counter is the
    // host's clock, and is not held.
    void hold(uint32_t id, double value);
    // False when the variable was not held.
    bool release(uint32_t id);
    bool held(uint32_t id) const { return holds_.find(id) != nullptr; }
    const Holds& holds() const { return holds_; }
    // A value a person gives (a command line, a scenario, the live page):
    // a held variable is held at it, any other set to it.
    void set_by_hand(uint32_t id, double value);

    // Every key event received, in order, with its value.
    const Keys& keys() const { return keys_; }
    Keys        take_keys();
    // Receives a key event from the module or the panel, and reacts to it
    // as the key-event table says; an event the table lacks is logged and
    // does nothing.
    void        send_key(uint32_t event, int32_t value);

    // Advances the tick counter by one and steps the models. A model that
    // changed nothing in its last step, read no tick counter (clock), and
    // since which nothing changed (no variable set to another value, no hold
    // taken or let go) would change nothing again, and is not stepped.
    void tick();
    // The tick counter as a model reads it: a model that reads it is stepped
    // again on the next tick, whatever else changed.
    double clock() {
        clock_read_ = true;
        return get(VAR_TICK);
    }
    // The tick counter as a count: 0 for a value that is no count (negative,
    // NaN), the largest count for one beyond it.
    uint32_t ticks() const;

    // Turns the simulator's reactions off (or on again), for tests that play
    // the simulator by hand.
    void set_reactive(bool reactive) { reactive_ = reactive; }

  private:
    // Variable ids below DENSE_IDS, where the simulator's own lie, and the
    // stand-in's own bookkeeping, which its models read every tick, are
    // looked up by index; any other id in a short list kept in order of id.
    static constexpr uint32_t DENSE_IDS      = SIM_SLOTS;
    static constexpr uint32_t STAND_IN_COUNT = 0x200;
    double                    get_sparse(uint32_t id) const;
    void                      set_sparse(uint32_t id, double value);
    // Stores a value, counting it as a change when it differs to the bit.
    void keep(double& slot, double value) {
        if (std::bit_cast<uint64_t>(slot) == std::bit_cast<uint64_t>(value)) return;
        slot = value;
        ++changes_;
    }
    // Each model's last step: the changes counted when it ended, and whether
    // it changed nothing and read no clock.
    struct Step {
        uint64_t changes = 0;
        bool     idle    = false;
    };

    std::vector<double>                      dense_;
    std::vector<double>                      stand_in_;
    std::vector<std::pair<uint32_t, double>> sparse_;
    Keys                                     keys_;
    Holds                                    holds_;
    bool                                     reactive_ = true;
    uint64_t                                 changes_  = 0;  // values changed, holds taken or let go
    bool                                     clock_read_ = false;
    std::vector<Step>                        steps_;  // by model, in the order they step
};

}  // namespace vorlan
