// What the air-data tests share: where a needle points on its dial, and a
// gauge on a panel of its own, drawn with the simulator's values.
#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "support.h"
#include "vocabulary/flight.h"

namespace vorlan::flight {

struct DialPoint {
    int x;
    int y;
};

// Degrees clockwise from straight up, from a needle's place to a point on
// its dial: where the needle stands when its value is that point's row.
inline double toward(DialPoint needle, DialPoint point) {
    return std::atan2(point.x - needle.x, needle.y - point.y) * 180.0 / std::numbers::pi;
}

// Where the needle stands a fraction t of the way from row a to row b, the
// short way round.
inline double between(DialPoint needle, DialPoint a, DialPoint b, double t) {
    return toward(needle, a) + t * std::remainder(toward(needle, b) - toward(needle, a), 360.0);
}

// The turn from one needle angle to another, the short way round.
inline double turn(double from, double to) { return std::remainder(to - from, 360.0); }

using Vars = std::initializer_list<std::pair<uint32_t, double>>;

// One gauge on a panel of its own, started, with the simulator's reactions.
struct Instrument {
    explicit Instrument(std::string name, Vars vars = {}) : gauge(std::move(name)) {
        set(vars);
        panel.place(gauge);
        panel.start();
    }

    void set(Vars vars) {
        for (const auto& [id, value] : vars) panel.sim().set(id, value);
    }

    // Sets the variables, draws one frame and reads the element.
    ElementView draw(int element, Vars vars = {}) {
        set(vars);
        panel.frame();
        return panel.element(gauge, element);
    }

    Panel       panel;
    std::string gauge;
};

// An element as the first frame of a fresh panel draws it: no turn limit
// holds a needle back from where its value puts it, and the simulator holds
// still, so that the values given are the ones drawn (its air data would
// make the rest of them hang together).
inline ElementView first_frame(const std::string& gauge, int element, Vars vars) {
    Instrument instrument(gauge, vars);
    instrument.panel.sim().set_reactive(false);
    return instrument.draw(element);
}

}  // namespace vorlan::flight
