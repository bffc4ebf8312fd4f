// TAS: the true airspeed worked out from the Mach number and the outside
// air temperature, on three rolling drums, flagged below 89 knots.
#include <cmath>

#include "flight/air_data.h"

namespace vorlan::flight {
namespace {

// Elements in tree order: the drums come before the flag.
constexpr int kHundreds = 3;
constexpr int kTens     = 4;
constexpr int kUnits    = 5;
constexpr int kFlag     = 6;

constexpr int64_t kStripedFlag = 13360;

// At 16 degrees C (289 K, whose root is 17) the gauge's TAS is 663 knots
// per Mach. These Mach values make exactly 89.0 and 259.5 knots as the
// gauge works them out.
constexpr double kCelsius        = 16.0;
constexpr double kRawFor89Knots  = 2747.8162707390647;
constexpr double kRawFor259Knots = 8011.8912613122175;  // 259.5
double raw_for(double knots) { return knots / 663.0 * kMachUnits; }

struct Drums {
    double hundreds, tens, units;
};

struct TasPanel : Instrument {
    TasPanel() : Instrument("TAS") {}

    void fly(double raw_mach, double celsius = kCelsius) {
        set({{kMach, raw_mach}, {kOutsideAirTemperature, celsius}});
        panel.frame();
    }
    Drums drums() const {
        return {panel.value(gauge, kHundreds), panel.value(gauge, kTens), panel.value(gauge, kUnits)};
    }
    bool flagged() const { return panel.element(gauge, kFlag).image == kStripedFlag; }
};

// The higher drums show what the units drum stored a frame before.
TEST(Tas, DrumsAt259AndAHalfKnots) {
    TasPanel tas;
    tas.fly(kRawFor259Knots);
    EXPECT_EQ(tas.drums().hundreds, 0.0);
    EXPECT_EQ(tas.drums().tens, 0.0);
    EXPECT_NEAR(tas.drums().units, 9.5, 1e-9);
    EXPECT_FALSE(tas.flagged());
    tas.panel.frame();
    EXPECT_EQ(tas.drums().hundreds, 20.0);
    EXPECT_EQ(tas.drums().tens, 55.0);  // halfway from 5 to 6
    EXPECT_NEAR(tas.drums().units, 9.5, 1e-9);
}

TEST(Tas, FlaggedBelow89Knots) {
    const struct {
        double raw_mach;
        bool   flagged;
    } cases[] = {
        {0.0,              true},
        {raw_for(88.9),    true},
        {kRawFor89Knots,   false},
        {raw_for(400.0),   false},
    };
    TasPanel tas;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw_mach);
        tas.fly(c.raw_mach);  // the flag follows the units drum in the same frame
        EXPECT_EQ(tas.flagged(), c.flagged);
        EXPECT_EQ(tas.panel.element("TAS", kFlag).value, c.flagged ? 0.0 : -1.0);
    }
}

// TAS = 39 knots x root of the temperature in kelvin (degrees C + 273) x
// Mach, taken afresh every frame. None of these airspeeds has its units at
// 9 or more, where the tens drum would be rolling.
TEST(Tas, FollowsTheMachNumberAndTheAirTemperature) {
    const struct {
        double mach, celsius;
    } cases[] = {{0.5, 16.0}, {0.5, -50.0}, {0.82, -56.5}, {0.25, 40.0}};
    TasPanel tas;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Mach " << c.mach << " at " << c.celsius << " C");
        const double knots = 39.0 * std::sqrt(c.celsius + 273.0) * c.mach;
        tas.fly(c.mach * kMachUnits, c.celsius);
        tas.panel.frame();
        EXPECT_NEAR(tas.drums().units, std::fmod(knots, 10.0), 1e-9);
        EXPECT_EQ(tas.drums().tens, 10 * std::floor(std::fmod(knots, 100.0) / 10));
        EXPECT_EQ(tas.drums().hundreds, 10 * std::floor(std::fmod(knots, 1000.0) / 100));
    }
}

// A negative airspeed reaches the units drum unchanged (the higher drums
// show 0).
TEST(Tas, NegativeMachGivesANegativeUnitsDrum) {
    TasPanel tas;
    tas.fly(-0.5 * kMachUnits);
    tas.panel.frame();
    EXPECT_LT(tas.drums().units, 0.0);
    EXPECT_EQ(tas.drums().tens, 0.0);
    EXPECT_EQ(tas.drums().hundreds, 0.0);
    EXPECT_TRUE(tas.flagged());
}

// The drums move in y only, their x value standing at 1.
TEST(Tas, DrumsStandAtX1AndTheCounterTakesNoClick) {
    TasPanel tas;
    tas.fly(kRawFor259Knots);
    for (int drum : {kHundreds, kTens, kUnits}) EXPECT_EQ(tas.panel.element("TAS", drum).x, 1.0) << drum;
    EXPECT_FALSE(tas.panel.click("TAS", {100, 115}));
}

}  // namespace
}  // namespace vorlan::flight
