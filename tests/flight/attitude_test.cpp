// ADI, the attitude indicator: the sphere and bank ring, the roll-steering
// pointer toward the heading bug, the glideslope pointer and the four flags.
#include "flight/navigation_panel.h"
#include "vocabulary/attitude.h"

namespace vorlan::flight {
namespace {

// ADI's elements in tree order.
constexpr int kSphere = 2, kBankRing = 3, kRollSteering = 4, kGlideslopePointer = 5;
constexpr int kSteeringFlag = 6, kGyroFlag = 7, kLocFlag = 8, kGsFlag = 9;

// The bank in whole degrees: truncated, and past 179 reduced by 359, not
// 360. With the heading on the bug the pointer shows it unchanged.
TEST(Adi, RollSteeringPointerShowsTheBankInWholeDegreesReducedBy359Past179) {
    const struct {
        const char* name;
        double      bank;
        double      shown;
    } cases[] = {
        {"190 as delivered: one degree short of -170", 190.0,  -169},
        {"179 stays",                                  179.0,  179},
        {"180 is the first reduced",                   180.0,  -179},
        {"179.9 truncates to 179 first",               179.9,  179},
        {"a negative bank is never raised",            -190.0, -190},
        {"truncated toward zero",                      -45.9,  -45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments adi({"ADI"});
        adi.show({{kBank, c.bank}, {kHeading, 90.0}, {kHeadingBug, 90.0}});
        EXPECT_EQ(adi.panel.value("ADI", kRollSteering), c.shown);
        EXPECT_EQ(adi.panel.element("ADI", kRollSteering).degrees, c.shown);  // no table: the value is the turn
    }
}

// The error is heading less bug, truncated, a turn added below -180, then a
// turn taken off above 180, then held within 24 degrees either way; the
// pointer shows the bank less it.
TEST(Adi, RollSteeringTakesTheWrappedClampedHeadingErrorOffTheBank) {
    const struct {
        const char* name;
        double      heading, bug, bank;
        double      shown;
    } cases[] = {
        {"350 onto bug 10: -20 after wrapping",      350.0, 10.0,  5.0,   25},
        {"10 onto bug 350: +20 after wrapping",      10.0,  350.0, 5.0,   -15},
        {"100 onto bug 10: 90, clamped to 24",       100.0, 10.0,  0.0,   -24},
        {"10 onto bug 100: -90, clamped to -24",     10.0,  100.0, 0.0,   24},
        {"24 off: not clamped",                      34.0,  10.0,  0.0,   -24},
        {"25 off: clamped",                          35.0,  10.0,  0.0,   -24},
        {"-23 off",                                  10.0,  33.0,  0.0,   23},
        {"180 is not wrapped",                       180.0, 0.0,   0.0,   -24},
        {"181 is wrapped to -179",                   181.0, 0.0,   0.0,   24},
        {"-180 is not wrapped",                      0.0,   180.0, 0.0,   24},
        {"-181 is wrapped to 179",                   0.0,   181.0, 0.0,   -24},
        {"the difference truncated, not each",       10.2,  0.5,   0.0,   -9},
        {"a reduced bank steered",                   350.0, 10.0,  190.0, -149},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments adi({"ADI"});
        adi.show({{kBank, c.bank}, {kHeading, c.heading}, {kHeadingBug, c.bug}});
        EXPECT_EQ(adi.panel.value("ADI", kRollSteering), c.shown);
    }
}

// The sphere moves with the pitch held within 89 degrees either way and
// turns with the bank as delivered; the ring turns with it; the
// glideslope pointer moves with the deviation.
TEST(Adi, SphereRingAndGlideslopePointerFollowTheSimulator) {
    const struct {
        const char* name;
        double      pitch;
        double      sphere_y;
    } cases[] = {
        {"within the stops",        12.5,  12.5},
        {"at the upper stop",       89.0,  89.0},
        {"beyond the upper stop",   89.5,  89.0},
        {"beyond the lower stop",   -95.0, -89.0},
        {"at the lower stop",       -89.0, -89.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments adi({"ADI"});
        adi.show({{kPitch, c.pitch}, {kBank, 190.5}, {kGlideslopeDeviation, -42.5}});
        EXPECT_EQ(adi.panel.element("ADI", kSphere).y, c.sphere_y);
        EXPECT_EQ(adi.panel.element("ADI", kSphere).angle, 190.5);  // the bank unreduced
        EXPECT_EQ(adi.panel.element("ADI", kBankRing).angle, 190.5);
        EXPECT_EQ(adi.panel.element("ADI", kGlideslopePointer).y, -42.5);
    }
}

// Which flags show: (STEERING, GYRO, LOC, GS).
using Flags = std::tuple<bool, bool, bool, bool>;

Flags flags_of(const Panel& panel) {
    const auto shown = [&](int element, int64_t image) {
        const ElementView view = panel.element("ADI", element);
        EXPECT_TRUE(view.image == image || view.image == -1) << "element " << element << " shows " << view.image;
        return view.image == image;
    };
    return {shown(kSteeringFlag, kAdiSteeringFlag), shown(kGyroFlag, kAdiGyroFlag), shown(kLocFlag, kAdiLocFlag),
            shown(kGsFlag, kAdiGsFlag)};
}

// GYRO and LOC show on their variables at exactly 1.0; all four show
// without power; GS depends on power alone, though its element names 0x2C.
TEST(Adi, FlagsShowOnTheirWarningsAndAllFourWithoutPower) {
    const struct {
        const char* name;
        bool        powered;
        double      gyro, localizer, glideslope;
        Flags       shown;
    } cases[] = {
        {"all well",                          true,  0.0, 0.0,    0.0, {false, false, false, false}},
        {"gyro warning",                      true,  1.0, 0.0,    0.0, {false, true,  false, false}},
        {"gyro at 2.0 is not on",             true,  2.0, 0.0,    0.0, {false, false, false, false}},
        {"localizer warning",                 true,  0.0, 1.0,    0.0, {false, false, true,  false}},
        {"localizer at 0.9999 is not on",     true,  0.0, 0.9999, 0.0, {false, false, false, false}},
        {"0x2C on: GS stays away with power", true,  0.0, 0.0,    1.0, {false, false, false, false}},
        {"no power: all four",                false, 0.0, 0.0,    0.0, {true,  true,  true,  true}},
        {"no power, warnings on",             false, 1.0, 1.0,    1.0, {true,  true,  true,  true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments adi({"ADI"}, c.powered);
        adi.show({{kGyroWarning, c.gyro}, {kLocalizerWarning, c.localizer}, {kGlideslopeFlagVariable, c.glideslope}});
        EXPECT_EQ(flags_of(adi.panel), c.shown);
    }
}

TEST(Adi, FlagsFollowPowerAsItGoesAndComes) {
    Instruments adi({"ADI"});
    EXPECT_EQ(flags_of(adi.panel), Flags(false, false, false, false));
    adi.power(false);
    adi.show({});
    EXPECT_EQ(flags_of(adi.panel), Flags(true, true, true, true));
    adi.power(true);
    adi.show({});
    EXPECT_EQ(flags_of(adi.panel), Flags(false, false, false, false));
}

// The pointer is no flag: it steers with or without power.
TEST(Adi, RollSteeringDoesNotWaitForPower) {
    Instruments adi({"ADI"}, false);
    adi.show({{kBank, 10.0}, {kHeading, 100.0}, {kHeadingBug, 10.0}});
    EXPECT_EQ(adi.panel.value("ADI", kRollSteering), -14);
}

}  // namespace
}  // namespace vorlan::flight
