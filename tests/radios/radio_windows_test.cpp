// The frequency windows, the transponder and the ADF: digits from the
// simulator's BCD variables, COM2's frequency held in the module alone, the
// transponder selector and its reply lamp, and the key events the areas make
// the host send.
#include "radios/radio_panel.h"

namespace vorlan {
namespace {

using namespace radios;
using testing::ElementsAre;
using testing::DoubleNear;
using testing::ElementsAreArray;
using testing::Pointwise;

using Digits = std::vector<double>;

// Checks radio gauges end to end on a test panel: a test sets BCD variables or clicks areas, runs
// a frame, then reads what the drums, knob or lamp show. The constructor sets the simulator's
// reactive mode, then starts the panel, so a test body works on a running panel. A change shows
// only once frame() has run, which is why a frame stands between each change and the reading of
// it. With reactive off, key events are only collected for keys() to compare; with it on, the
// simulator tunes its variables from them.
struct Radios : RadioPanel {
    explicit Radios(std::initializer_list<const char*> gauges, bool reactive = false) : RadioPanel(gauges) {
        panel.sim().set_reactive(reactive);
        panel.start();
    }
};

TEST(Com1, ShowsTheSimulatorsFrequency) {
    Radios radios({"COM1"});
    // The variable holds four BCD digits and no leading 1, which the window supplies itself:
    // 0x3697 reads 1, 3, 6, 9, 7.
    for (auto [code, digits] : {std::pair{0x1800u, Digits{1, 1, 8, 0, 0}},    // 118.00
                                std::pair{0x3697u, Digits{1, 3, 6, 9, 7}}}) {  // 136.97
        SCOPED_TRACE(code);
        radios.panel.sim().set_bcd(kCom1, code);
        radios.panel.frame();
        EXPECT_THAT(radios.window("COM1"), ElementsAreArray(digits));
    }
}

TEST(Adf, ShowsItsFrequencyFromTwoVariablesAndABlankThousandsDigit) {
    Radios radios({"ADF"});
    Sim&   sim = radios.panel.sim();
    // One variable gives hundreds, tens and units, the other thousands and tenths. 0x234 with
    // 0x105 reads 1 from the extension's third nibble, then 2, 3, 4, then 5 from its lowest.
    sim.set_bcd(kAdfFrequency, 0x234);
    sim.set_bcd(kAdfExtension, 0x105);
    radios.panel.frame();
    EXPECT_THAT(radios.adf(), ElementsAre(1, 2, 3, 4, 5));  // 1234.5 kHz
    // The thousands drum has a strip of its own, whose first field is blank.
    EXPECT_EQ(radios.panel.element("ADF", 3).bitmap_id, kThousandsStrip);
    sim.set_bcd(kAdfExtension, 0x007);
    sim.set_bcd(kAdfFrequency, 0x350);
    radios.panel.frame();
    EXPECT_THAT(radios.adf(), ElementsAre(0, 3, 5, 0, 7));  // 350.7 kHz, the blank field
    // Only the third and lowest nibbles of the extension are digits.
    sim.set_bcd(kAdfExtension, 0x1F5);
    // The frequency variable still holds 0x350, so just the thousands and tenths may change: 0x1F5
    // gives 1 and 5, and the F between them must show nowhere.
    radios.panel.frame();
    EXPECT_THAT(radios.adf(), ElementsAre(1, 3, 5, 0, 5));
}

TEST(Transponder, ShowsTheCodeFirstDigitFirst) {
    Radios radios({"XPNDR"});
    // The highest nibble is the leftmost digit. 0x1234 would catch a reversed order, which a code
    // of equal digits would let through.
    for (auto [code, digits] : {std::pair{0x7700u, Digits{7, 7, 0, 0}}, std::pair{0x1234u, Digits{1, 2, 3, 4}}}) {
        radios.panel.sim().set_bcd(kTransponder, code);
        radios.panel.frame();
        EXPECT_THAT(radios.code(), ElementsAreArray(digits)) << code;
    }
}

TEST(RadioWindows, EveryDigitStandsAtXOneAndMovesInYOnly) {
    const char* const gauges[] = {"NAV1", "NAV2", "COM1", "COM2", "ADF", "XPNDR"};
    Radios            radios({"NAV1", "NAV2", "COM1", "COM2", "ADF", "XPNDR"});
    radios.panel.frame();
    for (const char* gauge : gauges) {
        // Elements are numbered from 1 and the first is the background, so the drums start at 2.
        // The loop takes whatever follows the background for a drum, so a gauge given a lamp or a
        // pointer would fail here.
        for (int n = 2; n <= radios.panel.element_count(gauge); ++n) {
            const ElementView e = radios.panel.element(gauge, n);
            EXPECT_EQ(e.kind, KIND_MOVING_IMAGE) << gauge << " " << n;
            EXPECT_EQ(e.x, 1.0) << gauge << " " << n;
        }
    }
}

// ---------------------------------------------------------------- COM2

// The window's tens and units of MHz are rolling drums on a range of 0 to
// 90: they stand at 10 x their digit. Its tenths digit is the units drum of
// the frequency in tenths, which works in doubles: 1346 gives 5.99999...,
// the strip a hair's breadth from the 6.
TEST(Com2, ReadsOneThreeFourFiftyAtLoad) {
    // No variable is set, so 134.50 can only be the module's own starting value. The tests below
    // that count steps from a new panel rely on it.
    Radios radios({"COM2"});
    radios.panel.frame();
    EXPECT_THAT(radios.window("COM2"), ElementsAre(1, 30, 40, 5, 0));
}

TEST(Com2, TunesInTheModuleAloneWrappingItsWholeMegahertzAndCarryingItsFraction) {
    struct Step {
        const char* what;
        MousePoint  area;
        int         clicks;
        // What the window reads after the row's last click, with the tens and units of MHz as 10 x
        // their digit.
        Digits      shown;
    };
    using R = RadioPanel;
    // The rows are one continuous run from 134.50, each starting where the one before ended, so
    // inserting or moving a row changes those after it. Hundredths show the 25 kHz steps cut to
    // two digits: .025 reads 2 and .075 reads 7. Fraction steps carry freely and may leave the
    // band, to 136.00 or 117.97. A whole-MHz step that would pass 135.9 or 118.0 lands on the
    // other end instead, replacing the tenths but keeping the hundredths: 117.97 down gives
    // 135.97.
    const Step steps[] = {
        {"25 kHz steps: .x2, .x5, .x7",     R::kCom2FractionUp,   3,  {1, 30, 40, 5, 7}},
        {"a fourth carries to the tenth",   R::kCom2FractionUp,   1,  {1, 30, 40, 6, 0}},
        {"and back down",                   R::kCom2FractionDown, 1,  {1, 30, 40, 5, 7}},
        {"down to .x0 without a carry",     R::kCom2FractionDown, 3,  {1, 30, 40, 5, 0}},
        {"up again",                        R::kCom2FractionUp,   3,  {1, 30, 40, 5, 7}},
        {"whole MHz keeps the fraction",    R::kCom2WholeUp,      1,  {1, 30, 50, 5, 7}},
        {"up to 135.97",                    R::kCom2FractionUp,   16, {1, 30, 50, 9, 7}},
        {"carried past the band",           R::kCom2FractionUp,   1,  {1, 30, 60, 0, 0}},
        {"up from 136.0 wraps to 118.0",    R::kCom2WholeUp,      1,  {1, 10, 80, 0, 0}},
        {"down from 118.0 wraps to 135.9",  R::kCom2WholeDown,    1,  {1, 30, 50, 9, 0}},
        {"up from 135.9 wraps to 118.0",    R::kCom2WholeUp,      1,  {1, 10, 80, 0, 0}},
        {"carried below the band",          R::kCom2FractionDown, 1,  {1, 10, 70, 9, 7}},
        {"down from 117.9 wraps to 135.9",  R::kCom2WholeDown,    1,  {1, 30, 50, 9, 7}},
        {"down to 134.9",                   R::kCom2WholeDown,    1,  {1, 30, 40, 9, 7}},
        {"up to 135.9, the top, stays",     R::kCom2WholeUp,      1,  {1, 30, 50, 9, 7}},
        {"down to 118.9",                   R::kCom2WholeDown,    17, {1, 10, 80, 9, 7}},
        {"carried to 119.00",               R::kCom2FractionUp,   1,  {1, 10, 90, 0, 0}},
        {"down to 118.0, the bottom, stays", R::kCom2WholeDown,   1,  {1, 10, 80, 0, 0}},
        {"down from 118.0 wraps again",     R::kCom2WholeDown,    1,  {1, 30, 50, 9, 0}},
    };
    Radios radios({"COM2"});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A row's clicks all come before its single frame, so the 17 steps down to 118.97 also
        // show that clicks add up without a frame between them.
        radios.com2(step.area, step.clicks);
        radios.panel.frame();
        // The tolerance is needed for tenths such as the 5.99999... of 134.60, which an exact
        // match with 6 would reject.
        EXPECT_THAT(radios.window("COM2"), Pointwise(DoubleNear(1e-9), step.shown));
    }
    // The check comes after the whole run, so none of its 56 clicks, wraps and carries included,
    // may have sent an event.
    EXPECT_THAT(radios.panel.sim().keys(), testing::IsEmpty());
}

TEST(Com2, AreasRepeatWhileHeld) {
    struct Case {
        const char* what;
        MousePoint  area;
        Digits      shown;  // after the press and two repeats
    };
    // Each case has a new panel at 134.50 and takes three steps. Whole MHz up goes 135.5, then
    // 118.0 by the wrap, then 119.0; 25 kHz down goes 134.475, 134.45, 134.425, which reads .42.
    const Case cases[] = {
        {"whole MHz up, past 135.9",  RadioPanel::kCom2WholeUp,      {1, 10, 90, 0, 0}},
        {"whole MHz down",            RadioPanel::kCom2WholeDown,    {1, 30, 10, 5, 0}},
        {"25 kHz up",                 RadioPanel::kCom2FractionUp,   {1, 30, 40, 5, 7}},
        {"25 kHz down, with a carry", RadioPanel::kCom2FractionDown, {1, 30, 40, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Radios radios({"COM2"});
        ASSERT_TRUE(radios.panel.press("COM2", c.area));
        // Holding for two repeat periods adds two steps to the one made by the press.
        radios.panel.frame(Panel::repeat_frames * 2);
        radios.panel.release();
        // Another period passes after the release, and the reading must still be three steps from
        // the start, so a repeat that outlived the release would show here.
        radios.panel.frame(Panel::repeat_frames);
        EXPECT_THAT(radios.window("COM2"), Pointwise(DoubleNear(1e-9), c.shown));
    }
}

TEST(Com2, TheUpAreasTakeTheRowsBothBoxesHold) {
    Radios radios({"COM2"});
    // Row 32 lies in both the up and the down box of each pair. With the up areas winning, the two
    // clicks make 134.50 into 135.525, read as 5 and 2 after the point; the down areas would give
    // 133.475.
    radios.panel.click("COM2", {30, 32});
    radios.panel.click("COM2", {120, 32});
    radios.panel.frame();
    EXPECT_THAT(radios.window("COM2"), ElementsAre(1, 30, 50, 5, 2));
}

// ---------------------------------------------------------------- XPNDR2

TEST(TransponderSelector, StepsBetweenOffAndOnAndStopsThere) {
    Radios radios({"XPNDR2"});
    radios.panel.frame();
    EXPECT_EQ(radios.selector_knob(), kSelectorKnob);  // OFF
    radios.selector_toward_off();
    radios.panel.frame();
    EXPECT_EQ(radios.selector_knob(), kSelectorKnob);
    radios.selector_toward_on();
    radios.panel.frame();
    EXPECT_EQ(radios.selector_knob(), kSelectorKnob + 1);  // STBY
    radios.selector_toward_on();
    // Only one step is left from STBY, so the second click must do nothing; a selector that
    // wrapped would be back at OFF.
    radios.selector_toward_on();
    radios.panel.frame();
    EXPECT_EQ(radios.selector_knob(), kSelectorKnob + 2);  // ON
    // One click back from ON reaches STBY at once, so the surplus click above was not stored up.
    radios.selector_toward_off();
    radios.panel.frame();
    EXPECT_EQ(radios.selector_knob(), kSelectorKnob + 1);
    // The selector's position is kept in the module: turning it sends the simulator no event and
    // plays no sound.
    EXPECT_THAT(radios.panel.sim().keys(), testing::IsEmpty());
    EXPECT_THAT(radios.panel.sound_calls(), testing::IsEmpty());
}

TEST(ReplyLamp, LightsOneSecondInSixAtOnWithPower) {
    struct Case {
        double seconds;
        bool   lit;
    };
    // The lamp is lit while the seconds modulo 6 are below 1: 6.99 leaves 0.99 and is lit, 7.0
    // leaves 1.0 and is dark, 59 leaves 5 and is dark.
    const Case cases[] = {
        {0.0, true}, {0.9, true}, {1.0, false}, {5.9, false}, {6.0, true},
        {6.99, true}, {7.0, false}, {11.0, false}, {12.0, true}, {59.0, false},
    };
    Radios radios({"CLOCK", "XPNDR2"});
    radios.power(true);
    // Two steps take the selector from OFF through STBY to ON, without which the lamp would stay
    // dark at any second.
    radios.selector_toward_on();
    radios.selector_toward_on();
    for (const Case& c : cases) {
        radios.panel.sim().set(kClockSeconds, c.seconds);
        radios.panel.frame();
        EXPECT_EQ(radios.reply_lit(), c.lit) << c.seconds << " s";
    }
}

TEST(ReplyLamp, StaysDarkAtStandbyAndOffAndWithoutPower) {
    Radios radios({"CLOCK", "XPNDR2"});
    // 12 is a multiple of 6, a moment when the lamp would be lit. The clock stays there
    // throughout, so each dark reading below is due to the selector or the power and not to the
    // time.
    radios.panel.sim().set(kClockSeconds, 12.0);
    radios.power(true);
    radios.panel.frame();
    EXPECT_FALSE(radios.reply_lit());  // OFF
    radios.selector_toward_on();
    radios.panel.frame();
    EXPECT_FALSE(radios.reply_lit());  // STBY
    radios.selector_toward_on();
    radios.panel.frame();
    EXPECT_TRUE(radios.reply_lit());  // ON
    // The selector stays at ON, so the loss of power alone has to put the lamp out.
    radios.power(false);
    radios.panel.frame();  // CLOCK, placed first, sees the power go before the lamp is drawn
    EXPECT_FALSE(radios.reply_lit());
}

// ---------------------------------------------------------------- key-event areas

// Pressed and held for two repeats: the tuning areas send their event three
// times, the code-digit areas once.
TEST(RadioWindows, AreasMakeTheHostSendTheirKeyEvents) {
    struct Case {
        const char* gauge;
        MousePoint  point;
        uint32_t    event;
    };
    // In the tuning tables, entries 0 and 1 are whole MHz down and up, 2 and 3 the fraction down
    // and up. On the NAV and COM windows the upper area tunes up, but on the ADF the upper area
    // tunes down.
    const Case cases[] = {
        {"NAV1",   {60, 40},   kNav1Tuning[0]},
        {"NAV1",   {60, 10},   kNav1Tuning[1]},
        {"NAV1",   {60, 25},   kNav1Tuning[0]},  // where the boxes overlap, the first listed
        {"NAV1",   {150, 40},  kNav1Tuning[2]},
        {"NAV1",   {150, 10},  kNav1Tuning[3]},
        {"NAV2",   {60, 50},   kNav2Tuning[0]},
        {"NAV2",   {60, 10},   kNav2Tuning[1]},
        {"NAV2",   {90, 50},   kNav2Tuning[0]},  // x 79 to 104: the whole-MHz boxes, listed first
        {"NAV2",   {120, 50},  kNav2Tuning[2]},
        {"NAV2",   {120, 10},  kNav2Tuning[3]},
        {"COM1",   {60, 50},   kCom1Tuning[0]},
        {"COM1",   {60, 10},   kCom1Tuning[1]},
        {"COM1",   {90, 10},   kCom1Tuning[1]},
        {"COM1",   {120, 50},  kCom1Tuning[2]},
        {"COM1",   {120, 10},  kCom1Tuning[3]},
        {"ADF",    {10, 10},   kAdfHundredsDown},
        {"ADF",    {10, 50},   kAdfHundredsUp},
        {"ADF",    {10, 32},   kAdfHundredsDown},  // rows 30 to 34: the upper box, listed first
        {"ADF",    {60, 10},   kAdfTensDown},
        {"ADF",    {60, 50},   kAdfTensUp},
        {"ADF",    {85, 10},   kAdfUnitsDown},
        {"ADF",    {85, 50},   kAdfUnitsUp},
        {"XPNDR2", {130, 50},  kCodeDigit[0]},
        {"XPNDR2", {140, 50},  kCodeDigit[1]},
        {"XPNDR2", {150, 50},  kCodeDigit[2]},
        {"XPNDR2", {160, 50},  kCodeDigit[3]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        Radios radios({c.gauge});
        ASSERT_TRUE(radios.panel.press(c.gauge, c.point));
        radios.panel.frame(Panel::repeat_frames * 2);
        radios.panel.release();
        // The code-digit areas are held just as long as the others but send their event once, so
        // holding one does not run its digit on.
        const int sent = std::string(c.gauge) == "XPNDR2" ? 1 : 3;
        // This builds a list of that many equal events, so an extra event, a different one or a
        // nonzero parameter fails the comparison.
        EXPECT_EQ(radios.panel.sim().keys(), Keys(sent, Key{c.event, 0}));
    }
}

// With the simulator stand-in tuning, a click shows in the window a frame later.
TEST(RadioWindows, ATuningClickReachesTheSimulatorAndShowsInTheWindow) {
    struct Case {
        const char* gauge;
        MousePoint  point;
        Digits      shown;
    };
    const Case cases[] = {
        {"NAV1", {150, 10}, {1, 1, 0, 9, 5}},  // 110.90 fraction up: 50 kHz
        {"NAV2", {60, 50},  {1, 0, 9, 9, 0}},  // whole MHz down
        {"COM1", {120, 10}, {1, 1, 8, 0, 2}},  // 118.00 fraction up: 25 kHz
        {"COM1", {60, 50},  {1, 3, 6, 0, 0}},  // whole MHz down from 118 wraps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        Radios radios({c.gauge}, /*reactive=*/true);
        // All three frequencies are set whichever gauge is placed, so the cases can share one
        // setup.
        radios.panel.sim().set_bcd(kNav1, 0x1090);
        radios.panel.sim().set_bcd(kNav2, 0x1090);
        radios.panel.sim().set_bcd(kCom1, 0x1800);
        radios.panel.frame();
        radios.panel.click(c.gauge, c.point);
        radios.panel.frame();
        EXPECT_THAT(radios.window(c.gauge), ElementsAreArray(c.shown));
    }
    Radios radios({"ADF", "XPNDR2", "XPNDR"}, /*reactive=*/true);
    Sim&   sim = radios.panel.sim();
    sim.set_bcd(kAdfFrequency, 0x234);
    sim.set_bcd(kAdfExtension, 0x105);
    sim.set_bcd(kTransponder, 0x1200);
    // All three clicks fall before a single frame. 1234.5 becomes 1334.5 and then 1324.5, while
    // the code goes from 1200 to 1201; the click is on XPNDR2 but the digit shows on XPNDR.
    radios.panel.click("ADF", {10, 50});    // hundreds up
    radios.panel.click("ADF", {60, 10});    // tens down
    radios.panel.click("XPNDR2", {160, 50});  // fourth digit
    radios.panel.frame();
    EXPECT_THAT(radios.adf(), ElementsAre(1, 3, 2, 4, 5));
    EXPECT_THAT(radios.code(), ElementsAre(1, 2, 0, 1));
}

}  // namespace
}  // namespace vorlan
