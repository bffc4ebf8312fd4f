// panelhost render and sheet as a person meets them: pictures written where
// asked, and bad command lines and panel files refused with a message that
// says what is wrong and exit status 2.
#include <fstream>
#include <sstream>

#include "host/cli/cli.h"
#include "support.h"
#if VORLAN_HAVE_RENDER
#include <cairo.h>
#endif

namespace vorlan {
namespace {

struct Result {
    int         status;
    std::string out, err;
};

// Runs the command inside the test process, with string streams in place of the console, so a test
// can check the exit status and both outputs. The arguments start at the subcommand, without a
// program name.
Result panelhost(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int          status = cli::panelhost(args, out, err);
    return {status, out.str(), err.str()};
}

// Creates the scratch folder itself but neither the named file nor any folder within the name; the
// unwritable case at the end of the drawing test relies on that.
std::filesystem::path scratch(const std::string& name) {
    const auto dir = own_temp_path("vorlan-render-cli");
    std::filesystem::create_directories(dir);
    return dir / name;
}

// The width and height a PNG file's header gives, or 0 x 0.
std::pair<uint32_t, uint32_t> png_size(const std::filesystem::path& file) {
    // 24 bytes are enough: an 8-byte signature with "PNG" at offset 1, the first chunk's length
    // and type, then the width at offset 16 and the height at 20. A missing or shorter file fails
    // the read and gives 0 x 0.
    std::ifstream in(file, std::ios::binary);
    std::string   head(24, '\0');
    in.read(head.data(), 24);
    if (!in || head.compare(1, 3, "PNG") != 0) return {0, 0};
    // Reads four bytes, highest first: 00 00 02 80 gives 640. The uint8_t casts keep a byte of
    // 0x80 or more from being sign-extended into the higher bits.
    const auto be = [&](size_t at) {
        return uint32_t(uint8_t(head[at])) << 24 | uint32_t(uint8_t(head[at + 1])) << 16 |
               uint32_t(uint8_t(head[at + 2])) << 8 | uint8_t(head[at + 3]);
    };
    return {be(16), be(20)};
}

TEST(RenderCommand, BadCommandLinesAreRefusedWithAMessage) {
    const std::string cfg = scratch("bad.cfg").string(), other = scratch("other.cfg").string();
    std::ofstream(cfg) << "[Window00]\ngauge00=Vorlan!CLOCK, 10\n";
    std::ofstream(other) << "[Window00]\nsize_mm=100,100\ngauge00=Vorlan!CLOCK, 0, 0\ngauge01=Other!Thing, 5, 5\n";
    struct Case {
        std::vector<std::string> args;
        const char*              says;
    };
    const Case cases[] = {
        {{"render", "CLOCK"}, "needs -o FILE.png"},
        {{"render", "-o", "x.png"}, "needs a gauge name"},
        {{"render", "CLOCK", "ALT", "-o", "x.png"}, "draws one gauge"},
        {{"render", "CLOCK", "--panel", cfg, "-o", "x.png"}, "not both"},
        {{"render", "CLOCK", "-o"}, "-o needs a value"},
        {{"render", "CLOCK", "-o", "a.png", "-o", "b.png"}, "given twice"},
        {{"render", "CLOCK", "--frames", "-1", "-o", "x.png"}, "whole decimal number"},
        {{"render", "NO_SUCH_GAUGE", "-o", scratch("x.png").string()}, "no gauge named 'NO_SUCH_GAUGE'"},
        {{"render", "--panel", scratch("missing.cfg").string(), "-o", "x.png"}, "cannot read the panel configuration"},
        {{"render", "--panel", cfg, "-o", scratch("x.png").string()}, "bad.cfg:2: gauge00 takes MODULE!GAUGE, X, Y"},
        {{"render", "--panel", other, "-o", scratch("x.png").string()}, "other.cfg:4: gauge01 names the module 'Other'"},
        {{"sheet"}, "needs -o FILE.png"},
        {{"sheet", "CLOCK", "-o", "x.png"}, "takes no gauge names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Result r = panelhost(c.args);
#if !VORLAN_HAVE_RENDER
        if (r.status == cli::EXIT_FAILED) continue;  // refused only once parsed: this build cannot draw
#endif
        EXPECT_EQ(r.status, cli::EXIT_BAD_INPUT);
        EXPECT_THAT(r.err, testing::HasSubstr(c.says));
    }
}

#if VORLAN_HAVE_RENDER

TEST(RenderCommand, DrawsAGaugeAPanelConfigurationAndTheSheet) {
    const std::filesystem::path clock = scratch("clock.png");
    std::filesystem::remove(clock);
    const Result gauge = panelhost({"render", "CLOCK", "--set", "0x6=3", "-o", clock.string()});
    EXPECT_EQ(gauge.status, cli::EXIT_OK) << gauge.err;
    Panel panel;
    panel.place("CLOCK");
    const BitmapSize face = bitmap_size(panel.art_folder(), 8960);
    EXPECT_EQ(png_size(clock), std::make_pair(uint32_t(face.width), uint32_t(face.height)));

    // Two windows, the second below the first, as tall as its size says.
    const std::filesystem::path cfg = scratch("panel.cfg"), picture = scratch("panel.png");
    std::ofstream(cfg) << "[Window Titles]\nwindow00=Main\n\n[Window00]\nsize_mm=640," << face.height << "\n"
                       << "gauge00=Vorlan!CLOCK, 0, 0\n"
                          "gauge02=Vorlan!START_SWITCHES, 300, 20, 312, 80\n\n[Window01]\nsize_mm=100,54\n"
                          "gauge00=Vorlan!FLOOD_SW, 0, 0\n";
    const Result two = panelhost({"render", "--panel", cfg.string(), "-o", picture.string()});
    EXPECT_EQ(two.status, cli::EXIT_OK) << two.err;
    EXPECT_THAT(two.out, testing::HasSubstr("3 gauges of 2 windows"));
    EXPECT_EQ(png_size(picture), std::make_pair(uint32_t(std::max(612, face.width)), uint32_t(face.height + 10 + 54)));

    const std::filesystem::path sheet = scratch("sheet.png");
    const Result all = panelhost({"sheet", "--frames", "2", "-o", sheet.string()});
    EXPECT_EQ(all.status, cli::EXIT_OK) << all.err;
    EXPECT_GT(png_size(sheet).first, 0u);
    const Result unwritable = panelhost({"render", "CLOCK", "-o", scratch("no/such/folder.png").string()});
    EXPECT_EQ(unwritable.status, cli::EXIT_FAILED);
    EXPECT_THAT(unwritable.err, testing::HasSubstr("cannot write the picture there"));
}

// The pixel of a PNG file at x, y as 0xRRGGBB (opaque pictures).
uint32_t png_pixel(const std::filesystem::path& file, int x, int y) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    uint32_t         rgb = 0xFFFFFFFF;
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && x < cairo_image_surface_get_width(png) &&
        y < cairo_image_surface_get_height(png)) {
        const unsigned char* row = cairo_image_surface_get_data(png) + size_t(y) * size_t(cairo_image_surface_get_stride(png));
        rgb                      = reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
    cairo_surface_destroy(png);
    return rgb;
}

TEST(RenderCommand, AWindowsBackgroundLiesUnderItsGaugesStretchedToTheWindow) {
    // Two pixels, blue and red, stretched to a window of 400 x 200 that a
    // switch of 100 x 54 stands on at its top left.
    const std::filesystem::path cfg = scratch("background.cfg"), picture = scratch("background.png");
    std::ofstream(scratch("halves.bmp"), std::ios::binary) << tiny_bmp();
    std::ofstream(cfg) << "[Window00]\nsize_mm=400,200\nfile=halves.bmp\ngauge00=Vorlan!FLOOD_SW, 0, 0\n";
    const Result r = panelhost({"render", "--panel", cfg.string(), "-o", picture.string()});
    ASSERT_EQ(r.status, cli::EXIT_OK) << r.err;
    EXPECT_EQ(png_size(picture), std::make_pair(400u, 200u));  // the window's, though its gauge is smaller
    EXPECT_EQ(png_pixel(picture, 20, 150), 0x0000FFu);
    EXPECT_EQ(png_pixel(picture, 380, 150), 0xFF0000u);
    EXPECT_EQ(png_pixel(picture, 20, 80), 0x0000FFu);  // just under the switch
    for (const auto [x, y] : {std::pair{5, 5}, std::pair{50, 27}}) {  // the switch over it
        const uint32_t on = png_pixel(picture, x, y);
        EXPECT_NE(on, 0x0000FFu) << x << "," << y;
        EXPECT_NE(on, 0xFF0000u) << x << "," << y;
    }
}

#endif

}  // namespace
}  // namespace vorlan
