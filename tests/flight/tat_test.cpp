// TAT: the total air temperature, held between -51.2 and +76.8 degrees C.
#include <cmath>

#include "flight/air_data.h"

namespace vorlan::flight {
namespace {

constexpr int kNeedle = 3;

constexpr DialPoint kPivot     = {152, 152};
constexpr DialPoint kAtMinus70 = {59, 248};
constexpr DialPoint kAtMinus50 = {19, 152};
constexpr DialPoint kAtMinus10 = {154, 17};
constexpr DialPoint kAtPlus10  = {247, 57};
constexpr DialPoint kAtPlus30  = {284, 151};
constexpr DialPoint kAtPlus50  = {247, 247};

// The variable counts 256 degrees C to the unit.
double units(double celsius) { return celsius / 256.0; }

TEST(Tat, ShowsTheTemperatureFromMinus02To03) {
    const struct {
        double value;
        double shown;
    } cases[] = {
        {-0.273438, -0.2},  // -70 degrees C, marked on the dial, is never reached
        {-0.2001,   -0.2},
        {-0.2,      -0.2},
        {0.0,       0.0},
        {0.117188,  0.117188},
        {0.3,       0.3},
        {0.35,      0.3},
    };
    Instrument tat("TAT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tat.draw(kNeedle, {{kTotalAirTemperature, c.value}}).value, c.shown);
    }
}

TEST(Tat, TakesNoClick) {
    Instrument tat("TAT");
    EXPECT_FALSE(tat.panel.click("TAT", {152, 152}));
}

// 0 degrees C lies halfway between the rows for -10 and +10 (the rows are
// rounded: not quite); at its coldest, -51.2, the needle stands a little
// past the -50 mark; past the last row, +50, it carries on as from +30 to
// +50; it turns a degree a tick.
TEST(Tat, NeedlePointsAtItsRowsAndTurnsADegreeATick) {
    const double zero_t = (0.0 - -0.039062) / (0.039063 - -0.039062);
    EXPECT_NEAR(first_frame("TAT", kNeedle, {{kTotalAirTemperature, 0.0}}).degrees,
                between(kPivot, kAtMinus10, kAtPlus10, zero_t), 1e-9);
    const double coldest_t = (-0.195313 - -0.2) / (-0.195313 - -0.273438);
    EXPECT_NEAR(first_frame("TAT", kNeedle, {{kTotalAirTemperature, units(-60.0)}}).degrees,
                between(kPivot, kAtMinus50, kAtMinus70, coldest_t), 1e-9);
    const double hot_t = (units(60.0) - 0.117188) / (0.195313 - 0.117188);
    EXPECT_NEAR(first_frame("TAT", kNeedle, {{kTotalAirTemperature, units(60.0)}}).degrees,
                between(kPivot, kAtPlus30, kAtPlus50, hot_t), 1e-9);

    Instrument tat("TAT", {{kTotalAirTemperature, 0.0}});
    const double before = tat.draw(kNeedle).degrees;
    EXPECT_NEAR(turn(before, tat.draw(kNeedle, {{kTotalAirTemperature, units(40.0)}}).degrees), 1.0, 1e-9);
}

}  // namespace
}  // namespace vorlan::flight
