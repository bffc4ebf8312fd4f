// SPERRY_ADI, the attitude director indicator: the roll and pitch command
// bars by flight-director mode, the glideslope capture, the rising runway,
// the fast/slow pointer, the pointers that show their variables, and what
// a loss of power does to the flags and the sphere.
#include "flight/director_panel.h"
#include "vocabulary/warnings.h"

namespace vorlan::flight {
namespace {

// ---------------------------------------------------------------- roll command

struct RollCase {
    const char* name;
    double      deviation;  // lateral, from the course
    double      heading;
    double      shown;  // with the course at 90, the bug at 200, wings level
};

// RADIO AUTO: toward the course 12 degrees on the beam's side from 25 to
// 109 off it, within 22; toward the course plus half the deviation within
// 24 of it, within 24; beyond 109 toward the heading bug, within 24.
TEST(SperryAdiRollBar, RadioAutoSteersOntoTheCourseByTheDeviation) {
    const RollCase cases[] = {
        {"x -60: the course less 12",               -60.0,  80.0,  -2},
        {"x -60, far right of it: held at 22",      -60.0,  120.0, -22},
        {"x -60, far left of it: held at -22",      -60.0,  40.0,  22},
        {"x -25: still the course less 12",         -25.0,  80.0,  -2},
        {"x -109: still the course less 12",        -109.0, 80.0,  -2},
        {"x 60: the course plus 12",                60.0,   100.0, 2},
        {"x 25, far off: held at 22",               25.0,   150.0, -22},
        {"x 109, far off: held at 22",              109.0,  30.0,  22},
        {"x 20: the course plus 10",                20.0,   95.0,  5},
        {"x -7: the course less 3, not 3.5 or 4",   -7.0,   90.6,  -3},
        {"x 24, far off: held at 24, not 22",       24.0,   150.0, -24},
        {"x -24, far off: held at 24",              -24.0,  20.0,  24},
        {"x -24.9 truncates to -24",                -24.9,  150.0, -24},
        {"x 110: the heading bug",                  110.0,  190.0, 10},
        {"x -110: the heading bug",                 -110.0, 190.0, 10},
        {"x beyond: the bug, held at 24",           300.0,  100.0, 24},
        {"181 off wraps to -179, held at -22",     -60.0,  259.0, 22},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({{kNav1Course, 90.0}, {kHeadingBug, 200.0}, {kLateralDeviation, c.deviation}});
        adi.select_from_off(kRadioAuto);
        adi.show({{kHeading, c.heading}});
        EXPECT_EQ(adi.roll_bar(), c.shown);
    }
}

// F/I steers toward the heading bug whatever the deviation; OFF puts the
// bar out of view at -89.
TEST(SperryAdiRollBar, FlightInstrumentsSteerToTheBugAndOffParksTheBar) {
    const struct {
        const char* name;
        Mode        mode;
        double      deviation, heading, bug, bank;
        double      shown;
    } cases[] = {
        {"F/I: heading less bug",               kFlightInstruments, -60.0, 100.0, 90.0,  0.0,   -10},
        {"F/I: wrapped, 350 onto 10",           kFlightInstruments, 0.0,   350.0, 10.0,  5.0,   25},
        {"F/I: held at 24",                     kFlightInstruments, 0.0,   150.0, 90.0,  0.0,   -24},
        {"F/I: the bank reduced by 359",        kFlightInstruments, 0.0,   90.0,  90.0,  190.0, -169},
        {"OFF: -89 whatever the aircraft does", kOff,               -60.0, 150.0, 90.0,  30.0,  -89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({{kNav1Course, 90.0}, {kLateralDeviation, c.deviation}});
        adi.select_from_off(c.mode);
        adi.show({{kHeading, c.heading}, {kHeadingBug, c.bug}, {kBank, c.bank}});
        EXPECT_EQ(adi.roll_bar(), c.shown);
    }
}

// RADIO MAN, G/A and the step beyond hold the bar where RADIO AUTO left it.
TEST(SperryAdiRollBar, TheOtherModesHoldTheBar) {
    Director adi({{kNav1Course, 90.0}, {kHeadingBug, 200.0}, {kLateralDeviation, 20.0}});
    adi.select_from_off(kRadioAuto);
    adi.show({{kHeading, 95.0}});
    ASSERT_EQ(adi.roll_bar(), 5);
    for (Mode mode : {kRadioManual, kGoAround, kBeyondGoAround}) {
        SCOPED_TRACE(mode);
        adi.mode_toward_go_around();
        adi.show({{kHeading, 150.0}, {kBank, 20.0}, {kLateralDeviation, -60.0}});
        EXPECT_EQ(adi.roll_bar(), 5);
    }
}

// Both attitude gauges write the same roll command: where SPERRY_ADI's bar
// holds, it shows what ADI worked out, in the same frame when ADI is drawn
// first.
TEST(SperryAdiRollBar, WhereItHoldsItShowsWhatAdiWorkedOut) {
    Director adi({{kHeadingBug, 90.0}}, {"ADI"});
    adi.select_from_off(kRadioManual);
    adi.show({{kHeading, 100.0}, {kBank, 3.0}});
    EXPECT_EQ(adi.panel.value("ADI", 4), -7);
    EXPECT_EQ(adi.roll_bar(), -7);
    adi.show({{kHeading, 80.0}});
    EXPECT_EQ(adi.roll_bar(), 13);
}

// ---------------------------------------------------------------- pitch command

// With the glideslope beyond capture (20): RADIO AUTO and F/I show the pitch
// less the trim, RADIO MAN the pitch less 10, G/A the pitch plus 16, all
// truncated; OFF 43, out of view.
TEST(SperryAdiPitchBar, EachModeSetsTheBarFromThePitch) {
    const struct {
        const char* name;
        Mode        mode;
        double      pitch;
        int         trim;
        double      shown;
    } cases[] = {
        {"RADIO AUTO, not captured: pitch less trim", kRadioAuto,         5.5,  2,  3},
        {"RADIO AUTO, trim down",                     kRadioAuto,         5.5,  -3, 8},
        {"F/I: pitch less trim",                      kFlightInstruments, 5.5,  2,  3},
        {"F/I: truncated toward zero",                kFlightInstruments, -5.7, 0,  -5},
        {"RADIO MAN: pitch less 10",                  kRadioManual,       3.5,  2,  -6},
        {"G/A: pitch plus 16",                        kGoAround,          -3.5, 2,  12},
        {"OFF: 43",                                   kOff,               5.5,  2,  43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({{kGlideslopeDeviation, 20.0}});
        adi.trim(c.trim);
        adi.select_from_off(c.mode);
        adi.show({{kPitch, c.pitch}});
        EXPECT_EQ(adi.pitch_bar(), c.shown);
    }
}

// In RADIO AUTO the capture puts the bar at -2, where it stays while the
// deviation is within 10; beyond 10 it shows the pitch less a fifth of the
// deviation (held within 50), truncated.
TEST(SperryAdiPitchBar, RadioAutoCapturesTheGlideslopeWithin15) {
    constexpr double kPitchDeg = 5.5;
    Director adi({{kPitch, kPitchDeg}, {kGlideslopeDeviation, 15.0}});
    adi.select_from_off(kRadioAuto);
    const struct {
        const char* name;
        double      deviation;
        double      shown;
    } steps[] = {
        {"15: not captured, pitch less trim",          15.0,  5},
        {"-15: not captured",                          -15.0, 5},
        {"8: captured at -2",                          8.0,   -2},
        {"10: the bar holds",                          10.0,  -2},
        {"-10: the bar holds",                         -10.0, -2},
        {"-11: pitch plus 2",                          -11.0, 7},
        {"11: pitch less 2",                           11.0,  3},
        {"8 again: the bar holds",                     8.0,   3},
        {"-20: pitch plus 4",                          -20.0, 9},
        {"-13: pitch plus 2, the fifth toward zero",   -13.0, 7},
        {"-80: held at -50, pitch plus 10",            -80.0, 15},
        {"80: held at 50, pitch less 10",              80.0,  -4},
        {"beyond 32 bits: held at 50",                 3e9,   -4},
        {"a fifth of 20 off 5.5 truncated",            20.0,  1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        adi.show({{kGlideslopeDeviation, step.deviation}});
        EXPECT_EQ(adi.pitch_bar(), step.shown);
    }
    // Captured and within 10, the bar holds whatever the pitch does.
    adi.show({{kGlideslopeDeviation, 0.0}, {kPitch, 30.0}});
    EXPECT_EQ(adi.pitch_bar(), 1);
}

// Captured in the same update as the deviation beyond 10 is seen: the
// capture's -2 is replaced at once; 14.9 truncates to 14 and captures.
TEST(SperryAdiPitchBar, CaptureAndCommandInOneUpdate) {
    const struct {
        const char* name;
        double      deviation;
        double      shown;
    } cases[] = {
        {"-13: captured, then pitch plus 2", -13.0, 4},
        {"14.9: captured, then pitch less 2", 14.9, 0},
        {"-14.9: captured, then pitch plus 2", -14.9, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({{kPitch, 2.0}, {kGlideslopeDeviation, c.deviation}});
        adi.select_from_off(kRadioAuto);
        adi.show();
        EXPECT_EQ(adi.pitch_bar(), c.shown);
    }
}

// The capture is made in every mode; it shows once the selector comes to
// RADIO AUTO by steps that keep it: the bar then stands at the pitch less a
// fifth of the deviation, not at the pitch less the trim.
TEST(SperryAdiPitchBar, TheCaptureIsMadeInEveryModeAndKeptIntoRadioAuto) {
    constexpr double kPitchDeg = 5.0;
    const struct {
        Mode mode;
        int  steps_to_radio_auto;  // toward OFF, or toward G/A when negative
    } cases[] = {
        {kFlightInstruments, -1}, {kRadioManual, 1}, {kGoAround, 2}, {kBeyondGoAround, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Director adi({{kPitch, kPitchDeg}, {kGlideslopeDeviation, 30.0}});
        adi.trim(1);
        adi.select_from_off(c.mode);
        adi.show();  // not captured
        adi.show({{kGlideslopeDeviation, 8.0}});
        adi.set({{kGlideslopeDeviation, 20.0}});
        if (c.steps_to_radio_auto < 0)
            adi.mode_toward_go_around(-c.steps_to_radio_auto);
        else
            adi.mode_toward_off(c.steps_to_radio_auto);
        adi.show();
        EXPECT_EQ(adi.pitch_bar(), kPitchDeg - 4);
    }
}

// A step from RADIO AUTO to RADIO MAN and back clears the capture: the bar
// shows the pitch less the trim again.
TEST(SperryAdiPitchBar, TheModeSelectorClearsTheCapture) {
    Director adi({{kPitch, 5.0}, {kGlideslopeDeviation, 8.0}});
    adi.trim(1);
    adi.select_from_off(kRadioAuto);
    adi.show();
    adi.show({{kGlideslopeDeviation, 20.0}});
    ASSERT_EQ(adi.pitch_bar(), 1);  // captured
    adi.mode_toward_go_around();
    adi.mode_toward_off();
    adi.show();
    EXPECT_EQ(adi.pitch_bar(), 4);
}

// The step beyond G/A holds the bar where G/A left it, but for a capture,
// which puts it at -2 there as in any mode.
TEST(SperryAdiPitchBar, BeyondGoAroundTheBarHoldsButForACapture) {
    Director adi({{kPitch, 2.0}, {kGlideslopeDeviation, 30.0}});
    adi.select_from_off(kGoAround);
    adi.show();
    ASSERT_EQ(adi.pitch_bar(), 18);
    adi.mode_toward_go_around();
    adi.show({{kPitch, -7.0}, {kGlideslopeDeviation, -40.0}});
    EXPECT_EQ(adi.pitch_bar(), 18);
    adi.show({{kGlideslopeDeviation, 0.0}});
    EXPECT_EQ(adi.pitch_bar(), -2);
    adi.show({{kPitch, 20.0}, {kGlideslopeDeviation, 30.0}});
    EXPECT_EQ(adi.pitch_bar(), -2);
}

// ---------------------------------------------------------------- runway, fast/slow

// The runway rises with the radio altitude below 300 ft and stays at 300
// above it; without power the radio altimeter reads 0.
TEST(SperryAdi, RisingRunwayFollowsTheRadioAltitudeBelow300Feet) {
    const struct {
        const char* name;
        double      metres;
        bool        powered;
        double      shown;
    } cases[] = {
        {"2500 ft: at 300",            762.2, true,  300},
        {"120 ft",                     36.6,  true,  120},
        {"299 ft",                     91.2,  true,  299},
        {"300 ft",                     91.5,  true,  300},
        {"no power: the altimeter at 0", 36.6, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({{warnings::kRadioHeight, c.metres}}, {"RADALT1"}, c.powered);
        adi.show();
        EXPECT_EQ(adi.panel.value("SPERRY_ADI", kRisingRunway), c.shown);
    }
}

// Airspeed less ASI's reference bug, truncated, within 30 knots either way.
TEST(SperryAdi, FastSlowPointerComparesTheAirspeedWithTheReferenceBug) {
    const struct {
        const char* name;
        double      airspeed;
        double      shown;
    } cases[] = {
        {"180 against 140: 40, held at 30", 180.0, 30},
        {"170: 30",                         170.0, 30},
        {"155.9: 15",                       155.9, 15},
        {"125.7: -14, truncated",           125.7, -14},
        {"110: -30",                        110.0, -30},
        {"90: -50, held at -30",            90.0,  -30},
        {"beyond 32 bits: held at 30",      3e9,   30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({}, {"ASI"});
        adi.reference_bug_up(140 - 104);
        adi.show({{kAirspeed, c.airspeed}});
        EXPECT_EQ(adi.panel.value("SPERRY_ADI", kFastSlowPointer), c.shown);
    }
}

// ---------------------------------------------------------------- sphere, pointers, flags

TEST(SperryAdi, PointersShowTheirVariablesAsTheyCome) {
    Director adi({});
    adi.show({{kBank, -12.5}, {kInclinometer, 3.25}, {kLateralDeviation, -40.5}, {kGlideslopeDeviation, 17.5}});
    EXPECT_EQ(adi.panel.value("SPERRY_ADI", kBankPointer), -12.5);
    EXPECT_EQ(adi.panel.element("SPERRY_ADI", kBankPointer).degrees, -12.5);
    EXPECT_EQ(adi.panel.element("SPERRY_ADI", kInclinometerBall).x, 3.25);
    EXPECT_EQ(adi.panel.element("SPERRY_ADI", kLocalizerPointer).x, -40.5);
    EXPECT_EQ(adi.panel.element("SPERRY_ADI", kSperryGlideslopePointer).y, 17.5);
}

// The sphere shows the pitch in whole degrees (a 16-bit value) and, with
// power, the bank as delivered.
TEST(SperryAdi, SphereShowsWholeDegreesOfPitchAndTheBank) {
    const struct {
        const char* name;
        double      pitch;
        double      shown;
    } cases[] = {
        {"truncated",             12.7,    12},
        {"toward zero",           -12.7,   -12},
        {"beyond 16 bits: wraps", 40000.0, 40000.0 - 65536.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({});
        adi.show({{kPitch, c.pitch}, {kBank, 190.5}});
        EXPECT_EQ(adi.panel.element("SPERRY_ADI", kSperrySphere).y, c.shown);
        EXPECT_EQ(adi.panel.element("SPERRY_ADI", kSperrySphere).angle, 190.5);
    }
}

// ATT shows on any gyro warning above 0; without power ATT and FD show and
// the sphere falls to 86 degrees of roll; with power back it rights itself.
TEST(SperryAdi, WithoutPowerTheFlagsShowAndTheSphereFallsTo86Degrees) {
    const struct {
        const char* name;
        bool        powered;
        double      gyro;
        bool        att, fd;
        double      roll;  // the sphere's, with the bank at 10
    } cases[] = {
        {"all well",                true,  0.0,   false, false, 10},
        {"gyro warning 0.01",       true,  0.01,  true,  false, 10},
        {"gyro warning 1",          true,  1.0,   true,  false, 10},
        {"gyro warning below 0",    true,  -1.0,  false, false, 10},
        {"no power",                false, 0.0,   true,  true,  86},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Director adi({{kBank, 10.0}, {kGyroWarning, c.gyro}}, {}, c.powered);
        adi.show();
        EXPECT_EQ(adi.shown(kAttFlag, kSperryAttFlag), c.att);
        EXPECT_EQ(adi.shown(kFdFlag, kSperryFdFlag), c.fd);
        EXPECT_EQ(adi.panel.element("SPERRY_ADI", kSperrySphere).angle, c.roll);
    }

    Director adi({{kBank, 10.0}});
    adi.show();
    adi.power(false);
    adi.show();
    EXPECT_EQ(adi.panel.element("SPERRY_ADI", kSperrySphere).angle, 86);
    EXPECT_TRUE(adi.shown(kFdFlag, kSperryFdFlag));
    adi.power(true);
    adi.show();
    EXPECT_EQ(adi.panel.element("SPERRY_ADI", kSperrySphere).angle, 10);
    EXPECT_FALSE(adi.shown(kAttFlag, kSperryAttFlag));
    EXPECT_FALSE(adi.shown(kFdFlag, kSperryFdFlag));
}

}  // namespace
}  // namespace vorlan::flight
