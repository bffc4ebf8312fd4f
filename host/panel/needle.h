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
// position and its turn along the dial; empty for a needle without a table.
std::vector<CalibrationRow> calibrate(const Needle& needle);

// The needle's turn for a value, along the dial: interpolated between
// neighbouring rows in dial order, clockwise (rows may repeat a point; values
// may fall); a value on a row points exactly at its point; beyond the ends
// the needle carries on from the row whose value is nearer at the rate of
// that row's segment (degrees a unit), so that a table stopping short of a
// whole turn still reads right past its last row; it stays at the row where
// that segment has no rate (two rows of one value) or the turn would not be
// finite. NaN points at the first row. Without rows the value is the turn
// itself. The result may lie beyond 180 degrees; wrap_degrees gives the
// direction it points in.
double needle_degrees(std::span<const CalibrationRow> rows, double value);

// Where a needle was last drawn, for its turn limit.
struct NeedleTurn {
    bool   drawn   = false;
    double degrees = 0;
    double tick    = 0;
};

// How a needle travels toward a new turn: along its dial (a needle with a
// table never crosses the gap between its last row and its first), or the
// short way round (a needle without a table, whose value is its turn: a
// compass card going from 359 to 1 turns two degrees).
enum class Travel { along_dial, short_way };

// Moves the needle toward target by at most max_degrees_per_tick for every
// tick since it was last drawn (none within the same tick, nothing when the
// tick went back). The first draw, and every draw of a needle without a
// limit, goes straight to the target. Along the dial the result is a turn
// along the dial; the short way round it lies within (-180, 180].
double turn_needle(NeedleTurn& turn, double target, int32_t max_degrees_per_tick, double tick, Travel travel);

}  // namespace vorlan
