// The simulator stand-in's radios: what the tuning key events make of the
// frequencies, courses and transponder code it holds.
#include <span>

#include "support.h"
#include "vocabulary/radios.h"

namespace vorlan {
namespace {

using namespace radios;

struct BcdStep {
    const char* name;
    uint32_t    event;
    uint32_t    var;
    uint32_t    before;
    uint32_t    after;
};

// Each step from a fresh simulator: the variable as it was, one key event,
// the variable after, and no other radio touched.
void expect_steps(std::span<const BcdStep> cases) {
    for (const BcdStep& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim;
        sim.set_bcd(c.var, c.before);
        sim.send_key(c.event, 0);
        EXPECT_EQ(sim.get_bcd(c.var), c.after) << std::hex << sim.get_bcd(c.var);
        // A new simulator holds 0 in these variables, so a nonzero value means the event reached
        // the wrong radio. The ADF and the courses are not among those compared.
        for (uint32_t other : {kNav1, kNav2, kCom1, kTransponder}) {
            if (other != c.var) {
                EXPECT_EQ(sim.get_bcd(other), 0u) << other;
            }
        }
    }
}

TEST(SimRadios, VhfKnobsStepWholeMegahertzAndChannelsWithinTheBand) {
    // Codes leave out the leading 1, so 0x0800 is 108.00. Whole steps wrap within 108 to 117 or
    // 118 to 136 and keep the fraction; fraction steps wrap without a carry, so 110.95 up is
    // 110.00, unlike COM2's own tuning. Values off the band or off a channel are brought in before
    // the step: 100.00 counts as 108.00 and goes to 109.00, 110.03 counts as 110.05 and goes to
    // 110.10, and 0xFFFF counts as 136.97 and goes down to 136.95.
    const BcdStep cases[] = {
        {"NAV 1 whole up",                  kNav1Tuning[1], kNav1, 0x0800, 0x0900},
        {"NAV 1 whole up past 117",         kNav1Tuning[1], kNav1, 0x1795, 0x0895},
        {"NAV 1 whole down past 108",       kNav1Tuning[0], kNav1, 0x0850, 0x1750},
        {"NAV 1 50 kHz up",                 kNav1Tuning[3], kNav1, 0x1090, 0x1095},
        {"NAV 1 50 kHz up past .95",        kNav1Tuning[3], kNav1, 0x1095, 0x1000},
        {"NAV 1 50 kHz down past .00",      kNav1Tuning[2], kNav1, 0x1000, 0x1095},
        {"NAV 1 off the band comes in",     kNav1Tuning[1], kNav1, 0x0000, 0x0900},
        {"NAV 1 off a channel, to the next", kNav1Tuning[3], kNav1, 0x1003, 0x1010},
        {"NAV 2 whole down",                kNav2Tuning[0], kNav2, 0x1090, 0x0990},
        {"NAV 2 whole up",                  kNav2Tuning[1], kNav2, 0x1090, 0x1190},
        {"NAV 2 50 kHz down",               kNav2Tuning[2], kNav2, 0x1090, 0x1085},
        {"NAV 2 50 kHz up",                 kNav2Tuning[3], kNav2, 0x1090, 0x1095},
        {"COM 1 whole down past 118",       kCom1Tuning[0], kCom1, 0x1800, 0x3600},
        {"COM 1 whole up past 136",         kCom1Tuning[1], kCom1, 0x3697, 0x1897},
        {"COM 1 25 kHz up to .x2",          kCom1Tuning[3], kCom1, 0x1800, 0x1802},
        {"COM 1 25 kHz up to .x5",          kCom1Tuning[3], kCom1, 0x1802, 0x1805},
        {"COM 1 25 kHz up to .x7",          kCom1Tuning[3], kCom1, 0x1805, 0x1807},
        {"COM 1 25 kHz up to the tenth",    kCom1Tuning[3], kCom1, 0x1807, 0x1810},
        {"COM 1 25 kHz up past .97",        kCom1Tuning[3], kCom1, 0x1897, 0x1800},
        {"COM 1 25 kHz down past .00",      kCom1Tuning[2], kCom1, 0x1800, 0x1897},
        {"COM 1 nibbles past 9 come in",    kCom1Tuning[2], kCom1, 0xFFFF, 0x3695},
    };
    expect_steps(cases);
}

TEST(SimRadios, TransponderKnobsTurnOneOctalDigitEach) {
    // Each knob adds 1 to its own nibble and goes from 7 to 0 with no carry to its neighbour. A
    // digit that is not octal also goes to 0: 9 must not become 2, as adding 1 and masking with 7
    // would make it.
    const BcdStep cases[] = {
        {"first digit past 7",  kCodeDigit[0], kTransponder, 0x7700, 0x0700},
        {"second digit",        kCodeDigit[1], kTransponder, 0x1200, 0x1300},
        {"third digit past 7",  kCodeDigit[2], kTransponder, 0x1270, 0x1200},
        {"fourth digit",        kCodeDigit[3], kTransponder, 0x1200, 0x1201},
        {"a digit past 7 to 0", kCodeDigit[3], kTransponder, 0x1209, 0x1200},
    };
    expect_steps(cases);
}

TEST(SimRadios, AdfKnobsStepHundredsWithThousandsAndTheLowerDigitsAlone) {
    struct Case {
        const char* name;
        uint32_t    event;
        uint32_t    frequency, extension;  // before
        uint32_t    frequency_after, extension_after;
    };
    // Hundreds and thousands turn together as one count from 1 to 17: 934.5 up is 1034.5, which
    // moves the 1 into the extension, 1799.3 up is 199.3, and 150.2 down is 1750.2. Tens and units
    // wrap within their own digit, so 1290 with tens up is 1200. The tenths are never changed.
    const Case cases[] = {
        {"hundreds up",                   kAdfHundredsUp,   0x234, 0x105, 0x334, 0x105},
        {"hundreds up into thousands",    kAdfHundredsUp,   0x934, 0x005, 0x034, 0x105},
        {"hundreds up past 1799",         kAdfHundredsUp,   0x799, 0x103, 0x199, 0x003},
        {"hundreds down out of thousands", kAdfHundredsDown, 0x034, 0x105, 0x934, 0x005},
        {"hundreds down past 100",        kAdfHundredsDown, 0x150, 0x002, 0x750, 0x102},
        {"tens up past 9, alone",         kAdfTensUp,       0x290, 0x100, 0x200, 0x100},
        {"tens down",                     kAdfTensDown,     0x234, 0x105, 0x224, 0x105},
        {"units up",                      kAdfUnitsUp,      0x234, 0x105, 0x235, 0x105},
        {"units down past 0, alone",      kAdfUnitsDown,    0x230, 0x105, 0x239, 0x105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim;
        sim.set_bcd(kAdfFrequency, c.frequency);
        sim.set_bcd(kAdfExtension, c.extension);
        sim.send_key(c.event, 0);
        EXPECT_EQ(sim.get_bcd(kAdfFrequency), c.frequency_after) << std::hex << sim.get_bcd(kAdfFrequency);
        // Both variables are compared in each case, since a hundreds step may change either and a
        // tens or units step must leave the extension as it was.
        EXPECT_EQ(sim.get_bcd(kAdfExtension), c.extension_after) << std::hex << sim.get_bcd(kAdfExtension);
    }
}

TEST(SimRadios, CourseKnobsStepADegreeAndWrapAt360) {
    struct Case {
        uint32_t event;
        uint32_t var;
        double   before, after;
    };
    // Courses are doubles in degrees, and a step keeps their fraction: 0.5 down is 359.5 and 359.5
    // up is 0.5. The wrap gives 0 and not 360.
    const Case cases[] = {
        {kCourse1Up,   kNav1Course, 359.0, 0.0},
        {kCourse1Up,   kNav1Course, 9.5,   10.5},
        {kCourse1Down, kNav1Course, 0.0,   359.0},
        {kCourse1Down, kNav1Course, 0.5,   359.5},
        {kCourse2Up,   kNav2Course, 359.5, 0.5},
        {kCourse2Down, kNav2Course, 180.0, 179.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " from " + std::to_string(c.before));
        Sim sim;
        sim.set(c.var, c.before);
        sim.send_key(c.event, 0);
        EXPECT_DOUBLE_EQ(sim.get(c.var), c.after);
        // The course not under test was never set, so it must still read 0; this catches a knob
        // that turns the other one.
        EXPECT_EQ(sim.get(c.var == kNav1Course ? kNav2Course : kNav1Course), 0.0);
    }
}

}  // namespace
}  // namespace vorlan
