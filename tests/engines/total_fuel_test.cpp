// TOTAL_FUEL: the fuel on board in pounds on four drums of 100 lb and up,
// each rolling with the last digit of the pounds.
#include "engines/instrument_bench.h"

namespace vorlan::engines {
namespace {

// The drums, elements 2 to 5: hundred-thousands, ten-thousands, thousands,
// and the hundreds strip (000 .. 900).
struct Drums {
    double hundred_thousands, ten_thousands, thousands, hundreds;
};

void expect_drums(const Panel& panel, Drums expected) {
    EXPECT_EQ(panel.value("TOTAL_FUEL", 2), expected.hundred_thousands) << "hundred-thousands";
    EXPECT_EQ(panel.value("TOTAL_FUEL", 3), expected.ten_thousands) << "ten-thousands";
    EXPECT_EQ(panel.value("TOTAL_FUEL", 4), expected.thousands) << "thousands";
    EXPECT_EQ(panel.value("TOTAL_FUEL", 5), expected.hundreds) << "hundreds";
}

struct Tanks {
    double gallons[3];  // the three quantities
    double pounds_a_gallon;
};

void fill(Panel& panel, const Tanks& tanks) {
    for (int n = 0; n < 3; ++n) panel.sim().set(kFuelQuantity[n], tanks.gallons[n]);
    panel.sim().set(kFuelWeight, tanks.pounds_a_gallon);
}

struct FuelCase {
    const char* name;
    Tanks       tanks;
    Drums       drums;
};

TEST(TotalFuel, ShowsThePoundsOnBoardOnDrumsThatRollWithTheirLastDigit) {
    const FuelCase cases[] = {
        {"995 lb: hundreds half-way to 000, thousands half-way to 1", {{100, 50, 49}, 5.0},   {0, 0, 5, 95}},
        {"1000 lb",                                                   {{100, 50, 50}, 5.0},   {0, 0, 10, 0}},
        {"134000 lb, each drum its digit",                            {{20000, 0, 0}, 6.7},   {10, 30, 40, 0}},
        {"the gallons are taken whole before they are weighed",       {{159.9, 0, 0}, 6.25},  {0, 0, 3, 93}},
        {"and the pounds are taken whole: 998.7 is 998",              {{149, 0, 0}, 6.703},   {0, 0, 8, 98}},
        {"nothing below 0",                                           {{-50, 0, 0}, 6.7},     {0, 0, 0, 0}},
        {"empty",                                                     {{0, 0, 0}, 6.7},       {0, 0, 0, 0}},
    };
    for (const FuelCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstrumentBench bench({"TOTAL_FUEL"});
        Panel&          panel = bench.panel;
        fill(panel, c.tanks);
        panel.frame(2);
        expect_drums(panel, c.drums);
    }
}

// The hundreds drum works the pounds out; the higher drums, drawn before it,
// show the pounds of the previous update.
TEST(TotalFuel, TheHigherDrumsFollowOneUpdateLater) {
    InstrumentBench bench({"TOTAL_FUEL"});
    Panel&          panel = bench.panel;
    fill(panel, {{1000, 1000, 1000}, 6.7});  // 20100 lb
    panel.frame();
    expect_drums(panel, {0, 0, 0, 10});
    panel.frame();
    expect_drums(panel, {0, 20, 0, 10});
    fill(panel, {{500, 0, 0}, 6.7});  // 3350 lb
    panel.frame();
    expect_drums(panel, {0, 20, 0, 30});
    panel.frame();
    expect_drums(panel, {0, 0, 30, 30});
    EXPECT_FALSE(panel.click("TOTAL_FUEL", {140, 120}));
}

}  // namespace
}  // namespace vorlan::engines
