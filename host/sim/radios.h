// The simulator stand-in's radios as their tuning knobs step them
// (host/sim/radios.cpp). Each row of the key-event table names the radio's
// frequency variable, the steps (+1 or -1) and, for a digit knob, the digit.
#pragma once

#include <cstdint>

#include "host/sim/key_events.h"

namespace vorlan {

// NAV 1, NAV 2 and COM 1: the whole megahertz, or the channel within it.
void step_mhz(Sim& sim, const KeyEventRow& row, int32_t value);
void step_channel(Sim& sim, const KeyEventRow& row, int32_t value);
// The ADF's hundreds knob (with the thousands), and its tens (index 1) and
// units (index 0) knobs.
void step_adf_hundreds(Sim& sim, const KeyEventRow& row, int32_t value);
void step_adf_digit(Sim& sim, const KeyEventRow& row, int32_t value);
// One transponder code digit, 0 the lowest, on by one.
void step_code_digit(Sim& sim, const KeyEventRow& row, int32_t value);

}  // namespace vorlan
