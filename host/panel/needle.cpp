#include "host/panel/needle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorlan {

double bearing_degrees(int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y) {
    const double dx = double(to_x) - double(from_x);
    const double dy = double(to_y) - double(from_y);
    // The swapped arguments make up 0 and right 90: dx 10 with dy 0 gives 90.
    return std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
}

double wrap_degrees(double degrees) {
    // Within a turn of the range, where a needle's turn nearly always lies,
    // one addition gives what the remainder below gives, to the last bit:
    // the remainder is exact, and so is a sum that lands in (-180, 180]
    // from there.
    if (degrees > -180.0 && degrees <= 180.0) return degrees;
    if (degrees > 180.0 && degrees <= 540.0) return degrees - 360.0;
    if (degrees > -540.0 && degrees <= -180.0) return degrees + 360.0;
    // fmod keeps the sign of its input, so both corrections are needed: -900 leaves -180, which
    // becomes 180.
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180.0) degrees -= 360.0;
    if (degrees <= -180.0) degrees += 360.0;
    return degrees;
}

std::vector<CalibrationRow> calibrate(const Needle& needle) {
    std::vector<CalibrationRow> rows;
    if (!needle.table) return rows;
    rows.reserve(needle.table_rows);
    for (uint32_t i = 0; i < needle.table_rows; ++i) {
        const NonlinearityPoint& point   = needle.table[i];
        const double             degrees = bearing_degrees(needle.element.x, needle.element.y, point.x, point.y);
        double                   along   = degrees;
        if (i > 0) {
            // Adding 360 keeps the difference positive before the remainder. From bearing 170 to
            // -170 it is -340 + 360 = 20, so the dial turn goes on to 190; a repeated point adds
            // 0.
            const double clockwise = std::fmod(degrees - rows.back().degrees + 360.0, 360.0);
            along                  = rows.back().dial_degrees + clockwise;
        }
        rows.push_back({.x = point.x, .y = point.y, .value = point.value, .degrees = degrees, .dial_degrees = along});
    }
    return rows;
}

double needle_degrees(std::span<const CalibrationRow> rows, double value) {
    if (rows.empty()) return value;
    if (std::isnan(value)) return rows.front().dial_degrees;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const CalibrationRow& from = rows[i];
        const CalibrationRow& to   = rows[i + 1];
        if (value < std::min(from.value, to.value) || value > std::max(from.value, to.value)) continue;
        if (value == from.value) return from.dial_degrees;
        if (value == to.value) return to.dial_degrees;
        const double t = (value - from.value) / (to.value - from.value);
        return from.dial_degrees + t * (to.dial_degrees - from.dial_degrees);
    }
    // Beyond the table: on from the end whose value is nearer, at the rate
    // of its segment, as a dial's scale runs on past its last numeral. Where
    // both are as near (a value too large to tell them apart), the end it
    // lies beyond.
    const CalibrationRow& first    = rows.front();
    const CalibrationRow& last     = rows.back();
    const double          to_first = std::abs(value - first.value), to_last = std::abs(value - last.value);
    const bool            at_end   = to_last < to_first ||
                            (to_last == to_first && (value > first.value) == (last.value > first.value));
    const CalibrationRow& end    = at_end ? last : first;
    if (rows.size() < 2) return end.dial_degrees;
    const CalibrationRow& inner = at_end ? rows[rows.size() - 2] : rows[1];
    if (inner.value == end.value) return end.dial_degrees;  // a segment without a rate
    const double degrees =
        end.dial_degrees + (value - end.value) * (end.dial_degrees - inner.dial_degrees) / (end.value - inner.value);
    return std::isfinite(degrees) ? degrees : end.dial_degrees;
}

double turn_needle(NeedleTurn& turn, double target, int32_t max_degrees_per_tick, double tick, Travel travel) {
    double shown = target;
    if (turn.drawn && max_degrees_per_tick > 0) {
        const double ticks = tick > turn.tick ? tick - turn.tick : 0.0;
        const double most  = ticks * max_degrees_per_tick;
        if (travel == Travel::along_dial)
            shown = turn.degrees + std::clamp(target - turn.degrees, -most, most);
        else
            shown = wrap_degrees(turn.degrees + std::clamp(wrap_degrees(target - turn.degrees), -most, most));
    }
    turn = {.drawn = true, .degrees = shown, .tick = tick};
    return shown;
}

}  // namespace vorlan
