// demo: engine 3 started on the ground, from a dark cockpit to idle, with the
// simulator stand-in playing the engine. Each step says what the pilot does
// and prints what the gauges show and what the simulator heard.
#include <map>

#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/names/names.h"
#include "host/panel/panel.h"
#include "host/cli/engine3_start.h"
#include "host/sim/key_events.h"

namespace vorlan::cli {
namespace {

using namespace engine3_start;

class Demo {
  public:
    Demo(const Options& options, std::ostream& out) : track_(options), panel_(options.module), out_(out) {
        track_.attach(panel_);
        prepare(panel_);
    }

    // Does the step, then runs frames until it is reached; true when it was.
    bool step(int number, const Step& step) {
        out_ << format("\n== %d. %s\n", number, step.does);
        if (step.act) {
            step.act(panel_);
            report();
        }
        for (int n = 1; n <= step.limit_frames; ++n) {
            panel_.frame();
            count_events();
            if (step.reached(panel_)) {
                out_ << format("  after %d ticks (%.1f s): %s\n", n, n / 18.0, step.awaits);
                show();
                return true;
            }
        }
        out_ << format("  not reached in %d ticks: %s\n", step.limit_frames, step.awaits);
        show();
        return false;
    }

    // The track ends where the last step did: stopping frees every sound.
    void stop() {
        track_.take(panel_);
        panel_.stop();
    }
    void write_track() { track_.write(out_); }

  private:
    // Key events and sounds as they happen.
    void report() {
        for (const Key& key : panel_.sim().take_keys())
            out_ << "  simulator receives key event " << names::event_text(key.event) << format(" (%d)", key.value)
                 << unhandled_note(key.event) << "\n";
        for (const Play& play : take_sounds())
            out_ << format("  sound: %s%s\n", play.path.c_str(), play.loop ? " (looping)" : "");
    }
    // While waiting, repeated events are counted and sounds told once each.
    void count_events() {
        for (const Key& key : panel_.sim().take_keys()) ++keys_[key.event];
        for (const Play& play : take_sounds()) ++plays_[play.path + (play.loop ? " (looping)" : "")];
    }
    std::vector<Play> take_sounds() {
        const std::vector<SoundCall> calls = panel_.take_sound_calls();
        track_.hear(calls);
        std::vector<Play> plays;
        for (const SoundCall& call : calls)
            if (call.op == SOUND_PLAY) plays.push_back({call.path, call.loop});
        return plays;
    }
    void show() {
        for (const auto& [event, times] : keys_)
            out_ << "  simulator received key event " << names::event_text(event)
                 << format(" %d time%s", times, times == 1 ? "" : "s") << unhandled_note(event) << "\n";
        for (const auto& [sound, times] : plays_)
            out_ << format("  sound asked for: %s, %d time%s\n", sound.c_str(), times, times == 1 ? "" : "s");
        keys_.clear();
        plays_.clear();
        out_ << format("  battery lever image %lld, ground power %s, start air %.0f psi, START 3 image %lld\n",
                       static_cast<long long>(battery_lever(panel_)), ground_power_lit(panel_) ? "lit" : "dark",
                       start_air_psi(panel_), static_cast<long long>(start_button(panel_)));
        out_ << format("  engine 3: N2 gauge %.1f %%, N1 gauge %.1f %%, EGT %.0f C, fuel flow %.0f pph; "
                       "simulator N2 %.1f %%, running %s\n",
                       n2_shown(panel_), n1_shown(panel_), egt_shown(panel_), fuel_flow_shown(panel_), sim_n2(panel_),
                       engine_running(panel_) ? "yes" : "no");
    }

    TrackWriter                track_;
    Panel                      panel_;
    std::ostream&              out_;
    std::map<uint32_t, int>    keys_;
    std::map<std::string, int> plays_;
};

}  // namespace

int demo(const Options& options, std::ostream& out) {
    Demo demo(options, out);
    out << "Engine 3 started on the ground, 18 ticks a second.\n";
    int number = 0, reached = 0;
    for (const Step& step : steps()) reached += demo.step(++number, step);
    demo.stop();
    out << format("\n%d of %d steps reached.\n", reached, number);
    demo.write_track();
    return reached == number ? EXIT_OK : EXIT_FAILED;
}

}  // namespace vorlan::cli
