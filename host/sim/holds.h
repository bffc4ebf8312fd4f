// Variables a person pins against the simulator stand-in: a held variable
// keeps the value it was held at, whatever the models and the reactions to
// key events would make of it, until it is released or held at another
// value (host/sim/sim.h: Sim::hold, Sim::release).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vorlan {

class Holds {
  public:
    bool empty() const { return held_.empty(); }
    // The value the variable is held at, or null when it is not held.
    const double* find(uint32_t id) const;
    void          hold(uint32_t id, double value);
    // False when the variable was not held.
    bool release(uint32_t id);
    // Every hold, in order of id.
    const std::vector<std::pair<uint32_t, double>>& all() const { return held_; }

  private:
    std::vector<std::pair<uint32_t, double>> held_;
};

}  // namespace vorlan
