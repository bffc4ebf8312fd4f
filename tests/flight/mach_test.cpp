// MACH: the Mach meter held between Mach 0.3 and 0.999.
#include <cmath>

#include "flight/air_data.h"

namespace vorlan::flight {
namespace {

constexpr int kNeedle = 3;

constexpr DialPoint kPivot = {141, 138};
constexpr DialPoint kAt03  = {206, 41};
constexpr DialPoint kAt04  = {251, 112};
constexpr DialPoint kAt09  = {23, 101};

// Turns a Mach number into the units the simulator variable holds, so the cases can be written as
// plain Mach numbers.
double raw(double mach) { return mach * kMachUnits; }

TEST(Mach, ShowsTheMachNumberFrom03To0999) {
    const struct {
        double mach;
        double shown;
    } cases[] = {
        {0.0,   0.3},
        {-0.5,  0.3},
        {0.2,   0.3},
        {0.3,   0.3},
        {0.5,   0.5},
        {0.82,  0.82},
        {0.999, 0.999},
        {1.05,  0.999},
    };
    Instrument mach("MACH");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mach);
        // The value is checked and not the angle: it jumps to each new reading at once, while the
        // needle's turn is limited per tick and would still lag on this shared instrument.
        EXPECT_NEAR(mach.draw(kNeedle, {{kMach, raw(c.mach)}}).value, c.shown, 1e-12);
    }
}

TEST(Mach, TakesNoClick) {
    Instrument mach("MACH");
    EXPECT_FALSE(mach.panel.click("MACH", {150, 150}));
    EXPECT_FALSE(mach.panel.click("MACH", {0, 0}));
}

TEST(Mach, NeedlePointsAtItsRowsAndTurns9DegreesATick) {
    EXPECT_NEAR(first_frame("MACH", kNeedle, {}).degrees, toward(kPivot, kAt03), 1e-9);  // at rest: Mach 0.3
    // Mach 0.35 lies halfway between the rows for 0.3 and 0.4, hence the fraction 0.5.
    EXPECT_NEAR(first_frame("MACH", kNeedle, {{kMach, raw(0.35)}}).degrees, between(kPivot, kAt03, kAt04, 0.5), 1e-9);

    Instrument mach("MACH");
    const double before = mach.draw(kNeedle).degrees;
    EXPECT_NEAR(std::abs(turn(before, mach.draw(kNeedle, {{kMach, raw(0.9)}}).degrees)), 9.0, 1e-9);
    // At 9 degrees a frame, 40 frames cover 360 degrees, enough to reach any angle on the dial.
    mach.panel.frame(40);
    EXPECT_NEAR(mach.panel.element("MACH", kNeedle).degrees, toward(kPivot, kAt09), 1e-9);
}

}  // namespace
}  // namespace vorlan::flight
