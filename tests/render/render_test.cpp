// The renderer as a person sees its pictures: needles that point where their
// dials say, lamps that draw nothing when dark, hidden images that leave the
// panel beneath them untouched, and the same picture on every run. Geometry,
// not pixels by the byte: the art is free to change its paint.
#include <cmath>
#include <numbers>

#include "support.h"
#include "vocabulary/engines.h"
#if VORLAN_HAVE_RENDER
#include "host/panel/bitmaps.h"
#include "host/render/render.h"
#endif

namespace vorlan {
namespace {

#if VORLAN_HAVE_RENDER

using render::Image;

struct Polar {
    double degrees;  // clockwise from up
    double radius;
};

Polar polar(double from_x, double from_y, double x, double y) {
    return {std::atan2(x - from_x, -(y - from_y)) * 180.0 / std::numbers::pi, std::hypot(x - from_x, y - from_y)};
}

double turn_between(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The farthest pixel from (cx, cy) that differs between two pictures and lies
// within `spread` degrees of a direction: the tip of the needle drawn there in
// `shown` and not in `other`.
std::optional<Polar> tip_toward(const Image& shown, const Image& other, double cx, double cy, double direction,
                                double spread) {
    std::optional<Polar> tip;
    for (int32_t y = 0; y < shown.height; ++y)
        for (int32_t x = 0; x < shown.width; ++x) {
            if (shown.at(x, y) == other.at(x, y)) continue;
            const Polar p = polar(cx, cy, x + 0.5, y + 0.5);
            if (p.radius < 20 || turn_between(p.degrees, direction) > spread) continue;
            if (!tip || p.radius > tip->radius) tip = p;
        }
    return tip;
}

// How far a needle drawn toward `tip` passes from a dial point: the distance,
// at the point's own radius, between the point and the needle's line.
double miss(const Polar& tip, double cx, double cy, int32_t px, int32_t py) {
    const Polar  point = polar(cx, cy, px, py);
    const double a     = tip.degrees * std::numbers::pi / 180.0;
    return std::hypot(cx + std::sin(a) * point.radius - px, cy - std::cos(a) * point.radius - py);
}

struct Setting {
    uint32_t variable;
    double   value;
};

// One needle family: a gauge, its needle, and what to set so that the needle
// stands at each of a few of its table's rows.
struct NeedleCase {
    const char*          gauge;
    int                  element;
    const char*          beside = nullptr;  // a gauge the needle's value comes from
    std::vector<Setting> always;            // the state the gauge needs
    uint32_t             variable;          // what moves the needle
    double               per_row_value;     // variable = row value x this + offset (the gauge's conversion)
    double               offset = 0;
    std::vector<size_t>  rows;              // table rows to stand at
};

struct DialPoint {
    double value;
    double degrees;
};

// The panel with the needle's value at `value`, a value of its table.
Image shown_at(const NeedleCase& c, double value, int frames) {
    Panel panel;
    panel.sim().set_reactive(false);  // the engines stand where they are set
    for (const Setting& s : c.always) panel.sim().set(s.variable, s.value);
    panel.sim().set(c.variable, value * c.per_row_value + c.offset);
    panel.place("CLOCK");
    if (c.beside) panel.place(c.beside);
    const PlacementId id = panel.place(c.gauge, 0, 0);
    panel.start();
    panel.frame(frames);
    return render::render_gauge(panel, id);
}

class NeedleTips : public testing::TestWithParam<NeedleCase> {};

TEST_P(NeedleTips, TheDrawnNeedlePointsAtTheTablePointItsValueNames) {
    const NeedleCase& c = GetParam();
    Panel             probe;
    probe.place(c.gauge);
    ASSERT_GE(probe.element_count(c.gauge), c.element) << c.gauge << " has no element " << c.element;
    const ElementRecord needle = probe.records(c.gauge).elements[size_t(c.element - 1)];
    ASSERT_EQ(needle.kind, KIND_NEEDLE);
    ASSERT_FALSE(needle.table.empty());
    for (size_t row : c.rows) {
        SCOPED_TRACE("row " + std::to_string(row) + ", value " + std::to_string(needle.table[row].value));
        const CalibrationRow& at = needle.table[row];
        // A second picture with the needle as far round as the table goes
        // tells its pixels apart: at a row, or half-way along the dial
        // between two (the altimeter's two rows meet at the top).
        DialPoint away{at.value, at.degrees};
        for (size_t i = 0; i < needle.table.size(); ++i) {
            const CalibrationRow& from = needle.table[i];
            std::vector<DialPoint> points{{from.value, from.degrees}};
            if (i + 1 < needle.table.size()) {
                const CalibrationRow& to = needle.table[i + 1];
                points.push_back({(from.value + to.value) / 2, (from.dial_degrees + to.dial_degrees) / 2});
            }
            for (const DialPoint& p : points)
                if (turn_between(p.degrees, at.degrees) > turn_between(away.degrees, at.degrees)) away = p;
        }
        const Image shown = shown_at(c, at.value, 120);
        const Image other = shown_at(c, away.value, 120);
        ASSERT_GT(turn_between(at.degrees, away.degrees), 60.0) << "the two points are too close to tell apart";
        const std::optional<Polar> tip = tip_toward(shown, other, needle.x, needle.y, at.degrees, 25);
        ASSERT_TRUE(tip) << "no needle drawn toward the point";
        EXPECT_LE(miss(*tip, needle.x, needle.y, at.x, at.y), 3.0);
        EXPECT_GT(tip->radius, 0.6 * polar(needle.x, needle.y, at.x, at.y).radius) << "the needle does not reach out";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, NeedleTips, testing::Values(
    // The clock's hands show their variables directly; the minute and
    // second hands stand at the half hour, clear of the hour hand's rows.
    NeedleCase{.gauge = "CLOCK", .element = 3, .always = {{0x7, 30.0}, {0x5, 30.0}}, .variable = 0x6, .per_row_value = 1, .rows = {0, 3, 5, 8, 10}},
    NeedleCase{.gauge = "CLOCK", .element = 4, .variable = 0x7, .per_row_value = 1, .rows = {0, 1, 2, 3}},
    NeedleCase{.gauge = "CLOCK", .element = 5, .variable = 0x5, .per_row_value = 1, .rows = {1, 3}},
    // With the engine running the spool gauges follow the simulator (the
    // classic and GE N2 gauges not below 57 %).
    NeedleCase{.gauge = "N2E1", .element = 3, .always = {{0x83, 1.0}}, .variable = 0x271, .per_row_value = 1, .rows = {2, 3, 4}},
    NeedleCase{.gauge = "GE_N2E1", .element = 2, .always = {{0x83, 1.0}}, .variable = 0x271, .per_row_value = 1, .rows = {6, 8, 10, 12}},
    NeedleCase{.gauge = "GE_N1E1", .element = 8, .variable = 0x270, .per_row_value = 1, .rows = {0, 3, 6, 9, 12}},
    // Start-air pressure comes from engine 3's N2 without the air cart: N2 / 2.4.
    NeedleCase{.gauge = "STARTER_PRESS", .element = 3, .variable = 0x297, .per_row_value = 2.4001, .rows = {0, 1, 2, 3, 4}},
    // The classic units pointer shows the N2 step's result modulo 10: a
    // running engine at 60 % and more. Its rows to the left lie under the
    // main needle, which moves with it, and are left out.
    NeedleCase{.gauge = "N2E1", .element = 4, .always = {{0x83, 1.0}}, .variable = 0x271, .per_row_value = 1, .offset = 60, .rows = {0, 2, 4, 5, 10}},
    // The airspeed pointers show knots (the maximum speed in 128ths). The
    // rows near the speed bugs, which stand on the rim at 100 to 109 knots,
    // are left out.
    NeedleCase{.gauge = "ASI", .element = 5, .variable = 0x3D, .per_row_value = 1, .rows = {0, 3, 7, 10, 13}},
    NeedleCase{.gauge = "ASI", .element = 4, .variable = 0x3F, .per_row_value = 128, .rows = {1, 6, 9, 12}},
    NeedleCase{.gauge = "ZEVO_ASI", .element = 3, .variable = 0x3D, .per_row_value = 1, .rows = {0, 4, 8, 10, 12}},
    // Mach number in units of 1 / 20469.6875, held within 0.3 and 0.999.
    NeedleCase{.gauge = "MACH", .element = 3, .variable = 0x40, .per_row_value = 20469.6875, .rows = {1, 3, 5, 7}},
    // Total air temperature in units of 256 degrees, not below -0.2.
    NeedleCase{.gauge = "TAT", .element = 3, .variable = 0x15E, .per_row_value = 1, .rows = {1, 3, 4, 6}},
    // Vertical speed in 256ths of a metre a second: feet a minute x 1.30048.
    NeedleCase{.gauge = "VSI", .element = 3, .variable = 0x41, .per_row_value = 1.30048, .rows = {0, 6, 13, 19, 25}},
    NeedleCase{.gauge = "ALT", .element = 12, .variable = 0x4A, .per_row_value = 1, .rows = {0, 1}},
    // The pressure-ratio needles show N1 corrected for temperature: at
    // +50 degrees (50 / 256) N1 / 1.1, and on the older dial N1 / 1.06;
    // neither goes past 110.
    NeedleCase{.gauge = "EPR1", .element = 6, .always = {{0x15E, 50.0 / 256}}, .variable = 0x270, .per_row_value = 1.1, .rows = {0, 2, 3, 5}},
    NeedleCase{.gauge = "OLD_EPR1", .element = 6, .always = {{0x15E, 50.0 / 256}}, .variable = 0x270, .per_row_value = 1.06, .rows = {0, 1, 2}},
    // A running engine's exhaust temperature: (E - 95) / 19.05 degrees,
    // truncated, so half a degree more lands on the row; at most 800.
    NeedleCase{.gauge = "EGT1", .element = 3, .always = {{0x83, 1.0}}, .variable = 0x90, .per_row_value = 19.05, .offset = 95 + 19.05 / 2, .rows = {0, 3, 5, 8}},
    NeedleCase{.gauge = "FFFU1", .element = 8, .variable = 0x27E, .per_row_value = 1, .rows = {0, 2, 4, 7, 8}},
    NeedleCase{.gauge = "FLAPS", .element = 3, .variable = 0x149, .per_row_value = 1, .rows = {0, 2, 3, 5}},
    // With power the pointer shows feet: metres x 3.28, truncated, so half
    // a foot more lands on the row. Below 50 feet its tip passes under the
    // flag window's cover.
    NeedleCase{.gauge = "RADALT1", .element = 4, .always = {{kBatteryMaster, 1.0}}, .variable = 0x266, .per_row_value = 1 / 3.28, .offset = 0.5 / 3.28, .rows = {2, 3, 7, 9, 11}},
    // The ammeter reads 18 A with the heat on and power, 0 otherwise: its
    // zero is the one row it stands at.
    NeedleCase{.gauge = "PITOT_AMPS", .element = 2, .always = {{kBatteryMaster, 1.0}}, .variable = 0xD, .per_row_value = 1, .rows = {0}},
    // The air brake pressure is 2800 psi once an engine's N2, as its N2
    // gauge works it out, is above 20 %, and 0 otherwise: again zero is the
    // one row it stands at. (The spoiler gauge is alike; the system gauge
    // stands at 3000 psi only with two engines' N2 summing to 150 %, and the
    // brake gauge always does.)
    NeedleCase{.gauge = "AIRBRAKE_PRESS", .element = 3, .beside = "N2E1", .variable = 0x271, .per_row_value = 0.01, .rows = {0}}),
    [](const testing::TestParamInfo<NeedleCase>& info) {
        return std::string(info.param.gauge) + "_element_" + std::to_string(info.param.element);
    });
// clang-format on

// A needle without a table, turned by its value: what to set, and where the
// needle then points (clockwise from up).
struct Bearing {
    double value;
    double degrees;
};
struct TurnedNeedleCase {
    const char*          gauge;
    int                  element;
    uint32_t             variable;
    std::vector<Bearing> bearings;
};

class TurnedNeedles : public testing::TestWithParam<TurnedNeedleCase> {};

TEST_P(TurnedNeedles, TheDrawnNeedlePointsWhereItsValueTurnsIt) {
    const TurnedNeedleCase& c = GetParam();
    Panel                   probe;
    probe.place(c.gauge);
    const ElementRecord needle = probe.records(c.gauge).elements[size_t(c.element - 1)];
    ASSERT_EQ(needle.kind, KIND_NEEDLE);
    ASSERT_TRUE(needle.table.empty());
    const NeedleCase as_set{.gauge = c.gauge, .element = c.element, .variable = c.variable, .per_row_value = 1};
    for (const Bearing& b : c.bearings) {
        SCOPED_TRACE("value " + std::to_string(b.value));
        // The other picture has the value half a turn on: the needle half
        // round, or at the far end of its range.
        const Image shown = shown_at(as_set, b.value, 2);
        const Image other = shown_at(as_set, b.value + 180, 2);
        const std::optional<Polar> tip = tip_toward(shown, other, needle.x, needle.y, b.degrees, 25);
        ASSERT_TRUE(tip) << "no needle drawn toward " << b.degrees << " degrees";
        EXPECT_LE(turn_between(tip->degrees, b.degrees), 2.0) << "drawn toward " << tip->degrees;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, TurnedNeedles, testing::Values(
    // With the selector at its first position the single and double
    // pointers show their own bearings from the nose: the bearing less 90
    // degrees turns the pointers, which point to the right unturned.
    TurnedNeedleCase{.gauge = "RMI", .element = 4, .variable = 0x27, .bearings = {{0, 0}, {45, 45}, {135, 135}, {200, -160}, {300, -60}}},
    TurnedNeedleCase{.gauge = "RMI", .element = 3, .variable = 0x3B, .bearings = {{0, 0}, {90, 90}, {170, 170}, {250, -110}, {330, -30}}},
    // On heading 0 the course pointer stands a degree short of the course
    // set (719 degrees and more round).
    TurnedNeedleCase{.gauge = "HSI", .element = 5, .variable = 0x2D, .bearings = {{0, -1}, {91, 90}, {181, 180}, {271, -90}}},
    // Wings level on heading 0, the steering pointer turns toward the
    // heading bug, by 24 degrees at most.
    TurnedNeedleCase{.gauge = "ADI", .element = 4, .variable = 0x6B, .bearings = {{20, 20}, {340, -20}, {90, 24}, {270, -24}}},
    // Without power the sphere lies still whatever the bank; the bank
    // pointer turns by the bank.
    TurnedNeedleCase{.gauge = "SPERRY_ADI", .element = 7, .variable = 0x4F, .bearings = {{0, 0}, {30, 30}, {-45, -45}}}),
    [](const testing::TestParamInfo<TurnedNeedleCase>& info) {
        return std::string(info.param.gauge) + "_element_" + std::to_string(info.param.element);
    });
// clang-format on

TEST(Render, ANeedleDrawnAfterOneTickHasTurnedNoFurtherThanItsLimit) {
    // GE N2 turns at most 8 degrees a tick: from 57 % to 120 % the first
    // frame after the change shows it 8 degrees on, and so the picture.
    Panel panel;
    panel.sim().set_reactive(false);
    panel.sim().set(0x83, 1.0);
    panel.sim().set(0x271, 60.0);
    const PlacementId id = panel.place("GE_N2E1");
    panel.start();
    panel.frame(60);
    const double before = panel.element(id, 2).degrees;
    const Image  still  = render::render_gauge(panel, id);
    panel.sim().set(0x271, 120.0);
    panel.frame();
    const double after = panel.element(id, 2).degrees;
    EXPECT_NEAR(turn_between(after, before), 8.0, 1e-9);
    const ElementRecord needle = panel.records(id).elements[1];
    const std::optional<Polar> tip = tip_toward(render::render_gauge(panel, id), still, needle.x, needle.y, after, 6);
    ASSERT_TRUE(tip);
    EXPECT_LE(turn_between(tip->degrees, after), 2.0);
}

// The pixels of a bitmap as the renderer draws it alone: the key colour clear.
uint32_t as_drawn(uint32_t rgb) { return rgb == KEY_COLOUR ? 0u : 0xFF000000u | rgb; }

TEST(Render, ALampIconAtMinusOneDrawsNothingOverItsBackground) {
    Panel panel;
    panel.place("CLOCK");
    const PlacementId lamp = panel.place("EMERWARN");
    panel.start();
    panel.frame();  // no power: the lamp's icon is -1
    ASSERT_EQ(panel.element(lamp, 2).image, -1);
    const Image  dark       = render::render_gauge(panel, lamp);
    const Bitmap background = read_bitmap(bitmap_file(panel.art_folder(), panel.records(lamp).elements[0].bitmap_id));
    ASSERT_EQ(std::make_pair(dark.width, dark.height), std::make_pair(background.width, background.height));
    for (int32_t y = 0; y < dark.height; ++y)
        for (int32_t x = 0; x < dark.width; ++x) ASSERT_EQ(dark.at(x, y), as_drawn(background.at(x, y))) << x << "," << y;

    panel.sim().set(kBatteryMaster, 1.0);
    panel.frame(2);
    ASSERT_EQ(panel.element(lamp, 2).image_index, 0);
    EXPECT_NE(render::render_gauge(panel, lamp), dark) << "the lit lamp draws over its background";
}

TEST(Render, AHiddenReverserImageLeavesThePixelsBeneathItUntouched) {
    // At a throttle of exactly -1 both reverser images hide themselves; at 0
    // the stowed one is drawn. Where it stands the quadrant shows through.
    const auto quadrant_at = [](double throttle) {
        auto panel = std::make_unique<Panel>();
        panel->sim().set(0x80, throttle);
        panel->place("THROTTLE_QUAD");
        panel->start();
        panel->frame();
        return panel;
    };
    const std::unique_ptr<Panel> hidden = quadrant_at(-1.0), stowed = quadrant_at(0.0);
    const PlacementId            id{0};
    const ElementRecord          reverser = hidden->records(id).elements[9];  // engine 1's stowed reverser
    ASSERT_EQ(reverser.bitmap_id, 9264u);
    ASSERT_TRUE(hidden->element(id, 10).hidden);
    ASSERT_FALSE(stowed->element(id, 10).hidden);

    const Image  without = render::render_gauge(*hidden, id);
    const Image  with    = render::render_gauge(*stowed, id);
    const Bitmap plate   = read_bitmap(bitmap_file(hidden->art_folder(), 9360));
    const BitmapSize size = bitmap_size(hidden->art_folder(), reverser.bitmap_id);
    int changed = 0;
    for (int32_t y = reverser.y; y < reverser.y + size.height; ++y)
        for (int32_t x = reverser.x; x < reverser.x + size.width; ++x) {
            ASSERT_EQ(without.at(x, y), as_drawn(plate.at(x, y))) << x << "," << y;
            changed += with.at(x, y) != without.at(x, y);
        }
    EXPECT_GT(changed, size.width * size.height / 2) << "the stowed reverser is drawn where it stands";
}

TEST(Render, TheSamePanelGivesTheSamePictureOnEveryRun) {
    const auto picture = [] {
        Panel panel;
        panel.sim().set(kBatteryMaster, 1.0);
        panel.sim().set(0x6, 10.0), panel.sim().set(0x7, 20.0), panel.sim().set(0x5, 40.0);
        panel.sim().set(0x80, 9000.0);
        panel.place("CLOCK", 0, 0);
        panel.place("THROTTLE_QUAD", 300, 0);
        panel.place("START_SWITCHES", 0, 300);
        panel.place("GE_N1E1", 0, 360, 160, 160);  // scaled to the place given
        panel.start();
        panel.frame(10);
        return render::render_panel(panel);
    };
    const Image first = picture();
    EXPECT_EQ(first.width, 925);
    EXPECT_EQ(first, picture());
}

// A gauge partly before the panel's origin is drawn clipped, as the
// simulator clips it; one far outside what a panel holds is left out, and
// the picture is no larger for it.
TEST(Render, AGaugeBeyondThePicturesEdgesIsDrawnClippedAndNothingReachesOutside) {
    const auto picture = [](bool far_ones) {
        Panel panel;
        panel.sim().set(kBatteryMaster, 1.0);
        panel.place("CLOCK", far_ones ? -30 : 0, far_ones ? -50 : 0);
        if (far_ones) {
            panel.place("BATTERYSW", 0, 2147483647);
            panel.place("BATTERYSW", 2147483600, 40000);
            panel.place("ASI", 0, 0, 2147483647, 2147483647);
            panel.place("ASI", -2147483647, -2147483647, 100, 100);
        }
        panel.start();
        panel.frame(3);
        return render::render_panel(panel);
    };
    const Image whole = picture(false), clipped = picture(true);
    ASSERT_EQ(clipped.width, whole.width - 30);
    ASSERT_EQ(clipped.height, whole.height - 50);
    // The same pixels, but for the rounding of an antialiased edge.
    const auto apart = [](uint32_t a, uint32_t b) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8) most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
        return most;
    };
    int differ = 0;
    for (int32_t y = 0; y < clipped.height; ++y)
        for (int32_t x = 0; x < clipped.width; ++x) differ += apart(clipped.at(x, y), whole.at(x + 30, y + 50)) > 4;
    EXPECT_EQ(differ, 0);
}

// A kept picture draws again only the placements whose elements changed, and
// what overlaps them, and comes out as a picture drawn afresh would.
TEST(Render, AKeptPictureRedrawsWhatChangedAsAFreshPictureWould) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.sim().set(0x6, 10.0), panel.sim().set(0x7, 20.0), panel.sim().set(0x5, 40.0);
    panel.place("CLOCK", 0, 0);
    panel.place("EMERWARN", 250, 240);  // over the clock's lower right corner
    panel.place("START_SWITCHES", 0, 320);
    // A window's background under them all, no two of its pixels' rows alike.
    auto stripes = std::make_shared<Bitmap>(Bitmap{350, 200, std::vector<uint32_t>(350 * 200)});
    for (size_t i = 0; i < stripes->pixels.size(); ++i) stripes->pixels[i] = uint32_t(0x204060 + (i * 2654435761u >> 24));
    panel.add_backdrop({.x = 0, .y = 0, .width = 700, .height = 400, .bitmap = stripes});
    panel.start();
    panel.frame();

    render::PanelPicture picture(panel);
    EXPECT_EQ(picture.image(), Image{}) << "nothing drawn before the first redraw";
    EXPECT_EQ(picture.redraw(), 3);
    EXPECT_EQ(picture.image(), render::render_panel(panel));
    EXPECT_EQ(picture.redraw(), 0) << "no frame, no change";
    panel.frame();
    EXPECT_EQ(picture.redraw(), 0) << "a frame that changes nothing";

    const Image before = picture.image();
    panel.sim().set(0x7, 35.0);  // the minute hand moves
    panel.frame();
    EXPECT_EQ(picture.redraw(), 1);
    const Image after = picture.image();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, render::render_panel(panel)) << "the background and the lamp over the clock are drawn again";

    panel.place("FLOOD_SW", 600, 0);
    panel.frame();
    EXPECT_EQ(picture.redraw(), 4) << "a placement added: everything again";
    EXPECT_EQ(picture.image(), render::render_panel(panel));
    EXPECT_EQ(picture.redraw(render::PanelPicture::Redraw::everything), 4);
}

#else

TEST(Render, NeedsTheNativeBuild) { GTEST_SKIP() << "the renderer is Cairo's, in the native build only"; }

#endif

}  // namespace
}  // namespace vorlan
