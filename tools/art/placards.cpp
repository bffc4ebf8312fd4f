#include "tools/art/placards.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "host/config/panel_config.h"
#include "host/faces/faces.h"
#include "host/panel/panel.h"
#include "host/render/render.h"
#include "tools/art/draw.h"

namespace vorlan::art {
namespace {

// What each control does, in the words a panel letters beside it.
constexpr Placard PLACARDS[] = {
    // lamps and push buttons on a shared housing
    {"EXTPWR_AVAIL",      "EXT PWR\nAVAIL"},
    {"MECH_CALL",         "MECH\nCALL"},
    {"FA_CALL",           "F/A\nCALL"},
    {"HEATER_INOP",       "HEATER\nINOP"},
    {"ENG1ICE_VALVE",     "ENG 1\nVALVE"},
    {"ENG2ICE_VALVE",     "ENG 2\nVALVE"},
    {"ENG3ICE_VALVE",     "ENG 3\nVALVE"},
    {"ENG4ICE_VALVE",     "ENG 4\nVALVE"},
    {"SPOILERS_EXT",      "SPOILER\nEXT"},
    {"ANTISKID_INOP",     "ANTISKID\nINOP"},
    // switches on a shared plate
    {"BATTERYSW",         "BATT"},
    {"EMERLIGHTS",        "EMER\nLIGHTS"},
    {"ANTICOLLISION",     "ANTI\nCOLL"},
    {"NAV_LIGHTS",        "NAV\nLIGHTS"},
    {"WING_FLOOD_LIGHTS", "WING\nLIGHTS"},
    {"LANDING_LIGHT1",    "LDG\nLIGHT"},
    {"TAXI_LIGHTS",       "TAXI\nLIGHTS"},
    {"SMOKING_SIGN",      "NO\nSMOKING"},
    {"SEATBELT_SIGN",     "SEAT\nBELTS"},
    {"TOGGLE2",           "SPARE\n2"},
    {"TOGGLE3",           "SPARE\n3"},
    {"TOGGLE4",           "SPARE\n4"},
    {"TOGGLE5",           "SPARE\n5"},
    {"TOGGLE6",           "SPARE\n6"},
    {"START_ARM",         "START\nAIR"},
    {"STARTMAN_SEL",      "START\nSEL"},
    {"IGNITION_OVERRIDE", "IGN\nOVRD"},
    {"IGNITION_CONT",     "IGN\nCONT"},
    {"WINDSHIELD_HEAT",   "WSHLD\nHEAT"},
    {"PITOT",             "PITOT\nHEAT"},
    {"ENGICE_INBD",       "ENG ICE\nINBD"},
    {"ENGICE_OUTBD",      "ENG ICE\nOUTBD"},
    {"SCOOPS_ICE",        "SCOOP\nICE"},
    {"STALL_TEST",        "STALL\nTEST"},
    {"ANTISKID_SW",       "ANTI\nSKID"},
};

// The lettering: DejaVu Sans Bold at a size whose capitals stand some six
// pixels and a half high, lines this far apart.
constexpr double FONT_SIZE = 9;
constexpr double LINE      = 9;
constexpr double GAP       = 2;  // from the gauge's edge to the placard's
constexpr double CLEAR     = 3;  // between placards, and from the window's edge

struct Area {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Area    grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};
bool overlap(const Area& a, const Area& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream       in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Where one placard's lettering goes: its lines' widths, and the box of its
// ink once placed.
struct Lettering {
    std::vector<std::string> lines;
    std::vector<double>      widths;
    double                   width = 0, height = 0;  // the ink's box: widest line, first cap to last baseline
    double                   cap   = 0;
    Area                      box;
};

Lettering measure(cairo_t* cr, const std::string& text) {
    Lettering l;
    l.lines = lines_of(text);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    l.cap = -capital.y_bearing;
    for (const std::string& line : l.lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, line.c_str(), &e);
        l.widths.push_back(e.x_advance);
        l.width = std::max(l.width, e.x_advance);
    }
    l.height = l.cap + LINE * double(l.lines.size() - 1);
    return l;
}

void paint(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The sixteen colours of a background, from the ground to the lettering.
uint32_t shade(int index) {
    const auto mix = [&](int shift) {
        const double from = (render::PANEL_GROUND >> shift) & 0xFF, to = (faces::WHITE >> shift) & 0xFF;
        return uint32_t(std::lround(from + (to - from) * index / 15.0));
    };
    return mix(16) << 16 | mix(8) << 8 | mix(0);
}

Background draw_window(const config::PlacedWindow& window, const std::vector<Area>& gauges,
                       const std::vector<std::string>& names, const Fonts& fonts) {
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, window.width, window.height), cairo_surface_destroy};
    Context cr{cairo_create(surface.get()), cairo_destroy};
    paint(cr.get(), render::PANEL_GROUND);
    cairo_paint(cr.get());
    cairo_set_font_face(cr.get(), fonts.bold());
    cairo_set_font_size(cr.get(), FONT_SIZE);
    paint(cr.get(), faces::WHITE);

    const Area           inside{CLEAR, CLEAR, window.width - CLEAR, window.height - CLEAR};
    std::vector<Area>    lettered;
    for (size_t g = 0; g < gauges.size(); ++g) {
        const char* text = placard_of(names[g]);
        if (!text) continue;
        Lettering    l     = measure(cr.get(), text);
        const Area&   gauge = gauges[g];
        const double x     = std::round((gauge.x0 + gauge.x1 - l.width) / 2);
        bool         placed = false;
        for (const double y : {gauge.y1 + GAP, gauge.y0 - GAP - l.height}) {
            const Area box{x, std::round(y), x + l.width, std::round(y) + l.height};
            const bool fits = box.x0 >= inside.x0 && box.y0 >= inside.y0 && box.x1 <= inside.x1 && box.y1 <= inside.y1 &&
                              std::none_of(gauges.begin(), gauges.end(), [&](const Area& b) { return overlap(box, b.grown(1)); }) &&
                              std::none_of(lettered.begin(), lettered.end(), [&](const Area& b) { return overlap(box, b.grown(CLEAR)); });
            if (!fits) continue;
            l.box  = box;
            placed = true;
            break;
        }
        if (!placed)
            throw std::runtime_error("Window" + std::string(window.number < 10 ? "0" : "") + std::to_string(window.number) +
                                     ": no room for " + names[g] + "'s placard under or over it");
        lettered.push_back(l.box);
        for (size_t k = 0; k < l.lines.size(); ++k) {
            cairo_move_to(cr.get(), x + (l.width - l.widths[k]) / 2, l.box.y0 + l.cap + LINE * double(k));
            cairo_show_text(cr.get(), l.lines[k].c_str());
        }
    }
    cairo_surface_flush(surface.get());

    // Each pixel as the nearest of the sixteen shades, by how far it went
    // from the ground toward the lettering.
    Background background{.name = {}, .window = window.number, .bitmap = {window.width, window.height, {}}};
    background.bitmap.pixels.resize(size_t(window.width) * size_t(window.height));
    const unsigned char* data   = cairo_image_surface_get_data(surface.get());
    const int            stride = cairo_image_surface_get_stride(surface.get());
    const double ground = (render::PANEL_GROUND >> 8) & 0xFF, white = (faces::WHITE >> 8) & 0xFF;
    for (int32_t y = 0; y < window.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int32_t x = 0; x < window.width; ++x) {
            const double green = (row[x] >> 8) & 0xFF;
            const int    index = int(std::clamp(std::lround((green - ground) / (white - ground) * 15), 0L, 15L));
            background.bitmap.pixels[size_t(y) * size_t(window.width) + size_t(x)] = shade(index);
        }
    }
    return background;
}

void put16(std::string& out, uint32_t v) { out.push_back(char(v & 0xFF)), out.push_back(char((v >> 8) & 0xFF)); }
void put32(std::string& out, uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }

}  // namespace

std::span<const Placard> placards() { return PLACARDS; }

const char* placard_of(const std::string& gauge) {
    for (const Placard& p : PLACARDS)
        if (gauge == p.gauge) return p.text;
    return nullptr;
}

std::vector<Background> draw_backgrounds(const std::filesystem::path& config_file,
                                         const std::filesystem::path& module_file) {
    Panel                     panel(module_file);
    const config::PanelConfig configured =
        config::read_panel_config(config_file, config::gauge_names(panel.module()), config::Backgrounds::named_only);
    const std::vector<config::PlacedWindow> windows = config::place(panel, configured);
    const std::vector<PlacementView>        views   = panel.placements();
    const Fonts                             fonts;
    std::vector<Background>                 drawn;
    for (size_t w = 0; w < windows.size(); ++w) {
        if (configured.windows[w].background_name.empty()) continue;
        std::vector<Area>         boxes;
        std::vector<std::string> names;
        for (const PlacementId id : windows[w].placements) {
            const PlacementView&      view   = views[size_t(id.index)];
            const render::GaugeExtent extent = render::gauge_extent(panel, view);
            const double x = view.x - windows[w].x, y = view.y - windows[w].y;
            boxes.push_back({x, y, x + std::round(extent.width * extent.scale_x), y + std::round(extent.height * extent.scale_y)});
            names.push_back(view.name);
        }
        Background background = draw_window(windows[w], boxes, names, fonts);
        background.name       = configured.windows[w].background_name;
        drawn.push_back(std::move(background));
    }
    return drawn;
}

std::string background_bmp(const Bitmap& bitmap) {
    const uint32_t row    = ((uint32_t(bitmap.width) * 4 + 31) / 32) * 4;
    const uint32_t offset = 14 + 40 + 16 * 4;
    std::string    out;
    out += "BM";
    put32(out, offset + row * uint32_t(bitmap.height));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, uint32_t(bitmap.width));
    put32(out, uint32_t(bitmap.height));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // uncompressed
    put32(out, row * uint32_t(bitmap.height));
    put32(out, 2835), put32(out, 2835);  // 72 dots an inch
    put32(out, 16), put32(out, 16);
    for (int i = 0; i < 16; ++i) {
        const uint32_t c = shade(i);
        out.push_back(char(c & 0xFF)), out.push_back(char((c >> 8) & 0xFF)), out.push_back(char((c >> 16) & 0xFF)), out.push_back(0);
    }
    for (int32_t y = bitmap.height - 1; y >= 0; --y) {
        std::string line(row, '\0');
        for (int32_t x = 0; x < bitmap.width; ++x) {
            int index = 0;
            while (index < 15 && shade(index) != bitmap.at(x, y)) ++index;
            line[size_t(x) / 2] = char(line[size_t(x) / 2] | (x % 2 ? index : index << 4));
        }
        out += line;
    }
    return out;
}

}  // namespace vorlan::art
