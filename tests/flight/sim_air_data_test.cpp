// The simulator stand-in's air data: the standard atmosphere that relates
// airspeed, Mach number, altitude, barometric setting and temperatures, and
// what the air makes of the rest when a person gives one of them.
#include "host/sim/air_data.h"

#include "air_data.h"
#include "host/cli/commands.h"
#include "host/sim/engines.h"
#include "host/sim/sim.h"
#include "support.h"

namespace vorlan::flight {
namespace {

using namespace air_data;

void ticks(Sim& sim, int count) {
    for (int n = 0; n < count; ++n) sim.tick();
}

double fpm(const Sim& sim) { return sim.get(VAR_VERTICAL_SPEED) / UNITS_PER_FPM; }
double mach(const Sim& sim) { return sim.get(VAR_MACH) / MACH_UNITS; }
double radio_feet(const Sim& sim) { return sim.get(VAR_RADIO_HEIGHT) * FEET_PER_RADIO_METRE; }
double total_c(const Sim& sim) { return sim.get(VAR_TOTAL_AIR) * 256; }

// Against the published standard atmosphere and airspeed tables.
TEST(SimAirData, TheStandardAtmosphereIsThePublishedOne) {
    const struct {
        double feet, celsius, hectopascals;
    } levels[] = {{0, 15.0, 1013.25}, {10000, -4.81, 696.8}, {20000, -24.62, 465.6}, {36089, -56.5, 226.3}, {40000, -56.5, 187.5}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.feet);
        EXPECT_NEAR(standard_temperature_c(level.feet), level.celsius, 0.01);
        EXPECT_NEAR(pressure_ratio(level.feet) * STANDARD_MB, level.hectopascals, 0.1);
        EXPECT_NEAR(pressure_altitude(pressure_ratio(level.feet)), level.feet, 0.01);
    }
    EXPECT_NEAR(mach_for(272, 35000), 0.80, 0.001);  // the cruise table's 272 kt at FL350
    EXPECT_NEAR(mach_for(250, 10000), 0.452, 0.001);
    EXPECT_NEAR(mach_for(661.4786, 0), 1.0, 1e-9);
    EXPECT_NEAR(airspeed_for(mach_for(250, 10000), 10000), 250, 1e-9);
    // An altimeter 1 hPa low reads about 27 ft low; at the standard setting it
    // reads the pressure altitude.
    EXPECT_NEAR(indicated_altitude(5000, STANDARD_MB), 5000, 1e-6);
    EXPECT_NEAR(indicated_altitude(0, STANDARD_MB - 1) + 27.3, 0, 0.5);
    EXPECT_NEAR(pressure_altitude_at(indicated_altitude(3000, 1002), 1002), 3000, 1e-6);
    EXPECT_NEAR(total_temperature_c(-50, 0.8), (-50 + 273.15) * 1.128 - 273.15, 1e-9);
}

// An airspeed and an altitude given: the Mach number, the temperatures and
// the baro setting follow, and the module's true airspeed is the
// atmosphere's (250 kt at 10,000 ft on a standard day is 289 kt true).
TEST(SimAirData, WhatAPilotGivesTheRestHangsTogetherWith) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.sim().set(kAirspeed, 250);
    panel.sim().set(kAltitude, 10000);
    for (const char* gauge : {"CLOCK", "MACH", "TAS", "ALT"}) panel.place(gauge);
    panel.start();
    panel.frame(20);  // the MACH needle turns at most 9 degrees a tick
    const Sim& sim = panel.sim();
    EXPECT_NEAR(mach(sim), 0.452, 0.001);
    EXPECT_NEAR(panel.value("MACH", 3), mach(sim), 1e-9);
    EXPECT_NEAR(sim.get(VAR_OUTSIDE_AIR), -4.81, 0.01);
    EXPECT_NEAR(total_c(sim), total_temperature_c(-4.81, mach(sim)), 0.01);
    const double true_airspeed = 39 * std::sqrt(sim.get(VAR_OUTSIDE_AIR) + 273) * mach(sim);  // as TAS works it out
    EXPECT_NEAR(true_airspeed, 289, 1);
    EXPECT_NEAR(panel.value("TAS", 5), std::fmod(true_airspeed, 10), 1e-6);
    EXPECT_EQ(sim.get(VAR_BARO_MB), STANDARD_MB);  // none given: the standard setting
    EXPECT_NEAR(sim.get(VAR_BARO_IN_HG), 29.92, 0.005);
    EXPECT_EQ(panel.value("ALT", 11), 10000);

    // Nothing given at all: on the ground at sea level on a standard day.
    Sim ground;
    ground.tick();
    EXPECT_EQ(ground.get(VAR_OUTSIDE_AIR), 15);
    EXPECT_EQ(total_c(ground), 15);
    EXPECT_EQ(ground.get(VAR_ALTITUDE), 0);
    EXPECT_EQ(ground.get(VAR_MACH), 0);
}

// The vertical speed is the rate of the altitude: flown, the altitude and
// the radio height follow it down to the ground, where the descent ends;
// moved by hand, they move the aircraft, and the vertical speed is the rate.
TEST(SimAirData, TheVerticalSpeedIsTheRateOfTheAltitude) {
    Sim sim;
    sim.set(kAltitude, 1800);
    sim.set(VAR_RADIO_HEIGHT, 1500 / FEET_PER_RADIO_METRE);
    sim.set(kAirspeed, 140);
    sim.set(kVerticalSpeed, -900 * UNITS_PER_FPM);
    sim.tick();
    const double before = mach(sim);
    ticks(sim, 18 * 60);
    EXPECT_NEAR(sim.get(kAltitude), 900, 1e-6);
    EXPECT_NEAR(radio_feet(sim), 600, 1e-6);
    EXPECT_EQ(sim.get(kAirspeed), 140);  // the airspeed held; the Mach number less, lower down
    EXPECT_LT(mach(sim), before);
    ticks(sim, 18 * 60);
    EXPECT_NEAR(radio_feet(sim), 0, 1e-9);
    EXPECT_NEAR(sim.get(kAltitude), 300, 1e-6);  // the field's elevation
    EXPECT_EQ(fpm(sim), 0);

    // A radio height ramped by hand: the altitude goes with it, at its rate.
    constexpr double kFeetPerTick = 600.0 / 60 / 18;  // 600 ft/min
    for (int n = 1; n <= 18; ++n) {
        sim.set(VAR_RADIO_HEIGHT, n * kFeetPerTick / FEET_PER_RADIO_METRE);
        sim.tick();
    }
    EXPECT_NEAR(sim.get(kAltitude), 310, 1e-6);
    EXPECT_NEAR(fpm(sim), 600, 1e-6);
    // Let go, it goes on at that rate; a jump is a reposition, not a climb.
    sim.tick();
    EXPECT_NEAR(radio_feet(sim), 10 + kFeetPerTick, 1e-6);
    sim.set(kAltitude, 10000);
    sim.tick();
    EXPECT_NEAR(fpm(sim), 600, 1e-6);
}

// The baro knob changes what the altimeter shows, not where the aircraft is;
// each window's setting follows the other's.
TEST(SimAirData, TheSettingKnobMovesTheAltimeterNotTheAircraft) {
    Sim sim;
    sim.set(kAltitude, 3000);
    sim.set(VAR_BARO_MB, 1013.25);
    sim.tick();
    const double mach_before = sim.get(VAR_MACH), radio_before = radio_feet(sim);
    for (int n = 0; n < 10; ++n) sim.send_key(0x1015C, 0);  // baro setting down, a millibar a step
    sim.tick();
    EXPECT_NEAR(sim.get(VAR_BARO_MB), 1003.25, 1e-9);
    EXPECT_NEAR(sim.get(VAR_BARO_IN_HG), 1003.25 / MB_PER_IN_HG, 1e-9);
    EXPECT_NEAR(sim.get(kAltitude), 3000 - 10 * 27, 2);
    EXPECT_EQ(radio_feet(sim), radio_before);
    EXPECT_EQ(sim.get(VAR_MACH), mach_before);
    sim.set(VAR_BARO_IN_HG, 29.92);
    sim.tick();
    EXPECT_NEAR(sim.get(VAR_BARO_MB), 29.92 * MB_PER_IN_HG, 1e-9);
    EXPECT_NEAR(sim.get(kAltitude), 3000, 2);  // 29.92 in is 1013.21 mb
}

// A temperature given sets the day: warmer by as much at every level. A Mach
// number given, or held, sets the airspeed. Given together with the
// airspeed, both are taken as they stand.
TEST(SimAirData, ATemperatureOrAMachNumberGivenIsTakenOn) {
    Sim sim;
    sim.set(kAltitude, 5000);
    sim.set(VAR_OUTSIDE_AIR, standard_temperature_c(5000) + 10);
    sim.set(kVerticalSpeed, 2000 * UNITS_PER_FPM);
    ticks(sim, 18 * 60);
    EXPECT_NEAR(sim.get(VAR_OUTSIDE_AIR), standard_temperature_c(7000) + 10, 0.01);

    sim.set(kVerticalSpeed, 0);
    sim.hold(VAR_MACH, 0.5 * MACH_UNITS);
    sim.tick();
    const double airspeed = sim.get(kAirspeed);
    EXPECT_NEAR(airspeed, airspeed_for(0.5, 7000), 0.5);
    sim.set(kVerticalSpeed, 3000 * UNITS_PER_FPM);
    ticks(sim, 18 * 60);
    EXPECT_EQ(mach(sim), 0.5);
    EXPECT_NEAR(sim.get(kAirspeed), airspeed_for(0.5, 10000), 0.5);  // climbing at a Mach number, the airspeed falls
    EXPECT_LT(sim.get(kAirspeed), airspeed - 10);

    Sim both;
    both.set(kAirspeed, 400);
    both.set(VAR_MACH, 0.8 * MACH_UNITS);
    ticks(both, 5);
    EXPECT_EQ(both.get(kAirspeed), 400);
    EXPECT_EQ(mach(both), 0.8);
}

// The contact sheet's state hangs together as a real approach does: the
// Mach number and the temperatures the atmosphere's, the engines settled at
// their throttles, the aircraft coming down at its vertical speed, and
// nothing else drifting while the sheet's 90 frames run.
TEST(SimAirData, TheContactSheetsStateHangsTogether) {
    Panel panel;
    cli::set_sheet_state(panel);
    Sim& sim = panel.sim();
    sim.tick();
    const double pa = pressure_altitude_at(sim.get(kAltitude), sim.get(VAR_BARO_MB));
    EXPECT_NEAR(mach(sim), mach_for(sim.get(kAirspeed), pa), 1e-9);
    EXPECT_NEAR(sim.get(VAR_OUTSIDE_AIR), standard_temperature_c(pa), 1e-9);
    EXPECT_NEAR(total_c(sim), total_temperature_c(sim.get(VAR_OUTSIDE_AIR), mach(sim)), 1e-9);
    EXPECT_NEAR(sim.get(kAltitude) - radio_feet(sim), 300, 1e-6);  // the field
    const double n1 = sim.get(kN1[2]), altitude = sim.get(kAltitude);
    ticks(sim, 89);
    EXPECT_EQ(sim.get(kN1[2]), n1);
    EXPECT_NEAR(n1, 61, 1.5);  // approach thrust
    EXPECT_NEAR(sim.get(kAltitude), altitude - 800.0 * 89 / 18 / 60, 1e-6);
    EXPECT_EQ(sim.get(kAirspeed), 160);
    EXPECT_EQ(sim.get(kFlapPosition), 9827);
}

}  // namespace
}  // namespace vorlan::flight
