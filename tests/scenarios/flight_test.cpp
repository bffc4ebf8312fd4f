// Scripted flights through panelhost run FILE: the timeline a passing flight
// prints, expectations that fail named with their lines (exit status 1), bad
// files refused whole with every error's line (exit status 2), and what the
// commands do on the panel.
#include "host/scenario/runner.h"
#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each test writes a scenario into a folder and runs panelhost on it by relative path, so the file
// name given here is what the expected messages begin with, as in "flight.scn:2:", and what a
// picture's name is made from.
struct Flight : testing::Test {
    // The options go before the file name and are split into words together with it, so one
    // option's value must not hold a space. A second call in the same test uses the same file name
    // again.
    Result fly(const std::string& text, const std::string& options = "") {
        here.write("flight.scn", text);
        return panelhost(words("run " + options + " flight.scn"));
    }
    // Googletest builds the fixture anew for each test, so this folder object lasts for one test
    // and is shared by the calls of fly within it.
    InFolder here{"vorlan-scenario"};
};

constexpr const char* kPowerPanel =
    "place CLOCK\n"
    "place BATTERYSW\n"
    "place EXTPWR_AVAIL\n"
    "place MECH_CALL\n"
    "set on_ground 1\n";

// The ticks add up from the two runs and the wait: the first click falls at tick 1, the second at
// tick 2, and the light comes 49 ticks later, at 51. The battery switch shows its new image only
// at tick 2, as a gauge redraws with the tick after the click. The run until counts as a check
// beside the three expect lines, which makes 4.
TEST_F(Flight, APassingFlightPrintsItsTimelineAndExitsZero) {
    const Result result = fly(std::string(kPowerPanel) +
                              "run 1\n"
                              "click BATTERYSW 12 45        # down, to battery\n"
                              "expect key battery_master_toggle once\n"
                              "run 1                        # the clock sees the power\n"
                              "click MECH_CALL 18 18\n"
                              "run until EXTPWR_AVAIL \"ground power light\" lit within 100\n"
                              "expect variable battery_master = 1\n"
                              "expect BATTERYSW 2 shows 13586\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Each line is looked for by itself, so neither their order nor what stands between them is
    // checked. The column widths and the line ends are, as they are part of the text.
    for (const char* line : {
             "tick      0  start: 4 gauges installed, initialised and connected\n",
             "tick      1  line 7: click BATTERYSW 12 45\n",
             "tick      1  key 0x102C1 battery_master_toggle, value 0\n",
             "tick      1  sound Sound\\Vorlan_inverters.wav, looping\n",
             "tick      1  line 8: expect key battery_master_toggle once: ok (sent once)\n",
             "tick      2  BATTERYSW 2 \"battery switch\" shows 13586\n",
             "tick      2  sound Sound\\Vorlan_external_elec.wav\n",
             "tick     51  lamp on: EXTPWR_AVAIL 2 \"ground power light\"\n",
             "tick     51  line 11: reached after 49 ticks (shows 17251)\n",
             "tick     51  end: 4 checks, all held\n",
         })
        EXPECT_THAT(result.out, HasSubstr(line));
    // Not a terminal: no progress line, nothing to wipe.
    EXPECT_THAT(result.out, Not(HasSubstr("\r")));
    EXPECT_THAT(result.out, Not(HasSubstr("\033")));
}

// A lamp is what its face says is lit, not whatever image it shows: the
// radio altimeter's DH lamp shows its dark image above the decision height
// and its lit one below, and only that is a lamp lighting; a flag, which
// shows an image or none, is told by what it shows.
TEST_F(Flight, ALampWithADarkImageOfItsOwnLightsOnlyOnItsLitImage) {
    const Result result = fly("place CLOCK\n"
                              "place RADALT1\n"
                              "set battery_master 1\n"
                              "set radio_height 100                   # 328 ft\n"
                              "run 1\n"
                              "hold RADALT1 300 290 for 57 ticks        # the decision height to 200 ft\n"
                              "run 1\n"
                              "expect RADALT1 \"DH light\" dark\n"
                              "set radio_height 30                    # 98 ft\n"
                              "run 10\n"
                              "expect RADALT1 \"DH light\" lit\n"
                              "click RADALT1 30 250                     # the self-test shows the flag\n"
                              "run 1\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("line 8: expect RADALT1 \"DH light\" dark: ok (shows 10576, dark)\n"));
    EXPECT_THAT(result.out, HasSubstr("lamp on: RADALT1 3 \"DH light\"\n"));
    EXPECT_EQ(count_of(result.out, "lamp on: RADALT1"), 1);
    EXPECT_THAT(result.out, HasSubstr("line 11: expect RADALT1 \"DH light\" lit: ok (shows 10577, lit)\n"));
    EXPECT_THAT(result.out, HasSubstr("RADALT1 6 \"warning flag\" shows 10592\n"));
}

// A snapshot draws the whole panel, each window below the one before, into
// the pictures folder, named after the scenario and the snapshot.
TEST_F(Flight, ASnapshotIsAPictureOfThePanel) {
    // Two windows of different sizes, so the picture has to cover more than one.
    here.write("small.cfg", "[Window00]\nsize_mm=400,400\ngauge00=Vorlan!CLOCK, 0, 0\n"
                            "[Window01]\nsize_mm=100,60\ngauge00=Vorlan!FLOOD_SW, 0, 0\n");
    // The test does not make the folder shots, so the run has to make it before it writes the
    // picture.
    const Result result = fly("panel small.cfg\nrun 1\nsnapshot at-the-start\n", "--pictures shots");
    // Asked of both builds: a snapshot that cannot be taken for want of a renderer is told in the
    // timeline but does not fail the flight.
    EXPECT_EQ(result.status, 0) << result.err;
#if VORLAN_HAVE_RENDER
    const std::filesystem::path picture = std::filesystem::path("shots") / "flight-at-the-start.png";
    EXPECT_THAT(result.out, HasSubstr("line 3: snapshot at-the-start: written to " + picture.string() + "\n"));
    // The buffer starts as eight zero bytes, so a picture that is absent or too short fails the
    // comparison below instead of leaving the text undefined.
    std::ifstream in(picture, std::ios::binary);
    std::string   head(8, '\0');
    in.read(head.data(), 8);
    // A PNG file opens with the byte 0x89 and then the letters PNG, so the comparison takes three
    // characters from index 1.
    EXPECT_EQ(head.substr(1, 3), "PNG");
#else
    EXPECT_THAT(result.out, HasSubstr("line 3: snapshot at-the-start: not taken: this build has no renderer\n"));
#endif
    // A name that would lead elsewhere is refused.
    const Result elsewhere = fly("place CLOCK\nsnapshot ../../outside\n");
    // Status 2, not 1: the name is checked as the file is read, so it is refused with or without a
    // renderer.
    EXPECT_EQ(elsewhere.status, 2);
    EXPECT_THAT(elsewhere.err, HasSubstr("flight.scn:2: a picture's name is letters, digits, '_' and '-', not '../../outside'"));
}

TEST_F(Flight, FailingLinesAreNamedWithTheirLinesAndTheFlightGoesOn) {
    const Result result = fly(std::string(kPowerPanel) +
                              "run 2\n"
                              "expect CLOCK \"hour hand\" = 5\n"
                              "click BATTERYSW 100 100\n"
                              "expect key battery_master_toggle\n"
                              "expect sound Vorlan_click.wav\n"
                              "expect EXTPWR_AVAIL 2 lit\n"
                              "run until variable battery_master = 1 within 10 ticks\n"
                              "expect CLOCK 3 = 0\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("line 7: expect CLOCK \"hour hand\" = 5: FAILED (shown 0)\n"));
    EXPECT_THAT(result.out, HasSubstr("line 8: FAILED: the click hits no mouse area\n"));
    EXPECT_THAT(result.out, HasSubstr("line 9: expect key battery_master_toggle: FAILED (not sent; no key event was sent)\n"));
    // The one line that holds comes last, after six failures and a wait that ran out, which shows
    // that a failure does not end the flight.
    EXPECT_THAT(result.out, HasSubstr("line 13: expect CLOCK 3 = 0: ok (shown 0)\n"));
    // One unbroken text, so the closing list must hold the six lines in file order with nothing
    // between them. It gives the reason without the word FAILED that the timeline puts before it.
    EXPECT_THAT(result.out, HasSubstr("end: FAILED: 6 of the scenario's lines failed:\n"
                                      "  line 7: expect CLOCK \"hour hand\" = 5: shown 0\n"
                                      "  line 8: click BATTERYSW 100 100: the click hits no mouse area\n"
                                      "  line 9: expect key battery_master_toggle: not sent; no key event was sent\n"
                                      "  line 10: expect sound Vorlan_click.wav: not asked for; no sound was asked for\n"
                                      "  line 11: expect EXTPWR_AVAIL 2 lit: shows nothing\n"
                                      "  line 12: run until variable battery_master = 1 within 10 ticks: not reached "
                                      "in 10 ticks (the simulator holds 0)\n"));
}

TEST_F(Flight, ABadFileIsRefusedWholeWithEveryErrorsLine) {
    const Result result = fly(
        "place CLOCK\n"
        "set batery_master 1\n"
        "sett on_ground 1\n"
        "run 0\n"
        "run 2.5\n"
        "run 0.1 s\n"
        "click CLOCK 12\n"
        "expect CLOCK 3 ~ 4\n"
        "expect key battery_master\n"
        "run until CLOCK 3 = 0\n"
        "expect sound\n"
        "expect \"unclosed\n"
        "set com1_frequency bcd 11A0\n"
        "ramp engine3_n2 to 50\n"
        "expect key clock_button 2\n"
        "place BATTERYSW\n"
        "place BATTERYSW 0 2147483647\n"
        "place ASI 10 10 40000 10\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");  // nothing ran
    for (const char* line : {
             "flight.scn:2: 'batery_master' is no variable name or id (did you mean battery_master?)",
             "flight.scn:3: 'sett' is no command",
             "flight.scn:4: '0' is no whole number of ticks from 1 to 1000000",
             "flight.scn:5: '2.5' is no whole number of ticks",
             "flight.scn:6: '0.1 s' is no whole number of ticks",
             "flight.scn:7: it lacks a point X Y",
             "flight.scn:8: the form is: LABEL ELEMENT = NUMBER [within T]",
             "flight.scn:9: 'battery_master' is a variable, not a key event",
             "flight.scn:10: the form is: run TIME, or run until CONDITION within TIME",
             "flight.scn:11: it lacks a wave file",
             "flight.scn:12: a quoted word has no closing quote",
             "flight.scn:13: BCD digits are up to eight decimal digits",
             "flight.scn:14: the form is: ramp VARIABLE [from A] to B over TIME",
             "flight.scn:15: '2' is to be followed by 'times'",
             "flight.scn:16: place comes after the first action (line 4)",
             "flight.scn:17: y '2147483647' lies outside what a panel holds: -32767 to 32767",
             "flight.scn:18: the width '40000' lies outside what a panel holds: 1 to 32767",
         })
        EXPECT_THAT(result.err, HasSubstr(std::string(line)));
    EXPECT_EQ(count_of(result.err, "flight.scn:"), 17);
}

// These scenarios are well formed; their errors show only once the names are held against the
// gauges. That happens before tick 0, so the output stays empty and the status is 2, as for a line
// that cannot be read.
TEST_F(Flight, WhatTheLinesNameIsLookedForOnThePanelBeforeAnythingRuns) {
    here.write("bad.cfg", "[Window00]\nsize_mm=100,100\ngauge00=Vorlan!CLOCK, 0, 0\ngauge01=Vorlan!NOPE, 0, 0\n");
    const Result bad_panel = fly("panel bad.cfg\nrun 1\n");
    EXPECT_EQ(bad_panel.status, 2);
    EXPECT_EQ(bad_panel.out, "");
    EXPECT_THAT(bad_panel.err, HasSubstr("bad.cfg:4: no gauge named 'NOPE' in Vorlan"));

    const Result bad_names = fly(
        "place CLOCK\n"
        "place NOPE\n"
        "click BATTERYSW 1 1\n"
        "expect CLOCK 9 = 1\n"
        "expect CLOCK \"fuel lever 3\" = 1\n"
        "expect CLOCK \"hour hand\" lit\n");
    EXPECT_EQ(bad_names.status, 2);
    EXPECT_EQ(bad_names.out, "");
    for (const char* line : {
             "flight.scn:2: no gauge named 'NOPE' in Vorlan",
             "flight.scn:3: no gauge labelled 'BATTERYSW' on the panel (it holds CLOCK)",
             "flight.scn:4: CLOCK has 5 elements, not 9",
             "flight.scn:5: CLOCK has no element named \"fuel lever 3\"",
             "flight.scn:6: element 3 of CLOCK is a needle, and only an icon shows an image or none",
             "nothing was run: 5 errors",
         })
        EXPECT_THAT(bad_names.err, HasSubstr(std::string(line)));

    EXPECT_EQ(fly("set on_ground 1\nrun 1\n").status, 2);  // no gauges at all
}

// A file's errors come in one round: those of a line's form, the gauges,
// elements and sounds the good lines name, and releases of what no line
// holds; each with its line, in the order of the lines.
TEST_F(Flight, EveryErrorOfAFileComesInOneRound) {
    const Result result = fly(
        "place CLOCK\n"
        "run 0\n"
        "click BATTERYSW 1 1\n"
        "expect no sound Vorlan_FPDA_bigswitch_clik.wav\n"
        "release battery_master\n"
        "hold tick_count 5\n"
        "expect sound M7_2500.wav\n"
        "set engine3_egt 400 kt\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err,
                HasSubstr("flight.scn:2: '0' is no whole number of ticks from 1 to 1000000 (18 ticks a second)"));
    EXPECT_THAT(result.err, HasSubstr("\nflight.scn:3: no gauge labelled 'BATTERYSW' on the panel (it holds CLOCK)\n"
                                      "flight.scn:4: the module plays no sound Sound\\Vorlan_FPDA_bigswitch_clik.wav "
                                      "(did you mean Sound\\Vorlan_FPDA_bigswitch_click.wav?); panelhost names sounds "
                                      "lists them\n"
                                      "flight.scn:5: 0x16C battery_master is not held here: a hold line before it (or "
                                      "--hold) holds a variable\n"
                                      "flight.scn:6: the tick counter is the host's clock, and is not held\n"
                                      "flight.scn:7: the module plays no sound Sound\\M7_2500.wav (did you mean "
                                      "Sound\\M7_2500.WAV?)"));
    EXPECT_THAT(result.err, HasSubstr("flight.scn:8: '400 kt' does not fit engine3_egt: kt is a speed"));
    EXPECT_THAT(result.err, HasSubstr("nothing was run: 7 errors\n"));
}

// hold pins a variable against the stand-in's models until release lets
// them take it on; values go in with the units a pilot writes.
TEST_F(Flight, HoldPinsAVariableUntilReleased) {
    const Result result = fly(
        "place CLOCK\n"
        "place EGT3\n"
        "set engine3_running 1\n"
        "hold engine3_egt 400 C\n"
        "run 2 s\n"
        "expect EGT3 \"EGT needle\" = 400\n"
        "expect variable engine3_egt = 400C\n"
        "set engine3_egt 380C                  # by hand: held there\n"
        "run 1 s\n"
        "expect variable engine3_egt = 380C\n"
        "release engine3_egt\n"
        "run 1 s\n"
        "expect variable engine3_egt > 381C\n"
        "set vertical_speed -800fpm\n"
        "expect variable vertical_speed = -800 fpm within 1fpm\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("line 7: expect variable engine3_egt = 400C: ok (the simulator holds 7715, 400 C)"));
    EXPECT_THAT(result.out, HasSubstr("tick     54  line 11: release engine3_egt\n"));
}

// An expectation of key events or sounds looks at what happened since the
// group of expectations before it.
TEST_F(Flight, KeyEventsAndSoundsAreLookedForSinceTheGroupBefore) {
    const Result result = fly(
        "place CLOCK\n"
        "place BATTERYSW\n"
        "click BATTERYSW 12 45\n"
        "expect key battery_master_toggle value 0 once\n"
        "expect sound Vorlan_inverters.wav looping once\n"
        "run 3\n"
        "expect no key\n"
        "expect no sound Vorlan_inverters.wav\n"
        "expect key battery_master_toggle\n"
        "click BATTERYSW 12 5\n"
        "expect key battery_master_toggle once\n"
        "expect key electrics_switch_b_toggle value 1\n"
        "expect playing Vorlan_inverters.wav\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("line 4: expect key battery_master_toggle value 0 once: ok (sent once)"));
    EXPECT_THAT(result.out, HasSubstr("line 5: expect sound Vorlan_inverters.wav looping once: ok (asked for once)"));
    EXPECT_THAT(result.out, HasSubstr("line 7: expect no key: ok (none sent)"));
    EXPECT_THAT(result.out, HasSubstr("line 8: expect no sound Vorlan_inverters.wav: ok (none asked for)"));
    EXPECT_THAT(result.out, HasSubstr("line 11: expect key battery_master_toggle once: ok (sent once)"));
    EXPECT_THAT(result.out, HasSubstr("line 13: expect playing Vorlan_inverters.wav: ok (playing)"));
    // A key that was sent with another value fails too, and the message then lists what the group
    // did see, in the order sent. Moving the switch back up sends the same three toggles as moving
    // it down, each with value 0.
    EXPECT_THAT(result.out, HasSubstr("end: FAILED: 2 of the scenario's lines failed:\n"
                                      "  line 9: expect key battery_master_toggle: not sent; no key event was sent\n"
                                      "  line 12: expect key electrics_switch_b_toggle value 1: not sent; sent: "
                                      "0x102C1 battery_master_toggle value 0, 0x102C2 electrics_switch_b_toggle value 0, "
                                      "0x102F5 electrics_switch_c_toggle value 0\n"));
}

// The lever's value follows from the height of the point on a background 384 pixels high: at y 200
// it is 16383 x (384 - 200) / 384 = 7850, at the top 16383, at the bottom 0. The hold sends on the
// press and after ticks 3, 6 and 9, so 4 times; the drag sends on the press and on each of its 4
// ticks, so 5 times.
TEST_F(Flight, HoldDragAndRampActAsAPilotWould) {
    // The tick count at the end checks how long each command takes: hold 9, drag 4, a drag without
    // "over" none, ramp 12, and a ramp of 1 s 18, together 43. A ramp without "from" starts at the
    // value the variable has, here 12.
    const Result result = fly(
        "place CLOCK\n"
        "place THROTTLE_QUAD\n"
        "hold CLOCK 20 240 for 9 ticks                 # the left knob, down: again every 3 ticks\n"
        "expect key clock_left_knob_down 4 times\n"
        "drag THROTTLE_QUAD 300 200 to 300 0 over 4 ticks  # throttle 3 to the top\n"
        "expect key engine3_throttle_set value 7850 once\n"
        "expect key engine3_throttle_set value 16383 once\n"
        "expect key engine3_throttle_set 5 times\n"
        "drag THROTTLE_QUAD 300 200 to 300 384\n"
        "expect key engine3_throttle_set value 0 once\n"
        "ramp clock_hour from 0 to 12 over 12 ticks\n"
        "expect variable clock_hour = 12\n"
        "expect CLOCK \"hour hand\" = 12\n"
        "ramp clock_hour to 3 over 1 s\n"
        "expect CLOCK \"hour hand\" = 3\n"
        "expect variable tick_count = 43\n"
        "run until variable tick_count = 43 within 5 ticks   # so already: no tick runs\n"
        "expect variable tick_count = 43\n");
    // The checks stand in the scenario itself, so the status is enough here; on a failure the
    // timeline printed with it names the line.
    EXPECT_EQ(result.status, 0) << result.out << result.err;
}

// Power comes after tick 5, so the stop is sent on ticks 1 to 5. It is told when first sent, told
// again on tick 2 as repeating, and then kept quiet until tick 6, the first tick without it, which
// gives the total.
TEST_F(Flight, ACommandSentEveryFrameIsToldWhenItStartsRepeatsAndStops) {
    const Result result = fly(
        "place CLOCK\n"
        "run 5\n"
        "set battery_master 1\n"
        "run 3\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // Without power the clock stops the hum every frame.
    EXPECT_THAT(result.out, HasSubstr("tick      1  sound stopped: Sound\\Vorlan_inverters.wav\n"
                                      "tick      2  sound stopped: Sound\\Vorlan_inverters.wav: again, repeating every tick\n"
                                      "tick      5  line 3: set battery_master 1\n"
                                      "tick      5  line 4: run 3\n"
                                      "tick      6  sound stopped: Sound\\Vorlan_inverters.wav: stopped (5 times, every "
                                      "tick from tick 1 to 5)\n"));
    // Five stops, three lines: the first, the repeat and the end.
    EXPECT_EQ(count_of(result.out, "sound stopped"), 3);
}

TEST_F(Flight, TheCommandLineGivesThePanelAndTheStartingState) {
    here.write("panels/small.cfg", "[Window00]\nsize_mm=400,400\ngauge00=Vorlan!CLOCK, 0, 0\n");
    // The scenario sets no variable itself, so its expectation can hold only through the --set on
    // the command line.
    here.write("flights/start", "panel ../panels/small.cfg\nrun 1\nexpect variable battery_master = 1\n");
    // A file without a dot is told from a gauge name by its slash; the panel
    // line is read from the scenario's folder.
    const Result from_file = panelhost(words("run --set battery_master=1 flights/start"));
    EXPECT_EQ(from_file.status, 0) << from_file.err;
    EXPECT_THAT(from_file.out, HasSubstr("  Window00 (400 x 400): CLOCK\n"));

    // --panel replaces the scenario's own panel line.
    here.write("flights/elsewhere.scn", "panel missing.cfg\nrun 1\nexpect CLOCK 3 = 0\n");
    // The path after --panel is read from the working folder, unlike a panel line, which is read
    // from the scenario's folder. The run passes, so the missing file named in the scenario is not
    // needed.
    const Result replaced = panelhost(words("run --panel panels/small.cfg flights/elsewhere.scn"));
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // The same scenario without --panel is refused, which shows that it was the option that let it
    // pass.
    const Result missing = panelhost(words("run flights/elsewhere.scn"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("flights/elsewhere.scn:1: "));  // the line that names it
    EXPECT_THAT(missing.err, HasSubstr("missing.cfg: cannot read the panel configuration"));

    const Result no_file = panelhost(words("run no-such.scn"));
    EXPECT_EQ(no_file.status, 2);
    EXPECT_THAT(no_file.err, HasSubstr("no-such.scn: cannot read the scenario"));
}

// On a terminal a long command shows how far it has come, on a line wiped
// before the timeline goes on; into a pipe it shows nothing.
TEST_F(Flight, ProgressIsShownOnATerminalAndWipedBeforeTheNextLine) {
    // The battery master is set so that the clock does not stop the hum on every tick. Those stops
    // would be told in the timeline and break up the text expected below, where the progress
    // follows straight after the run line.
    here.write("flight.scn", "place CLOCK\nset battery_master 1\nrun 64\nexpect CLOCK 3 = 0\n");
    // The scenario is run within the test program rather than through panelhost, so that the
    // terminal can be claimed by a flag and the wait before progress is shown set to zero.
    auto fly_on = [](bool terminal) {
        std::ostringstream         out, err;
        const scenario::RunOptions options{.module         = module_beside_program(),
                                           .panel          = std::nullopt,
                                           .sets           = {},
                                           .progress       = terminal,
                                           .progress_after = std::chrono::milliseconds(0),  // every command is long
                                           .snapshot       = {}};
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a function that returns one.
        EXPECT_EQ(scenario::run_scenario("flight.scn", options, out, err), scenario::FLIGHT_PASSED) << err.str();
        return out.str();
    };
    const std::string on_a_terminal = fly_on(true);
    // The first progress shown is at tick 16, and 16 of 64 is 25 %. It starts with a carriage
    // return to write over the line before it, and ESC [ K clears what a longer text would leave
    // behind.
    EXPECT_THAT(on_a_terminal, HasSubstr("tick      0  line 3: run 64\n\rline 3: run 64: tick 16 of 64 (25 %)\033[K"));
    EXPECT_THAT(on_a_terminal, HasSubstr("\r\033[Ktick     64  line 4: expect CLOCK 3 = 0: ok"));
    const std::string into_a_pipe = fly_on(false);
    EXPECT_THAT(into_a_pipe, HasSubstr("tick     64  line 4: expect CLOCK 3 = 0: ok"));
    // With no wait set, progress would show here if the terminal flag were ignored.
    EXPECT_THAT(into_a_pipe, Not(HasSubstr("\r")));
}

}  // namespace
}  // namespace vorlan
