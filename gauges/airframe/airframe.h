// The airframe panels (anti-ice and probe heat, hydraulics, gear, antiskid,
// the spare toggles): the state their gauges share, each with its owner.
// No other folder reads it.
#pragma once

#include <cstdint>

#include "frame/records.h"

// ---------------------------------------------------------------- probe heat

// PITOT's: the selector, 0 off, 1 to 5 heat on; and the heater switching
// after a step made with power, 1 until the tick after
// pitot_switching_end_tick. HEATER_INOP shows the switching and ends it;
// PITOT_AMPS reads 0 during it.
extern int32_t pitot_selector;
extern int32_t pitot_switching;
extern int32_t pitot_switching_end_tick;

// PITOT's record of the simulator's pitot heat (0xD: 0 off, above 0 on),
// which PITOT_AMPS reads too.
extern SimVar sim_pitot_heat;

// ---------------------------------------------------------------- engine anti-ice

// ENGICE_INBD's, per engine, engine 1 first: 1 while the engine's anti-ice
// valve travels (its lamp lit), until the tick after its end tick. The two
// engine switches start the travel; each valve lamp ends its own engine's.
extern int32_t anti_ice_valve_in_transit[4];
extern int32_t anti_ice_valve_end_tick[4];

// ---------------------------------------------------------------- antiskid

// ANTISKID_SW's: 1 lever centred (ANTISKID_INOP lit with power), 0 lever up.
extern int32_t antiskid_switch_position;
