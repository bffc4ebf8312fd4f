// The marker-beacon lamps: blue, amber or white for the beacon received; OMI
// only with power, OMI2 whatever the power.
#include "flight/navigation_panel.h"

namespace vorlan::flight {
namespace {

constexpr int kLamp = 2;

TEST(MarkerLamps, ShowTheBeaconReceivedWhereTheirPowerAllows) {
    const struct {
        const char* name;
        double      beacon;
        bool        powered;
        // The three images follow one another, so beacon 1, 2 or 3 shows the blue image's number
        // plus 0, 1 or 2. Beacon 0 shows none, which is why it needs its own cases with and
        // without power.
        int64_t     omi;   // image shown, -1 none
        int64_t     omi2;
    } cases[] = {
        {"no beacon",               0.0, true,  -1,           -1},
        {"outer: blue",             1.0, true,  kOmiBlue,     kOmi2Blue},
        {"middle: amber",           2.0, true,  kOmiBlue + 1, kOmi2Blue + 1},
        {"inner: white",            3.0, true,  kOmiBlue + 2, kOmi2Blue + 2},
        {"outer without power",     1.0, false, -1,           kOmi2Blue},
        {"inner without power",     3.0, false, -1,           kOmi2Blue + 2},
        {"no beacon without power", 0.0, false, -1,           -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new panel because the power state is set before the first frame.
        Instruments markers({"OMI", "OMI2"}, c.powered);
        markers.show({{kMarkerBeacon, c.beacon}});
        EXPECT_EQ(markers.panel.element("OMI", kLamp).image, c.omi);
        EXPECT_EQ(markers.panel.element("OMI2", kLamp).image, c.omi2);
    }
}

TEST(MarkerLamps, OmiGoesDarkAsPowerGoesAndLightsAsItComes) {
    Instruments markers({"OMI", "OMI2"});
    markers.show({{kMarkerBeacon, 2.0}});
    EXPECT_EQ(markers.panel.element("OMI", kLamp).image, kOmiBlue + 1);
    markers.power(false);
    // Switching power only sets the battery master; CLOCK must be drawn to work out the new state.
    // It is placed before the lamps, so one frame is enough for OMI to follow.
    markers.panel.frame();
    EXPECT_EQ(markers.panel.element("OMI", kLamp).image, -1);
    EXPECT_EQ(markers.panel.element("OMI2", kLamp).image, kOmi2Blue + 1);
    markers.power(true);
    markers.panel.frame();
    // The beacon is still 2 in the simulator, so the amber image returns without being set again.
    EXPECT_EQ(markers.panel.element("OMI", kLamp).image, kOmiBlue + 1);
}

TEST(MarkerLamps, TakeNoClick) {
    Instruments markers({"OMI", "OMI2"});
    EXPECT_FALSE(markers.panel.click("OMI", {10, 10}));
    EXPECT_FALSE(markers.panel.click("OMI2", {10, 10}));
    EXPECT_THAT(markers.panel.sim().keys(), testing::IsEmpty());
}

TEST(MarkerLamps, RecordsAsTheHostReadsThem) {
    const struct {
        const char* gauge;
        uint32_t    background, lamps;
    } gauges[] = {{"OMI", 9040, 9056}, {"OMI2", 14336, 14352}};
    for (const auto& g : gauges) {
        SCOPED_TRACE(g.gauge);
        Panel panel;
        panel.place(g.gauge);
        const GaugeRecords& markers = panel.records(g.gauge);
        EXPECT_FALSE(markers.has_service);
        expect_chain(markers, {{KIND_STATIC_IMAGE, g.background, 1, 0, 0, 0, 0, 0x1},
                               {KIND_ICON, g.lamps, 3, 0, 0, 0, 0, 0x7}});
        // Index 1 is the lamp, element 2. It names the beacon variable and also has a function,
        // which chooses the image from it.
        EXPECT_EQ(std::make_tuple(markers.elements[1].sources[0].sim_var, markers.elements[1].sources[0].has_update),
                  std::make_tuple(kMarkerBeacon, true));
        // An empty row list still expects three mouse records: the parent, the end of parent and
        // the end.
        expect_knobs(markers, {});  // a parent row and nothing to click
    }
}

}  // namespace
}  // namespace vorlan::flight
