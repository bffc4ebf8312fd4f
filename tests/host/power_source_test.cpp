// Where power comes from: CLOCK's update works out the module's power flag,
// so gauges that read it, placed without CLOCK, run unpowered whatever the
// battery master holds; panelhost says so once, and what to add.
#include <set>

#include "host/config/power_source.h"
#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

using testing::HasSubstr;
using testing::Not;

// What a gauge shows after a few frames at a state that lights what power
// lights (battery on, low and fast, well below the glideslope, a marker).
std::vector<std::string> drawn(const std::string& gauge, bool with_clock) {
    Panel panel;
    for (const auto& [id, value] : std::initializer_list<std::pair<uint32_t, double>>{
             {kBatteryMaster, 1.0}, {kAirspeed, 300}, {kMaxSpeed, 200 * 128}, {0x162, 2}, {0x266, 100},
             {kVerticalSpeed, -5000}, {kGlideslopeDeviation, -60}})
        panel.sim().set(id, value);
    if (with_clock) panel.place("CLOCK");
    const PlacementId id = panel.place(gauge);
    panel.start();
    panel.frame(5);
    std::vector<std::string> shown;
    for (int n = 1; n <= panel.element_count(id); ++n) {
        const ElementView view = panel.element(id, n);
        shown.push_back(std::to_string(view.value) + " " + std::to_string(view.image) + " " + std::to_string(view.hidden));
    }
    for (const SoundCall& call : panel.sound_calls())
        if (call.op == SOUND_PLAY && call.path != kInverters) shown.push_back(call.path);
    return shown;
}

// Every gauge that shows or sounds otherwise with CLOCK's power is one the
// warning names; the table names gauges the module has.
TEST(PowerSource, EveryGaugeThatPowerChangesIsOneTheWarningNames) {
    const std::vector<std::string>& needing = config::gauges_needing_power();
    Module                          module(module_beside_program());
    std::set<std::string>           changed;
    for (GaugeHeader* gauge : module.gauges()) {
        const std::string name = gauge->name;
        if (name != "CLOCK" && drawn(name, false) != drawn(name, true)) changed.insert(name);
    }
    EXPECT_TRUE(changed.count("RADALT1") && changed.count("LOWOILPRESS4")) << "the comparison sees power";
    for (const std::string& name : changed)
        EXPECT_NE(std::find(needing.begin(), needing.end(), name), needing.end()) << name << " needs power";
    for (const std::string& name : needing) EXPECT_NE(module.find(name), nullptr) << name;
}

TEST(PowerSource, GaugesPlacedWithoutClockAreWarnedOfOnceWithWhatToAdd) {
    InFolder here("vorlan-power");
#if VORLAN_HAVE_RENDER
    const Result alone = panelhost(words("render RADALT1 --set battery_master=1 --set radio_height=152.4 -o ra.png"));
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(count_of(alone.err, "warning"), 1);
    EXPECT_THAT(alone.err, HasSubstr("panelhost: warning: RADALT1 needs electrical power, which the module works "
                                     "out in CLOCK's update"));
    EXPECT_THAT(alone.err, HasSubstr("panelhost run CLOCK RADALT1"));
#endif

    const Result several = panelhost(words("run --frames 1 --set battery_master=1 RADALT1 ASI DH_WARN RADALT1"));
    EXPECT_EQ(count_of(several.err, "warning"), 1);
    EXPECT_THAT(several.err, HasSubstr("RADALT1 and DH_WARN need electrical power"));
    EXPECT_THAT(several.err, HasSubstr("place CLOCK too, first: panelhost run CLOCK RADALT1 ASI DH_WARN RADALT1"));

    // With CLOCK the radio altimeter is powered, and nothing is said.
    const Result powered = panelhost(words("run --frames 2 --set battery_master=1 --set radio_height=500ft CLOCK RADALT1"));
    EXPECT_EQ(powered.err, "");
    EXPECT_THAT(powered.out, HasSubstr("RADALT1  4 needle 10512 value 500 "));
    EXPECT_EQ(panelhost(words("run --frames 1 ASI MACH")).err, "");  // nothing there needs power

    here.write("no-clock.cfg", "[Window00]\nsize_mm=400,400\ngauge00=Vorlan!LOWOILPRESS4, 0, 0\n");
    here.write("flight.scn", "panel no-clock.cfg\nrun 2\n");
    const Result flown = panelhost(words("run flight.scn"));
    EXPECT_EQ(flown.status, 0) << flown.err;
    EXPECT_EQ(count_of(flown.err, "warning"), 1);
    EXPECT_THAT(flown.err, HasSubstr("flight.scn: warning: LOWOILPRESS4 needs electrical power"));
    EXPECT_THAT(flown.err, HasSubstr("add CLOCK to the panel configuration"));
    here.write("placed.scn", "place CLOCK\nplace LOWOILPRESS4\nrun 2\n");
    EXPECT_THAT(panelhost(words("run placed.scn")).err, Not(HasSubstr("warning")));
}

}  // namespace
}  // namespace vorlan
