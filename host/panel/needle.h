// Needle geometry: where a needle points for a value, from its calibration
// table, and how far it may turn in a tick.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frame/records.h"
#include "host/panel/views.h"

namespace vorlan {

// Degrees clockwise from straight up, from one point to another (y grows
// downward, as in the bitmaps).
double bearing_degrees(int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y);

// The same turn within (-180, 180].
double wrap_degrees(double degrees);

// A needle's table rows, in dial order, each with its turn from the needle's
// position; empty for a needle without a table.
std::vector<CalibrationRow> calibrate(const Needle& needle);

// The needle's turn for a value: interpolated between neighbouring rows in
// dial order, the short way round (rows may repeat a point; values may fall);
// a value on a row points exactly at its point; beyond the ends the needle
// stays at the row whose value is nearer; NaN points at the first row.
// Without rows the value is the turn itself.
double needle_degrees(std::span<const CalibrationRow> rows, double value);

// Where a needle was last drawn, for its turn limit.
struct NeedleTurn {
    bool   drawn   = false;
    double degrees = 0;
    double tick    = 0;
};

// Moves the needle toward target by at most max_degrees_per_tick for every
// tick since it was last drawn, the short way round (none within the same
// tick, nothing when the tick went back). The first draw, and every draw of
// a needle without a limit, goes straight to the target.
double turn_needle(NeedleTurn& turn, double target, int32_t max_degrees_per_tick, double tick);

}  // namespace vorlan
