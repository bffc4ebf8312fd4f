// The altimeter: its barometric counters, thousands tape and pointer, and
// its two knobs.
#include <cmath>
#include <numbers>

#include "flight/navigation_panel.h"

namespace vorlan::flight {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// ALT's elements, in tree order.
constexpr int kInHgDrums[4] = {3, 4, 5, 6};   // tens, units, tenths, hundredths of inches
// These numbers count from 1, as the panel's calls do; the records are indexed from 0, so a lookup
// there takes one off.
constexpr int kMbDrums[4]   = {7, 8, 9, 10};  // thousands, hundreds, tens, units of millibars
constexpr int kTape         = 11;
constexpr int kPointer      = 12;

// Serves both counters. The drums are listed from left to right, in the order of kMbDrums or
// kInHgDrums, and the setting is in the unit of the counter under test.
struct CounterCase {
    const char* name;
    double      setting;
    double      drums[4];  // where each drum's strip stands: 10 x digit, or between
};

// The left three strips stand at ten times their digit, but the units strip at the units
// themselves, 3.2 and not 32. At 999.95 the units drum is past 9, so the others are 9 steps of 10
// on their way to the next digit: 0 + 9, 90 + 9 and 90 + 9.
TEST(Altimeter, MillibarCounterRollsLikeAMechanicalOne) {
    const CounterCase cases[] = {
        {"1013.2: 1, 0, 1 and 3.2 (the units drum runs on)", 1013.2, {10, 0, 10, 3.2}},
        {"999.95: every drum rolling on to 1000",           999.95, {9, 99, 99, 9.95}},
        {"1000: whole",                                     1000.0, {10, 0, 0, 0}},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel for each case, so that no drum starts from where the case before left it.
        Instruments alt({"ALT"});
        alt.show({{kBaroMillibars, c.setting}});
        for (int i = 0; i < 4; ++i) {
            // 1013.2 has no exact binary form, so the 3.2 left for the units drum can be off in
            // its last bits.
            EXPECT_NEAR(alt.panel.value("ALT", kMbDrums[i]), c.drums[i], 1e-9) << "drum " << i;
            EXPECT_EQ(alt.panel.element("ALT", kMbDrums[i]).x, 1.0);  // moved in y only
        }
    }
}

// The IN HG counter shows the four digits of 100 x the setting: its three
// left drums roll with the thousandths, its right drum steps.
TEST(Altimeter, InchesCounterShowsFourDigitsAndItsLastOneSteps) {
    const CounterCase cases[] = {
        {"29.92: 2, 9, 9, 2",                                   29.92,        {20, 90, 90, 20}},
        {"29.925: the right drum still shows 2",                29.925,       {20, 90, 90, 20}},
        {"29.929: and still 2",                                 29.929,       {20, 90, 90, 20}},
        {"29.995: the left three roll on, the right one waits", 29.995,       {25, 95, 95, 90}},
        {"29.9996: thousandths truncated, not rounded to 30",   29.9996,      {29, 99, 99, 90}},
        {"30.00",                                               30.0,         {30, 0, 0, 0}},
        {"negative shows 0000",                                 -1.23,        {0, 0, 0, 0}},
        {"no number shows 0000",                                std::nan(""), {0, 0, 0, 0}},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments alt({"ALT"});
        alt.show({{kBaroInchesHg, c.setting}});
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(alt.panel.value("ALT", kInHgDrums[i]), c.drums[i]) << "drum " << i;
            EXPECT_EQ(alt.panel.element("ALT", kInHgDrums[i]).x, 1.0);
        }
    }
}

TEST(Altimeter, EachCounterShowsItsOwnSettingAsTheFrameFindsIt) {
    Instruments alt({"ALT"});
    alt.panel.sim().set_reactive(false);  // each setting as given: the stand-in's air data would tie them together
    alt.show({{kBaroMillibars, 1013.2}, {kBaroInchesHg, 29.92}});
    alt.show({{kBaroMillibars, 998.0}});
    EXPECT_EQ(alt.panel.value("ALT", kMbDrums[1]), 90);     // hundreds: 9
    EXPECT_EQ(alt.panel.value("ALT", kInHgDrums[0]), 20);   // the inches stay
    alt.show({{kBaroInchesHg, 30.12}});
    EXPECT_EQ(alt.panel.value("ALT", kInHgDrums[0]), 30);
    EXPECT_EQ(alt.panel.value("ALT", kInHgDrums[2]), 10);
    EXPECT_EQ(alt.panel.value("ALT", kMbDrums[1]), 90);
}

struct AltitudeCase {
    const char* name;
    double      feet;
    // What is left of the whole feet after the whole thousands, 0 to 999.
    double      pointer;
    // The whole feet, held between 0 and 46500.
    double      tape;
};

TEST(Altimeter, PointerTurnsOncePerThousandFeetAndTheTapeShowsTheAltitude) {
    const AltitudeCase cases[] = {
        {"12,345 ft",                        12345.0,      345, 12345},
        {"-200 ft: both at 0",               -200.0,       0,   0},
        {"999.9 ft: whole feet",             999.9,        999, 999},
        {"1000 ft: the pointer round again", 1000.0,       0,   1000},
        {"46,500 ft: the tape's top",        46500.0,      500, 46500},
        {"46,501 ft: the tape stays there",  46501.0,      501, 46500},
        {"50,000 ft",                        50000.0,      0,   46500},
        {"no number: both at 0",             std::nan(""), 0,   0},
        {"beyond 32 bits: the tape at its top", 3e9,       0,   46500},
        {"beyond every altitude: the same",  1e300,        0,   46500},
    };
    for (const AltitudeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments alt({"ALT"});
        alt.show({{kAltitude, c.feet}});
        EXPECT_EQ(alt.panel.value("ALT", kPointer), c.pointer);
        EXPECT_EQ(alt.panel.value("ALT", kTape), c.tape);
        EXPECT_EQ(alt.panel.element("ALT", kTape).x, 1.0);
    }
}

// The pointer's dial: 0 straight up, 995 just short of it, a whole turn
// clockwise between them.
TEST(Altimeter, PointerStandsOnItsDialsPoints) {
    // The pivot is (136, 136) and the dial's point for 995 is (130, 40): 6 to the left and 96 up,
    // which is about -3.6 degrees.
    const double short_of_up = std::atan2(-6.0, 96.0) * 180.0 / std::numbers::pi;
    Instruments  alt({"ALT"});
    alt.show({{kAltitude, 0.0}});
    EXPECT_NEAR(alt.panel.element("ALT", kPointer).degrees, 0.0, 1e-9);
    alt.show({{kAltitude, 2995.0}});  // no turn limit: there at once
    EXPECT_NEAR(alt.panel.element("ALT", kPointer).degrees, short_of_up, 1e-9);
    alt.show({{kAltitude, 12345.0}});  // 345: a third of the way round
    // The needle sweeps the long way, clockwise through about 356.4 degrees, and not the 3.6
    // degrees back. 345 / 995 of that is about 123.6 degrees.
    EXPECT_NEAR(alt.panel.element("ALT", kPointer).degrees, 345.0 / 995.0 * (360.0 + short_of_up), 1e-9);
}

TEST(Altimeter, LeftKnobSetsTheSimulatorsBarometricSetting) {
    Instruments alt({"ALT"});
    // The two settings are the same pressure, so both windows agree before the knob moves them
    // together.
    alt.show({{kBaroMillibars, 1013.0}, {kBaroInchesHg, 29.91}});
    // Drops whatever keys are already waiting, so that the list below holds the clicks' keys
    // alone.
    alt.panel.sim().take_keys();
    ASSERT_TRUE(alt.panel.click("ALT", kAltBaroUp));
    ASSERT_TRUE(alt.panel.click("ALT", kAltBaroUp));
    ASSERT_TRUE(alt.panel.click("ALT", kAltBaroDown));
    // One key a click, in the order of the clicks, each with the parameter 0.
    EXPECT_THAT(alt.panel.sim().take_keys(), ElementsAre(Key{kBaroUp, 0}, Key{kBaroUp, 0}, Key{kBaroDown, 0}));

    // The simulator steps a millibar a click; both windows follow.
    ASSERT_TRUE(alt.panel.click("ALT", kAltBaroUp));
    // The four clicks add up to two steps: 1013 + 1 + 1 - 1 + 1 = 1015. The drums take up the new
    // setting when the next frame is drawn.
    alt.panel.frame();
    EXPECT_EQ(alt.panel.value("ALT", kMbDrums[2]), 10);                 // 1015
    EXPECT_NEAR(alt.panel.value("ALT", kMbDrums[3]), 5.0, 1e-9);
    // The inches have left the 29.91 set above: 1015 millibars is about 29.97, so the tenths drum
    // shows 9 and the hundredths drum 7.
    EXPECT_EQ(alt.panel.value("ALT", kInHgDrums[2]), 90);               // 29.97
    EXPECT_EQ(alt.panel.value("ALT", kInHgDrums[3]), 70);

    // Held, the knob repeats every few frames.
    alt.panel.sim().take_keys();
    ASSERT_TRUE(alt.panel.press("ALT", kAltBaroDown));
    // The press sends one key at once and each repeat interval another, so two intervals make
    // three.
    alt.panel.frame(2 * Panel::repeat_frames);
    alt.panel.release();
    EXPECT_EQ(count_keys(alt.panel.sim().take_keys(), kBaroDown), 3);
}

// The right-hand knob turns a setting of the gauge's own: nothing shows it
// and the simulator hears nothing of it.
TEST(Altimeter, RightKnobChangesNothingAPilotCanSee) {
    Instruments alt({"ALT"});
    // Every display is given a setting that puts it away from its zero, so that a disturbed one
    // would stand out.
    alt.show({{kBaroMillibars, 1013.2}, {kBaroInchesHg, 29.92}, {kAltitude, 12345.0}});
    std::vector<double> before;
    // Element n is kept at index n - 1, which is how the comparison at the end finds it.
    for (int n = 1; n <= alt.panel.element_count("ALT"); ++n) before.push_back(alt.panel.value("ALT", n));
    alt.panel.sim().take_keys();
    // The counts differ, so the turns up and down do not simply cancel. Each click must still be
    // accepted: the areas exist although nothing shows their effect.
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(alt.panel.click("ALT", kAltRightKnobUp));
    for (int i = 0; i < 250; ++i) ASSERT_TRUE(alt.panel.click("ALT", kAltRightKnobDown));
    alt.panel.frame();
    EXPECT_THAT(alt.panel.sim().keys(), IsEmpty());
    for (int n = 1; n <= alt.panel.element_count("ALT"); ++n) EXPECT_EQ(alt.panel.value("ALT", n), before[n - 1]) << n;
    EXPECT_FALSE(alt.panel.click("ALT", {150, 150}));  // the dial takes no click
}

TEST(Altimeter, RecordsAsTheHostReadsThem) {
    Panel panel;
    panel.place("ALT");
    const GaugeRecords& alt = panel.records("ALT");
    EXPECT_FALSE(alt.has_service);
    // Eight drums share one picture and stand 12 pixels apart from x 114, the inches at y 187 and
    // the millibars at y 67. The inches come first in the tree, which is why they are elements 3
    // to 6.
    expect_chain(alt, {{KIND_STATIC_IMAGE, 5376, 1, 0, 0, 0, 0, 0x1},
                       {KIND_STATIC_IMAGE, 5408, 1, 0, 0, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 114, 187, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 126, 187, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 138, 187, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 150, 187, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 114, 67, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 126, 67, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 138, 67, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 16400, 2, 150, 67, 0, 0, 0x4003},
                       {KIND_MOVING_IMAGE, 5424, 2, 167, 100, 0, 0, 0x4003},
                       {KIND_NEEDLE, 5392, 1, 136, 136, 41, 12, 0x4003}});
    // The drums move in y only, their x functions fetching the setting: the
    // digit strip's drums on 0 .. 90, the MB units on 0 .. 9.
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // n is an element number, so one is taken off for the index.
        const std::vector<SourceRecord>& drum = alt.elements[n - 1].sources;
        EXPECT_EQ(std::make_tuple(drum[0].sim_var, drum[0].has_update, drum[0].min, drum[0].max),
                  std::make_tuple(0u, true, 0.0, 0.0));
        EXPECT_EQ(std::make_tuple(drum[1].sim_var, drum[1].has_update, drum[1].min, drum[1].max),
                  std::make_tuple(0u, true, 0.0, n == 10 ? 9.0 : 90.0));
    }
    // The tape's range falls from 46500 to -500.
    const std::vector<SourceRecord>& tape = alt.elements[kTape - 1].sources;
    EXPECT_EQ(std::make_tuple(tape[0].has_update, tape[0].min, tape[0].max), std::make_tuple(true, 0.0, 0.0));
    // The larger number is the minimum, so the strip runs backwards. The range reaches down to
    // -500, although the value shown never goes below 0.
    EXPECT_EQ(std::make_tuple(tape[1].sim_var, tape[1].has_update, tape[1].min, tape[1].max),
              std::make_tuple(0x4Au, true, 46500.0, -500.0));
    const ElementRecord& pointer = alt.elements[kPointer - 1];
    // The pointer names the same variable as the tape.
    EXPECT_EQ(std::make_tuple(pointer.sources[0].sim_var, pointer.sources[0].has_update), std::make_tuple(0x4Au, true));
    // No turn limit: the dial test relies on this when it goes from 0 to 2995 ft and reads the
    // angle in the next frame.
    EXPECT_EQ(pointer.max_degrees_per_tick, 0);
    ASSERT_EQ(pointer.table.size(), 2u);
    // The dial test works out its angle from this point and the pivot, so a change here must be
    // made there too.
    EXPECT_EQ(std::make_tuple(pointer.table[1].x, pointer.table[1].y, pointer.table[1].value),
              std::make_tuple(130, 40, 995.0));
    // The two knobs are laid out in opposite ways: up is the right half of the left knob but the
    // left half of the right knob. The left knob's halves leave x 35 to neither, since 5 + 30 is
    // 35 and the other starts at 36, while the right knob's meet at 248. The right knob's last
    // field is 0, where the left one names its key.
    expect_knobs(alt, {{36, 225, 30, 50, CURSOR_UP, 0x20200000, kBaroUp},
                       {5, 225, 30, 50, CURSOR_DOWN, 0x20200000, kBaroDown},
                       {208, 225, 40, 50, CURSOR_UP, 0x20200000, 0},
                       {248, 225, 40, 50, CURSOR_DOWN, 0x20200000, 0}});
}

}  // namespace
}  // namespace vorlan::flight
