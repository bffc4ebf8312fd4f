// Panel configurations: a configuration places its gauges where it says,
// window by window; every error names the file and the line, all of them at
// once, and nothing is placed from a configuration with errors.
#include <cmath>

#include "host/config/panel_config.h"
#include "host/panel/bitmaps.h"
#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The parser accepts these gauge names and no others. PlacesEachWindowsGaugesWhereItSays also
// places what it parses on a real panel, so the names it uses must exist in the module too.
const std::vector<std::string> kKnown = {"CLOCK", "BATTERYSW", "MECH_CALL", "THROTTLE_QUAD"};

// The configuration comes from the string; "test.cfg" is just the name the errors are expected to
// begin with.
config::PanelConfig parse(const std::string& text) { return config::parse_panel_config(text, "test.cfg", kKnown); }

// The errors of a configuration; none when it reads.
std::vector<std::string> errors_of(const std::string& text) {
    try {
        // The parsed result is dropped, as only the exception matters here.
        parse(text);
    } catch (const config::ConfigError& error) {
        return error.errors;
    }
    // An empty list means the text was accepted. Callers check the size before they index, so a
    // bad configuration that slips through fails there.
    return {};
}

TEST(PanelConfig, PlacesEachWindowsGaugesWhereItSays) {
    const config::PanelConfig config = parse(
        "// the simulator's own comments\n"
        "[Window Titles]\n"
        "Window00=Main panel\n"
        "\n"
        "[WINDOW00]\n"
        "SIZE_MM=640,480\n"
        "visible=1            // keys that size and show a window on a screen are left alone\n"
        "Position=7\n"
        "ident=MAIN_PANEL\n"
        "gauge01=Vorlan!BATTERYSW, 10, 20, 25, 61\n"
        "Gauge00=vorlan!CLOCK,400,8\n"
        "; another comment\n"
        "[Window01]\n"
        "size_mm=700,400\n"
        "gauge00=Vorlan!CLOCK, 5, 6, 155\n"
        "gauge01=Vorlan!THROTTLE_QUAD, -10, 0\n"
        "[Views]\n"
        "whatever the simulator keeps here\n");
    ASSERT_EQ(config.windows.size(), 2u);
    EXPECT_EQ(config.windows[0].title, "Main panel");
    EXPECT_EQ(config.windows[0].width, 640);
    EXPECT_EQ(config.windows[0].height, 480);
    EXPECT_EQ(config.windows[1].title, "");
    EXPECT_EQ(config.windows[0].position, 7);  // bottom centre of the simulator's screen
    EXPECT_EQ(config.windows[1].position, -1);  // not given

    Panel panel;
    const std::vector<config::PlacedWindow> windows = config::place(panel, config);
    ASSERT_EQ(windows.size(), 2u);
    const std::vector<PlacementView> placed = panel.placements();
    auto at = [&](PlacementId id) {
        const PlacementView& view = placed[static_cast<size_t>(id.index)];
        return std::tuple{view.label, view.x, view.y, view.width, view.height};
    };
    // In the order of the gauge numbers, each window below the one before; a
    // gauge in two windows is two placements; no size keeps the background's,
    // a width alone its proportions.
    const BitmapSize clock    = bitmap_size(panel.art_folder(), 8960);
    const BitmapSize quadrant = bitmap_size(panel.art_folder(), 9360);
    ASSERT_GT(clock.width, 0);
    EXPECT_EQ(windows[0].y, 0);
    EXPECT_EQ(windows[1].y, 480 + config::WINDOW_GAP);
    ASSERT_EQ(windows[0].placements.size(), 2u);
    EXPECT_EQ(at(windows[0].placements[0]), std::tuple("CLOCK#1", 400, 8, clock.width, clock.height));
    EXPECT_EQ(at(windows[0].placements[1]), std::tuple("BATTERYSW", 10, 20, 25, 61));
    ASSERT_EQ(windows[1].placements.size(), 2u);
    EXPECT_EQ(at(windows[1].placements[0]),
              std::tuple("CLOCK#2", 5, 490 + 6, 155, int32_t(std::lround(155.0 * clock.height / clock.width))));
    EXPECT_EQ(at(windows[1].placements[1]), std::tuple("THROTTLE_QUAD", -10, 490, quadrant.width, quadrant.height));
    EXPECT_EQ(windows[1].width, 700);
    EXPECT_EQ(windows[0].position, 7);
}

// A picture whose header claims more pixels than a window's background may
// hold: refused by its size before a pixel of it is read.
std::string huge_bmp() {
    std::string data = tiny_bmp();
    for (const size_t at : {18u, 22u})
        for (int i = 0; i < 4; ++i) data[at + size_t(i)] = char(5000 >> (8 * i));
    return data;
}

TEST(PanelConfig, AWindowsBackgroundIsReadBesideTheConfigurationAndLiesUnderItsGauges) {
    InFolder here("vorlan-panel-background");
    here.write("panels/blank.bmp", tiny_bmp());
    here.write("panels/two.cfg", "[Window00]\nsize_mm=40,30\n[Window01]\nsize_mm=64,48\nFILE=blank.bmp\ngauge00=Vorlan!CLOCK, 0, 0\n");
    const config::PanelConfig config = config::read_panel_config("panels/two.cfg", kKnown);
    ASSERT_EQ(config.windows.size(), 2u);
    EXPECT_EQ(config.windows[0].background, nullptr);
    EXPECT_EQ(config.windows[1].background_name, "blank.bmp");
    ASSERT_NE(config.windows[1].background, nullptr);
    EXPECT_EQ(config.windows[1].background->pixels, (std::vector<uint32_t>{0x0000FF, 0xFF0000}));

    Panel panel;
    config::place(panel, config);
    ASSERT_EQ(panel.backdrops().size(), 1u);
    const Panel::Backdrop& backdrop = panel.backdrops()[0];
    EXPECT_EQ(std::tuple(backdrop.x, backdrop.y, backdrop.width, backdrop.height), std::tuple(0, 30 + config::WINDOW_GAP, 64, 48));
    EXPECT_EQ(backdrop.bitmap, config.windows[1].background);
}

TEST(PanelConfig, EachErrorNamesTheFileAndTheLine) {
    // The backgrounds the rows name, beside test.cfg.
    InFolder here("vorlan-panel-errors");
    here.write("blank.bmp", tiny_bmp());
    here.write("sub/blank.bmp", tiny_bmp());
    here.write("words.bmp", "a picture of words\n");
    here.write("huge.bmp", huge_bmp());
    here.write("long.bmp", tiny_bmp() + std::string(size_t(17) << 20, '\0'));
    std::filesystem::create_directory(here.folder / "folder.bmp");
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"[Window00]\nsize_mm=10,10\nfile=sub/blank.bmp\n", "test.cfg:3: file takes the name of a BMP file beside the configuration, without a folder, not 'sub/blank.bmp'"},
        {"[Window00]\nsize_mm=10,10\nfile=..\\blank.bmp\n", "test.cfg:3: file takes the name of a BMP file beside the configuration, without a folder, not '..\\blank.bmp'"},
        {"[Window00]\nsize_mm=10,10\nfile=..\n", "test.cfg:3: file takes the name of a BMP file beside the configuration, without a folder, not '..'"},
        {"[Window00]\nsize_mm=10,10\nfile=C:blank.bmp\n", "test.cfg:3: file takes the name of a BMP file"},
        {"[Window00]\nsize_mm=10,10\nfile=\n", "test.cfg:3: file takes the name of a BMP file"},
        {"[Window00]\nsize_mm=10,10\nfile=missing.bmp\n", "test.cfg:3: the background 'missing.bmp' cannot be read: no such file"},
        {"[Window00]\nsize_mm=10,10\nfile=folder.bmp\n", "test.cfg:3: the background 'folder.bmp' cannot be read: a folder, not a file"},
        {"[Window00]\nsize_mm=10,10\nfile=words.bmp\n", "test.cfg:3: the background words.bmp: not a BMP file"},
        {"[Window00]\nsize_mm=10,10\nfile=huge.bmp\n", "test.cfg:3: the background 'huge.bmp' is 5000 x 5000 pixels: a window's background holds at most 16 million"},
        {"[Window00]\nsize_mm=10,10\nfile=long.bmp\n", "test.cfg:3: the background 'long.bmp' cannot be read: larger than 16384 KB"},
        {"[Window00]\nsize_mm=10,10\nfile=blank.bmp\nfile=blank.bmp\n", "test.cfg:4: file is given twice in [Window00] (first at line 3)"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCKS, 0, 0\n", "test.cfg:3: no gauge named 'CLOCKS' in Vorlan"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!clock, 0, 0\n", "test.cfg:3: no gauge named 'clock' in Vorlan; did you mean CLOCK?"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Other!CLOCK, 0, 0\n", "test.cfg:3: gauge00 names the module 'Other'"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 1x, 0\n", "test.cfg:3: gauge00's x '1x' is not a whole number"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 0, 2.5\n", "test.cfg:3: gauge00's y '2.5' is not a whole number"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 0, 0, 0\n", "test.cfg:3: gauge00's width '0' is not above 0"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 0, 0, 9, 99999999999\n", "test.cfg:3: gauge00's height '99999999999' lies outside what a panel holds: 1 to 32767"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, -32768, 0\n", "test.cfg:3: gauge00's x '-32768' lies outside what a panel holds: -32767 to 32767"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 0, 2147483647\n", "test.cfg:3: gauge00's y '2147483647' lies outside"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 0, 0, 2147483648\n", "test.cfg:3: gauge00's width '2147483648' lies outside"},
        {"[Window00]\nsize_mm=32768,10\n", "test.cfg:2: the width '32768' lies outside what a panel holds: 1 to 32767"},
        {"[Window00]\nsize_mm=10,20000\n[Window01]\nsize_mm=10,12758\n",
         "test.cfg:4: [Window01] ends 32768 pixels down the panel, one window below the other: a panel is at most 32767 tall"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK\n", "test.cfg:3: gauge00 takes MODULE!GAUGE, X, Y[, WIDTH[, HEIGHT]]"},
        {"[Window00]\nsize_mm=10,10\ngauge00=CLOCK, 0, 0\n", "test.cfg:3: gauge00 takes MODULE!GAUGE, X, Y[, WIDTH[, HEIGHT]]"},
        {"[Window00]\nsize_mm=10,x\n", "test.cfg:2: the height 'x' is not a whole number"},
        {"[Window00]\nsize_mm=10\n", "test.cfg:2: size_mm takes WIDTH,HEIGHT, not '10'"},
        {"[Window00]\ngauge00=Vorlan!CLOCK, 0, 0\n", "test.cfg:1: [Window00] has no size"},
        {"[Window00]\nsize_mm=10,10\ngauge00=Vorlan!CLOCK, 0, 0\ngauge00=Vorlan!CLOCK, 5, 5\n",
         "test.cfg:4: gauge00 is given twice in [Window00] (first at line 3)"},
        {"[Window00]\nsize_mm=10,10\ngauge1=Vorlan!CLOCK, 0, 0\ngauge01=Vorlan!CLOCK, 5, 5\n",
         "test.cfg:4: gauge01 is given twice in [Window00] (first at line 3)"},
        {"[Window00]\nsize_mm=10,10\nsize_mm=20,20\n", "test.cfg:3: size_mm is given twice in [Window00] (first at line 2)"},
        {"[Window00]\nsize_mm=10,10\n[Window02]\nsize_mm=10,10\n",
         "test.cfg:3: [Window02] follows [Window00]: windows are numbered from 00 without gaps, and [Window01] is missing"},
        {"[Window01]\nsize_mm=10,10\n", "test.cfg:1: [Window01] follows no [Window00]"},
        {"[Window00]\nsize_mm=10,10\n[Window00]\n", "test.cfg:3: [Window00] is given twice (first at line 1)"},
        {"[Window00]\nsize_mm=10,10\n[Window64]\n", "test.cfg:3: [Window64]: windows are numbered from 00 to 63"},
        {"[Window00]\nsize_mm=10,10\ncolour=red\n", "test.cfg:3: 'colour' is no key of a window"},
        {"[Window00]\nsize_mm=10,10\nposition=9\n", "test.cfg:3: position takes one of the screen's nine places, 0 (top left) to 8 (bottom right), not '9'"},
        {"[Window00]\nsize_mm=10,10\nposition=-1\n", "test.cfg:3: position takes one of the screen's nine places"},
        {"[Window00]\nsize_mm=10,10\nposition=\n", "test.cfg:3: position takes one of the screen's nine places"},
        {"[Window00]\nsize_mm=10,10\nposition=1\nposition=2\n", "test.cfg:4: position is given twice in [Window00] (first at line 3)"},
        {"[Window00]\nsize_mm=10,10\njust words\n", "test.cfg:3: 'just words' is not a KEY=VALUE line"},
        {"size_mm=10,10\n[Window00]\nsize_mm=10,10\n", "test.cfg:1: 'size_mm=10,10' comes before any section"},
        {"[Window00]\nsize_mm=10,10\n[Window01\n", "test.cfg:3: '[Window01' is no section name"},
        {"[Window Titles]\nWindow01=Overhead\n[Window00]\nsize_mm=10,10\n",
         "test.cfg:2: Window01 has a title but no [Window01] section"},
        {"// nothing but a comment\n", "test.cfg:1: no [Window00] section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> errors = errors_of(c.text);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_THAT(errors[0], HasSubstr(c.error));
    }
}

TEST(PanelConfig, AllErrorsAreReportedInTheOrderOfTheLines) {
    // The mistakes are spread so that reading has to go on after each: two in one gauge line, then
    // a gap in the window numbers, then a gauge inside the window that was refused.
    const std::vector<std::string> errors = errors_of(
        "[Window00]\n"
        "size_mm=10,10\n"
        "gauge00=Vorlan!NOPE, 0, 0\n"
        "gauge01=Vorlan!CLOCK, a, b\n"
        "[Window02]\n"
        "size_mm=10,10\n"
        "gauge00=Else!CLOCK, 0, 0\n");
    ASSERT_EQ(errors.size(), 5u) << testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("test.cfg:3: no gauge named 'NOPE'"));
    EXPECT_THAT(errors[1], HasSubstr("test.cfg:4: gauge01's x 'a'"));
    EXPECT_THAT(errors[2], HasSubstr("test.cfg:4: gauge01's y 'b'"));
    EXPECT_THAT(errors[3], HasSubstr("test.cfg:5: [Window02] follows [Window00]"));
    EXPECT_THAT(errors[4], HasSubstr("test.cfg:7: gauge00 names the module 'Else'"));
}

TEST(PanelConfig, AFileThatCannotBeReadIsNamed) {
    try {
        config::read_panel_config("no-such-panel.cfg", kKnown);
        // Reached only if nothing was thrown; without it a missing file read as an empty
        // configuration would pass.
        FAIL() << "a missing file was read";
    } catch (const config::ConfigError& error) {
        // The one error has the file's name but no line number, since no line was read.
        EXPECT_THAT(error.errors, ElementsAre(HasSubstr("no-such-panel.cfg: cannot read the panel configuration")));
    }
}

// panelhost runs the gauges a configuration places, and runs nothing on one
// with errors.
TEST(PanelConfig, PanelhostRunsAConfigurationAndNothingOnABadOne) {
    InFolder here("vorlan-panel-config");
    here.write("good.cfg", "[Window00]\nsize_mm=400,400\ngauge00=Vorlan!CLOCK, 0, 0\ngauge01=Vorlan!BATTERYSW, 320, 0\n");
    // Two mistakes on neighbouring lines, a misspelt gauge and a missing y, so the run has to
    // report both before it gives up.
    here.write("bad.cfg", "[Window00]\nsize_mm=400,400\ngauge00=Vorlan!CLOCKK, 0, 0\ngauge01=Vorlan!CLOCK, 0\n");

    // MECH_CALL is not in good.cfg: a gauge named on the command line runs beside those the
    // configuration places.
    const Result good = panelhost(words("run --frames 1 --panel good.cfg MECH_CALL"));
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_THAT(good.out, HasSubstr("  CLOCK  3 needle"));
    EXPECT_THAT(good.out, HasSubstr("  BATTERYSW  2 icon"));
    EXPECT_THAT(good.out, HasSubstr("  MECH_CALL  1 image"));

    const Result bad = panelhost(words("run --panel bad.cfg"));
    EXPECT_EQ(bad.status, 2);
    // Empty output shows that no gauge was run or printed; the errors go to the error stream, each
    // with the program's name in front.
    EXPECT_EQ(bad.out, "");
    EXPECT_THAT(bad.err, HasSubstr("panelhost: bad.cfg:3: no gauge named 'CLOCKK' in Vorlan; did you mean CLOCK?\n"));
    EXPECT_THAT(bad.err, HasSubstr("panelhost: bad.cfg:4: gauge01 takes MODULE!GAUGE, X, Y"));
    EXPECT_THAT(bad.err, HasSubstr("nothing was run: the panel configuration has 2 errors"));
}

}  // namespace
}  // namespace vorlan
