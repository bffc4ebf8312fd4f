#include "host/sim/sim.h"

#include "host/sim/key_events.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vorlan {
namespace {

// The air data last: they fly the vertical speed the autopilot has just set.
std::array<std::span<const Model>, 4> all_models() {
    return {engine_models(), airframe_models(), autopilot_models(), air_data_models()};
}

// Where a variable of the short list is, or would go.
template <typename List>
auto place_in(List& list, uint32_t id) {
    return std::lower_bound(list.begin(), list.end(), id,
                            [](const auto& entry, uint32_t key) { return entry.first < key; });
}

}  // namespace

Sim::Sim() : dense_(DENSE_IDS, 0.0), stand_in_(STAND_IN_COUNT, 0.0) {
    dense_[VAR_SIMULATION_RATE] = 1.0;
    for (std::span<const Model> models : all_models()) steps_.resize(steps_.size() + models.size());
}

double Sim::get_sparse(uint32_t id) const {
    const auto found = place_in(sparse_, id);
    return found != sparse_.end() && found->first == id ? found->second : 0.0;
}

void Sim::set_sparse(uint32_t id, double value) {
    const auto found = place_in(sparse_, id);
    if (found != sparse_.end() && found->first == id) {
        keep(found->second, value);
    } else {
        sparse_.insert(found, {id, value});
        ++changes_;
    }
}

double Sim::bcd_value(uint32_t code) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, &code, sizeof code);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void Sim::set_bcd(uint32_t id, uint32_t code) { set(id, bcd_value(code)); }

uint32_t Sim::get_bcd(uint32_t id) const {
    const double value = get(id);
    uint32_t     code;
    std::memcpy(&code, &value, sizeof code);
    return code;
}

void Sim::toggle(uint32_t id) { set(id, get(id) == 1.0 ? 0.0 : 1.0); }

void Sim::hold(uint32_t id, double value) {
    if (id == VAR_TICK) return;
    holds_.release(id);
    set(id, value);
    holds_.hold(id, value);
    ++changes_;
}

bool Sim::release(uint32_t id) {
    if (!holds_.release(id)) return false;
    ++changes_;
    return true;
}

void Sim::set_by_hand(uint32_t id, double value) {
    if (held(id))
        hold(id, value);
    else
        set(id, value);
}

Keys Sim::take_keys() {
    Keys taken;
    taken.swap(keys_);
    return taken;
}

void Sim::send_key(uint32_t event, int32_t value) {
    keys_.push_back({event, value});
    if (!reactive_) return;
    if (const KeyEventRow* row = key_event_row(event)) row->apply(*this, *row, value);
}

uint32_t Sim::ticks() const {
    const double ticks = get(VAR_TICK);
    // Written as a negation so that NaN, for which every comparison is false, also ends here and
    // never reaches the cast.
    if (!(ticks >= 0.0)) return 0;
    if (ticks >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(ticks);
}

void Sim::tick() {
    // The tick counter moves every tick (it is never held): a model that
    // reads it says so (clock), so that its moving alone wakes no other.
    dense_[VAR_TICK] += 1.0;
    if (!reactive_) return;
    Step* step_of = steps_.data();
    for (std::span<const Model> models : all_models()) {
        for (Model model : models) {
            Step& step = *step_of++;
            if (step.idle && step.changes == changes_) continue;
            const uint64_t before = changes_;
            clock_read_           = false;
            model(*this);
            step = {.changes = changes_, .idle = changes_ == before && !clock_read_};
        }
    }
}

}  // namespace vorlan
