// BOWTIE: a picture of the annunciator panel with its THROTTLE, A/P, C/A
// and INST legends. No logic, nothing to click, no service function.
#include "frame/gauge.h"

namespace {

constexpr ImageDesc annunciators = {.bitmap = 14224, .flags = IMAGE_KEYED};

using Elements = chain<annunciators>;

constexpr GaugeDesc gauge = {.mouse = NO_MOUSE_LIST};

}  // namespace

VORLAN_GAUGE(BOWTIE, gauge_records, Elements, gauge);
