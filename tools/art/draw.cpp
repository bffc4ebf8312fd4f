#include "tools/art/draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/records.h"
#include "host/panel/needle.h"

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

std::string layout_text(const Layout& layout) {
    std::string out = "# name\tkind\tx0\ty0\tx1\ty1\tneedle\tvalue\tunder\ttext (written by tools/art)\n";
    for (const Lettering& l : layout.rows()) {
        const char* kind = l.kind == Lettering::Kind::numeral ? "numeral" : l.kind == Lettering::Kind::dial ? "dial" : "legend";
        std::string text;
        for (char c : l.text) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        char numbers[160];
        std::snprintf(numbers, sizeof numbers, "%.1f\t%.1f\t%.1f\t%.1f\t%u\t%.9g\t%u", l.box.x0, l.box.y0, l.box.x1, l.box.y1,
                      l.needle, l.value, l.under);
        out += l.name + "\t" + kind + "\t" + numbers + "\t" + text + "\n";
    }
    return out;
}

namespace {

constexpr double PI = std::numbers::pi;

// ---------------------------------------------------------------- helpers

constexpr uint32_t CASE_GREY  = 0x2C3034;
constexpr uint32_t PLATE_GREY = 0x4C535A;
constexpr uint32_t FACE_BLACK = 0x141414;
constexpr uint32_t MARK_WHITE = 0xF0F0E8;
constexpr uint32_t SYMBOL     = 0xFFC020;  // the aircraft symbol of the attitude spheres

// Everything one picture is drawn with.
struct Canvas {
    cairo_t*       cr;
    const Fonts&   fonts;
    const Plan&    plan;
    const Picture& p;
    Layout&        layout;
    double         w, h;
};

// Sets the source for whatever is painted next, until another call replaces it. Channels are
// scaled from 0-255 to 0-1: 0xFFB020 becomes 1.0, 0.69 and 0.125.
void colour(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

uint32_t shade(uint32_t rgb, double f) {
    const auto c = [&](int shift) { return uint32_t(std::clamp(((rgb >> shift) & 0xFF) * f, 0.0, 255.0)) << shift; };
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

Point2 polar_point(Point2 c, double degrees, double r) {
    const double a = degrees * PI / 180;
    return {c.x + std::sin(a) * r, c.y - std::cos(a) * r};
}

// ---------------------------------------------------------------- lettering

struct Letter {
    bool             bold      = true;
    double           max_width = 0;  // the size shrinks until the widest line fits (0: no limit)
    Lettering::Kind  kind      = Lettering::Kind::legend;
    uint32_t         needle    = 0;
    double           value     = 0;
    uint32_t         under     = 0;
    // Where (x, y) lies on the lettering's box: 0.5 the middle, 0 its left
    // or top edge, 1 its right or bottom edge.
    double           align_x = 0.5, align_y = 0.5;
    bool             record  = true;
    double           leading = 1.1;  // from line to line, in sizes
};

// The box of lettering set at a size, from (0, 0) as its top left, and how
// narrow its letters are set (1 their own width).
struct Extent {
    double width = 0, height = 0, size = 0, squeeze = 1;
};

void set_font(cairo_t* cr, double size, double squeeze) {
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, size * squeeze, size);
    cairo_set_font_matrix(cr, &m);
}

// Lettering too wide for its room is first set narrower, down to four
// fifths of its width, and only then smaller: small letters are the harder
// to read.
Extent measure(cairo_t* cr, const Fonts& fonts, const std::string& text, double size, const Letter& how) {
    const std::vector<std::string> lines = split(text, '\n');
    cairo_set_font_face(cr, how.bold ? fonts.bold() : fonts.regular());
    constexpr double narrowest = 0.8;
    double           widest = 0, squeeze = 1;
    for (int tries = 0; tries < 14; ++tries) {
        set_font(cr, size, squeeze);
        widest = 0;
        for (const std::string& line : lines) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            widest = std::max(widest, e.x_advance);
        }
        if (how.max_width <= 0 || widest <= how.max_width) break;
        if (squeeze > narrowest) squeeze = std::max(narrowest, squeeze * how.max_width / widest);
        else if (size <= 5) break;
        else size *= std::max(0.6, how.max_width / widest);
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double cap = font.ascent - font.descent;
    return {widest, size * how.leading * (double(lines.size()) - 1) + cap, size, squeeze};
}

// Lettering about (x, y), lines one under the other, each centred; what it
// covers goes into the layout as a box of the bitmap's pixels.
Box letter(Canvas& c, const std::string& text, double x, double y, double size, uint32_t rgb, const Letter& how = {}) {
    if (text.empty()) return {};
    cairo_t*                       cr    = c.cr;
    const std::vector<std::string> lines = split(text, '\n');
    const Extent                   box   = measure(cr, c.fonts, text, size, how);
    size                                 = box.size;
    set_font(cr, size, box.squeeze);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double cap         = font.ascent - font.descent;
    const double line_height = size * how.leading;
    // The middle of the box at (mx, my).
    const double mx  = x + (0.5 - how.align_x) * box.width;
    const double my  = y + (0.5 - how.align_y) * box.height;
    double       top = my - line_height * (double(lines.size()) - 1) / 2;
    colour(cr, rgb);
    Box ink{1e9, 1e9, -1e9, -1e9};
    for (const std::string& line : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, line.c_str(), &e);
        const double lx = mx - e.x_advance / 2, ly = top + cap / 2;
        cairo_move_to(cr, lx, ly);
        cairo_show_text(cr, line.c_str());
        if (e.width > 0) {
            // The ink's corners, in the bitmap's pixels (the text may be turned).
            for (const auto& [cx, cy] : {std::pair{lx + e.x_bearing, ly + e.y_bearing},
                                         std::pair{lx + e.x_bearing + e.width, ly + e.y_bearing},
                                         std::pair{lx + e.x_bearing, ly + e.y_bearing + e.height},
                                         std::pair{lx + e.x_bearing + e.width, ly + e.y_bearing + e.height}}) {
                double dx = cx, dy = cy;
                cairo_user_to_device(cr, &dx, &dy);
                ink.x0 = std::min(ink.x0, dx), ink.y0 = std::min(ink.y0, dy);
                ink.x1 = std::max(ink.x1, dx), ink.y1 = std::max(ink.y1, dy);
            }
        }
        top += line_height;
    }
    cairo_new_path(cr);
    if (ink.x1 < ink.x0) return {};
    if (how.record)
        c.layout.add({.name = c.p.name, .kind = how.kind, .box = ink, .text = text, .needle = how.needle, .value = how.value,
                      .under = how.under});
    return ink;
}

std::string number(double v, int decimals, bool magnitude = false) {
    if (magnitude) v = std::abs(v);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(v));
    std::string s = text;
    const bool  zero = std::strtod(text, nullptr) == 0;
    if (v < 0 && !zero) s = "\u2212" + s;  // a minus sign, as wide as the figures
    return s;
}

// ---------------------------------------------------------------- where things stand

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

// A dial: a needle with a table and where its rows lie on the picture.
struct Dial {
    const ElementRecord*        needle = nullptr;
    Point2                      centre;  // bitmap pixels
    std::vector<CalibrationRow> rows;    // points in bitmap pixels, turns as the host computed them
    double                      reach = 0;
    double                      outer = 0;  // the farthest row
    bool                        main  = false;
};

// The dials lettered on a picture: one for each centre that its gauge's
// needles with tables turn about (or only that of the needle bitmap the
// catalogue names).
std::vector<Dial> dials_on(const Picture& p) {
    std::vector<Dial>   dials;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return dials;
    const Point2 o = origin_of(p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_NEEDLE || e.table.empty()) continue;
        if (p.face.table_of && e.bitmap_id != p.face.table_of) continue;
        const Point2 c{e.x - o.x, e.y - o.y};
        const bool   known = std::any_of(dials.begin(), dials.end(), [&](const Dial& d) {
            return std::abs(d.centre.x - c.x) < 1 && std::abs(d.centre.y - c.y) < 1;
        });
        if (known) continue;
        Dial dial{.needle = &e, .centre = c, .reach = needle_reach(e)};
        for (CalibrationRow row : e.table) {
            row.x -= int32_t(o.x), row.y -= int32_t(o.y);
            dial.outer = std::max(dial.outer, std::hypot(row.x - c.x, row.y - c.y));
            dial.rows.push_back(row);
        }
        dial.main = dial.outer > 45;
        dials.push_back(dial);
    }
    return dials;
}

// The turn the host gives the dial's needle for a value, and how far out
// along it the table's points lie there.
double direction_of(const Dial& d, double value) { return wrap_degrees(needle_degrees(d.rows, value)); }

double radius_of(const Dial& d, double value) {
    const auto r = [&](const CalibrationRow& row) { return std::hypot(row.x - d.centre.x, row.y - d.centre.y); };
    for (size_t i = 0; i + 1 < d.rows.size(); ++i) {
        const CalibrationRow &a = d.rows[i], &b = d.rows[i + 1];
        if (value < std::min(a.value, b.value) || value > std::max(a.value, b.value)) continue;
        const double t = a.value == b.value ? 0 : (value - a.value) / (b.value - a.value);
        return r(a) + t * (r(b) - r(a));
    }
    const CalibrationRow& first = d.rows.front();
    const CalibrationRow& last  = d.rows.back();
    return std::abs(value - first.value) <= std::abs(value - last.value) ? r(first) : r(last);
}

// The face's circle: outside the ticks (and the numerals, where they stand
// outside), but inside the picture.
double face_radius(const Face& face, const Dial& d, double w, double h) {
    const double room = std::min({d.centre.x, d.centre.y, w - d.centre.x, h - d.centre.y}) - 1;
    return std::min(d.outer + (face.numerals_outside ? 30 : 12), room);
}

// How far out from a dial's centre its bugs begin (1e9 without one): a bug
// is a needle drawn only near its tip, out at the rim.
double bug_ring(const Plan& plan, const Picture& p, const Dial& d) {
    double              ring  = 1e9;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return ring;
    const Point2 o = origin_of(p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_NEEDLE || std::abs(e.x - o.x - d.centre.x) > 1 || std::abs(e.y - o.y - d.centre.y) > 1) continue;
        const Face* face = faces::face_of(e.bitmap_id);
        if (!face || face->look != Look::Bug) continue;
        if (e.pivot_x < 0) ring = std::min(ring, double(-e.pivot_x));
        else if (const Picture* b = plan.find(e.bitmap_id)) ring = std::min(ring, std::min(b->size.width - 1.0, e.pivot_x + needle_reach(e)) - 12 - e.pivot_x);
    }
    return ring;
}

// The round openings a case has: its dials and its sprites' windows.
struct Opening {
    Point2 centre;
    double radius;
};
std::vector<Opening> openings_of(const Picture& p, double w, double h) {
    std::vector<Opening> openings;
    const GaugeRecords*  gauge = gauge_of(p);
    if (!gauge) return openings;
    const Point2 o = origin_of(p);
    for (const Dial& d : dials_on(p)) {
        if (!d.main) continue;  // a small sub-dial lies on the face
        const double room = std::min({d.centre.x, d.centre.y, w - d.centre.x, h - d.centre.y}) - 1;
        const double face = p.face.look == Look::Dial ? face_radius(p.face, d, w, h) + 2 : d.outer + 14;
        openings.push_back({d.centre, std::min(face, room)});
    }
    for (const ElementRecord& e : gauge->elements)
        if (e.kind == KIND_SPRITE) {
            const Point2 c{e.pivot_x - o.x, e.pivot_y - o.y};
            const double r     = std::min(e.pivot_x - e.x, e.pivot_y - e.y);
            const bool   known = std::any_of(openings.begin(), openings.end(), [&](const Opening& k) {
                return std::abs(k.centre.x - c.x) < 2 && std::abs(k.centre.y - c.y) < 2;
            });
            if (!known && r > 4) openings.push_back({c, double(r)});
        }
    return openings;
}

// The windows of a gauge's counter drums, on the picture.
std::vector<Box> drum_windows(const Plan& plan, const Picture& p) {
    std::vector<Box>    boxes;
    const GaugeRecords* gauge = gauge_of(p);
    if (!gauge) return boxes;
    const Point2 o = origin_of(p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_MOVING_IMAGE) continue;
        BitmapSize size;
        if (const Picture* window = plan.find(e.bitmap_id + 1)) size = window->size;
        else {
            const Face* face = faces::face_of(e.bitmap_id);
            size = strip_cells(face ? *face : Face{.id = 0, .look = Look::Digits}, e).window;
        }
        boxes.push_back({e.x - o.x, e.y - o.y, e.x - o.x + size.width, e.y - o.y + size.height});
    }
    return boxes;
}

bool overlaps(const Box& a, const Box& b, double margin = 0) {
    return a.x0 < b.x1 + margin && b.x0 < a.x1 + margin && a.y0 < b.y1 + margin && b.y0 < a.y1 + margin;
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

// The clickable rows of a gauge, counted from 1.
const MouseRecord* clickable_row(const GaugeRecords& gauge, int n) {
    int k = 0;
    for (const MouseRecord& row : gauge.mouse)
        if (row.kind == MOUSE_CHILD && ++k == n) return &row;
    return nullptr;
}

// Placed lettering: "TEXT@x,y", "TEXT@eN" (above element N), "TEXT@rN" (in
// the N-th clickable mouse row), "A,B,C@rN+" (one a row from the N-th on;
// "A,B,C@rN+,X": at the rows' heights, ending at x X, clear of a lever
// that runs along them), "A,B,C@sN:U,V,W;X" (one where slider element N
// stands at each of the values, ending at x X); texts without a place
// stack at the top.
void placed_texts(Canvas& c, const std::string& text, uint32_t rgb) {
    const Picture&      p     = c.p;
    const GaugeRecords* gauge = gauge_of(p);
    const Point2        o     = origin_of(p);
    double              top   = 9;
    for (const std::string& item : split(text, '|')) {
        const size_t at    = item.find('@');
        std::string  words = item.substr(0, at);
        if (at == std::string::npos) {
            letter(c, words, c.w / 2, top + 2, std::min(11.0, c.h / 3.5), rgb, {.max_width = c.w - 6});
            top += 13.0 * double(split(words, '\n').size());
            continue;
        }
        std::string place = item.substr(at + 1);
        if (!place.empty() && place[0] == 'r' && gauge) {
            std::optional<double> right;
            if (const size_t comma = place.find(','); comma != std::string::npos) {
                right = std::stod(place.substr(comma + 1));
                place = place.substr(0, comma);
            }
            const bool each = place.back() == '+';
            if (each) place.pop_back();
            const int                      first = std::stoi(place.substr(1));
            const std::vector<std::string> texts = each ? split(words, ',') : std::vector<std::string>{words};
            for (size_t k = 0; k < texts.size(); ++k)
                if (const MouseRecord* row = clickable_row(*gauge, first + int(k))) {
                    const double y = row->y - o.y + row->height / 2.0, size = std::min(10.0, row->height * 0.5);
                    if (right) letter(c, texts[k], *right, y, size, rgb, {.align_x = 1});
                    else letter(c, texts[k], row->x - o.x + row->width / 2.0, y, size, rgb);
                }
            continue;
        }
        if (!place.empty() && place[0] == 's' && gauge) {
            const size_t colon = place.find(':'), semicolon = place.find(';');
            const int    n     = std::stoi(place.substr(1, colon - 1));
            if (n < 1 || size_t(n) > gauge->elements.size() || colon == std::string::npos) continue;
            const ElementRecord&     slider = gauge->elements[size_t(n - 1)];
            const Picture*           handle = c.plan.find(slider.bitmap_id);
            const std::vector<std::string> values = split(place.substr(colon + 1, semicolon - colon - 1), ',');
            const std::vector<std::string> texts  = split(words, ',');
            double scale_y = 0;
            for (const SourceRecord& source : slider.sources)
                if (std::string(source.axis) == "y") scale_y = source.scale;
            const double right = semicolon == std::string::npos ? slider.x - o.x - 4 : std::stod(place.substr(semicolon + 1));
            for (size_t k = 0; k < texts.size() && k < values.size(); ++k) {
                const double y = slider.y - o.y + std::stod(values[k]) * scale_y + (handle ? handle->size.height / 2.0 : 0);
                letter(c, texts[k], right, y, 10, rgb, {.align_x = 1});
            }
            continue;
        }
        double x = 0, y = 0;
        if (!place.empty() && place[0] == 'e' && gauge) {
            const int n = std::stoi(place.substr(1));
            if (n < 1 || size_t(n) > gauge->elements.size()) continue;
            const ElementRecord& e = gauge->elements[size_t(n - 1)];
            x = e.x - o.x + 6, y = e.y - o.y - 9;
        } else {
            const size_t comma = place.find(',');
            if (comma == std::string::npos) continue;
            x = std::stod(place.substr(0, comma)), y = std::stod(place.substr(comma + 1));
        }
        letter(c, words, x, y, 9, rgb);
    }
}

// ---------------------------------------------------------------- the aircraft symbol and bank index

// The attitude sphere of a gauge, if it has one.
const ElementRecord* sphere_of(const GaugeRecords& gauge) {
    for (const ElementRecord& e : gauge.elements)
        if (e.kind == KIND_SPRITE)
            if (const Face* face = faces::face_of(e.bitmap_id); face && face->look == Look::Sphere) return &e;
    return nullptr;
}

// The fixed aircraft symbol at the sphere's centre, as a path: two wings
// and a dot, wide enough to read the horizon against.
void aircraft_symbol_path(cairo_t* cr, Point2 c, double span) {
    const double half = span / 2, t = std::max(3.0, span / 22);
    for (const double side : {-1.0, 1.0}) {
        const double inner = c.x + side * span * 0.12;
        const double outer = c.x + side * half;
        cairo_move_to(cr, outer, c.y - t / 2);
        cairo_line_to(cr, inner + side * t, c.y - t / 2);
        cairo_line_to(cr, inner + side * t, c.y + t * 1.8);
        cairo_line_to(cr, inner, c.y + t * 1.8);
        cairo_line_to(cr, inner, c.y + t / 2);
        cairo_line_to(cr, outer, c.y + t / 2);
        cairo_close_path(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, t * 0.9, 0, 2 * PI);
}

// The fixed index a bank scale turning with the sphere is read against: a
// triangle at the top of the ring, pointing in.
void bank_index_path(cairo_t* cr, Point2 c, double outer, double inner) {
    cairo_move_to(cr, c.x, c.y - inner);
    cairo_line_to(cr, c.x - (outer - inner) * 0.55, c.y - outer + 1);
    cairo_line_to(cr, c.x + (outer - inner) * 0.55, c.y - outer + 1);
    cairo_close_path(cr);
}

// Where a gauge's sphere and bank ring put the symbol and the index, in
// gauge pixels: the sphere's centre and the span of the symbol; the ring's
// radii.
struct Attitude {
    Point2 centre;
    double span = 0;
    double ring_outer = 0, ring_inner = 0;
    bool   ring = false;
};
std::optional<Attitude> attitude_of(const GaugeRecords& gauge) {
    const ElementRecord* sphere = sphere_of(gauge);
    if (!sphere) return std::nullopt;
    Attitude a{.centre = {double(sphere->pivot_x), double(sphere->pivot_y)}};
    const double r = std::min(sphere->pivot_x - sphere->x, sphere->pivot_y - sphere->y);
    a.span         = r * 0.95;
    for (const ElementRecord& e : gauge.elements)
        if (e.kind == KIND_SPRITE)
            if (const Face* face = faces::face_of(e.bitmap_id); face && face->look == Look::BankRing) {
                const double rr = std::min(e.pivot_x - e.x, e.pivot_y - e.y) - 1;
                a.ring = true, a.ring_outer = rr, a.ring_inner = rr * 0.84;
            }
    return a;
}

// Whether an element is drawn over the gauge's sphere and is a fixed image:
// the first such image carries the symbol.
const ElementRecord* symbol_bearer(const GaugeRecords& gauge) {
    const ElementRecord* sphere = sphere_of(gauge);
    if (!sphere) return nullptr;
    for (const ElementRecord& e : gauge.elements)
        if (e.number > sphere->number && e.kind == KIND_STATIC_IMAGE) return &e;
    return nullptr;
}

// ---------------------------------------------------------------- backgrounds

void draw_case(Canvas& c, bool root) {
    cairo_t*       cr   = c.cr;
    const Picture& p    = c.p;
    const uint32_t base = p.face.colour ? p.face.colour : CASE_GREY;
    if (root) {
        rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 10);
        colour(cr, base);
        cairo_fill_preserve(cr);
        colour(cr, shade(base, 0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        screws(cr, c.w, c.h);
    }
    for (const Opening& hole : openings_of(p, c.w, c.h)) {
        cairo_arc(cr, hole.centre.x, hole.centre.y, hole.radius + 4, 0, 2 * PI);
        colour(cr, shade(base, root ? 0.55 : 1.0));
        cairo_fill(cr);
        cairo_arc(cr, hole.centre.x, hole.centre.y, hole.radius, 0, 2 * PI);
        colour(cr, root ? FACE_BLACK : base);
        cairo_fill(cr);
    }
    // A sphere with no fixed image over it shows the aircraft symbol and
    // the bank index painted here, through holes in its windows.
    const GaugeRecords* gauge = gauge_of(p);
    if (root && gauge && !symbol_bearer(*gauge))
        if (const auto a = attitude_of(*gauge)) {
            const Point2 o = origin_of(p);
            const Point2 centre{a->centre.x - o.x, a->centre.y - o.y};
            aircraft_symbol_path(cr, centre, a->span);
            colour(cr, SYMBOL);
            cairo_fill(cr);
            if (a->ring) {
                bank_index_path(cr, centre, a->ring_outer, a->ring_inner);
                colour(cr, MARK_WHITE);
                cairo_fill(cr);
            }
        }
    if (p.face.look == Look::Case && *p.face.text) placed_texts(c, p.face.text, MARK_WHITE);
}

void tick(cairo_t* cr, Point2 c, double degrees, double from, double to, double width) {
    const Point2 a = polar_point(c, degrees, from), b = polar_point(c, degrees, to);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// One mark of a dial: a value, with or without a numeral.
struct Mark {
    double      value;
    bool        major;
    std::string text;  // "" for a tick alone
};

bool matches(const faces::Scale& s, const Dial& d) { return s.needle == 0 || s.needle == d.needle->bitmap_id; }

// The marks a dial carries for one needle.
std::vector<Mark> marks_of(const Face& face, const Dial& d) {
    std::vector<Mark> marks;
    switch (face.labels) {
        case Labels::Hours:
            for (int hour = 0; hour < 12; ++hour) {
                marks.push_back({double(hour), true, std::to_string(hour == 0 ? 12 : hour)});
                for (int m = 1; m < 5; ++m) marks.push_back({hour + m / 5.0, false, ""});
            }
            return marks;
        case Labels::Texts: {
            const std::vector<std::string> texts = split(face.label_texts, ',');
            for (size_t i = 0; i < d.rows.size(); ++i) marks.push_back({d.rows[i].value, true, i < texts.size() ? texts[i] : ""});
            return marks;
        }
        case Labels::Values: break;
    }
    bool scaled = false;
    for (const faces::Scale& s : face.scales) {
        if (!matches(s, d)) continue;
        scaled             = true;
        const double minor = s.minor > 0 ? s.minor : s.step / 5;
        if (minor > 0)
            for (double v = s.from; v <= s.to + minor * 1e-6; v += minor) marks.push_back({v, false, ""});
        const double label_scale = s.label_scale != 0 ? s.label_scale : face.label_scale;
        if (s.step > 0)
            for (double v = s.from; v <= s.to + s.step * 1e-6; v += s.step)
                marks.push_back({v, true, number(v * label_scale, face.decimals, s.magnitudes)});
    }
    if (scaled) return marks;
    // The table's rows whose numbers are whole (at the decimals given).
    for (const CalibrationRow& row : d.rows) {
        const double scaled_value = row.value * face.label_scale * std::pow(10, face.decimals);
        const bool   whole        = std::abs(scaled_value - std::round(scaled_value)) < 0.02;
        marks.push_back({row.value, true, whole ? number(row.value * face.label_scale, face.decimals) : ""});
    }
    return marks;
}

double shaft_start(const Plan& plan, const Picture& p);
double needle_hub(const Plan& plan, const Picture& p);

void draw_dial(Canvas& c, bool root) {
    cairo_t*       cr = c.cr;
    const Picture& p  = c.p;
    if (root) draw_case(c, true);
    const uint32_t    face  = p.face.colour ? p.face.colour : FACE_BLACK;
    const uint32_t    ink   = p.face.colour ? ink_on(p.face.colour) : MARK_WHITE;
    std::vector<Dial> dials = dials_on(p);
    for (size_t n = 0; n < dials.size(); ++n) {
        const Dial&  d      = dials[n];
        const double radius = face_radius(p.face, d, c.w, c.h);
        if (d.main) {
            cairo_arc(cr, d.centre.x, d.centre.y, radius, 0, 2 * PI);
            colour(cr, face);
            cairo_fill(cr);
            c.layout.add({.name = p.name, .kind = Lettering::Kind::dial,
                          .box = {d.centre.x - radius, d.centre.y - radius, d.centre.x + radius, d.centre.y + radius},
                          .needle = d.needle->bitmap_id});
        }
        const double numeral    = p.face.numeral > 0 ? p.face.numeral
                                  : d.main           ? std::clamp(d.outer / 8.5, 9.0, 16.0)
                                                     : std::clamp(d.outer / 5, 6.0, 8.0);
        const double tick_limit = d.main ? radius - 2 : 1e9;
        // Numerals stand inside the ring the bugs of this dial sweep.
        const double limit = bug_ring(c.plan, p, d) - 3;
        std::vector<Box> numerals;
        colour(cr, ink);
        // Numerals inside the ticks; or, where the bugs ride inside them,
        // outside, with the ticks reaching in from the table's points and
        // every numeral of one size, the largest that fits.
        const bool              outside = p.face.numerals_outside && d.main;
        const std::vector<Mark> marks   = marks_of(p.face, d);
        double                  size    = numeral;
        const auto half_of = [&](const std::string& text, double at_size) {
            const Extent e = measure(cr, c.fonts, text, at_size, {});
            return std::hypot(e.width, e.height) / 2;
        };
        if (outside)
            for (const Mark& mark : marks)
                while (!mark.text.empty() && radius_of(d, mark.value) + 3 + 2 * half_of(mark.text, size) > radius - 1 && size > 7)
                    size -= 0.5;
        for (const Mark& mark : marks) {
            const double a = direction_of(d, mark.value), r = radius_of(d, mark.value);
            const double long_tick = !d.main ? 4 : outside ? 8 : 10, short_tick = !d.main ? 2 : outside ? 4 : 5;
            colour(cr, ink);
            const double length = mark.major ? long_tick : short_tick;
            if (outside) tick(cr, d.centre, a, r - length, r + 1, mark.major ? 2.6 : 1.2);
            else
                tick(cr, d.centre, a, r - 1, std::min(r + length, tick_limit), mark.major ? (d.main ? 2.6 : 1.4) : (d.main ? 1.2 : 0.8));
            if (mark.text.empty()) continue;
            // Where the numeral would touch the one before, it steps inward.
            const Extent e    = measure(cr, c.fonts, mark.text, size, {});
            const double half = std::hypot(e.width, e.height) / 2;
            double       at   = outside ? r + 3 + half : std::min(r - numeral * 0.9 - 4, limit - half);
            for (int tries = 0; tries < 3; ++tries) {
                const Point2 place = polar_point(d.centre, a, at);
                const Box    box{place.x - e.width / 2 + 0.5, place.y - e.height / 2 + 0.5, place.x + e.width / 2 - 0.5, place.y + e.height / 2 - 0.5};
                if (std::none_of(numerals.begin(), numerals.end(), [&](const Box& b) { return overlaps(box, b, -0.5); })) break;
                at -= e.height + 3;
            }
            const Point2 place = polar_point(d.centre, a, at);
            numerals.push_back(letter(c, mark.text, place.x, place.y, size, ink,
                                      {.kind = Lettering::Kind::numeral, .needle = d.needle->bitmap_id, .value = mark.value}));
        }
        if (n == 0) {
            // Titles below and above the hub, where no counter window lies:
            // the first title below, the others where there is room.
            const std::vector<Box> windows = drum_windows(c.plan, p);
            std::vector<std::string> titles, placed_items;
            for (const std::string& item : split(p.face.text, '|'))
                (item.find('@') == std::string::npos ? titles : placed_items).push_back(item);
            std::string at_places;
            for (const std::string& item : placed_items) at_places += (at_places.empty() ? "" : "|") + item;
            placed_texts(c, at_places, ink);
            const double size = std::clamp(d.outer / 11, 7.0, 12.0);
            std::vector<Box> placed = numerals;
            for (const std::string& title : titles) {
                const Extent e = measure(cr, c.fonts, title, size, {.max_width = d.outer * 1.1});
                for (double f : {0.42, 0.28, 0.58, -0.42, -0.28, -0.58, 0.7, -0.7}) {
                    const double y = d.centre.y + d.outer * f;
                    const Box    box{d.centre.x - e.width / 2, y - e.height / 2, d.centre.x + e.width / 2, y + e.height / 2};
                    const bool   clear = std::none_of(windows.begin(), windows.end(), [&](const Box& b) { return overlaps(box, b, 3); }) &&
                                       std::none_of(placed.begin(), placed.end(), [&](const Box& b) { return overlaps(box, b, 1); });
                    if (!clear) continue;
                    placed.push_back(letter(c, title, d.centre.x, y, size, ink, {.max_width = d.outer * 1.1}));
                    break;
                }
            }
        }
    }
    // A hub on the face where the needle reaches its pivot but carries no
    // hub of its own (a needle several gauges turn about different pivots),
    // unless a counter lies there.
    for (const Dial& d : dials) {
        if (!d.main) continue;
        bool wanted = false, carried = false;
        const Point2 o = origin_of(p);
        for (const ElementRecord& e : gauge_of(p)->elements) {
            const Picture* needle = c.plan.find(e.bitmap_id);
            if (e.kind != KIND_NEEDLE || e.table.empty() || !needle || std::abs(e.x - o.x - d.centre.x) >= 1 ||
                std::abs(e.y - o.y - d.centre.y) >= 1)
                continue;
            Picture as = *needle;
            for (const Use& use : needle->uses)
                if (use.element == &e) as.primary = use;
            if (needle_hub(c.plan, as) > 0 || shaft_start(c.plan, as) > 0) carried = true;
            else if (e.pivot_x >= 0) wanted = true;
        }
        if (!wanted || carried) continue;
        cairo_arc(cr, d.centre.x, d.centre.y, 5, 0, 2 * PI);
        colour(cr, 0x2A2A2A);
        cairo_fill_preserve(cr);
        colour(cr, MARK_WHITE);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (dials.empty()) letter(c, p.face.text, c.w / 2, c.h / 2, 10, MARK_WHITE, {.max_width = c.w - 8});
}

void drum_frames(Canvas& c) {
    cairo_t* cr = c.cr;
    // A window several gauges share frames only the drums they all have.
    std::vector<Box> shared;
    bool             first = true;
    for (const Use& use : c.p.uses.empty() ? std::vector<Use>{c.p.primary} : c.p.uses) {
        if (!use.gauge) continue;
        Picture as = c.p;
        as.primary = use;
        const std::vector<Box> boxes = drum_windows(c.plan, as);
        if (first) shared = boxes, first = false;
        else
            std::erase_if(shared, [&](const Box& b) {
                return std::none_of(boxes.begin(), boxes.end(), [&](const Box& k) {
                    return std::abs(k.x0 - b.x0) < 1 && std::abs(k.y0 - b.y0) < 1;
                });
            });
    }
    for (const Box& b : shared) {
        rounded_rect(cr, b.x0 - 2, b.y0 - 2, b.x1 - b.x0 + 4, b.y1 - b.y0 + 4, 2);
        colour(cr, 0x0C0C0C);
        cairo_fill_preserve(cr);
        colour(cr, 0x606468);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

uint32_t lamp_colour(const Face& face) { return face.colour ? face.colour : faces::AMBER; }

// A knob's radius in its image: the row's, or what the image allows with
// room for the position marks.
double knob_radius(const Face& face, double w, double h) {
    if (face.knob > 0) return face.knob;
    return std::max(3.0, std::min(w, h) / 2 - std::min(w, h) * 0.14);
}

// How far a lever's bat reaches from its pivot, and how wide it is.
double lever_length(const Face& face, double h) { return h * (face.look == Look::BigLever ? 0.42 : 0.4); }
double lever_width(const Face& face, double w) { return face.look == Look::BigLever ? std::min(w * 0.3, 14.0) : std::min(w * 0.22, 7.0); }

// The gear handle's knob stands this far from the ends of its image.
constexpr double GEAR_KNOB_INSET = 42;

// A lamp's lens with its legend: lit, or dark with the legend dim (or no
// legend at all, where the lens is every one of several lamps' dark face).
void draw_lamp_lens(Canvas& c, double x, double y, double w, double h, const std::string& text, uint32_t lamp, bool lit,
                    uint32_t under = 0) {
    cairo_t* cr = c.cr;
    rounded_rect(cr, x + 1, y + 1, w - 2, h - 2, 3);
    colour(cr, lit ? lamp : shade(lamp, 0.2));
    cairo_fill_preserve(cr);
    colour(cr, lit ? shade(lamp, 0.6) : 0x101010);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The glass: a glow toward the middle when lit, a sheen across the top
    // when dark.
    cairo_pattern_t* glass = lit ? cairo_pattern_create_radial(x + w / 2, y + h / 2, 1, x + w / 2, y + h / 2, std::max(w, h) / 1.6)
                                 : cairo_pattern_create_linear(0, y, 0, y + h);
    if (lit) {
        cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(glass, 1, 1, 1, 1, 0);
    } else {
        cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.16);
        cairo_pattern_add_color_stop_rgba(glass, 0.45, 1, 1, 1, 0.03);
        cairo_pattern_add_color_stop_rgba(glass, 1, 1, 1, 1, 0);
    }
    rounded_rect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 2);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // Four lines and more set close, lest they be too small to read.
    const double lines   = double(split(text, '\n').size());
    const double leading = lines >= 4 ? 1.0 : 1.1;
    const double room    = lines * (lines >= 4 ? 1.0 : 1.2) + 0.3;  // the lens's height, in sizes
    letter(c, text, x + w / 2, y + h / 2, std::min(h / room, 11.0),
           lit ? ink_on(lamp) : shade(lamp, 0.62), {.max_width = w - 5, .under = under, .leading = leading});
}

// The lamps drawn over a housing in the gauges that have it, at its place
// and of its size: their legend and colour when they agree, the dark face
// of them all; none when they differ (one bitmap cannot say two legends).
struct HousingLegend {
    std::string text;
    uint32_t    colour = faces::AMBER;
    uint32_t    lamp   = 0;  // the lamp's bitmap, when one
    bool        agreed = true;
};
HousingLegend legend_of_housing(const Plan& plan, const Picture& p) {
    HousingLegend legend;
    bool          found = false;
    for (const Use& use : p.uses) {
        const ElementRecord& housing = *use.element;
        for (const ElementRecord& e : use.gauge->elements) {
            if (e.kind != KIND_ICON || e.x != housing.x || e.y != housing.y) continue;
            const faces::IconFace icon = faces::icon_face(e.bitmap_id);
            if (!icon.face || !faces::is_lamp(icon, e.bitmap_count)) continue;
            const Picture* image = plan.find(e.bitmap_id);
            if (!image || image->size.width != p.size.width || image->size.height != p.size.height) continue;
            const std::string text = icon.face->text;
            if (found && (text != legend.text || lamp_colour(*icon.face) != legend.colour)) legend.agreed = false;
            if (!found) legend = {text, lamp_colour(*icon.face), e.bitmap_id, true}, found = true;
        }
    }
    if (!found || !legend.agreed) return {.text = "", .colour = legend.colour, .lamp = 0, .agreed = false};
    return legend;
}

// Each icon of the picture's gauge that has a face and a drawn image, with
// its box on the picture: each(element, face, x, y, width, height).
template <typename Each>
void each_icon(const Canvas& c, Each each) {
    const GaugeRecords* gauge = gauge_of(c.p);
    if (!gauge) return;
    const Point2 o = origin_of(c.p);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_ICON) continue;
        const faces::IconFace icon  = faces::icon_face(e.bitmap_id);
        const Picture*        image = c.plan.find(e.bitmap_id);
        if (!icon.face || !image) continue;
        each(e, icon, e.x - o.x, e.y - o.y, double(image->size.width), double(image->size.height));
    }
}

// The legends of the controls on a plate: each knob's positions lettered
// round it at their angles, each lever's beside it at its places.
void control_legends(Canvas& c, uint32_t rgb) {
    each_icon(c, [&](const ElementRecord& e, const faces::IconFace& icon, double x, double y, double w, double h) {
        for (uint32_t k = 0; k < e.bitmap_count; ++k) {
            const faces::Image* shown = icon.image(k);
            if (!shown || !*shown->legend) continue;
            switch (icon.face->look) {
                case Look::Knob: {
                    // Beyond the marks round the knob, the lettering's
                    // nearest edge toward the knob.
                    const double r = knob_radius(*icon.face, w, h) + icon.face->legend_gap;
                    const double a = shown->angle * PI / 180;
                    const Point2 at{x + w / 2 + std::sin(a) * r, y + h / 2 - std::cos(a) * r};
                    letter(c, shown->legend, at.x, at.y, 8, rgb,
                           {.align_x = 0.5 - 0.5 * std::sin(a), .align_y = 0.5 + 0.5 * std::cos(a)});
                    break;
                }
                case Look::Lever:
                case Look::BigLever: {
                    // Beside the lever, at the height of its bat's end.
                    const double reach = lever_length(*icon.face, h);
                    const double ly    = y + h / 2 + (shown->place == 'U' ? -reach : shown->place == 'D' ? reach : 0);
                    letter(c, shown->legend, x + w / 2 + lever_width(*icon.face, w) * 1.1 + 5, ly, 8, rgb, {.align_x = 0});
                    break;
                }
                case Look::GearHandle: {
                    const double ly = shown->place == 'U' ? y + GEAR_KNOB_INSET : y + h - GEAR_KNOB_INSET;
                    letter(c, shown->legend, x + w + 4, ly, 9, rgb, {.align_x = 0});
                    break;
                }
                default: break;
            }
        }
    });
}

void draw_plate(Canvas& c) {
    cairo_t*       cr = c.cr;
    const Picture& p  = c.p;
    rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 4);
    colour(cr, PLATE_GREY);
    cairo_fill_preserve(cr);
    colour(cr, 0x2A2E32);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    screws(cr, c.w, c.h);
    drum_frames(c);
    // Unlit lamps under the gauge's lamp icons: the legend the lit image
    // carries, dim.
    if (p.primary.role == Role::Background)
        each_icon(c, [&](const ElementRecord& e, const faces::IconFace& icon, double x, double y, double w, double h) {
            if (icon.face->look == Look::Lamp && faces::is_lamp(icon, e.bitmap_count) && !icon.image(0)->lit) return;  // a dark image of its own
            if (icon.face->look == Look::Lamp)
                draw_lamp_lens(c, x, y, w, h, icon.face->text, lamp_colour(*icon.face), false, e.bitmap_id);
            if (icon.face->look == Look::MarkerLamps) {
                const bool   across = w >= h;
                const double n      = double(std::max<uint32_t>(1, e.bitmap_count));
                for (uint32_t k = 0; k < e.bitmap_count; ++k) {
                    const faces::Image* lamp = icon.image(k);
                    if (!lamp) continue;
                    const double cw = across ? w / n : w, ch = across ? h : h / n;
                    draw_lamp_lens(c, x + (across ? cw * k : 0) + 2, y + (across ? 0 : ch * k) + 2, cw - 4, ch - 4, lamp->legend,
                                   lamp->colour, false, e.bitmap_id + k);
                }
            }
        });
    control_legends(c, MARK_WHITE);
    placed_texts(c, p.face.text, MARK_WHITE);
}

// Where a decimal point stands beside a drum's figures: on their baseline.
double point_height(double top, double window_height) { return top + window_height * (0.5 + 0.74 * 0.36) - 2.2; }

// Lettering alone, in the middle of its bitmap; over a gauge's drums, in
// the widest band the drum windows leave free. Figures alone go on a drum
// row (the fixed last two of a counter) and stand as the drums' do.
void draw_text(Canvas& c) {
    const std::string& text = c.p.face.text;
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
        rounded_rect(c.cr, 1, 1, c.w - 2, c.h - 2, 2);
        colour(c.cr, 0x101010);
        cairo_fill(c.cr);
        letter(c, text, c.w / 2, c.h / 2, c.h * 0.74, MARK_WHITE, {.max_width = c.w - 4});
        return;
    }
    std::vector<Box> windows = drum_windows(c.plan, c.p);
    std::erase_if(windows, [&](const Box& b) { return !overlaps(b, {0, 0, c.w, c.h}); });
    double           top = 0, bottom = c.h;
    if (!windows.empty()) {
        double above = c.h, below = 0;
        for (const Box& b : windows) above = std::min(above, b.y0), below = std::max(below, b.y1);
        if (above >= c.h - below) bottom = above - 1;
        else top = below + 1;
    }
    const double band = bottom - top;
    const double size = std::min({band * 0.45, 14.0, c.h * 0.45});
    letter(c, c.p.face.text, c.w / 2, (top + bottom) / 2, size, MARK_WHITE, {.max_width = c.w - 4});
}

void draw_window(Canvas& c) {
    cairo_t* cr = c.cr;
    rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 3);
    colour(cr, 0x202224);
    cairo_fill(cr);
    drum_frames(c);
    // The decimal point in the widest gap between two drums side by side.
    std::vector<Box> boxes = drum_windows(c.plan, c.p);
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    double gap = 0, at_x = 0, at_y = 0;
    for (size_t i = 1; i < boxes.size(); ++i) {
        const double g = boxes[i].x0 - boxes[i - 1].x1;
        if (g > gap + 0.5 && std::abs(boxes[i].y0 - boxes[i - 1].y0) < 4)
            gap = g, at_x = boxes[i].x0 - g / 2, at_y = point_height(boxes[i].y0, boxes[i].y1 - boxes[i].y0);
    }
    if (gap >= 4) {
        cairo_arc(cr, at_x, at_y, 2.2, 0, 2 * PI);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
    }
    placed_texts(c, c.p.face.text, MARK_WHITE);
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

// A knob with a mark at each of its positions, turned to `angle`.
void draw_knob(Canvas& c, double angle, std::span<const faces::Image> positions) {
    cairo_t*     cr = c.cr;
    const double cx = c.w / 2, cy = c.h / 2, r = knob_radius(c.p.face, c.w, c.h);
    for (const faces::Image& position : positions) {
        const Point2 m = polar_point({cx, cy}, position.angle, r + 3.5);
        cairo_arc(cr, m.x, m.y, 1.6, 0, 2 * PI);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    colour(cr, 0x1E1E1E);
    cairo_fill_preserve(cr);
    colour(cr, 0x5A5E62);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The pointer: a bar from the middle to the rim, its tip a white wedge.
    const Point2 tip = polar_point({cx, cy}, angle, r * 0.95);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, tip.x, tip.y);
    colour(cr, MARK_WHITE);
    cairo_set_line_width(cr, std::max(2.0, r / 6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (*c.p.face.text) letter(c, c.p.face.text, cx, cy + r * 0.45, std::max(7.0, r / 2.6), MARK_WHITE, {.max_width = r * 1.6});
}

void draw_button(Canvas& c, uint32_t image) {
    cairo_t*     cr  = c.cr;
    const auto*  img = image < c.p.face.images.size() ? &c.p.face.images[image] : nullptr;
    const bool   lit = img && img->lit;
    const bool   pressed = image == 1;
    const double in  = pressed ? 2.5 : 1;
    rounded_rect(cr, in, in, c.w - 2 * in, c.h - 2 * in, 3);
    colour(cr, pressed ? 0x2A2A2A : 0x353535);
    cairo_fill_preserve(cr);
    colour(cr, lit ? lamp_colour(c.p.face) : 0x101010);
    cairo_set_line_width(cr, lit ? 2.5 : 1.5);
    cairo_stroke(cr);
    letter(c, c.p.face.text, c.w / 2, c.h / 2, std::min(11.0, c.h / 3), lit ? lamp_colour(c.p.face) : 0x8A8A8A,
           {.max_width = c.w - 6});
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

void draw_flag(Canvas& c) {
    const uint32_t col = c.p.face.colour ? c.p.face.colour : faces::RED;
    if (!*c.p.face.text) {
        hatch(c.cr, 0, 0, c.w, c.h, col, 0x181818);
        return;
    }
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    colour(c.cr, col);
    cairo_fill(c.cr);
    letter(c, c.p.face.text, c.w / 2, c.h / 2, c.h * 0.7, ink_on(col), {.max_width = c.w - 2});
}

// ---------------------------------------------------------------- strips

void draw_strip(Canvas& c) {
    cairo_t*             cr    = c.cr;
    const ElementRecord& e     = *c.p.primary.element;
    const StripCells     cells = strip_cells(c.p.face, e);
    const double         w = c.w, h = c.h;
    double               lo = 0, hi = 0;
    for (const SourceRecord& s : e.sources)
        if (std::string(s.axis) == "y") lo = s.min, hi = s.max;
    const double travel    = h - cells.window.height;
    const auto   centre_of = [&](double value) {
        return (hi == lo ? 0.0 : (value - lo) / (hi - lo) * travel) + cells.window.height / 2.0;
    };
    colour(cr, c.p.face.look == Look::Tape ? 0x202020 : 0x101010);
    cairo_paint(cr);
    if (c.p.face.look == Look::Wheel) {
        for (double y = 2; y < h; y += 6) {
            cairo_rectangle(cr, 1, y, w - 2, 2.5);
            colour(cr, 0x3A3A3A);
            cairo_fill(cr);
        }
        const double zero = centre_of(0);
        cairo_rectangle(cr, 0, zero - 1.5, w, 3);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
        return;
    }
    // The figures fill the window the record opens on them, with a margin.
    const double size  = c.p.face.look == Look::Tape ? cells.pitch * 0.6 : cells.window.height * 0.74;
    const double first = std::min(lo, hi), last = std::max(lo, hi);
    for (long k = long(std::floor(first / cells.step)) - 1; k <= long(std::ceil(last / cells.step)) + 1; ++k) {
        const double v = k * cells.step;
        const double y = centre_of(v);
        if (y < -cells.pitch || y > h + cells.pitch) continue;
        const long  digit = ((k % 10) + 10) % 10;
        std::string text;
        switch (c.p.face.look) {
            case Look::Hundreds: text = std::to_string(digit) + "00"; break;
            case Look::Tape: text = number(double(k), 0); break;
            case Look::BlankDigits:
                if (k <= 0) {
                    hatch(cr, 1, y - cells.window.height / 2.0 + 1, w - 2, cells.window.height - 2, 0xE8E8E8, 0x202020);
                    continue;
                }
                text = std::to_string(digit);
                break;
            default: text = std::to_string(digit); break;
        }
        letter(c, text, w / 2, y, size, MARK_WHITE, {.max_width = w - 1.5, .record = false});
    }
}

// ---------------------------------------------------------------- sprites

void draw_card(Canvas& c, double scale) {
    cairo_t*     cr = c.cr;
    const double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 1;
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    colour(cr, 0x1A1A1A);
    cairo_fill(cr);
    colour(cr, MARK_WHITE);
    const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int deg = 0; deg < 360; deg += 5) {
        tick(cr, {cx, cy}, deg, r - (deg % 10 == 0 ? 12 : 7) / scale, r - 1, (deg % 10 == 0 ? 2.0 : 1.2) / scale);
        if (deg % 30 != 0) continue;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, deg * PI / 180);
        letter(c, names[deg / 30], 0, -(r - 24 / scale), (deg % 90 == 0 ? 15 : 12) / scale, MARK_WHITE);
        cairo_restore(cr);
    }
}

void draw_sphere(Canvas& c) {
    cairo_t*             cr    = c.cr;
    const ElementRecord& e     = *c.p.primary.element;
    const double         scale = e.texture_scale_y > 0 ? e.texture_scale_y : 1;  // texture pixels to the screen's
    double               ppd   = 2;                                              // texture pixels a degree of pitch
    for (const SourceRecord& s : e.sources)
        if (std::string(s.axis) == "y" && s.scale != 0) ppd = std::abs(s.scale) / scale;
    const double w = c.w, h = c.h, cx = w / 2, cy = h / 2;
    cairo_rectangle(cr, 0, 0, w, cy);
    colour(cr, 0x3C7CC8);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, cy, w, h - cy);
    colour(cr, 0x8A5A30);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, cy - 1.2 / scale, w, 2.4 / scale);
    colour(cr, MARK_WHITE);
    cairo_fill(cr);
    // Rungs every 5 degrees where they lie far enough apart on the screen,
    // numbered every 10 (every 20 where 10 are too close), the numerals
    // about 8 pixels high on the screen whatever the texture's scale.
    const double screen_per_degree = ppd * scale;
    const int    rung  = screen_per_degree * 5 >= 6 ? 5 : 10;
    const int    every = screen_per_degree * 10 >= 12 ? 10 : 20;
    const double numeral = std::min(9.0, screen_per_degree * every * 0.75) / scale;
    for (int deg = -80; deg <= 80; deg += rung) {
        if (deg == 0) continue;
        const double y    = cy - deg * ppd;
        const double half = (deg % 10 == 0 ? 0.22 : 0.1) * std::min(w, 2 * 90 / scale);
        cairo_move_to(cr, cx - half, y);
        cairo_line_to(cr, cx + half, y);
        colour(cr, MARK_WHITE);
        cairo_set_line_width(cr, 1.3 / scale);
        cairo_stroke(cr);
        if (deg % every == 0) {
            const std::string text = std::to_string(std::abs(deg));
            letter(c, text, cx - half - 3 / scale, y, numeral, MARK_WHITE, {.align_x = 1});
            letter(c, text, cx + half + 3 / scale, y, numeral, MARK_WHITE, {.align_x = 0});
        }
    }
}

// The bank scale, turning with the sphere: marks at 10, 20, 30, 45 and 60
// degrees either side and a zero mark under the fixed index.
void draw_bank_ring(Canvas& c) {
    cairo_t*     cr = c.cr;
    const double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 1;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * PI);
    colour(cr, 0x26282A);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    colour(cr, MARK_WHITE);
    for (int deg : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60})
        tick(cr, {cx, cy}, deg, r * 0.86, r - 1, std::abs(deg) % 30 == 0 ? 2.5 : 1.5);
    tick(cr, {cx, cy}, 0, r * 0.86, r - 1, 3);
}

// The Mach numbers, 36 degrees a tenth apart as the disc's turning rule
// turns it, each where the rule brings it under the airspeed pointer at
// 325 knots (between 250 and 400 knots they read within 0.03).
constexpr double MACH_REFERENCE_KNOTS = 325;
double mach_disc_bearing(const Dial& airspeed, double mach) {
    const double turn = 360 * (mach - 0.36) - 106 * (MACH_REFERENCE_KNOTS - 250) / 150;
    return direction_of(airspeed, MACH_REFERENCE_KNOTS) + turn;
}

void draw_mach_disc(Canvas& c) {
    cairo_t*             cr = c.cr;
    const ElementRecord& e  = *c.p.primary.element;
    const double         scale = e.texture_scale_x > 0 ? e.texture_scale_x : 1;
    const double         cx = c.w / 2, cy = c.h / 2;
    // The airspeed pointer's dial, in gauge pixels: the disc's centre is the
    // pointer's pivot.
    std::optional<Dial> airspeed;
    Picture             as = c.p;
    as.face.table_of       = 0;
    for (const Dial& d : dials_on(as))
        if (!airspeed) airspeed = d;
    // The ring lies inside the airspeed numerals as the face has them, its
    // figures upright along it, read outward.
    double inner_numerals = std::min(c.w, c.h) / 2 * scale - 2;
    if (airspeed && gauge_of(c.p))
        for (const Lettering& l : c.layout.rows()) {
            if (l.kind != Lettering::Kind::numeral || l.needle != airspeed->needle->bitmap_id) continue;
            const Point2 o = origin_of(c.p);  // the sprite's place; the face's numerals are the root's, at 0,0 here
            const double cx_gauge = (l.box.x0 + l.box.x1) / 2 - (airspeed->centre.x + o.x);
            const double cy_gauge = (l.box.y0 + l.box.y1) / 2 - (airspeed->centre.y + o.y);
            const double half     = std::hypot(l.box.x1 - l.box.x0, l.box.y1 - l.box.y0) / 2;
            inner_numerals        = std::min(inner_numerals, std::hypot(cx_gauge, cy_gauge) - half - 3);
        }
    const double outer = inner_numerals / scale;
    const double inner = outer - 24 / scale;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, outer, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * PI);
    colour(cr, 0x303438);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (!airspeed) return;
    // A mark at each tenth, a shorter one at each half, outside the figures.
    for (int k = 4; k <= 10; ++k) {
        const double mach = k / 10.0, at = mach_disc_bearing(*airspeed, mach);
        colour(cr, MARK_WHITE);
        tick(cr, {cx, cy}, at, outer - 5 / scale, outer, 2 / scale);
        if (k < 10) tick(cr, {cx, cy}, mach_disc_bearing(*airspeed, mach + 0.05), outer - 3 / scale, outer, 1.5 / scale);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, at * PI / 180);
        letter(c, number(mach, 1), 0, -(outer + inner) / 2 + 1 / scale, 12.5 / scale, MARK_WHITE);
        cairo_restore(cr);
    }
}

void draw_deviation_bar(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, half = std::min(w, h) * 0.3;
    cairo_rectangle(cr, cx - half, cy - 2.5, 2 * half, 5);
    colour(cr, faces::AMBER);
    cairo_fill(cr);
}

// A sprite's window: the circle the texture shows in, with the holes the
// fixed marks painted beneath it need.
void draw_sprite_window(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) / 2, 0, 2 * PI);
    const GaugeRecords* gauge = gauge_of(c.p);
    const ElementRecord& e    = *c.p.primary.element;
    if (gauge && !symbol_bearer(*gauge))
        if (const auto a = attitude_of(*gauge)) {
            const Point2 centre{a->centre.x - e.x, a->centre.y - e.y};
            const Face*  texture = faces::face_of(e.bitmap_id);
            if (texture && texture->look == Look::Sphere) aircraft_symbol_path(cr, centre, a->span);
            // The index shows through the ring and the sphere beneath it.
            if (texture && a->ring) bank_index_path(cr, centre, a->ring_outer, a->ring_inner);
        }
    colour(cr, MARK_WHITE);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// ---------------------------------------------------------------- needles and sliders

// Where a needle bitmap's shaft begins: at the pivot, or beyond a counter
// window that the pivot lies in (a needle turning over a drum), so that the
// drum's figure is not hidden under a hub.
double shaft_start(const Plan& plan, const Picture& p) {
    double start = 0;
    for (const Use& use : p.uses) {
        if (!use.gauge || use.role != Role::Needle) continue;
        const ElementRecord& n = *use.element;
        Picture              as = p;
        as.primary              = use;
        as.primary.element      = &use.gauge->elements.front();  // gauge pixels
        for (const Box& b : drum_windows(plan, as))
            if (b.x0 <= n.x && n.x < b.x1 && b.y0 <= n.y && n.y < b.y1)
                start = std::max(start, std::max(n.y - b.y0, b.y1 - n.y) + 2);
    }
    return start;
}

// Whether the needle bitmap turns about one pivot in every gauge that has it.
bool one_pivot(const Picture& p) {
    for (const Use& use : p.uses)
        if (use.element->pivot_x != p.primary.element->pivot_x || use.element->pivot_y != p.primary.element->pivot_y) return false;
    return true;
}

// The radius of the hub a needle with a table carries: one where it turns
// about its own pivot everywhere, no drum lies under it and the bitmap
// holds it whole; 0 for none.
double needle_hub(const Plan& plan, const Picture& p) {
    const ElementRecord& e   = *p.primary.element;
    const double         hub = std::min({e.pivot_x + 0.5, e.pivot_y + 0.5, 7.0});
    return e.pivot_x >= 0 && shaft_start(plan, p) == 0 && one_pivot(p) && hub >= 3 ? hub : 0;
}

void draw_needle(Canvas& c) {
    cairo_t*             cr = c.cr;
    const Picture&       p  = c.p;
    const ElementRecord& e  = *p.primary.element;
    const double         w = c.w, h = c.h;
    const double         px = e.pivot_x + 0.5, py = e.pivot_y + 0.5;
    const uint32_t       col = p.face.colour ? p.face.colour : faces::WHITE;
    const bool           up  = e.table.empty() && e.pivot_y > e.pivot_x;
    colour(cr, col);
    if (e.table.empty() && !up) {  // a pointer with a head at the right and a tail, turned by its value
        cairo_rectangle(cr, 2, py - 1.5, w - 14, 3);
        cairo_fill(cr);
        cairo_move_to(cr, w - 1, py), cairo_line_to(cr, w - 16, py - 6), cairo_line_to(cr, w - 16, py + 6);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (p.face.look != Look::Knob) {
            cairo_arc(cr, px, py, 4, 0, 2 * PI);
            colour(cr, 0x202020);
            cairo_fill(cr);
        }
        return;
    }
    if (up) {
        switch (p.face.look) {
            case Look::Bug:  // a notch at the tip
                cairo_rectangle(cr, 0, 0, w, std::min(h, 12.0));
                cairo_fill(cr);
                cairo_move_to(cr, w / 2 - 3, 0), cairo_line_to(cr, w / 2, 6), cairo_line_to(cr, w / 2 + 3, 0);
                colour(cr, 0x101010);
                cairo_fill(cr);
                return;
            case Look::Triangle:
                cairo_move_to(cr, px, 0), cairo_line_to(cr, px - std::min(7.0, px), 12), cairo_line_to(cr, px + std::min(7.0, px), 12);
                cairo_close_path(cr);
                cairo_fill(cr);
                return;
            case Look::Arrow: {  // an arrowhead at the top and a shaft, open in the middle
                const double head = std::min(28.0, h * 0.16);
                cairo_move_to(cr, px, 0), cairo_line_to(cr, px - std::min(10.0, px), head), cairo_line_to(cr, px + std::min(10.0, px), head);
                cairo_close_path(cr);
                cairo_fill(cr);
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
    const double tip   = std::min(w - 1.0, p.face.width > 0 ? w - 1.0 : px + reach);
    switch (p.face.look) {
        case Look::Bug: {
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
            const double r = std::min(e.pivot_x, e.pivot_y) - 3.0;
            cairo_arc(cr, px, py, r, 0, 2 * PI);
            colour(cr, 0x202020);
            cairo_fill_preserve(cr);
            colour(cr, 0x606468);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            colour(cr, col);
            cairo_move_to(cr, px + r * 0.3, py - 2), cairo_line_to(cr, tip, py - 1), cairo_line_to(cr, tip, py + 1),
                cairo_line_to(cr, px + r * 0.3, py + 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            return;
        }
        case Look::Hand: {
            // The hour hand short and broad, the minute hand long and
            // slender, the second hand a thin line with a counterweight.
            const double end   = std::min(w - 1.0, px + reach * p.face.reach);
            const double broad = std::clamp(py * (p.face.reach < 0.8 ? 0.85 : 0.45), 1.5, 8.0);
            cairo_move_to(cr, std::max(0.0, px - 10), py - broad * 0.5);
            cairo_line_to(cr, end - broad * 3, py - broad * 0.5);
            cairo_line_to(cr, end, py);
            cairo_line_to(cr, end - broad * 3, py + broad * 0.5);
            cairo_line_to(cr, std::max(0.0, px - 10), py + broad * 0.5);
            cairo_close_path(cr);
            cairo_fill(cr);
            if (px > 20) {  // a counterweight on a tail a quarter of its reach
                const double tail = std::min(px - 4, reach * 0.25);
                cairo_rectangle(cr, px - tail, py - 1, tail, 2);
                cairo_fill(cr);
                cairo_arc(cr, px - tail * 0.8, py, std::min(4.0, py), 0, 2 * PI);
                cairo_fill(cr);
            }
            cairo_arc(cr, px, py, std::min(py, 6.0), 0, 2 * PI);
            colour(cr, 0x2A2A2A);
            cairo_fill_preserve(cr);
            colour(cr, col);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            return;
        }
        default: {
            const double start = shaft_start(c.plan, p);
            const double thick = std::clamp(py * 0.45, 1.2, 6.0);
            // Behind the pivot a short tail, lest a pilot read its end.
            const double tail = std::min(px, std::max(10.0, reach * 0.15));
            const double from = start > 0 ? px + start : px - tail;
            cairo_move_to(cr, from, py - thick * 0.6);
            cairo_line_to(cr, tip - 6, py - thick * 0.5);
            cairo_line_to(cr, tip, py);
            cairo_line_to(cr, tip - 6, py + thick * 0.5);
            cairo_line_to(cr, from, py + thick * 0.6);
            cairo_close_path(cr);
            cairo_fill(cr);
            if (const double hub = needle_hub(c.plan, p); hub > 0) {
                cairo_arc(cr, px, py, hub, 0, 2 * PI);
                colour(cr, 0x2A2A2A);
                cairo_fill_preserve(cr);
                colour(cr, col);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            return;
        }
    }
}

void draw_triangle(Canvas& c) {
    // A slider's pointer points toward its gauge's middle.
    cairo_t*             cr    = c.cr;
    const GaugeRecords*  gauge = gauge_of(c.p);
    const ElementRecord& e     = *c.p.primary.element;
    double               mid_x = e.x, mid_y = e.y;
    if (gauge) {
        const Picture* root = c.plan.find(gauge->elements.front().bitmap_id);
        if (root)
            mid_x = gauge->elements.front().x + root->size.width / 2.0, mid_y = gauge->elements.front().y + root->size.height / 2.0;
    }
    const double w = c.w, h = c.h, dx = mid_x - (e.x + w / 2), dy = mid_y - (e.y + h / 2);
    colour(cr, c.p.face.colour ? c.p.face.colour : faces::WHITE);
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

void draw_handle(Canvas& c) {
    cairo_t*         cr    = c.cr;
    const uint32_t   col   = c.p.face.colour ? c.p.face.colour : 0xC8C8C0;
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, c.w, 0);
    const auto       stop  = [&](double at, uint32_t rgb) {
        cairo_pattern_add_color_stop_rgb(sheen, at, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    };
    stop(0, shade(col, 0.55)), stop(0.4, col), stop(1, shade(col, 0.45));
    rounded_rect(cr, 1, 1, c.w - 2, c.h - 2, std::min(c.w, c.h) / 3);
    cairo_set_source(cr, sheen);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sheen);
    colour(cr, 0x202020);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- the rest

// A frame round the windows of the icons drawn before it that lie under
// it (a flag's window), see-through everywhere else, so that the dial and
// its needles show round it.
void draw_cover(Canvas& c) {
    cairo_t*            cr    = c.cr;
    const GaugeRecords* gauge = gauge_of(c.p);
    const Point2        o     = origin_of(c.p);
    bool                any   = false;
    if (gauge)
        for (const ElementRecord& e : gauge->elements) {
            if (e.number >= c.p.primary.element->number) break;
            if (e.kind != KIND_ICON) continue;
            const Picture* image = c.plan.find(e.bitmap_id);
            if (!image) continue;
            const double x = e.x - o.x, y = e.y - o.y, w = image->size.width, h = image->size.height;
            if (x + w < 0 || y + h < 0 || x > c.w || y > c.h) continue;
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            rounded_rect(cr, x - 4, y - 4, w + 8, h + 8, 3);
            cairo_rectangle(cr, x, y, w, h);
            colour(cr, CASE_GREY);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            any = true;
        }
    if (!any) {  // no window of its own: a plain plate
        rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 3);
        colour(cr, CASE_GREY);
        cairo_fill(cr);
    }
}

void draw_bezel(Canvas& c) {
    cairo_t*             cr    = c.cr;
    std::vector<Opening> holes = openings_of(c.p, c.w, c.h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 10);
    for (const Opening& hole : holes) {
        cairo_new_sub_path(cr);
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
    screws(cr, c.w, c.h);
    // Over the sphere: the aircraft symbol, and the fixed bank scale the
    // bank pointer turning with the sphere is read against.
    const GaugeRecords* gauge = gauge_of(c.p);
    if (!gauge || symbol_bearer(*gauge) != c.p.primary.element) return;
    const auto a = attitude_of(*gauge);
    if (!a) return;
    const Point2 o = origin_of(c.p);
    const Point2 centre{a->centre.x - o.x, a->centre.y - o.y};
    aircraft_symbol_path(cr, centre, a->span * 0.7);
    colour(cr, SYMBOL);
    cairo_fill_preserve(cr);
    colour(cr, 0x101010);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const ElementRecord& e : gauge->elements) {
        if (e.kind != KIND_NEEDLE || !e.table.empty() || e.pivot_y <= e.pivot_x) continue;  // a pointer turned by the bank
        const Point2 pivot{e.x - o.x, e.y - o.y};
        const double r = e.pivot_y;
        colour(cr, MARK_WHITE);
        for (int deg : {-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60})
            tick(cr, pivot, deg, r - 12, r - (deg % 30 == 0 ? 24 : 18), deg == 0 ? 3 : deg % 30 == 0 ? 2.5 : 1.5);
        break;
    }
}

void draw_slider_scale(Canvas& c) {
    const GaugeRecords* gauge = gauge_of(c.p);
    if (!gauge) return;
    const ElementRecord* slider = element_with_bitmap(*gauge, c.p.face.table_of);
    if (!slider) return;
    const Point2 o     = origin_of(c.p);
    double       scale = 0;
    for (const SourceRecord& s : slider->sources)
        if (std::string(s.axis) == "y") scale = s.scale;
    const std::vector<std::string> ends = split(c.p.face.text, '|');
    const double x = slider->x - o.x + 18, y = slider->y - o.y + 6, travel = std::abs(scale) * 30;
    colour(c.cr, MARK_WHITE);
    for (double dy : {-travel, -travel / 2, 0.0, travel / 2, travel}) {
        cairo_rectangle(c.cr, x - 4, y + dy - 1, dy == 0 ? 8 : 5, 2);
        cairo_fill(c.cr);
    }
    if (ends.size() >= 2) {
        letter(c, scale < 0 ? ends[0] : ends[1], x + 8, y - travel, 10, MARK_WHITE);
        letter(c, scale < 0 ? ends[1] : ends[0], x + 8, y + travel, 10, MARK_WHITE);
    }
}

void draw_gear_handle(cairo_t* cr, double w, double h, bool down) {
    // The slot the handle runs in, between its two places.
    const double up_at = GEAR_KNOB_INSET, down_at = h - GEAR_KNOB_INSET;
    cairo_rectangle(cr, w / 2 - 4, up_at - 12, 8, down_at - up_at + 24);
    colour(cr, 0x101010);
    cairo_fill(cr);
    const double y = down ? down_at : up_at;
    cairo_rectangle(cr, w / 2 - 3, std::min(y, h / 2), 6, std::abs(h / 2 - y));
    colour(cr, 0xB0B4B8);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, y, std::min(w / 2 - 2, 20.0), 0, 2 * PI);  // the wheel-shaped knob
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

void draw_picture(cairo_t* cr, const Plan& plan, const Picture& p, const Fonts& fonts, Layout& layout) {
    Canvas       c{cr, fonts, plan, p, layout, double(p.size.width), double(p.size.height)};
    const double w = c.w, h = c.h;
    if (p.one_bit) {  // a plain mask
        colour(cr, MARK_WHITE);
        cairo_paint(cr);
        return;
    }
    const Role role = p.primary.element ? p.primary.role : Role::IconImage;
    if (role == Role::StripWindow) {
        cairo_rectangle(cr, 0, 0, w, h);
        colour(cr, MARK_WHITE);
        cairo_fill(cr);
        return;
    }
    if (role == Role::SpriteWindow) {
        draw_sprite_window(c);
        return;
    }
    const uint32_t image = p.image;
    const bool     root  = role == Role::Background;
    switch (p.face.look) {
        case Look::Case: draw_case(c, root); break;
        case Look::Dial: draw_dial(c, root); break;
        case Look::Plate:
            if (p.face.like) break;
            draw_plate(c);
            break;
        case Look::Window: draw_window(c); break;
        case Look::LampHousing: {
            const HousingLegend legend = legend_of_housing(plan, p);
            draw_lamp_lens(c, 0, 0, w, h, legend.text, legend.colour, false, legend.lamp);
            break;
        }
        case Look::Bezel: draw_bezel(c); break;
        case Look::Cover: draw_cover(c); break;
        case Look::SliderScale: draw_slider_scale(c); break;
        case Look::Text:
            if (p.face.like) {  // the lettering of another plate, lit
                if (const Face* like = faces::face_of(p.face.like)) {
                    Picture lit = p;
                    lit.face    = *like;
                    Layout none;  // the plate's layout holds these already
                    Canvas quiet{cr, fonts, plan, lit, none, w, h};
                    control_legends(quiet, p.face.colour ? p.face.colour : faces::WHITE);
                    placed_texts(quiet, like->text, p.face.colour ? p.face.colour : faces::WHITE);
                }
            } else {
                draw_text(c);
            }
            break;
        case Look::DecimalPoint:
            cairo_arc(cr, w / 2, point_height(0, h), std::min(w / 2, 2.0), 0, 2 * PI);
            colour(cr, MARK_WHITE);
            cairo_fill(cr);
            break;
        case Look::Lamp: {
            const faces::Image* img = image < p.face.images.size() ? &p.face.images[image] : nullptr;
            draw_lamp_lens(c, 0, 0, w, h, p.face.text, img && img->colour ? img->colour : lamp_colour(p.face), img && img->lit);
            break;
        }
        case Look::MarkerLamps: {
            const size_t count  = p.face.images.size();
            const bool   across = w >= h;
            const double n      = double(std::max<size_t>(1, count));
            const double cw = across ? w / n : w, ch = across ? h : h / n;
            if (image < count) {
                const faces::Image& lamp = p.face.images[image];
                draw_lamp_lens(c, (across ? cw * image : 0) + 2, (across ? 0 : ch * image) + 2, cw - 4, ch - 4, lamp.legend, lamp.colour,
                               true);
            }
            break;
        }
        case Look::Lever:
        case Look::BigLever: {
            const char where = image < p.face.images.size() ? p.face.images[image].place : 'C';
            lever_bat(cr, w / 2, h / 2, where, lever_length(p.face, h), lever_width(p.face, w));
            break;
        }
        case Look::Knob:
            if (role == Role::Needle) {  // turned by its needle: drawn pointing up
                draw_knob(c, 0, {});
            } else {
                const double angle = image < p.face.images.size() ? p.face.images[image].angle : 0;
                draw_knob(c, angle, p.face.images);
            }
            break;
        case Look::Button: draw_button(c, p.face.like ? 1 : image); break;
        case Look::Flag: draw_flag(c); break;
        case Look::GearHandle: draw_gear_handle(cr, w, h, image == 1); break;
        case Look::FuelLever: draw_fuel_lever(cr, w, h, image == 1); break;
        case Look::Digits:
        case Look::BlankDigits:
        case Look::Hundreds:
        case Look::Tape:
        case Look::Wheel:
            if (role == Role::Strip || p.face.look == Look::Wheel) draw_strip(c);
            break;
        case Look::Card:
            draw_card(c, p.primary.element && p.primary.element->texture_scale_x > 0 ? p.primary.element->texture_scale_x : 1);
            break;
        case Look::Sphere: draw_sphere(c); break;
        case Look::BankRing: draw_bank_ring(c); break;
        case Look::DeviationBar: draw_deviation_bar(cr, w, h); break;
        case Look::MachDisc: draw_mach_disc(c); break;
        case Look::Pointer:
        case Look::Hand:
        case Look::Bug:
        case Look::Arrow:
        case Look::KnobPointer:
            if (role == Role::Needle) draw_needle(c);
            break;
        case Look::Triangle:
            if (role == Role::Needle) draw_needle(c);
            else draw_triangle(c);
            break;
        case Look::Bar:
            cairo_rectangle(cr, 0, 0, w, h);
            colour(cr, p.face.colour ? p.face.colour : faces::AMBER);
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
        case Look::Handle: draw_handle(c); break;
        case Look::Automatic: break;
    }
}

}  // namespace vorlan::art
