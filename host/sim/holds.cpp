#include "host/sim/holds.h"

#include <algorithm>

namespace vorlan {
namespace {

auto place_in(std::vector<std::pair<uint32_t, double>>& held, uint32_t id) {
    return std::lower_bound(held.begin(), held.end(), id,
                            [](const std::pair<uint32_t, double>& entry, uint32_t key) { return entry.first < key; });
}

}  // namespace

const double* Holds::find(uint32_t id) const {
    const auto found = std::lower_bound(held_.begin(), held_.end(), id,
                                        [](const std::pair<uint32_t, double>& entry, uint32_t key) { return entry.first < key; });
    return found != held_.end() && found->first == id ? &found->second : nullptr;
}

void Holds::hold(uint32_t id, double value) {
    const auto found = place_in(held_, id);
    if (found != held_.end() && found->first == id)
        found->second = value;
    else
        held_.insert(found, {id, value});
}

bool Holds::release(uint32_t id) {
    const auto found = place_in(held_, id);
    if (found == held_.end() || found->first != id) return false;
    held_.erase(found);
    return true;
}

}  // namespace vorlan
