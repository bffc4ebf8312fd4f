// The two attitude indicators, ADI and SPERRY_ADI: the roll steering both
// work out, into the same three variables, and what else they share.
//
// Each gauge's roll update writes all three. On a panel that holds both,
// SPERRY_ADI's roll bar, in the flight-director modes where it holds its
// value, therefore shows whatever ADI worked out last.
#pragma once

#include <algorithm>
#include <cstdint>

#include "frame/gauge.h"
#include "gauges/power/power.h"

// The bank in whole degrees, truncated; above 179 it is reduced by 359, not
// 360, so a bank delivered as 190 shows as -169 (ADI's).
extern int32_t ad_bank_deg;
// The steering error the roll command takes off the bank, wrapped into a
// half turn and clamped (ADI's).
extern int32_t ad_heading_error_deg;
// ad_bank_deg - ad_heading_error_deg: ADI's roll-steering pointer and
// SPERRY_ADI's roll command bar (ADI's).
extern int32_t ad_roll_command_deg;

// Both gauges carry the same help id on a parent row with nothing to click,
// and neither has a service function.
inline constexpr GaugeDesc ATTITUDE_GAUGE = {.mouse = no_clickable_row(0xAB0D)};

// Reads the bank afresh (the shared record 0x4F) into ad_bank_deg.
inline void read_bank() {
    ad_bank_deg = trunc_i32(read_value(sim_bank_deg));
    if (ad_bank_deg > 179) ad_bank_deg -= 359;
}

// A steering error brought within half a turn: below -180 a turn is added,
// then above 180 a turn taken off.
constexpr int32_t within_half_turn(int32_t error) {
    if (error < -180) error += 360;
    if (error > 180) error -= 360;
    return error;
}

// Steers by a whole-degree error: wrapped, clamped to +-limit and stored,
// then taken off the bank as the roll command, which is returned.
inline double steer(int32_t error, int32_t limit) {
    ad_heading_error_deg = std::clamp(within_half_turn(error), -limit, limit);
    ad_roll_command_deg  = wrap_sub(ad_bank_deg, ad_heading_error_deg);
    return ad_roll_command_deg;
}

// The heading error toward the heading bug, both in degrees: their
// difference, truncated. Both gauges steer by it within +-24 degrees.
constexpr int32_t error_to_bug(double heading, double heading_bug) { return trunc_i32(heading - heading_bug); }
inline constexpr int32_t BUG_STEERING_LIMIT = 24;
