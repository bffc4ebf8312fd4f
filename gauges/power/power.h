// Electrical power, battery and ground power: what other gauge folders read.
#pragma once

#include <cstdint>

// 1 while electrical power is available: the battery master is on or an
// engine is running. Worked out by CLOCK every frame.
extern int32_t power_available;
