// How long one frame takes with every gauge of the module on one panel: the
// battery master on, on the ground, the simulator stand-in reacting. Several
// runs of many frames each; the median and the fastest run are reported.
//
//   frame_time [FRAMES [RUNS]]     (default 20000 frames, 7 runs)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/panel/panel.h"

using namespace vorlan;

namespace {

int count_from(const char* text, int otherwise) {
    if (!text) return otherwise;
    char*      end   = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 1 || value > 100000000) {
        std::fprintf(stderr, "frame_time: '%s' is not a count from 1 to 100000000\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = count_from(argc > 1 ? argv[1] : nullptr, 20000);
    const int runs   = count_from(argc > 2 ? argv[2] : nullptr, 7);

    Panel panel;
    panel.sim().set(0x16C, 1.0);  // battery master on
    panel.sim().set(0x3C, 1.0);   // on the ground
    int gauges = 0;
    for (GaugeHeader* gauge : panel.module().gauges()) {
        panel.place(gauge->name);
        ++gauges;
    }
    panel.start();
    panel.frame(100);

    std::vector<double> us_per_frame;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < frames; ++n) {
            panel.frame();
            if (n % 1000 == 999) {  // what a reader of the logs would take
                panel.sim().take_keys();
                panel.take_sound_calls();
            }
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        us_per_frame.push_back(took.count() / frames);
    }
    std::sort(us_per_frame.begin(), us_per_frame.end());
    std::printf("frame_time: %d gauges, %d runs of %d frames: median %.2f us a frame, fastest run %.2f us\n",
                gauges, runs, frames, us_per_frame[us_per_frame.size() / 2], us_per_frame.front());
    return 0;
}
