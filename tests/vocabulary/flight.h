// The flight instruments' names (ASI, MACH, TAS, TAT, ZEVO_ASI, ADI,
// SPERRY_ADI, ALT, VSI, DME1, DME2, OMI, OMI2, HSI, SPERRY_HSI, RMI, BOWTIE):
// variables and key events of this area alone, by name. Variables other areas
// read too belong in simulator.h, wave files in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::flight {

}  // namespace vorlan::flight
