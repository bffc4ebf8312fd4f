/*
 * Paints one planned picture onto a cairo context. draw_picture settles masks and windows from the
 * picture's role, then picks a helper by the catalogue's look. The helpers read most geometry from
 * the gauge's element records, which use gauge coordinates, so they subtract the picture's own
 * origin to get bitmap pixels. Needle tables give dials their ticks and numerals, and the same
 * dials decide where a case has its openings, so the shared sizes must stay in step. Cairo's state
 * carries over from one helper to the next: each sets the colour and line width it needs, and
 * those that switch the fill rule put it back.
 */
#include "tools/art/draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/records.h"

namespace vorlan::art {

// ---------------------------------------------------------------- fonts

Fonts::Fonts() {
    FT_Library library = nullptr;
    // FreeType calls return 0 for success, so a non-zero result is the error case here and in the
    // loader below.
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType could not start");
    // Kept untyped in the member and cast back in the destructor; the typed local is what the
    // loader captures.
    library_ = library;
    // Opens the first face in a font file and wraps it for cairo. Two handles come out of it, the
    // cairo face as the result and the FreeType face through the reference, because the cairo
    // wrapper does not own the FreeType face and both have to be released later.
    const auto load = [&](const char* file, void*& face_out) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face))
            throw std::runtime_error(std::string(file) + ": cannot load the font (Debian's fonts-dejavu-core has it)");
        face_out = face;
        return cairo_ft_font_face_create_for_ft_face(face, 0);
    };
    regular_ = load(REGULAR_FILE, regular_face_);
    bold_    = load(BOLD_FILE, bold_face_);
}

// Releases from the user down to the used: the cairo faces refer to the FreeType faces, and those
// belong to the library. In the reverse order, cairo would be left holding faces already gone.
// Each handle is tested, so one that was never set is passed over.
Fonts::~Fonts() {
    if (regular_) cairo_font_face_destroy(regular_);
    if (bold_) cairo_font_face_destroy(bold_);
    if (regular_face_) FT_Done_Face(static_cast<FT_Face>(regular_face_));
    if (bold_face_) FT_Done_Face(static_cast<FT_Face>(bold_face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

namespace {

constexpr double PI = std::numbers::pi;

// ---------------------------------------------------------------- helpers

constexpr uint32_t CASE_GREY  = 0x2C3034;
constexpr uint32_t PLATE_GREY = 0x4C535A;
constexpr uint32_t FACE_BLACK = 0x141414;
constexpr uint32_t MARK_WHITE = 0xF0F0E8;

// Sets the source for whatever is painted next, until another call replaces it. Channels are
// scaled from 0-255 to 0-1: 0xFFB020 becomes 1.0, 0.69 and 0.125.
void colour(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// Scales the three channels by the same factor, below 1 to darken and above 1 to lighten, with a
// clamp so that no channel spills into its neighbour. For 0xFFB020 and 0.6 the channels 255, 176
// and 32 become 153, 105 and 19, that is 0x996913.
uint32_t shade(uint32_t rgb, double f) {
    const auto c = [&](int shift) {
        return uint32_t(std::clamp(((rgb >> shift) & 0xFF) * f, 0.0, 255.0)) << shift;
    };
    return c(16) | c(8) | c(0);
}

// Light colours take dark lettering, dark ones light.
uint32_t ink_on(uint32_t rgb) {
    // Weighted brightness, since the eye takes green as brighter than blue. AMBER comes to about
    // 184 and gets dark ink; RED comes to about 105 and gets light ink.
    const double luma = 0.3 * ((rgb >> 16) & 0xFF) + 0.59 * ((rgb >> 8) & 0xFF) + 0.11 * (rgb & 0xFF);
    return luma > 140 ? 0x181818 : 0xF8F8F8;
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap, so small shapes end
    // up with fully round ends instead.
    r = std::min({r, w / 2, h / 2});
    // Starts afresh so that cairo draws no line from an earlier point to the first arc. Between
    // the arcs it does add joining lines, and those form the four straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string              part;
    std::istringstream       in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline reports no empty piece after a final separator, so it is added here: "a|" gives "a"
    // and "". An empty text gives no parts at all, which callers that count lines have to expect.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Lettering centred on (x, y), lines one under the other. The size shrinks
// until the widest line fits max_width (0: no limit).
void letter(cairo_t* cr, const Fonts& fonts, const std::string& text, double x, double y, double size, uint32_t rgb,
            bool bold = true, double max_width = 0) {
    if (text.empty()) return;
    const std::vector<std::string> lines = split(text, '\n');
    cairo_set_font_face(cr, bold ? fonts.bold() : fonts.regular());
    for (int tries = 0; tries < 12; ++tries) {
        cairo_set_font_size(cr, size);
        double widest = 0;
        for (const std::string& line : lines) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            widest = std::max(widest, e.x_advance);
        }
        if (max_width <= 0 || widest <= max_width || size <= 5) break;
        size *= std::max(0.6, max_width / widest);
    }
    // Read after the loop, because ascent and descent belong to the size finally chosen.
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double line_height = size * 1.1;
    // Height of the first line's middle, set so that the whole block is centred on y. With three
    // lines at size 10 the lines are 11 apart and the first one sits 11 above y.
    double       top         = y - line_height * (double(lines.size()) - 1) / 2;
    colour(cr, rgb);
    for (const std::string& line : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, line.c_str(), &e);
        // cairo places text by its baseline, so the baseline goes half of ascent minus descent
        // below the line's middle. Sideways the line is centred by its advance width, the same
        // measure used for fitting.
        cairo_move_to(cr, x - e.x_advance / 2, top + (font.ascent - font.descent) / 2);
        cairo_show_text(cr, line.c_str());
        top += line_height;
    }
}

struct Dial {
    Point2                      centre;  // bitmap pixels
    // Kept in the order of the needle's table: minor ticks run from one row to the next, and text
    // labels are matched to rows by index.
    std::vector<CalibrationRow> rows;    // points in bitmap pixels
    double                      reach = 0;
};

// Where the picture stands in its gauge: its element's position.
Point2 origin_of(const Picture& p) {
    // A picture tied to no element counts as standing at the gauge's corner, so subtracting its
    // origin changes nothing.
    if (!p.primary.element) return {};
    return {double(p.primary.element->x), double(p.primary.element->y)};
}

// May be null. The helpers below test it and then return an empty list or leave out what depends
// on a gauge.
const GaugeRecords* gauge_of(const Picture& p) { return p.primary.gauge; }

// The dials lettered on a picture: one for each centre that its gauge's
// needles with tables turn about (or only those of the needle bitmap the
// catalogue names).
std::vector<Dial> dials_on(const Picture& p) {
    // The base of the dial and case drawing: draw_dial letters these, and openings_of cuts the
    // case round them. Needles without a table give no scale and are passed over.
    std::vector<Dial> dials;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return dials;
    const Point2 o = origin_of(p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_NEEDLE || e.table.empty()) continue;
        // A table_of of 0 lets all the needles through. Bitmap 5920 names 5904, so its dial is
        // lettered from that marker's table and not from a pointer that shares the hub.
        if (p.art.table_of && e.bitmap_id != p.art.table_of) continue;
        const Point2 c{e.x - o.x, e.y - o.y};
        const bool   known = std::any_of(dials.begin(), dials.end(), [&](const Dial& d) {
            // Centres less than a pixel apart on both axes count as one dial, and the first
            // needle's table wins. Several needles on one hub thus give one scale, not several
            // printed over each other.
            return std::abs(d.centre.x - c.x) < 1 && std::abs(d.centre.y - c.y) < 1;
        });
        if (known) continue;
        Dial dial{.centre = c, .reach = needle_reach(e)};
        for (CalibrationRow row : e.table) {
            // The loop variable is a copy, so the shift to bitmap pixels leaves the gauge's
            // records untouched.
            row.x -= int32_t(o.x), row.y -= int32_t(o.y);
            dial.rows.push_back(row);
        }
        dials.push_back(dial);
    }
    return dials;
}

// The round openings a case has: its dials and its sprites' windows.
struct Opening {
    Point2 centre;
    double radius;
};
std::vector<Opening> openings_of(const Picture& p) {
    std::vector<Opening> openings;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return openings;
    const Point2 o = origin_of(p);
    for (const Dial& d : dials_on(p)) {
        double outer = 0;
        for (const CalibrationRow& row : d.rows) outer = std::max(outer, std::hypot(row.x - d.centre.x, row.y - d.centre.y));
        // The opening is 2 pixels wider than the face that draw_dial paints at outer + 12. For
        // rows 80 from the centre the face has radius 92, the opening 94 and the rim in draw_case
        // 98. The limit of 45 is the one draw_dial uses to tell main dials, so change them
        // together.
        if (outer > 45) openings.push_back({d.centre, outer + 14});  // a small sub-dial lies on the face
    }
    for (const ElementRecord& e : gauge->elements)
        if (e.kind == KIND_SPRITE) {
            const Point2 c{e.pivot_x - o.x, e.pivot_y - o.y};
            // The largest circle round the pivot that does not pass the sprite's left or top edge:
            // a sprite at (20, 30) with its pivot at (100, 120) gives the smaller of 80 and 90. An
            // opening already within 2 pixels of that centre is kept instead, and a radius of 4 or
            // less is ignored.
            const double r = std::min(e.pivot_x - e.x, e.pivot_y - e.y);
            const bool   known = std::any_of(openings.begin(), openings.end(), [&](const Opening& k) {
                return std::abs(k.centre.x - c.x) < 2 && std::abs(k.centre.y - c.y) < 2;
            });
            if (!known && r > 4) openings.push_back({c, double(r)});
        }
    return openings;
}

// The windows of a gauge's counter drums, on the picture.
struct Box {
    double x, y, w, h;
};
std::vector<Box> drum_windows(const Plan& plan, const Picture& p) {
    std::vector<Box> boxes;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return boxes;
    const Point2 o = origin_of(p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_MOVING_IMAGE) continue;
        // The picture of a drum's window is looked up under the id that follows the strip's own.
        // When the plan has none, the drum gets no frame.
        const Picture* window = plan.find(e.bitmap_id + 1);
        if (!window) continue;
        boxes.push_back({e.x - o.x, e.y - o.y, double(window->size.width), double(window->size.height)});
    }
    return boxes;
}

// The same, from the catalogue's window sizes alone.
std::vector<Box> drum_windows_of(const Picture& p) {
    std::vector<Box> boxes;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return boxes;
    const Point2 o = origin_of(p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_MOVING_IMAGE) continue;
        const Art* art = find_art(e.bitmap_id);
        // Works without a plan, which draw_dial does not receive. A strip that the catalogue does
        // not list is measured as plain digits.
        const StripCells cells = strip_cells(art ? *art : Art{.look = Look::Digits}, e);
        boxes.push_back({e.x - o.x, e.y - o.y, double(cells.window.width), double(cells.window.height)});
    }
    return boxes;
}

void screws(cairo_t* cr, double w, double h) {
    // The screws sit 11 pixels in from the corners, so a plate under 90 on either side goes
    // without them.
    if (w < 90 || h < 90) return;
    for (const Point2 s : {Point2{11, 11}, Point2{w - 11, 11}, Point2{11, h - 11}, Point2{w - 11, h - 11}}) {
        cairo_arc(cr, s.x, s.y, 5, 0, 2 * PI);
        colour(cr, 0x1A1C1E);
        cairo_fill(cr);
        cairo_move_to(cr, s.x - 3.5, s.y + 1), cairo_line_to(cr, s.x + 3.5, s.y - 1);
        colour(cr, 0x707478);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// Placed lettering: "TEXT@x,y", "TEXT@eN" (above element N), "TEXT@rN"
// (in the N-th clickable mouse row); texts without a place stack at the top.
void placed_texts(cairo_t* cr, const Fonts& fonts, const Picture& p, const std::string& text, uint32_t rgb, double w,
                  double h) {
    const GaugeRecords* gauge = gauge_of(p);
    const Point2        o     = origin_of(p);
    // Running height for texts without a place; placed texts do not move it.
    double              top   = 9;
    for (const std::string& item : split(text, '|')) {
        const size_t at = item.find('@');
        std::string  words = item.substr(0, at);
        // Unplaced text is centred across the picture and shrunk to its width. It then moves the
        // running height down by 13 for each of its lines, so a two-line title leaves 26 before
        // the next one.
        if (at == std::string::npos) {
            letter(cr, fonts, words, w / 2, top + 2, std::min(11.0, h / 3.5), rgb, true, w - 6);
            top += 13.0 * double(split(words, '\n').size());
            continue;
        }
        const std::string place = item.substr(at + 1);
        double            x = 0, y = 0, size = 9;
        // The letter forms need a gauge to look things up in. Without one, a place like "e12" goes
        // to the coordinate branch, has no comma there, and its text is left out.
        if (!place.empty() && (place[0] == 'e' || place[0] == 'r') && gauge) {
            // Counted from 1, as the range test and the index n - 1 show: "COURSE 1@e12" stands
            // over the twelfth element, its middle 6 right of and 9 above that element's corner.
            const int n = std::stoi(place.substr(1));
            if (place[0] == 'e' && n >= 1 && size_t(n) <= gauge->elements.size()) {
                const ElementRecord& e = gauge->elements[size_t(n - 1)];
                x = e.x - o.x + 6, y = e.y - o.y - 9;
            } else if (place[0] == 'r') {
                int k = 0;
                for (const MouseRecord& row : gauge->mouse)
                    if (row.kind == MOUSE_CHILD && ++k == n) {
                        x = row.x - o.x + row.width / 2.0, y = row.y - o.y + row.height / 2.0;
                        // Half the row's height, up to 10, so the lettering stays inside the
                        // clickable row: a row 16 high gives size 8.
                        size = std::min(10.0, row.height * 0.5);
                    }
            }
        } else {
            const size_t comma = place.find(',');
            if (comma == std::string::npos) continue;
            // Read as bitmap pixels and used as the text's middle: "UP@70,50" is centred on (70,
            // 50).
            x = std::stod(place.substr(0, comma)), y = std::stod(place.substr(comma + 1));
        }
        letter(cr, fonts, words, x, y, size, rgb);
    }
}

// ---------------------------------------------------------------- backgrounds

void draw_case(cairo_t* cr, const Picture& p, double w, double h, bool root) {
    const uint32_t base = p.art.colour ? p.art.colour : CASE_GREY;
    if (root) {
        rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 10);
        colour(cr, base);
        cairo_fill_preserve(cr);
        colour(cr, shade(base, 0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        screws(cr, w, h);
    }
    for (const Opening& hole : openings_of(p)) {
        cairo_arc(cr, hole.centre.x, hole.centre.y, hole.radius + 4, 0, 2 * PI);
        // Off the root, the rim and the opening both take the plain base colour and merge into one
        // flat disc, 4 pixels larger than the opening.
        colour(cr, shade(base, root ? 0.55 : 1.0));
        cairo_fill(cr);
        cairo_arc(cr, hole.centre.x, hole.centre.y, hole.radius, 0, 2 * PI);
        colour(cr, root ? FACE_BLACK : base);
        cairo_fill(cr);
    }
}

// Angles run clockwise from straight up, hence sine for x and minus cosine for y, as y grows
// downward: 90 degrees points right. The two distances are radii from the centre, and the colour
// is whatever the caller set last.
void tick(cairo_t* cr, Point2 c, double degrees, double from, double to, double width) {
    const double a = degrees * PI / 180;
    cairo_move_to(cr, c.x + std::sin(a) * from, c.y - std::cos(a) * from);
    cairo_line_to(cr, c.x + std::sin(a) * to, c.y - std::cos(a) * to);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

std::string number(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    // Rounding a small negative value gives "-0": -0.3 with no decimals would print that way.
    if (s == "-0") s = "0";
    return s;
}

// The numeral a dial row carries, or "" for a tick alone.
std::string row_label(const Art& art, const std::vector<CalibrationRow>& rows, size_t i) {
    const double v = rows[i].value;
    switch (art.labels) {
        case Labels::Hours: {
            const long hour = std::lround(v);
            // Rows between whole hours keep a bare tick. Whole ones wrap to a twelve-hour face, so
            // 0 and 12 both read 12 and 15 reads 3.
            if (std::abs(v - hour) > 1e-6) return "";
            return std::to_string(hour % 12 == 0 ? 12 : hour % 12);
        }
        case Labels::Texts: {
            const std::vector<std::string> texts = split(art.label_texts, '|');
            // Matched by row index, so a row beyond the end of the list gets a tick without text.
            return i < texts.size() ? texts[i] : "";
        }
        // Nothing for the rows here, as draw_dial letters the ring itself at even steps.
        case Labels::Ring: return "";
        case Labels::Values: {
            // The sign is dropped, so both sides of a zero-centred scale read alike: -2000 at a
            // scale of 0.001 gives "2".
            const double scaled = std::abs(v * art.label_scale);
            const double whole  = std::round(scaled * std::pow(10, art.decimals));
            // Values that do not come out whole at the wanted decimals stay bare: 1500 at 0.001 is
            // 1.5, which gets no numeral with 0 decimals. The 0.02 allows for floating-point error
            // in the scaling.
            if (std::abs(scaled * std::pow(10, art.decimals) - whole) > 0.02) return "";
            return number(whole / std::pow(10, art.decimals), art.decimals);
        }
    }
    return "";
}

void draw_dial(cairo_t* cr, const Fonts& fonts, const Picture& p, double w, double h, bool root) {
    // As a gauge's background the dial has to bring its own case; otherwise it is laid over one.
    if (root) draw_case(cr, p, w, h, true);
    const uint32_t face = p.art.colour ? p.art.colour : FACE_BLACK;
    const uint32_t ink  = p.art.colour ? ink_on(p.art.colour) : MARK_WHITE;
    std::vector<Dial> dials = dials_on(p);
    for (size_t n = 0; n < dials.size(); ++n) {
        const Dial& d     = dials[n];
        double      outer = 0;
        for (const CalibrationRow& row : d.rows) outer = std::max(outer, std::hypot(row.x - d.centre.x, row.y - d.centre.y));
        // Smaller scales count as sub-dials on the face and get no disc, title or hub, and they
        // have shorter ticks and size 8 numerals.
        const bool main_dial = outer > 45;
        if (main_dial) {
            cairo_arc(cr, d.centre.x, d.centre.y, outer + 12, 0, 2 * PI);
            colour(cr, face);
            cairo_fill(cr);
        }
        colour(cr, ink);
        std::vector<Point2> labelled;
        // Numerals grow with the dial between 9 and 16: an outer radius of 85 gives 10, and from
        // 136 upward it stays at 16.
        const double        numeral = main_dial ? std::clamp(outer / 8.5, 9.0, 16.0) : 8;
        if (p.art.labels == Labels::Ring && !d.rows.empty()) {
            // The first row fixes where 0 stands and how far out the ring lies. From there 50
            // ticks of 7.2 degrees make the full turn, and every fifth is long and numbered k / 5,
            // so "1" stands 36 degrees on from "0". The other rows do not affect the ring.
            const double start = bearing(d.centre, {double(d.rows[0].x), double(d.rows[0].y)});
            const double r     = std::hypot(d.rows[0].x - d.centre.x, d.rows[0].y - d.centre.y);
            for (int k = 0; k < 50; ++k) {
                const double a = start + k * 7.2;
                colour(cr, ink);
                tick(cr, d.centre, a, r - 1, r + (k % 5 == 0 ? 10 : 5), k % 5 == 0 ? 2.4 : 1.2);
                if (k % 5 == 0) {
                    const double rad = a * PI / 180, at = r - numeral - 2;
                    letter(cr, fonts, std::to_string(k / 5), d.centre.x + std::sin(rad) * at, d.centre.y - std::cos(rad) * at,
                           numeral, ink);
                }
            }
        }
        for (size_t i = 0; i < d.rows.size(); ++i) {
            const CalibrationRow& row = d.rows[i];
            const Point2          pt{double(row.x), double(row.y)};
            // Angle and radius are taken row by row, so a table whose points do not lie on a true
            // circle still has its ticks where the needle points.
            const double          a = bearing(d.centre, pt), r = std::hypot(pt.x - d.centre.x, pt.y - d.centre.y);
            colour(cr, ink);
            if (p.art.labels != Labels::Ring) tick(cr, d.centre, a, r - 1, r + (main_dial ? 10 : 4), main_dial ? 2.6 : 1.4);
            // Minor ticks toward the next row, the short way round.
            if (i + 1 < d.rows.size() && p.art.labels != Labels::Ring) {
                const CalibrationRow& next = d.rows[i + 1];
                const double a2 = bearing(d.centre, {double(next.x), double(next.y)});
                const double r2 = std::hypot(next.x - d.centre.x, next.y - d.centre.y);
                // Brings the difference into -180 to 180, so ticks do not run the long way round
                // where the bearing wraps. From 350 to 10 it is -340 + 540 = 200, less 180, a turn
                // of 20; from 10 to 350 it is -20.
                double       turn = std::fmod(a2 - a + 540.0, 360.0) - 180.0;
                // Wide steps are cut into ten parts, narrow ones into five, with k starting at 1
                // because the rows have ticks of their own. A turn of half a degree or less gets
                // none, as the ticks would fall on top of each other.
                const int    parts = std::abs(turn) > 40 ? 10 : 5;
                if (std::abs(turn) > 0.5)
                    for (int k = 1; k < parts; ++k) {
                        const double t = double(k) / parts;
                        // The radius moves from one row's to the next along with the angle, so the
                        // minor ticks join up even where the two rows lie at different distances.
                        tick(cr, d.centre, a + turn * t, r + (r2 - r) * t - 1, r + (r2 - r) * t + (main_dial ? 5 : 2),
                             main_dial ? 1.2 : 0.8);
                    }
            }
            const std::string text = row_label(p.art, d.rows, i);
            if (text.empty()) continue;
            const double at  = r - numeral * 0.9 - 4;
            const double rad = a * PI / 180;
            const Point2 place{d.centre.x + std::sin(rad) * at, d.centre.y - std::cos(rad) * at};
            // Leaves out a numeral that would fall within 1.25 numeral sizes of one already
            // lettered, 20 pixels at size 16. The earlier row wins, so where a scale closes on its
            // starting point the first numeral stays. The tick has been drawn by then and remains.
            const bool   crowded = std::any_of(labelled.begin(), labelled.end(), [&](const Point2& q) {
                return std::hypot(q.x - place.x, q.y - place.y) < numeral * 1.25;
            });
            if (crowded) continue;
            labelled.push_back(place);
            letter(cr, fonts, text, place.x, place.y, numeral, ink);
        }
        if (n == 0 && main_dial) {
            // Titles below and above the hub, where no counter window lies.
            const std::vector<Box> windows = drum_windows_of(p);
            const auto clear_at = [&](double y) {
                // Keeps a band of 16 above and below the title's middle clear of any window plus a
                // margin of 4. A window at y 100, 30 high, rules out middles between 80 and 150.
                // The test looks at height alone, so a window off to one side blocks the place
                // too.
                return std::none_of(windows.begin(), windows.end(), [&](const Box& b) { return y + 16 > b.y - 4 && y - 16 < b.y + b.h + 4; });
            };
            std::vector<double> places;
            // Tried in order of preference, with positive fractions below the hub: on a dial of
            // radius 80 the first place is 36 pixels down. The first title takes the first clear
            // place and so on, and titles without a clear place are left out.
            for (double f : {0.45, 0.3, 0.62, -0.42, -0.28, -0.6})
                if (clear_at(d.centre.y + outer * f)) places.push_back(d.centre.y + outer * f);
            const std::vector<std::string> titles = split(p.art.text, '|');
            for (size_t t = 0; t < titles.size() && t < places.size(); ++t)
                letter(cr, fonts, titles[t], d.centre.x, places[t], std::clamp(outer / 11, 7.0, 12.0), ink, true, outer * 1.1);
        }
        // A hub under the needles.
        if (main_dial) {
            cairo_arc(cr, d.centre.x, d.centre.y, 5, 0, 2 * PI);
            colour(cr, 0x303030);
            cairo_fill(cr);
        }
    }
    // With no needle table there is no scale to letter, so the title stands alone in the middle of
    // the picture.
    if (dials.empty()) letter(cr, fonts, p.art.text, w / 2, h / 2, 10, MARK_WHITE, true, w - 8);
}

// The frame reaches 2 pixels beyond the window on all sides, so an edge stays visible round a drum
// drawn over it.
void drum_frames(cairo_t* cr, const Plan& plan, const Picture& p) {
    for (const Box& b : drum_windows(plan, p)) {
        rounded_rect(cr, b.x - 2, b.y - 2, b.w + 4, b.h + 4, 2);
        colour(cr, 0x0C0C0C);
        cairo_fill_preserve(cr);
        colour(cr, 0x606468);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Draws both states of a lamp, so an unlit lens on a plate and the lit icon over it share shape
// and lettering. Unlit, the lens keeps 22 percent of its colour and the text 55 percent, which
// leaves the legend faintly readable.
void draw_lamp_lens(cairo_t* cr, const Fonts& fonts, double x, double y, double w, double h, const std::string& text,
                    uint32_t lamp, bool lit) {
    rounded_rect(cr, x + 1, y + 1, w - 2, h - 2, 3);
    colour(cr, lit ? lamp : shade(lamp, 0.22));
    cairo_fill_preserve(cr);
    colour(cr, lit ? shade(lamp, 0.6) : 0x101010);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (lit) {  // a glow toward the middle
        // White at 35 percent in the middle, fading to nothing. It goes over the lens and under
        // the lettering, which is drawn last.
        cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h / 2, 1, x + w / 2, y + h / 2, std::max(w, h) / 1.6);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        rounded_rect(cr, x + 2, y + 2, w - 4, h - 4, 3);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        // The context holds its own reference to the pattern while it is the source, so ours can
        // be dropped here.
        cairo_pattern_destroy(glow);
    }
    const double lines = double(split(text, '\n').size());
    // Divides the height among the lines with some room to spare, up to 11: a lens 30 high with
    // two lines gives 30 / 2.9, about 10.3. A blank lens counts no lines, and letter then draws
    // nothing.
    letter(cr, fonts, text, x + w / 2, y + h / 2, std::min(h / (lines * 1.25 + 0.4), 11.0),
           lit ? ink_on(lamp) : shade(lamp, 0.55), true, w - 4);
}

uint32_t lamp_colour(const Art& art) { return art.colour ? art.colour : AMBER; }

void draw_plate(cairo_t* cr, const Fonts& fonts, const Plan& plan, const Picture& p, double w, double h) {
    rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
    colour(cr, PLATE_GREY);
    cairo_fill_preserve(cr);
    colour(cr, 0x2A2E32);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    screws(cr, w, h);
    // Frames go on first, then the unlit lamps, then the lettering, so that texts lie over both.
    drum_frames(cr, plan, p);
    // Unlit lamps under the gauge's lamp icons.
    const Point2        o     = origin_of(p);
    const GaugeRecords* gauge = gauge_of(p);
    // Done for a gauge's background alone. The lamps belong to the whole gauge, and another plate
    // in it would repeat them.
    if (gauge && p.primary.role == Role::Background)
        for (const ElementRecord& e : gauge->elements) {
            if (e.kind != KIND_ICON) continue;
            const Art* art = find_art(e.bitmap_id);
            const Picture* image = plan.find(e.bitmap_id);
            // Both are needed: the catalogue tells that the icon is a lamp and how it is lettered,
            // the plan tells how large it is.
            if (!art || !image) continue;
            if (art->look == Look::Lamp)
                draw_lamp_lens(cr, fonts, e.x - o.x, e.y - o.y, image->size.width, image->size.height, art->text, lamp_colour(*art), false);
            if (art->look == Look::MarkerLamps) {
                const std::vector<std::string> names = split(art->text, '|');
                // The row of lamps runs along the icon's longer side. An icon 90 wide with three
                // names is split into cells of 30, and each lens is inset by 2 to measure 26.
                // draw_picture splits the lit image in the same way, so the lit lens falls exactly
                // on the unlit one.
                const bool   across = image->size.width >= image->size.height;
                const double n = double(std::max<size_t>(1, names.size()));
                for (size_t k = 0; k < names.size(); ++k) {
                    const double cw = across ? image->size.width / n : image->size.width;
                    const double ch = across ? image->size.height : image->size.height / n;
                    // Colours go by place in the row, not by name. The lit version in draw_picture
                    // repeats this choice and has to be changed with it.
                    const uint32_t lamp = k == 0 ? BLUE : k == 1 ? AMBER : WHITE;
                    draw_lamp_lens(cr, fonts, e.x - o.x + (across ? cw * k : 0) + 2, e.y - o.y + (across ? 0 : ch * k) + 2, cw - 4, ch - 4,
                                   names[k], lamp, false);
                }
            }
        }
    placed_texts(cr, fonts, p, p.art.text, MARK_WHITE, w, h);
}

void draw_window(cairo_t* cr, const Fonts& fonts, const Plan& plan, const Picture& p, double w, double h) {
    rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 3);
    colour(cr, 0x202224);
    cairo_fill(cr);
    drum_frames(cr, plan, p);
    // The decimal point in the widest gap between two drums side by side.
    std::vector<Box> boxes = drum_windows(plan, p);
    // Sorted from left to right so that the gaps below are measured between neighbours.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
    double gap = 0, at_x = 0, at_y = 0;
    for (size_t i = 1; i < boxes.size(); ++i) {
        const double g = boxes[i].x - (boxes[i - 1].x + boxes[i - 1].w);
        // The extra half pixel keeps the first of several nearly equal gaps. Boxes whose tops
        // differ by 4 or more belong to different rows and are not compared.
        if (g > gap + 0.5 && std::abs(boxes[i].y - boxes[i - 1].y) < 4)
            gap = g, at_x = boxes[i].x - g / 2, at_y = boxes[i].y + boxes[i].h - 4;
    }
    // Evenly spaced drums with less than 4 pixels between them get no decimal point. Otherwise the
    // dot stands in the middle of the gap, near the foot of the drums.
    if (gap >= 4) {
        cairo_arc(cr, at_x, at_y, 2.2, 0, 2 * PI);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
    }
    placed_texts(cr, fonts, p, p.art.text, MARK_WHITE, w, h);
}

// ---------------------------------------------------------------- icons

void lever_bat(cairo_t* cr, double cx, double cy, char where, double length, double width) {
    // U points up the picture and D down. Any other letter gives 0, the centre position, drawn as
    // a lever seen end on: a round tip over the bushing and no shaft.
    const double dir = where == 'U' ? -1 : where == 'D' ? 1 : 0;
    cairo_arc(cr, cx, cy, width * 1.1, 0, 2 * PI);  // the bushing
    colour(cr, 0x9098A0);
    cairo_fill(cr);
    if (dir == 0) {
        cairo_arc(cr, cx, cy, width * 0.8, 0, 2 * PI);
        colour(cr, 0xE0E4E8);
        cairo_fill(cr);
        return;
    }
    cairo_move_to(cr, cx - width * 0.35, cy);
    cairo_line_to(cr, cx - width * 0.55, cy + dir * length);
    cairo_line_to(cr, cx + width * 0.55, cy + dir * length);
    cairo_line_to(cr, cx + width * 0.35, cy);
    cairo_close_path(cr);
    colour(cr, 0xD8DCE0);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + dir * length, width * 0.6, 0, 2 * PI);
    colour(cr, 0xF0F2F4);
    cairo_fill(cr);
}

void draw_knob(cairo_t* cr, const Fonts& fonts, const Picture& p, double w, double h, double angle, int positions) {
    // The margin of 14 percent leaves room for the position marks: a 70 pixel knob has radius
    // 25.2, and its marks at 28.7 stay well inside the 35 available. Very small pictures keep a
    // radius of 3.
    const double cx = w / 2, cy = h / 2, r = std::max(3.0, std::min(w, h) / 2 - std::min(w, h) * 0.14);
    for (int k = 0; k < positions; ++k) {  // position marks
        // Uses the same formula as the pointer's angle in draw_picture, so image k points exactly
        // at mark k. With -100 and 40 the marks stand at -100, -60, -20 and so on. A count of 0
        // leaves them out.
        const double a = (p.art.first_angle + k * p.art.step_angle) * PI / 180;
        cairo_arc(cr, cx + std::sin(a) * (r + 3.5), cy - std::cos(a) * (r + 3.5), 1.6, 0, 2 * PI);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    colour(cr, 0x1E1E1E);
    cairo_fill_preserve(cr);
    colour(cr, 0x5A5E62);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double a = angle * PI / 180;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::sin(a) * r * 0.95, cy - std::cos(a) * r * 0.95);
    colour(cr, MARK_WHITE);
    cairo_set_line_width(cr, std::max(2.0, r / 6));
    cairo_stroke(cr);
    if (*p.art.text) letter(cr, fonts, p.art.text, cx, cy + r * 0.45, std::max(5.0, r / 2.6), MARK_WHITE);
}

void draw_button(cairo_t* cr, const Fonts& fonts, const Picture& p, double w, double h, uint32_t image) {
    // Image 1 is drawn pressed, set in further from the edge and darker. Image 2 is lit, with its
    // rim and legend in the lamp colour.
    const double in = image == 1 ? 2.5 : 1;
    rounded_rect(cr, in, in, w - 2 * in, h - 2 * in, 3);
    colour(cr, image == 1 ? 0x2A2A2A : 0x353535);
    cairo_fill_preserve(cr);
    colour(cr, image == 2 ? lamp_colour(p.art) : 0x101010);
    cairo_set_line_width(cr, image == 2 ? 2.5 : 1.5);
    cairo_stroke(cr);
    letter(cr, fonts, p.art.text, w / 2, h / 2, std::min(11.0, h / 3), image == 2 ? lamp_colour(p.art) : 0x7A7A7A, true,
           w - 6);
}

void hatch(cairo_t* cr, double x, double y, double w, double h, uint32_t light, uint32_t dark) {
    // The clip can be undone by restoring the saved state; without it later drawing on this
    // context would be cut to the hatched box.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    colour(cr, light);
    cairo_paint(cr);
    colour(cr, dark);
    cairo_set_line_width(cr, std::max(2.0, std::min(w, h) / 4));
    // Each stripe leans right by the box's height, so the first has to start that far left of the
    // box to cover its upper left corner. A flag of 30 by 18 gets stripes 4.5 wide every 12
    // pixels.
    for (double s = -h; s < w + h; s += std::max(6.0, std::min(w, h) / 1.5)) {
        cairo_move_to(cr, x + s, y + h);
        cairo_line_to(cr, x + s + h, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_flag(cairo_t* cr, const Fonts& fonts, const Picture& p, double w, double h) {
    const uint32_t c = p.art.colour ? p.art.colour : RED;
    // A flag without lettering shows diagonal stripes in its colour instead of a plain field.
    if (!*p.art.text) {
        hatch(cr, 0, 0, w, h, c, 0x181818);
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    colour(cr, c);
    cairo_fill(cr);
    letter(cr, fonts, p.art.text, w / 2, h / 2, h * 0.7, ink_on(c), true, w - 2);
}

// ---------------------------------------------------------------- strips

void draw_strip(cairo_t* cr, const Fonts& fonts, const Picture& p, double w, double h) {
    const ElementRecord& e     = *p.primary.element;
    const StripCells     cells = strip_cells(p.art, e);
    double               lo = 0, hi = 0;
    for (const SourceRecord& s : e.sources)
        if (std::string(s.axis) == "y") lo = s.min, hi = s.max;
    // The window shows one window's height at a time, so the middle of the view can move by the
    // strip's height less that.
    const double travel = h - cells.window.height;
    const auto   centre_of = [&](double value) {
        // Maps a value to the height where its figure is centred, with half a window of room at
        // both ends. On a strip 330 high with a window of 30 and a range of 0 to 10, the value 3
        // lies at 0.3 x 300 + 15 = 105. An empty range would divide by zero, so it puts all values
        // at the top.
        return (hi == lo ? 0.0 : (value - lo) / (hi - lo) * travel) + cells.window.height / 2.0;
    };
    colour(cr, p.art.look == Look::Tape ? 0x202020 : 0x101010);
    cairo_paint(cr);
    if (p.art.look == Look::Wheel) {
        for (double y = 2; y < h; y += 6) {
            cairo_rectangle(cr, 1, y, w - 2, 2.5);
            colour(cr, 0x3A3A3A);
            cairo_fill(cr);
        }
        // A white line marks the value 0 among the ridges, so that the wheel can be seen to turn.
        const double zero = centre_of(0);
        cairo_rectangle(cr, 0, zero - 1.5, w, 3);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
        return;
    }
    const double size = p.art.look == Look::Tape ? cells.pitch * 0.6 : cells.window.height * 0.78;
    // The range may run downward, with its first value at the top being the larger, so the loop
    // bounds are sorted while centre_of keeps the direction.
    const double first = std::min(lo, hi), last = std::max(lo, hi);
    // Goes one step beyond both ends, because part of a neighbouring figure can show in the window
    // there. For 0 to 10 in steps of 1, k runs from -1 to 11.
    for (long k = long(std::floor(first / cells.step)) - 1; k <= long(std::ceil(last / cells.step)) + 1; ++k) {
        const double v = k * cells.step;
        const double y = centre_of(v);
        if (y < -cells.pitch || y > h + cells.pitch) continue;
        // The remainder of a negative number is negative in C++, so ten is added before the second
        // one: -1 gives 9, the figure that comes before 0 on a drum.
        const long   digit = ((k % 10) + 10) % 10;
        std::string  text;
        switch (p.art.look) {
            case Look::Hundreds: text = std::to_string(digit) + "00"; break;
            // The tape prints k itself, so it can read -1 or 12 where the drums show a single
            // digit.
            case Look::Tape: text = std::to_string(k); break;
            case Look::BlankDigits:
                // The hatched blank stands for zero and below. At 10 the drum shows an ordinary 0
                // again. The continue moves on to the next figure, past the lettering after the
                // switch.
                if (k <= 0) {
                    hatch(cr, 1, y - cells.window.height / 2.0 + 1, w - 2, cells.window.height - 2, 0xE8E8E8, 0x202020);
                    continue;
                }
                text = std::to_string(digit);
                break;
            default: text = std::to_string(digit); break;
        }
        if (p.art.look == Look::Tape) {
            cairo_rectangle(cr, 0, y - 0.75, 5, 1.5);
            colour(cr, MARK_WHITE);
            cairo_fill(cr);
        }
        letter(cr, fonts, text, w / 2 + (p.art.look == Look::Tape ? 2 : 0), y, size, MARK_WHITE, true, w - 2);
    }
}

// ---------------------------------------------------------------- sprites

void draw_card(cairo_t* cr, const Fonts& fonts, double w, double h, double scale) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    colour(cr, 0x1A1A1A);
    cairo_fill(cr);
    colour(cr, MARK_WHITE);
    // One name for each 30 degrees, picked by deg / 30, so index 3 is E at 90.
    const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int deg = 0; deg < 360; deg += 5) {
        tick(cr, {cx, cy}, deg, r - (deg % 10 == 0 ? 12 : 7) / scale, r - 1, (deg % 10 == 0 ? 2.0 : 1.2) / scale);
        if (deg % 30 != 0) continue;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Turns the axes so that "up" points outward at this heading. The numeral can then be set
        // at a negative y and stands with its top to the rim; the restore undoes the turn before
        // the next tick.
        cairo_rotate(cr, deg * PI / 180);
        letter(cr, fonts, names[deg / 30], 0, -(r - 24 / scale), (deg % 90 == 0 ? 15 : 12) / scale, MARK_WHITE);
        cairo_restore(cr);
    }
}

void draw_sphere(cairo_t* cr, const Fonts& fonts, const Picture& p, double w, double h) {
    const ElementRecord& e   = *p.primary.element;
    double               ppd = 2;  // texture pixels a degree of pitch
    for (const SourceRecord& s : e.sources)
        if (std::string(s.axis) == "y" && s.scale != 0) ppd = std::abs(s.scale) / (e.texture_scale_y > 0 ? e.texture_scale_y : 1);
    const double cx = w / 2, cy = h / 2;
    cairo_rectangle(cr, 0, 0, w, cy);
    colour(cr, 0x3C7CC8);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, cy, w, h - cy);
    colour(cr, 0x8A5A30);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, cy - 1.2, w, 2.4);
    colour(cr, MARK_WHITE);
    cairo_fill(cr);
    for (int deg = -80; deg <= 80; deg += 5) {
        if (deg == 0) continue;
        // Positive pitch lies above the horizon, and y grows downward, hence the minus.
        const double y    = cy - deg * ppd;
        const double half = (deg % 10 == 0 ? 0.22 : 0.1) * w;
        cairo_move_to(cr, cx - half, y);
        cairo_line_to(cr, cx + half, y);
        colour(cr, MARK_WHITE);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        // Numbers the ten-degree lines when they are more than 14 pixels apart; closer than that,
        // the figures would run together.
        if (deg % 10 == 0 && ppd * 10 > 14) {
            letter(cr, fonts, std::to_string(std::abs(deg)), cx - half - 9, y, std::min(9.0, ppd * 4), MARK_WHITE);
            letter(cr, fonts, std::to_string(std::abs(deg)), cx + half + 9, y, std::min(9.0, ppd * 4), MARK_WHITE);
        }
    }
}

void draw_bank_ring(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    // With the even-odd rule two circles, one inside the other, fill as a ring and leave the
    // middle open. The new sub-path keeps cairo from joining the circles with a line.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * PI);
    colour(cr, 0x26282A);
    cairo_fill(cr);
    // Put back at once, since the rule would otherwise stay in force for later fills on this
    // context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    colour(cr, MARK_WHITE);
    for (int deg : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60})
        tick(cr, {cx, cy}, deg, r * 0.86, r - 1, std::abs(deg) % 30 == 0 ? 2.5 : 1.5);
    cairo_move_to(cr, cx, cy - r * 0.86);
    cairo_line_to(cr, cx - 6, cy - r + 1);
    cairo_line_to(cr, cx + 6, cy - r + 1);
    cairo_close_path(cr);
    colour(cr, MARK_WHITE);
    cairo_fill(cr);
}

void draw_mach_disc(cairo_t* cr, const Fonts& fonts, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.56, 0, 2 * PI);
    colour(cr, 0x303438);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int k = 0; k <= 6; ++k) {
        // The numbers stand 24 degrees apart from 200 onward: 0.4 at 200, 0.5 at 224 and 1.0 at
        // 344. The rest of the ring is left plain.
        const double deg = 200 + k * 24;
        colour(cr, MARK_WHITE);
        tick(cr, {cx, cy}, deg, r * 0.66, r * 0.74, 1.5);
        const double a = deg * PI / 180;
        letter(cr, fonts, number(0.4 + k * 0.1, 1), cx + std::sin(a) * r * 0.615, cy - std::cos(a) * r * 0.615, r * 0.07,
               MARK_WHITE);
    }
}

void draw_deviation_bar(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, half = std::min(w, h) * 0.3;
    cairo_rectangle(cr, cx - half, cy - 2.5, 2 * half, 5);
    colour(cr, AMBER);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- needles and sliders

void draw_needle(cairo_t* cr, const Picture& p, double w, double h) {
    const ElementRecord& e  = *p.primary.element;
    // The half pixel moves the pivot from a pixel's corner to its middle, so the needle does not
    // wobble as it turns.
    const double         px = e.pivot_x + 0.5, py = e.pivot_y + 0.5;
    const uint32_t       c  = p.art.colour ? p.art.colour : WHITE;
    // Without a table, the pivot tells how the image lies: at (6, 60) there is more room above it
    // than to its left, so the needle is drawn pointing up, and at (60, 6) it is drawn pointing
    // right. Needles with a table are drawn pointing right in any case.
    const bool           up = e.table.empty() && e.pivot_y > e.pivot_x;
    colour(cr, c);
    if (e.table.empty() && !up) {  // a pointer with a head at the right and a tail, turned by its value
        cairo_rectangle(cr, 2, py - 1.5, w - 14, 3);
        cairo_fill(cr);
        cairo_move_to(cr, w - 1, py), cairo_line_to(cr, w - 16, py - 6), cairo_line_to(cr, w - 16, py + 6);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (p.art.look != Look::Knob) {
            cairo_arc(cr, px, py, 4, 0, 2 * PI);
            colour(cr, 0x202020);
            cairo_fill(cr);
        }
        return;
    }
    if (up) {
        switch (p.art.look) {
            case Look::Bug:  // a notch at the tip
                cairo_rectangle(cr, 0, 0, w, std::min(h, 12.0));
                cairo_fill(cr);
                cairo_move_to(cr, w / 2 - 3, 0), cairo_line_to(cr, w / 2, 6), cairo_line_to(cr, w / 2 + 3, 0);
                colour(cr, 0x101010);
                cairo_fill(cr);
                return;
            case Look::Triangle:
                // The half width is limited to the pivot's distance from the left edge, so the
                // corner is not cut off in a narrow image.
                cairo_move_to(cr, px, 0), cairo_line_to(cr, px - std::min(7.0, px), 12), cairo_line_to(cr, px + std::min(7.0, px), 12);
                cairo_close_path(cr);
                cairo_fill(cr);
                return;
            case Look::Arrow: {  // an arrowhead at the top and a shaft, open in the middle
                const double head = std::min(28.0, h * 0.16);
                cairo_move_to(cr, px, 0), cairo_line_to(cr, px - std::min(10.0, px), head), cairo_line_to(cr, px + std::min(10.0, px), head);
                cairo_close_path(cr);
                cairo_fill(cr);
                // Tall arrows leave the middle of the instrument free. With a height of 200 and
                // the pivot at 100, the head takes 28, the shaft runs from 28 to 55, and the tail
                // from 145 to 198. Images of 100 or less get an unbroken shaft and no tail.
                const double gap = h > 100 ? py * 0.45 : 0;
                cairo_rectangle(cr, px - 2, head, 4, std::max(0.0, py - gap - head));
                if (h > 100) cairo_rectangle(cr, px - 2, py + gap, 4, h - (py + gap) - 2);
                cairo_fill(cr);
                return;
            }
            default:
                cairo_move_to(cr, px - std::min(3.0, px), py);
                cairo_line_to(cr, px - 1, 1), cairo_line_to(cr, px + 1, 1);
                cairo_line_to(cr, px + std::min(3.0, px), py);
                cairo_close_path(cr);
                cairo_fill(cr);
                return;
        }
    }
    // A needle with a table points its right-hand end at the table's points.
    const double reach = needle_reach(e);
    // Ends the needle as far from its pivot as the table's points lie, but no further than the
    // image's last column.
    const double tip   = std::min(w - 1.0, px + reach);
    switch (p.art.look) {
        case Look::Bug: {
            // A negative pivot means that the image holds just the piece out at the rim, so the
            // marker fills it from its left edge. Otherwise the point starts 12 pixels short of
            // the tip.
            const double inner = e.pivot_x < 0 ? 0.0 : std::max(0.0, tip - 12);
            cairo_move_to(cr, inner, py);
            cairo_line_to(cr, std::min(w, inner + 12), std::max(0.0, py - 6));
            cairo_line_to(cr, w, std::max(0.0, py - 6)), cairo_line_to(cr, w, std::min(h, py + 6));
            cairo_line_to(cr, std::min(w, inner + 12), std::min(h, py + 6));
            cairo_close_path(cr);
            cairo_fill(cr);
            return;
        }
        case Look::KnobPointer: {
            // The disc stays 3 pixels inside the nearer of the left and top edges. The pointer
            // mark starts at 30 percent of that radius and runs on to the tip, which may lie
            // beyond the disc.
            const double r = std::min(e.pivot_x, e.pivot_y) - 3.0;
            cairo_arc(cr, px, py, r, 0, 2 * PI);
            colour(cr, 0x202020);
            cairo_fill_preserve(cr);
            colour(cr, 0x606468);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            colour(cr, c);
            cairo_move_to(cr, px + r * 0.3, py - 2), cairo_line_to(cr, tip, py - 1), cairo_line_to(cr, tip, py + 1),
                cairo_line_to(cr, px + r * 0.3, py + 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            return;
        }
        default: {
            const double from  = e.pivot_x < 0 ? 0.0 : 0.0;
            // Thickness follows the image's half height, between 1.2 and 6, with clock hands the
            // broader: a half height of 8 gives a needle 3.6 and a hand 5.6.
            const double thick = std::clamp(py * (p.art.look == Look::Hand ? 0.7 : 0.45), 1.2, 6.0);
            // A hand is shortened when its label_scale lies between 0 and 1: 0.6 with a reach of
            // 100 ends it 60 pixels from the pivot. The default of 1 keeps the full reach.
            const double end   = p.art.look == Look::Hand ? std::min(w - 1.0, px + reach * (p.art.label_scale > 0 && p.art.label_scale < 1 ? p.art.label_scale : 1)) : tip;
            cairo_move_to(cr, from, py - thick * 0.6);
            cairo_line_to(cr, end - 6, py - thick * 0.5);
            cairo_line_to(cr, end, py);
            cairo_line_to(cr, end - 6, py + thick * 0.5);
            cairo_line_to(cr, from, py + thick * 0.6);
            cairo_close_path(cr);
            cairo_fill(cr);
            // With the pivot left of the image there is no hub in view to draw.
            if (e.pivot_x >= 0) {
                cairo_arc(cr, px, py, std::min(py, 7.0), 0, 2 * PI);
                colour(cr, 0x2A2A2A);
                cairo_fill_preserve(cr);
                colour(cr, c);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            return;
        }
    }
}

void draw_triangle(cairo_t* cr, const Plan& plan, const Picture& p, double w, double h) {
    // A slider's pointer points toward its gauge's middle.
    const GaugeRecords* gauge = gauge_of(p);
    const ElementRecord& e     = *p.primary.element;
    double mid_x = e.x, mid_y = e.y;
    if (gauge) {
        // The gauge's first element serves as its background, and the size of its picture gives
        // the middle that the pointer turns to.
        const Picture* root = plan.find(gauge->elements.front().bitmap_id);
        if (root) mid_x = gauge->elements.front().x + root->size.width / 2.0, mid_y = gauge->elements.front().y + root->size.height / 2.0;
    }
    const double dx = mid_x - (e.x + w / 2), dy = mid_y - (e.y + h / 2);
    colour(cr, p.art.colour ? p.art.colour : WHITE);
    // The larger offset chooses the direction, sideways on a tie. A pointer 100 left of the middle
    // and 10 above it has dx 100 and dy 10, so its tip goes to the right edge.
    if (std::abs(dx) >= std::abs(dy)) {
        const double tip = dx > 0 ? w : 0, base = dx > 0 ? 0 : w;
        cairo_move_to(cr, tip, h / 2), cairo_line_to(cr, base, 0), cairo_line_to(cr, base, h);
    } else {
        const double tip = dy > 0 ? h : 0, base = dy > 0 ? 0 : h;
        cairo_move_to(cr, w / 2, tip), cairo_line_to(cr, 0, base), cairo_line_to(cr, w, base);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

void draw_handle(cairo_t* cr, const Picture& p, double w, double h) {
    const uint32_t c = p.art.colour ? p.art.colour : 0xC8C8C0;
    // Dark at both sides and full colour at 40 percent of the width, so the flat shape looks
    // rounded.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, w, 0);
    const auto stop = [&](double at, uint32_t rgb) {
        cairo_pattern_add_color_stop_rgb(sheen, at, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    };
    stop(0, shade(c, 0.55)), stop(0.4, c), stop(1, shade(c, 0.45));
    rounded_rect(cr, 1, 1, w - 2, h - 2, std::min(w, h) / 3);
    cairo_set_source(cr, sheen);
    // The path is kept for the outline below. After this fill the pattern is no longer needed, and
    // our reference to it goes.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sheen);
    colour(cr, 0x202020);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- the rest

void draw_cover(cairo_t* cr, const Plan& plan, const Picture& p, double w, double h) {
    // Under the even-odd rule, a rectangle inside the outer one becomes a hole, so plate and holes
    // are filled in one go.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    // Holes where the icons drawn before it stand.
    const GaugeRecords* gauge = gauge_of(p);
    const Point2        o     = origin_of(p);
    if (gauge)
        for (const ElementRecord& e : gauge->elements) {
            // Stops at the cover itself, which relies on the elements standing in ascending
            // number. Icons that come later are drawn over the cover and need no hole.
            if (e.number >= p.primary.element->number) break;
            if (e.kind != KIND_ICON) continue;
            const Picture* image = plan.find(e.bitmap_id);
            if (image) cairo_rectangle(cr, e.x - o.x, e.y - o.y, image->size.width, image->size.height);
        }
    colour(cr, CASE_GREY);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void draw_bezel(cairo_t* cr, const Picture& p, double w, double h) {
    std::vector<Opening> holes = openings_of(p);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 10);
    for (const Opening& hole : holes) {
        cairo_new_sub_path(cr);
        // The hole is 2 pixels tighter than the opening of the case, so the ring overlaps the edge
        // of what lies beneath and leaves no gap.
        cairo_arc(cr, hole.centre.x, hole.centre.y, hole.radius - 2, 0, 2 * PI);
    }
    colour(cr, CASE_GREY);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const Opening& hole : holes) {
        cairo_arc(cr, hole.centre.x, hole.centre.y, hole.radius - 2, 0, 2 * PI);
        colour(cr, 0x55595E);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    screws(cr, w, h);
}

void draw_slider_scale(cairo_t* cr, const Fonts& fonts, const Picture& p) {
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return;
    // Here table_of names the slider whose travel is marked, not a needle: 13936 points to 13968.
    // When the gauge has no such slider nothing is drawn.
    const ElementRecord* slider = element_with_bitmap(*gauge, p.art.table_of);
    if (!slider) return;
    const Point2 o = origin_of(p);
    double scale = 0;
    for (const SourceRecord& s : slider->sources)
        if (std::string(s.axis) == "y") scale = s.scale;
    const std::vector<std::string> ends = split(p.art.text, '|');
    // The marks are centred on the slider's resting place, not on this picture. For the 12 by 12
    // slider of 13968, 6 down is its middle and 18 right is clear of its edge.
    const double x = slider->x - o.x + 18, y = slider->y - o.y + 6, travel = std::abs(scale) * 30;
    colour(cr, MARK_WHITE);
    for (double dy : {-travel, -travel / 2, 0.0, travel / 2, travel}) {
        cairo_rectangle(cr, x - 4, y + dy - 1, dy == 0 ? 8 : 5, 2);
        cairo_fill(cr);
    }
    if (ends.size() >= 2) {
        // The sign of the scale decides which text goes on top: for "F|S", a negative one puts F
        // at the top and S at the foot, a positive one the reverse. A text with fewer than two
        // parts leaves the marks unlettered.
        letter(cr, fonts, scale < 0 ? ends[0] : ends[1], x + 8, y - travel, 10, MARK_WHITE);
        letter(cr, fonts, scale < 0 ? ends[1] : ends[0], x + 8, y + travel, 10, MARK_WHITE);
    }
}

void draw_gear_handle(cairo_t* cr, double w, double h, bool down) {
    cairo_rectangle(cr, w / 2 - 4, 8, 8, h - 16);
    colour(cr, 0x101010);
    cairo_fill(cr);
    const double y = down ? h - 30 : 30;
    // The arm joins the slot's middle to the knob in either position, so its top is the smaller of
    // the two heights. At 272 high, the knob down is at 242 and the arm runs from 136 to 242; up,
    // it runs from 30 to 136.
    cairo_rectangle(cr, w / 2 - 3, std::min(y, h / 2), 6, std::abs(h / 2 - y));
    colour(cr, 0xB0B4B8);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, y, std::min(w / 2 - 2, 22.0), 0, 2 * PI);  // the wheel-shaped knob
    colour(cr, 0xE8E8E0);
    cairo_fill_preserve(cr);
    colour(cr, 0x404040);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void draw_fuel_lever(cairo_t* cr, double w, double h, bool open) {
    cairo_rectangle(cr, w / 2 - 3, 4, 6, h - 8);
    colour(cr, 0x101010);
    cairo_fill(cr);
    // Open puts the lever near the top and closed near the foot, in the same slot.
    const double y = open ? 18 : h - 30;
    rounded_rect(cr, 3, y - 10, w - 6, 22, 5);
    colour(cr, 0xD03030);
    cairo_fill(cr);
}

}  // namespace

void draw_picture(cairo_t* cr, const Plan& plan, const Picture& p, const Fonts& fonts) {
    const double w = p.size.width, h = p.size.height;
    // One-bit pictures are masks and get a uniform fill whatever their role or look, so this comes
    // before all else.
    if (p.one_bit) {  // a plain mask
        colour(cr, MARK_WHITE);
        cairo_paint(cr);
        return;
    }
    // A picture without an element, as a spare may be, is treated as an icon's image 0, so a lamp
    // among them comes out lit.
    const Role role = p.primary.element ? p.primary.role : Role::IconImage;
    // Window shapes follow from the role alone, so they return before the look is considered: the
    // full rectangle for a strip, the largest centred circle for a sprite.
    if (role == Role::StripWindow) {
        cairo_rectangle(cr, 0, 0, w, h);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
        return;
    }
    if (role == Role::SpriteWindow) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2, 0, 2 * PI);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
        return;
    }
    const uint32_t image = p.primary.element ? p.primary.image : 0;
    const bool     root  = role == Role::Background;
    // Names all the values of Look and has no default, so a compiler can warn when a new look is
    // added without a case here.
    switch (p.art.look) {
        case Look::Case: draw_case(cr, p, w, h, root); break;
        case Look::Dial: draw_dial(cr, fonts, p, w, h, root); break;
        case Look::Plate:
            if (p.art.like) break;
            draw_plate(cr, fonts, plan, p, w, h);
            break;
        case Look::Window: draw_window(cr, fonts, plan, p, w, h); break;
        case Look::LampHousing: draw_lamp_lens(cr, fonts, 0, 0, w, h, p.art.text, lamp_colour(p.art), false); break;
        case Look::Bezel: draw_bezel(cr, p, w, h); break;
        case Look::Cover: draw_cover(cr, plan, p, w, h); break;
        case Look::SliderScale: draw_slider_scale(cr, fonts, p); break;
        case Look::Text:
            if (p.art.like) {  // the lettering of another plate, lit
                // The lit legends reuse the other plate's text and its places, so a word moved
                // there moves here as well. An id that the catalogue does not list draws nothing.
                if (const Art* like = find_art(p.art.like)) placed_texts(cr, fonts, p, like->text, p.art.colour ? p.art.colour : WHITE, w, h);
            } else {
                letter(cr, fonts, p.art.text, w / 2, h / 2, std::min(h * 0.45, 14.0), MARK_WHITE, true, w - 4);
            }
            break;
        case Look::DecimalPoint:
            cairo_arc(cr, w / 2, h - 3, std::min(w / 2, 2.0), 0, 2 * PI);
            colour(cr, MARK_WHITE);
            cairo_fill(cr);
            break;
        case Look::Lamp:
            // A lamp that is itself the gauge's background is the resting state and is drawn
            // unlit; as an icon it is the lit image.
            if (role == Role::Background) draw_lamp_lens(cr, fonts, 0, 0, w, h, p.art.text, lamp_colour(p.art), false);
            else draw_lamp_lens(cr, fonts, 0, 0, w, h, p.art.text, lamp_colour(p.art), true);
            break;
        case Look::MarkerLamps: {
            const std::vector<std::string> names = split(p.art.text, '|');
            const bool   across = w >= h;
            const double n = double(std::max<size_t>(1, names.size()));
            const double cw = across ? w / n : w, ch = across ? h : h / n;
            // Image k lights one lamp and leaves the rest of the picture unpainted, so the plate's
            // unlit lenses can show there. An image beyond the names draws nothing.
            if (image < names.size()) {
                const uint32_t lamp = image == 0 ? BLUE : image == 1 ? AMBER : WHITE;
                draw_lamp_lens(cr, fonts, (across ? cw * image : 0) + 2, (across ? 0 : ch * image) + 2, cw - 4, ch - 4, names[image], lamp, true);
            }
            break;
        }
        case Look::Lever:
        case Look::BigLever: {
            const std::string positions = p.art.positions;
            // Letter k of the positions belongs to image k: "DCU" has image 0 down, 1 centred and
            // 2 up. An image past the end of the string is drawn centred.
            const char        where     = image < positions.size() ? positions[image] : 'C';
            const bool        big       = p.art.look == Look::BigLever;
            const double      width     = big ? std::min(w * 0.3, 14.0) : std::min(w * 0.22, 7.0);
            lever_bat(cr, w / 2, h / 2, where, h * (big ? 0.42 : 0.4), width);
            break;
        }
        case Look::Knob:
            if (role == Role::Needle) {  // turned by its needle: drawn pointing up
                draw_knob(cr, fonts, p, w, h, 0, 0);
            } else {
                // One position mark for each image of the icon, and the pointer set at the mark of
                // this one.
                const int count = p.primary.element ? int(p.primary.element->bitmap_count) : 1;
                draw_knob(cr, fonts, p, w, h, p.art.first_angle + image * p.art.step_angle, count);
            }
            break;
        case Look::Button: draw_button(cr, fonts, p, w, h, p.art.like ? 1 : image); break;
        case Look::Flag: draw_flag(cr, fonts, p, w, h); break;
        case Look::GearHandle: draw_gear_handle(cr, w, h, image == 1); break;
        case Look::FuelLever: draw_fuel_lever(cr, w, h, image == 1); break;
        case Look::Digits:
        case Look::BlankDigits:
        case Look::Hundreds:
        case Look::Tape:
        case Look::Wheel:
            // Figures need the value range of a moving strip, so in any other role these looks
            // leave the picture empty.
            if (role == Role::Strip) draw_strip(cr, fonts, p, w, h);
            else if (p.art.look == Look::Wheel) draw_strip(cr, fonts, p, w, h);
            break;
        case Look::Card:
            // A texture scale that is absent or not positive counts as 1, because draw_card
            // divides by it.
            draw_card(cr, fonts, w, h, p.primary.element && p.primary.element->texture_scale_x > 0 ? p.primary.element->texture_scale_x : 1);
            break;
        case Look::Sphere: draw_sphere(cr, fonts, p, w, h); break;
        case Look::BankRing: draw_bank_ring(cr, w, h); break;
        case Look::DeviationBar: draw_deviation_bar(cr, w, h); break;
        case Look::MachDisc: draw_mach_disc(cr, fonts, w, h); break;
        case Look::Pointer:
        case Look::Hand:
        case Look::Bug:
        case Look::Arrow:
        case Look::KnobPointer:
            // These shapes are built round a needle's pivot, so in another role nothing is drawn.
            if (role == Role::Needle) draw_needle(cr, p, w, h);
            break;
        case Look::Triangle:
            // The one look here with two forms: turned about a pivot as a needle, or moved by a
            // slider and aimed at the gauge's middle.
            if (role == Role::Needle) draw_needle(cr, p, w, h);
            else draw_triangle(cr, plan, p, w, h);
            break;
        case Look::Bar:
            cairo_rectangle(cr, 0, 0, w, h);
            colour(cr, p.art.colour ? p.art.colour : AMBER);
            cairo_fill(cr);
            break;
        case Look::Ball:
            cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 0.5, 0, 2 * PI);
            colour(cr, 0x101010);
            cairo_fill_preserve(cr);
            colour(cr, 0xA0A0A0);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        case Look::Runway:
            cairo_move_to(cr, w * 0.3, 0), cairo_line_to(cr, w * 0.7, 0), cairo_line_to(cr, w, h), cairo_line_to(cr, 0, h);
            cairo_close_path(cr);
            colour(cr, 0x30B040);
            cairo_fill(cr);
            break;
        case Look::Handle: draw_handle(cr, p, w, h); break;
        // A look still left as Automatic at this point paints nothing.
        case Look::Automatic: break;
    }
}

}  // namespace vorlan::art
