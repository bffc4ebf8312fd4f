// The engine instruments on a panel whose simulator moves nothing of its
// own: each test sets the variables the gauges read. Placed in the order
// given and started; no frame drawn yet.
#pragma once

#include <string>
#include <vector>

#include "cockpit.h"

namespace vorlan::engines {

struct InstrumentBench {
    explicit InstrumentBench(const std::vector<std::string>& gauges) {
        panel.sim().set_reactive(false);
        for (const std::string& gauge : gauges) panel.place(gauge);
        panel.start();
    }
    Panel panel;
};

}  // namespace vorlan::engines
