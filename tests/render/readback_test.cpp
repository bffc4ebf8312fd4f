// Pictures read back as a pilot reads them, by a reader of their own that
// knows nothing of the records the art was drawn from: gauges rendered at
// set values, the lettering on them read by an OCR engine (tesseract, from
// Debian), a needle's angle measured on the pixels and read against the
// numerals printed round it, drums and digit windows read as figures, a
// turned card or disc read where it stands under its index. These hold the
// art and the renderer together to what the gauge must show.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "support.h"
#include "vocabulary/engines.h"
#if VORLAN_HAVE_RENDER
#include "host/config/panel_config.h"
#include "host/panel/bitmaps.h"
#include "host/render/render.h"
#include "render/placard_bands.h"
#include "tools/art/placards.h"
#endif

namespace vorlan {
namespace {

#if VORLAN_HAVE_RENDER

using render::Image;

constexpr double PI = std::numbers::pi;

// ---------------------------------------------------------------- the reader's eye

double luminance(uint32_t argb) {
    if ((argb >> 24) < 128) return 0;
    return 0.3 * ((argb >> 16) & 0xFF) + 0.59 * ((argb >> 8) & 0xFF) + 0.11 * (argb & 0xFF);
}

struct Blob {
    int32_t x0, y0, x1, y1;  // inclusive
    int     pixels = 0;
    std::vector<std::pair<int32_t, int32_t>> points;
    double  cx() const { return (x0 + x1 + 1) / 2.0; }
    double  cy() const { return (y0 + y1 + 1) / 2.0; }
    int32_t width() const { return x1 - x0 + 1; }
    int32_t height() const { return y1 - y0 + 1; }
};

// The light marks of a picture that could be letters, connected light
// pixels of a letter's size, not a solid bar; and the small ones that may be
// points or minus signs.
struct Marks {
    std::vector<Blob> letters, dots;
};
Marks marks_of(const Image& picture, double threshold, bool solid_letters = false) {
    std::vector<int>  label(size_t(picture.width) * size_t(picture.height), -1);
    std::vector<Blob> blobs;
    const auto        light = [&](int32_t x, int32_t y) { return luminance(picture.at(x, y)) >= threshold; };
    for (int32_t y = 0; y < picture.height; ++y)
        for (int32_t x = 0; x < picture.width; ++x) {
            if (label[size_t(y) * size_t(picture.width) + size_t(x)] >= 0 || !light(x, y)) continue;
            Blob                                     b{x, y, x, y};
            std::vector<std::pair<int32_t, int32_t>> todo{{x, y}};
            label[size_t(y) * size_t(picture.width) + size_t(x)] = int(blobs.size());
            while (!todo.empty()) {
                const auto [cx, cy] = todo.back();
                todo.pop_back();
                ++b.pixels;
                b.points.push_back({cx, cy});
                b.x0 = std::min(b.x0, cx), b.x1 = std::max(b.x1, cx), b.y0 = std::min(b.y0, cy), b.y1 = std::max(b.y1, cy);
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx) {
                        const int32_t nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                        int& l = label[size_t(ny) * size_t(picture.width) + size_t(nx)];
                        if (l >= 0 || !light(nx, ny)) continue;
                        l = int(blobs.size());
                        todo.push_back({nx, ny});
                    }
            }
            blobs.push_back(b);
        }
    Marks marks;
    for (const Blob& b : blobs) {
        const double fill = double(b.pixels) / (b.width() * b.height());
        if ((b.height() <= 4 && b.width() <= 10 && b.pixels >= 2) || (b.height() <= 5 && b.width() <= 5 && fill > 0.5 && b.pixels >= 4))
            marks.dots.push_back(b);
        else if (b.height() >= 5 && b.height() <= 48 && b.width() <= 48 && b.pixels >= 6 && (fill <= 0.92 || solid_letters))
            marks.letters.push_back(b);
    }
    return marks;
}

Blob joined(const Blob& a, const Blob& b) {
    Blob j{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1), a.pixels + b.pixels, a.points};
    j.points.insert(j.points.end(), b.points.begin(), b.points.end());
    return j;
}

// A blob as seen from a centre its lettering stands upright toward: how far
// out it lies and across what span, and where along the way round.
struct Radial {
    double near = 1e9, far = 0;             // distance from the centre
    double from = 1e9, to = -1e9;           // along the circle, in pixels at its middle radius, from its middle bearing
    double bearing = 0, radius = 0;
    double depth() const { return far - near; }
    double span() const { return to - from; }
};
Radial radial_of(const Blob& b, double cx, double cy) {
    Radial r;
    // Its middle: the mean of its pixels' bearings and distances (a box's
    // middle would drift inward as a word grows along the circle).
    double sx = 0, sy = 0, sd = 0;
    for (const auto& [x, y] : b.points) {
        const double a = std::atan2(x + 0.5 - cx, -(y + 0.5 - cy));
        sx += std::sin(a), sy += std::cos(a), sd += std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    }
    r.bearing = std::atan2(sx, sy);
    r.radius  = sd / double(std::max<size_t>(1, b.points.size()));
    for (const auto& [x, y] : b.points) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        const double a = std::remainder(std::atan2(x + 0.5 - cx, -(y + 0.5 - cy)) - r.bearing, 2 * PI);
        r.near = std::min(r.near, d), r.far = std::max(r.far, d);
        r.from = std::min(r.from, a * r.radius), r.to = std::max(r.to, a * r.radius);
    }
    return r;
}

// Letters into words: each word grown from the first letter left over by
// the letters beside it (beside(word, letter)), until none is.
template <typename Beside>
std::vector<Blob> grown_words(const std::vector<Blob>& letters, Beside beside) {
    std::vector<Blob> words;
    std::vector<bool> used(letters.size(), false);
    for (size_t i = 0; i < letters.size(); ++i) {
        if (used[i]) continue;
        Blob word = letters[i];
        used[i]   = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t j = 0; j < letters.size(); ++j)
                if (!used[j] && beside(word, letters[j])) word = joined(word, letters[j]), used[j] = grew = true;
        }
        words.push_back(word);
    }
    return words;
}

// Letters round a centre into words: of one radius, side by side along the
// circle; a thin mark along a radius (a card's tick) is no letter.
std::vector<Blob> round_words_of(std::vector<Blob> letters, double cx, double cy) {
    std::erase_if(letters, [&](const Blob& b) {
        const Radial r = radial_of(b, cx, cy);
        return r.span() <= 3.5 && r.depth() >= 2.5 * std::max(1.0, r.span());
    });
    return grown_words(letters, [&](const Blob& word, const Blob& letter) {
        const Radial w = radial_of(word, cx, cy), b = radial_of(letter, cx, cy);
        const double size = std::max(w.depth(), b.depth());
        // The gap between them along the circle, at the word's radius.
        const double along = std::remainder(b.bearing - w.bearing, 2 * PI) * w.radius;
        const double gap   = std::max(along + b.from - w.to, w.from - (along + b.to));
        // Of one line: the one's span of distances within the other's.
        const bool one_line = (b.near >= w.near - 1.5 && b.far <= w.far + 1.5) || (w.near >= b.near - 1.5 && w.far <= b.far + 1.5);
        return one_line && gap < 0.6 * size;
    });
}

// Letters into words: side by side on one line (sharing most of their
// height: not a tick beside a numeral), the points and minus signs between
// them taken in; or, for lettering that stands round a centre (a card's),
// letters near each other whichever way.
std::vector<Blob> words_of(Marks marks, bool any_way) {
    std::vector<Blob>& letters = marks.letters;
    std::sort(letters.begin(), letters.end(), [](const Blob& a, const Blob& b) { return a.x0 < b.x0; });
    const auto beside = [any_way](const Blob& word, const Blob& b) {
        const int32_t size  = std::max({word.height(), b.height(), any_way ? std::max(word.width(), b.width()) : 0});
        const int32_t gap_x = std::max(b.x0 - word.x1, word.x0 - b.x1), gap_y = std::max(b.y0 - word.y1, word.y0 - b.y1);
        if (any_way) return gap_x < size * 0.4 && gap_y < size * 0.4;
        const int32_t shared = std::min(word.y1, b.y1) - std::max(word.y0, b.y0) + 1;
        return shared * 2 >= std::max(word.height(), b.height()) && gap_x < size * 0.75;
    };
    std::vector<Blob> words = grown_words(letters, beside);
    if (any_way) return words;
    // A point or a minus sign within a word's height joins the word beside it.
    for (const Blob& dot : marks.dots)
        for (Blob& w : words) {
            const bool band = dot.y0 >= w.y0 - 1 && dot.y1 <= w.y1 + 2;
            const int32_t gap = std::max(dot.x0 - w.x1, w.x0 - dot.x1);
            if (band && gap < w.height() * 0.6) {
                w = joined(w, dot);
                break;
            }
        }
    // Words that now meet through a point are one.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < words.size() && !merged; ++i)
            for (size_t j = i + 1; j < words.size() && !merged; ++j)
                if (beside(words[i], words[j]) && std::max(words[j].x0 - words[i].x1, words[i].x0 - words[j].x1) < words[i].height() * 0.6)
                    words[i] = joined(words[i], words[j]), words.erase(words.begin() + long(j)), merged = true;
    }
    return words;
}

struct Word {
    std::string text;
    double      x = 0, y = 0;  // its middle, in the picture's pixels
    double      height = 0;
    double      confidence = 0;
};

struct Reading {
    double      threshold = 110;                // how light a mark is
    std::string characters = "0123456789.-";   // what the OCR engine may read
    bool        round_a_centre = false;         // lettering upright toward a centre, turned with it
    bool        solid_letters  = false;         // a solid bar may be a letter (an I of small capitals)
    double      cx = 0, cy = 0;
};

// Reads the light lettering of a picture: every word found is cut out,
// turned upright where it stands round a centre, enlarged and set one under
// the other on a white sheet, dark on light, and the OCR engine reads the
// sheet in one go.
std::vector<Word> read_words(const Image& picture, const Reading& how) {
    Marks                   marks = marks_of(picture, how.threshold, how.solid_letters);
    if (how.round_a_centre) {  // turned, a small letter may be as small as a point
        std::erase_if(marks.dots, [](const Blob& b) { return b.pixels < 3; });
        marks.letters.insert(marks.letters.end(), marks.dots.begin(), marks.dots.end());
    }
    const std::vector<Blob> words = how.round_a_centre ? round_words_of(marks.letters, how.cx, how.cy) : words_of(marks, false);
    if (words.empty()) return {};
    // Each word enlarged to letters some 45 pixels high, which the engine
    // reads best.
    constexpr int32_t MARGIN = 4, GAP = 14;
    const auto        zoom_of = [&](const Blob& w) {
        // The letters' height: a word round a centre stands along a radius.
        const double height = how.round_a_centre ? radial_of(w, how.cx, how.cy).depth() : w.height();
        return std::clamp(int32_t(std::lround(45.0 / std::max(1.0, height))), 2, 6);
    };
    const auto        sample = [&](double x, double y) {  // bilinear, for a smooth enlargement
        const int32_t x0 = int32_t(std::floor(x - 0.5)), y0 = int32_t(std::floor(y - 0.5));
        const double  fx = x - 0.5 - x0, fy = y - 0.5 - y0;
        const auto    at = [&](int32_t px, int32_t py) {
            return px < 0 || py < 0 || px >= picture.width || py >= picture.height ? 0.0 : luminance(picture.at(px, py));
        };
        return (1 - fx) * (1 - fy) * at(x0, y0) + fx * (1 - fy) * at(x0 + 1, y0) + (1 - fx) * fy * at(x0, y0 + 1) +
               fx * fy * at(x0 + 1, y0 + 1);
    };
    std::vector<int32_t> tops;
    int32_t              sheet_width = 0, sheet_height = GAP;
    for (const Blob& w : words) {
        const int32_t side = how.round_a_centre ? std::max(w.width(), w.height()) : 0;
        const int32_t cw = (how.round_a_centre ? side : w.width()) + 2 * MARGIN, ch = (how.round_a_centre ? side : w.height()) + 2 * MARGIN;
        tops.push_back(sheet_height);
        sheet_height += ch * zoom_of(w) + GAP;
        sheet_width = std::max(sheet_width, cw * zoom_of(w) + 2 * GAP);
    }
    Image sheet{sheet_width, sheet_height, std::vector<uint32_t>(size_t(sheet_width) * size_t(sheet_height), 0xFFFFFFFF)};
    for (size_t k = 0; k < words.size(); ++k) {
        const Blob&   w    = words[k];
        const int32_t side = how.round_a_centre ? std::max(w.width(), w.height()) + 2 * MARGIN : 0;
        const int32_t cw = how.round_a_centre ? side : w.width() + 2 * MARGIN, ch = how.round_a_centre ? side : w.height() + 2 * MARGIN;
        // Upright: a word round a centre is turned back by its bearing.
        const double turn = how.round_a_centre ? std::atan2(w.cx() - how.cx, -(w.cy() - how.cy)) : 0;
        const int32_t zoom = zoom_of(w);
        // The letters black on white whatever they stand on: the darkest of
        // their box is the paper, the lightest the ink.
        double paper = 255, ink_light = 0;
        for (int32_t y = w.y0; y <= w.y1; ++y)
            for (int32_t x = w.x0; x <= w.x1; ++x) {
                const double l = x >= 0 && y >= 0 && x < picture.width && y < picture.height ? luminance(picture.at(x, y)) : 0;
                paper = std::min(paper, l), ink_light = std::max(ink_light, l);
            }
        for (int32_t sy = 0; sy < ch * zoom; ++sy)
            for (int32_t sx = 0; sx < cw * zoom; ++sx) {
                const double u = (sx + 0.5) / zoom - cw / 2.0, v = (sy + 0.5) / zoom - ch / 2.0;
                const double x = w.cx() + u * std::cos(turn) - v * std::sin(turn);
                const double y = w.cy() + u * std::sin(turn) + v * std::cos(turn);
                double light = sample(x, y);
                // Only this word's lettering: a mark outside its box stays white.
                if (!how.round_a_centre && (x < w.x0 - 1 || x > w.x1 + 2 || y < w.y0 - 1 || y > w.y1 + 2)) light = 0;
                light = (light - paper) / std::max(1.0, ink_light - paper) * 255;
                const uint32_t ink = 255 - uint32_t(std::clamp(light, 0.0, 255.0));
                sheet.pixels[size_t(tops[k] + sy) * size_t(sheet_width) + size_t(GAP + sx)] = 0xFF000000 | ink << 16 | ink << 8 | ink;
            }
    }
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const std::filesystem::path png = own_temp_path("vorlan-readback-" + name) += ".png";
    const std::filesystem::path out = std::filesystem::path(png).replace_extension("");
    render::write_png(sheet, png);
    const std::string command = "OMP_THREAD_LIMIT=1 tesseract '" + png.string() + "' '" + out.string() +
                                "' --psm 6 -c tessedit_char_whitelist=" + how.characters + " tsv > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (!std::getenv("VORLAN_KEEP_READ_SHEETS")) std::filesystem::remove(png);
    if (status != 0) {
        ADD_FAILURE() << "tesseract did not read the picture (status " << status
                      << "): it is Debian's tesseract-ocr, which tools/deps.sh installs for the native suites";
        return {};
    }
    std::vector<Word> read;
    std::ifstream     in(std::filesystem::path(out) += ".tsv");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::stringstream        fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        if (f.size() < 12 || f[0] != "5" || f[11].empty()) continue;
        const int32_t top = std::atoi(f[7].c_str()) + std::atoi(f[9].c_str()) / 2;
        size_t        k   = 0;
        while (k + 1 < tops.size() && tops[k + 1] <= top) ++k;
        Word& into = read.emplace_back();
        // Several pieces of one line are one word.
        if (read.size() > 1 && read[read.size() - 2].x == words[k].cx() && read[read.size() - 2].y == words[k].cy()) {
            read.pop_back();
            read.back().text += f[11];
            continue;
        }
        into = {f[11], words[k].cx(), words[k].cy(), double(words[k].height()), std::atof(f[10].c_str())};
    }
    std::filesystem::remove(std::filesystem::path(out) += ".tsv");
    if (std::getenv("VORLAN_READ_DEBUG")) {
        for (const Blob& w : words) std::fprintf(stderr, "word at %d,%d %dx%d\n", w.x0, w.y0, w.width(), w.height());
        for (const Word& w : read) std::fprintf(stderr, "read '%s' at %.0f,%.0f conf %.0f\n", w.text.c_str(), w.x, w.y, w.confidence);
    }
    return read;
}

std::optional<double> as_number(const std::string& text) {
    if (text.empty() || text == "-" || text == ".") return std::nullopt;
    char*        end   = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------- pictures

struct Setting {
    uint32_t variable;
    double   value;
    bool     bcd = false;  // the value's digits as binary-coded decimal, as frequencies are given
};

Image picture_of(const std::string& gauge, const std::vector<Setting>& settings, int frames = 90,
                 const std::string& beside = "") {
    Panel panel;
    panel.sim().set_reactive(false);
    for (const Setting& s : settings) {
        if (s.bcd) panel.sim().set_bcd(s.variable, uint32_t(s.value));
        else panel.sim().set(s.variable, s.value);
    }
    panel.place("CLOCK");  // the master update: power
    if (!beside.empty()) panel.place(beside);
    const PlacementId id = panel.place(gauge, 0, 0);
    panel.start();
    panel.frame(frames);
    return render::render_gauge(panel, id);
}

struct Polar {
    double degrees, radius;
};
Polar polar(double cx, double cy, double x, double y) {
    return {std::atan2(x - cx, -(y - cy)) * 180 / PI, std::hypot(x - cx, y - cy)};
}
double clockwise(double from, double to) { return std::fmod(to - from + 720.0, 360.0); }

// Where a needle points in one of several pictures that differ only by where
// it stands: the pixels of this picture that no other shares, far enough
// out, their mean direction about the pivot.
std::optional<double> needle_direction(const std::vector<Image>& pictures, size_t which, double cx, double cy) {
    const Image&        shown = pictures[which];
    std::vector<Polar>  points;
    double              farthest = 0;
    for (int32_t y = 0; y < shown.height; ++y)
        for (int32_t x = 0; x < shown.width; ++x) {
            bool own = true;
            for (size_t k = 0; k < pictures.size() && own; ++k) own = k == which || pictures[k].at(x, y) != shown.at(x, y);
            if (!own) continue;
            const Polar p = polar(cx, cy, x + 0.5, y + 0.5);
            if (p.radius < 6) continue;
            points.push_back(p);
            farthest = std::max(farthest, p.radius);
        }
    // A needle is a line: most of its pixels, weighted by how far out they
    // lie, in one direction; what else moved (a counter's figures) spreads.
    std::vector<double> weight(180, 0);
    for (const Polar& p : points)
        if (p.radius >= 0.4 * farthest) weight[size_t(std::fmod(p.degrees + 360, 360) / 2) % 180] += p.radius;
    size_t peak = 0;
    for (size_t k = 0; k < weight.size(); ++k)
        if (weight[k] + weight[(k + 1) % 180] > weight[peak] + weight[(peak + 1) % 180]) peak = k;
    if (weight[peak] == 0) return std::nullopt;
    const double around = peak * 2.0 + 2;
    double       sx = 0, sy = 0;
    for (const Polar& p : points)
        if (p.radius >= 0.4 * farthest && std::abs(std::remainder(p.degrees - around, 360.0)) <= 5)
            sx += p.radius * std::sin(p.degrees * PI / 180), sy += p.radius * std::cos(p.degrees * PI / 180);
    return std::atan2(sx, sy) * 180 / PI;
}

// How far out the needle in one of those pictures reaches.
double needle_length(const std::vector<Image>& pictures, size_t which, double cx, double cy) {
    double farthest = 0;
    for (int32_t y = 0; y < pictures[which].height; ++y)
        for (int32_t x = 0; x < pictures[which].width; ++x) {
            bool own = true;
            for (size_t k = 0; k < pictures.size() && own; ++k) own = k == which || pictures[k].at(x, y) != pictures[which].at(x, y);
            if (own) farthest = std::max(farthest, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
        }
    return farthest;
}

struct Numeral {
    double value;
    Polar  at;
    double confidence;
};

// The numerals printed round a dial, as read on its pictures: those on the
// ring that holds the most of them (not a counter's figures inside it),
// each place read once, in the order of the dial.
std::vector<Numeral> dial_numerals(const std::vector<Image>& pictures, double cx, double cy, double threshold) {
    std::vector<Numeral> found;
    for (const Image& picture : pictures)
        for (const Word& w : read_words(picture, {.threshold = threshold})) {
            const std::optional<double> value = as_number(w.text);
            if (!value || w.confidence < 1) continue;
            const Polar at = polar(cx, cy, w.x, w.y);
            auto        same = std::find_if(found.begin(), found.end(), [&](const Numeral& n) {
                return std::abs(n.at.radius - at.radius) < 4 && std::abs(std::remainder(n.at.degrees - at.degrees, 360.0)) * at.radius * PI / 180 < 4;
            });
            if (same == found.end()) found.push_back({*value, at, w.confidence});
            else if (w.confidence > same->confidence) *same = {*value, at, w.confidence};
        }
    // The ring: the band a fifth of its radius wide holding the most.
    size_t best = 0;
    double ring = 0;
    for (const Numeral& n : found) {
        const size_t count = size_t(std::count_if(found.begin(), found.end(), [&](const Numeral& m) {
            return std::abs(m.at.radius - n.at.radius) <= 0.1 * n.at.radius;
        }));
        if (count > best) best = count, ring = n.at.radius;
    }
    std::erase_if(found, [&](const Numeral& n) { return std::abs(n.at.radius - ring) > 0.1 * ring; });
    return found;
}

// What a pilot reads where the needle points: between the numerals on
// either side of it, in proportion to the angle.
struct DialRead {
    std::optional<double> value;
    std::string           seen;  // for a failure: what was read
};
DialRead read_dial(const std::vector<Numeral>& numerals, double needle, double period = 0, double widest = 120) {
    const Numeral* before = nullptr;
    const Numeral* after  = nullptr;
    for (const Numeral& n : numerals) {
        if (!before || clockwise(n.at.degrees, needle) < clockwise(before->at.degrees, needle)) before = &n;
        if (!after || clockwise(needle, n.at.degrees) < clockwise(needle, after->at.degrees)) after = &n;
    }
    std::ostringstream seen;
    seen << "needle at " << needle << " degrees; numerals read:";
    for (const Numeral& n : numerals) seen << " " << n.value << "@" << std::lround(n.at.degrees);
    if (!before || !after) return {std::nullopt, seen.str()};
    // On a numeral, or as good as: that numeral.
    for (const Numeral* n : {before, after})
        if (std::abs(std::remainder(n->at.degrees - needle, 360.0)) < 1.5) return {n->value, seen.str()};
    if (before == after) return {std::nullopt, seen.str()};
    const double span = clockwise(before->at.degrees, after->at.degrees);
    if (span > widest) return {std::nullopt, seen.str() + " (the needle stands in a gap)"};
    const double t  = clockwise(before->at.degrees, needle) / span;
    double       to = after->value;
    if (period > 0 && to < before->value) to += period;  // round past the top of a card: 330, then 360
    return {before->value + t * (to - before->value), seen.str()};
}

// ---------------------------------------------------------------- needles

struct Probe {
    double set;    // the variable's value, in the gauge's units
    double reads;  // what the dial reads there, in its printed units
};

struct NeedleFamily {
    const char*          gauge;
    int                  element;  // the needle read
    std::vector<Setting> always;
    uint32_t             variable;
    double               per_unit = 1;  // the variable = set x per_unit + offset
    double               offset   = 0;
    std::vector<Probe>   probes;        // three or more, the needle well apart in each
    double               within;        // in printed units
    const char*          beside    = "";
    double               threshold = 110;
};

class NeedleReadBack : public testing::TestWithParam<NeedleFamily> {};

TEST_P(NeedleReadBack, TheDrawnNeedleReadsAgainstTheDrawnNumeralsWhatWasSet) {
    const NeedleFamily& f = GetParam();
    Panel               probe;
    probe.place(f.gauge);
    const ElementRecord needle = probe.records(f.gauge).elements.at(size_t(f.element - 1));
    ASSERT_EQ(needle.kind, KIND_NEEDLE);
    std::vector<Image> pictures;
    for (const Probe& p : f.probes) {
        std::vector<Setting> settings = f.always;
        settings.push_back({f.variable, p.set * f.per_unit + f.offset});
        pictures.push_back(picture_of(f.gauge, settings, 90, f.beside));
    }
    const std::vector<Numeral> numerals = dial_numerals(pictures, needle.x, needle.y, f.threshold);
    ASSERT_GE(numerals.size(), 3u) << "too few numerals read on the dial";
    for (size_t k = 0; k < f.probes.size(); ++k) {
        SCOPED_TRACE("set " + std::to_string(f.probes[k].set));
        const std::optional<double> direction = needle_direction(pictures, k, needle.x, needle.y);
        ASSERT_TRUE(direction) << "no needle found in the picture";
        const DialRead read = read_dial(numerals, *direction);
        ASSERT_TRUE(read.value) << read.seen;
        EXPECT_NEAR(*read.value, f.probes[k].reads, f.within) << read.seen;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, NeedleReadBack, testing::Values(
    // Knots straight from the simulator.
    NeedleFamily{.gauge = "ASI", .element = 5, .variable = 0x3D, .probes = {{130, 130}, {275, 275}, {330, 330}}, .within = 5},
    NeedleFamily{.gauge = "ZEVO_ASI", .element = 3, .variable = 0x3D, .probes = {{150, 150}, {225, 225}, {330, 330}}, .within = 5},
    // Mach number in units of 1 / 20469.6875.
    NeedleFamily{.gauge = "MACH", .element = 3, .variable = 0x40, .per_unit = 20469.6875, .probes = {{0.45, 0.45}, {0.62, 0.62}, {0.85, 0.85}}, .within = 0.02},
    // Feet a minute x 1.30048; the dial prints thousands, up and down alike.
    NeedleFamily{.gauge = "VSI", .element = 3, .variable = 0x41, .per_unit = 1.30048, .probes = {{1500, 1.5}, {-2500, 2.5}, {4500, 4.5}}, .within = 0.15},
    // Feet: one turn a thousand, the dial printed in hundreds.
    NeedleFamily{.gauge = "ALT", .element = 12, .variable = 0x4A, .probes = {{12345, 3.45}, {7890, 8.9}, {560, 5.6}}, .within = 0.08},
    // Total air temperature in units of 256 degrees: the minus signs read.
    NeedleFamily{.gauge = "TAT", .element = 3, .variable = 0x15E, .per_unit = 1.0 / 256, .probes = {{-40, -40}, {0, 0}, {40, 40}}, .within = 3},
    // Radio height in metres (x 3.28 feet), powered; the dial in hundreds of feet.
    NeedleFamily{.gauge = "RADALT1", .element = 4, .always = {{kBatteryMaster, 1}}, .variable = 0x266, .per_unit = 1 / 3.28, .offset = 0.5 / 3.28, .probes = {{150, 1.5}, {350, 3.5}, {1750, 17.5}}, .within = 0.3},
    // The pressure-ratio needle shows N1 corrected for temperature: at +50
    // degrees N1 / 1.1; N1 95 stands on the 1.8 numeral, 78 half-way from
    // 1.4 to 1.6.
    NeedleFamily{.gauge = "EPR1", .element = 6, .always = {{0x15E, 50.0 / 256}}, .variable = 0x270, .per_unit = 1.1, .probes = {{52, 1.2}, {78, 1.5}, {95, 1.8}}, .within = 0.04},
    // N1 and N2 in percent, printed in tens.
    NeedleFamily{.gauge = "GE_N1E1", .element = 8, .variable = 0x270, .probes = {{25, 2.5}, {55, 5.5}, {104, 10.4}}, .within = 0.2},
    NeedleFamily{.gauge = "GE_N2E1", .element = 2, .always = {{0x83, 1.0}}, .variable = 0x271, .probes = {{65, 6.5}, {85, 8.5}, {105, 10.5}}, .within = 0.2},
    NeedleFamily{.gauge = "N2E1", .element = 3, .always = {{0x83, 1.0}}, .variable = 0x271, .probes = {{65, 6.5}, {85, 8.5}, {105, 10.5}}, .within = 0.2},
    // A running engine's exhaust temperature: (E - 95) / 19.05 degrees.
    NeedleFamily{.gauge = "EGT1", .element = 3, .always = {{0x83, 1.0}}, .variable = 0x90, .per_unit = 19.05, .offset = 95 + 19.05 / 2, .probes = {{250, 2.5}, {450, 4.5}, {730, 7.3}}, .within = 0.15},
    // Fuel flow in pounds an hour, printed in thousands, numbered on past 6.
    NeedleFamily{.gauge = "FFFU1", .element = 8, .variable = 0x27E, .probes = {{1500, 1.5}, {4500, 4.5}, {9000, 9.0}}, .within = 0.2},
    // The flap position, on the handle's detents.
    NeedleFamily{.gauge = "FLAPS", .element = 3, .variable = 0x149, .probes = {{3275, 10}, {6551, 15}, {13103, 35}}, .within = 1},
    // Start air from engine 3's N2 without the air cart: N2 / 2.4 psi, in tens.
    NeedleFamily{.gauge = "STARTER_PRESS", .element = 3, .variable = 0x297, .per_unit = 24.001, .probes = {{0.5, 0.5}, {1.5, 1.5}, {3.5, 3.5}}, .within = 0.12}),
    [](const testing::TestParamInfo<NeedleFamily>& info) { return std::string(info.param.gauge); });
// clang-format on

// At 15:52 the clock's hour hand reads most of the way from 3 to 4 and its
// minute hand, read against the hours, 52 minutes: not :45, where a hand
// held at its table's last row would stand.
TEST(ClockReadBack, At1552TheHandsReadEightMinutesToFour) {
    Panel probe;
    probe.place("CLOCK");
    const ElementRecord hand = probe.records("CLOCK").elements.at(2);
    const auto at = [](double hour, double minute, double second) {
        return picture_of("CLOCK", {{0x6, hour}, {0x7, minute}, {0x5, second}});
    };
    // The hands apart in each picture, to tell each from the others.
    const std::vector<Image> hours = {at(15 + 52.0 / 60, 20, 20), at(20, 20, 20), at(23.5, 20, 20)};
    const std::vector<Image> minutes = {at(19, 52, 20), at(19, 8, 20), at(19, 30, 20)};
    const std::vector<Numeral> numerals = dial_numerals(hours, hand.x, hand.y, 110);
    ASSERT_GE(numerals.size(), 10u);
    const std::optional<double> hour = needle_direction(hours, 0, hand.x, hand.y);
    const std::optional<double> minute = needle_direction(minutes, 0, hand.x, hand.y);
    ASSERT_TRUE(hour && minute);
    const DialRead hour_read = read_dial(numerals, *hour), minute_read = read_dial(numerals, *minute);
    ASSERT_TRUE(hour_read.value && minute_read.value) << hour_read.seen << "; " << minute_read.seen;
    EXPECT_NEAR(*hour_read.value, 3 + 52.0 / 60, 0.1) << hour_read.seen;
    EXPECT_NEAR(*minute_read.value * 5, 52, 1) << minute_read.seen;
    // And the hour hand is told from the minute hand: it is the shorter, so
    // that 3:45 does not read as 9:15.
    EXPECT_LT(needle_length(hours, 0, hand.x, hand.y), 0.8 * needle_length(minutes, 0, hand.x, hand.y));
}

// ---------------------------------------------------------------- counters and windows

struct CounterFamily {
    const char*          gauge;
    std::vector<Setting> settings;
    const char*          reads;  // the figures, left to right, as the windows show them
    int32_t              x0 = 0, y0 = 0, x1 = 10000, y1 = 10000;  // where on the gauge to look
    double               threshold = 110;
    const char*          characters = "0123456789";
};

std::string figures_in(const Image& picture, const CounterFamily& c) {
    std::vector<Word> words = read_words(picture, {.threshold = c.threshold, .characters = c.characters});
    std::erase_if(words, [&](const Word& w) { return w.x < c.x0 || w.x > c.x1 || w.y < c.y0 || w.y > c.y1; });
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
    std::string text;
    for (const Word& w : words) text += w.text;
    return text;
}

class CounterReadBack : public testing::TestWithParam<CounterFamily> {};

TEST_P(CounterReadBack, TheWindowsReadTheFiguresSet) {
    const CounterFamily& c = GetParam();
    EXPECT_EQ(figures_in(picture_of(c.gauge, c.settings), c), c.reads);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, CounterReadBack, testing::Values(
    CounterFamily{.gauge = "DME1", .settings = {{0x1F, 123}}, .reads = "123", .y0 = 18},
    CounterFamily{.gauge = "DME2", .settings = {{0x23, 45}}, .reads = "045", .y0 = 18},
    // True airspeed from Mach 0.6 at 15 degrees C: 397 knots.
    CounterFamily{.gauge = "TAS", .settings = {{0x40, 0.6 * 20469.6875}, {0x155, 15}}, .reads = "397", .y0 = 100},
    // The barometric settings: millibars above, inches below.
    CounterFamily{.gauge = "ALT", .settings = {{0x4A, 2250}, {0x4B, 1013}, {0x4C, 29.92}}, .reads = "1013", .x0 = 105, .y0 = 60, .x1 = 170, .y1 = 90},
    CounterFamily{.gauge = "ALT", .settings = {{0x4A, 2250}, {0x4B, 1013}, {0x4C, 29.92}}, .reads = "2992", .x0 = 105, .y0 = 180, .x1 = 170, .y1 = 210},
    // The thousands on their tape, a figure with nothing before it.
    CounterFamily{.gauge = "ALT", .settings = {{0x4A, 12000}}, .reads = "12", .x0 = 160, .y0 = 112, .x1 = 200, .y1 = 132, .characters = "0123456789-"},
    // Frequencies and the code as binary-coded digits: the windows read
    // 1xx.xx, the point between the drums.
    CounterFamily{.gauge = "NAV1", .settings = {{0x18, 0x1090, true}}, .reads = "110.90", .characters = "0123456789."},
    CounterFamily{.gauge = "COM1", .settings = {{0x17, 0x1840, true}}, .reads = "118.40", .characters = "0123456789."},
    CounterFamily{.gauge = "XPNDR", .settings = {{0x26, 0x4721, true}}, .reads = "4721"},
    CounterFamily{.gauge = "NAV_CONTROLLER", .settings = {{0x2D, 30}}, .reads = "030", .y0 = 45, .x1 = 120, .y1 = 70},
    // N1 as figures below the needle's hub.
    CounterFamily{.gauge = "GE_N1E1", .settings = {{0x270, 87}}, .reads = "087", .x0 = 130, .y0 = 240, .x1 = 250}),
    [](const testing::TestParamInfo<CounterFamily>& info) {
        return std::string(info.param.gauge) + "_" + std::to_string(info.index);
    });
// clang-format on

// ---------------------------------------------------------------- cards and discs

// The lettering of a turned card or disc, read all round: each word turned
// upright as it stands toward the centre.
std::vector<Word> round_words(const Image& picture, double cx, double cy, const std::string& characters) {
    std::vector<Word> words = read_words(picture, {.characters = characters, .round_a_centre = true, .cx = cx, .cy = cy});
    std::erase_if(words, [](const Word& w) { return w.confidence < 40; });
    return words;
}

// The heading a compass card shows under the lubber line at the top: the
// card's letters and numbers, read all round, and the heading of the two
// either side of the top, interpolated.
TEST(CardReadBack, TheCompassCardShowsTheHeadingUnderTheLubberLine) {
    const std::map<std::string, double> card = {{"N", 0},   {"3", 30},   {"6", 60},   {"E", 90},   {"12", 120}, {"15", 150},
                                                 {"S", 180}, {"21", 210}, {"24", 240}, {"W", 270}, {"30", 300}, {"33", 330}};
    for (const char* gauge : {"HSI", "SPERRY_HSI", "RMI"}) {
        Panel probe;
        probe.place(gauge);
        const ElementRecord* sprite = nullptr;
        for (const ElementRecord& e : probe.records(gauge).elements)
            if (e.kind == KIND_SPRITE && !sprite) sprite = &e;
        ASSERT_TRUE(sprite);
        for (const double heading : {30.0, 95.0, 250.0}) {
            SCOPED_TRACE(std::string(gauge) + " heading " + std::to_string(heading));
            const Image picture = picture_of(gauge, {{0x51, heading}, {0x2D, heading}, {0x6B, heading}});
            std::vector<Numeral> marks;
            std::string          seen;
            for (const Word& w : round_words(picture, sprite->pivot_x, sprite->pivot_y, "0123456789NESW")) {
                seen += " " + w.text;
                if (auto found = card.find(w.text); found != card.end())
                    marks.push_back({found->second, polar(sprite->pivot_x, sprite->pivot_y, w.x, w.y), w.confidence});
            }
            ASSERT_GE(marks.size(), 6u) << "read:" << seen;
            // Headings grow clockwise round the card; across north, on from 360.
            // A card is lettered evenly: what lies between any two marks reads.
            const DialRead read = read_dial(marks, 0, 360, 330);
            ASSERT_TRUE(read.value) << read.seen;
            EXPECT_NEAR(std::remainder(*read.value - heading, 360.0), 0, 3) << read.seen;
        }
    }
}

// The second airspeed indicator's Mach disc turns as its rule turns it with
// the airspeed and the Mach number: under the airspeed pointer it reads the
// Mach number (within 0.03 from 250 to 400 knots, where the disc turns).
TEST(DiscReadBack, TheMachDiscReadsTheMachNumberUnderTheAirspeedPointer) {
    Panel probe;
    probe.place("ZEVO_ASI");
    const ElementRecord pointer = probe.records("ZEVO_ASI").elements.at(2);
    struct Flown {
        double knots, mach;
    };
    const Flown flown[] = {{250, 0.62}, {325, 0.70}, {400, 0.80}};
    std::vector<Image> pictures;
    for (const Flown& f : flown)
        pictures.push_back(picture_of("ZEVO_ASI", {{0x3D, f.knots}, {0x40, f.mach * 65536 / 3.2}, {0x74, 120}}));
    for (size_t k = 0; k < std::size(flown); ++k) {
        SCOPED_TRACE(std::to_string(flown[k].knots) + " knots, Mach " + std::to_string(flown[k].mach));
        std::vector<Numeral> marks;
        for (const Word& w : round_words(pictures[k], pointer.x, pointer.y, "0123456789.")) {
            const std::optional<double> mach = as_number(w.text);
            if (mach && w.text.find('.') != std::string::npos && *mach >= 0.3 && *mach <= 1.05)
                marks.push_back({*mach, polar(pointer.x, pointer.y, w.x, w.y), w.confidence});
        }
        const std::optional<double> direction = needle_direction(pictures, k, pointer.x, pointer.y);
        ASSERT_TRUE(direction);
        // The number the pointer lies across is hidden under it; the eye reads
        // between its neighbours.
        std::erase_if(marks, [&](const Numeral& n) { return std::abs(std::remainder(n.at.degrees - *direction, 360.0)) < 18; });
        ASSERT_GE(marks.size(), 3u) << "too few Mach numbers read on the disc";
        const DialRead read = read_dial(marks, *direction);
        ASSERT_TRUE(read.value) << read.seen;
        EXPECT_NEAR(*read.value, flown[k].mach, 0.03) << read.seen;
    }
}

// The attitude indicators carry a fixed aircraft symbol at the sphere's
// middle and a fixed bank reference at the top, which the sphere turns and
// moves under: pictures at three attitudes share them, and nothing else
// inside the sphere's circle keeps its pixels.
TEST(AttitudeReadBack, TheAircraftSymbolAndTheBankReferenceStandStillWhileTheSphereMoves) {
    for (const char* gauge : {"ADI", "SPERRY_ADI"}) {
        SCOPED_TRACE(gauge);
        Panel probe;
        probe.place(gauge);
        const ElementRecord* sphere = nullptr;
        for (const ElementRecord& e : probe.records(gauge).elements)
            if (e.kind == KIND_SPRITE && !sphere) sphere = &e;
        ASSERT_TRUE(sphere);
        const double cx = sphere->pivot_x, cy = sphere->pivot_y, r = std::min(cx - sphere->x, cy - sphere->y);
        // The glideslope far off, lest a flight director's bar captured on
        // it stand still across the middle as the symbol does.
        const std::vector<Image> pictures = {
            picture_of(gauge, {{kBatteryMaster, 1}, {0x4D, 0}, {0x4F, 0}, {0x29, 50}}),
            picture_of(gauge, {{kBatteryMaster, 1}, {0x4D, 12}, {0x4F, 35}, {0x29, 50}}),
            picture_of(gauge, {{kBatteryMaster, 1}, {0x4D, -9}, {0x4F, -25}, {0x29, 50}}),
        };
        const auto fixed = [&](int32_t x, int32_t y) {
            return pictures[0].at(x, y) == pictures[1].at(x, y) && pictures[0].at(x, y) == pictures[2].at(x, y);
        };
        // The symbol: a fixed shape across the middle, wider than a fifth of
        // the sphere, on the row through its centre or just below it.
        int32_t widest = 0;
        for (int32_t y = int32_t(cy) - 2; y <= int32_t(cy) + 4; ++y) {
            int32_t left = INT32_MAX, right = INT32_MIN;
            for (int32_t x = int32_t(cx - r * 0.8); x <= int32_t(cx + r * 0.8); ++x)
                if (fixed(x, y)) left = std::min(left, x), right = std::max(right, x);
            if (right > left) widest = std::max(widest, right - left);
        }
        EXPECT_GT(widest, r * 0.4) << "no fixed aircraft symbol across the sphere's middle";
        // The bank reference: white marks above the middle, inside the
        // sphere's rim, that stand still (the sky, a bank ring's band and a
        // command bar may stand still there too, but are no marks).
        const auto white = [](uint32_t p) { return (p >> 16 & 0xFF) > 170 && (p >> 8 & 0xFF) > 170 && (p & 0xFF) > 170; };
        int        fixed_at_top = 0;
        for (int32_t y = int32_t(cy - r); y < int32_t(cy - r * 0.45); ++y)
            for (int32_t x = int32_t(cx - r * 0.15); x <= int32_t(cx + r * 0.15); ++x)
                fixed_at_top += std::hypot(x - cx, y - cy) < r - 4 && fixed(x, y) && white(pictures[0].at(x, y));
        EXPECT_GT(fixed_at_top, 12) << "no fixed bank reference at the top";
        // The pitch ladder reads: with the wings level, its numbers above and
        // below the horizon.
        std::vector<Word> ladder = read_words(pictures[0], {.threshold = 180});  // white on the sky
        std::erase_if(ladder, [&](const Word& w) { return std::hypot(w.x - cx, w.y - cy) > r * 0.7 || !as_number(w.text); });
        const auto above = std::count_if(ladder.begin(), ladder.end(), [&](const Word& w) { return w.y < cy && *as_number(w.text) > 0; });
        const auto below = std::count_if(ladder.begin(), ladder.end(), [&](const Word& w) { return w.y > cy && *as_number(w.text) > 0; });
        EXPECT_GE(above, 2) << "the pitch ladder's numbers above the horizon cannot be read";
        EXPECT_GE(below, 2) << "the pitch ladder's numbers below the horizon cannot be read";
    }
}

// A selector read as a pilot reads it: the legend its pointer points at.
// Each position drawn (reached by the selector's own click areas from where
// the panel starts), the pointer found where the pictures differ, the
// legends round the knob read, and the one in the pointer's direction is
// the position's.
struct SelectorCase {
    const char*                                     gauge;
    int                                             element;  // the knob's icon
    std::vector<std::vector<MousePoint>>            clicks;   // to each position from the start
    std::vector<std::string>                        reads;    // the legend at each
};

class SelectorReadBack : public testing::TestWithParam<SelectorCase> {};

TEST_P(SelectorReadBack, ThePointerPointsAtThePositionsLegend) {
    const SelectorCase& c = GetParam();
    std::vector<Image>  pictures;
    for (const std::vector<MousePoint>& clicks : c.clicks) {
        Panel panel;
        panel.sim().set(kBatteryMaster, 1);
        const PlacementId id = panel.place(c.gauge, 0, 0);
        panel.start();
        panel.frame();
        for (const MousePoint& p : clicks) panel.click(id, p), panel.frame();
        panel.frame(5);
        pictures.push_back(render::render_gauge(panel, id));
    }
    Panel probe;
    probe.place(c.gauge);
    const ElementRecord knob = probe.records(c.gauge).elements.at(size_t(c.element - 1));
    const BitmapSize    size = bitmap_size(probe.art_folder(), knob.bitmap_id);
    const double        cx = knob.x + size.width / 2.0, cy = knob.y + size.height / 2.0;
    std::vector<Word>   legends = read_words(pictures[0], {.characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ/"});
    std::erase_if(legends, [&](const Word& w) { return std::hypot(w.x - cx, w.y - cy) > 1.5 * std::max(size.width, size.height); });
    // (The engine reads a slash as often as not: the letters are what count.)
    const auto letters = [](std::string text) { return std::erase(text, '/'), text; };
    for (size_t k = 0; k < pictures.size(); ++k) {
        SCOPED_TRACE("position " + std::to_string(k) + ", " + c.reads[k]);
        const std::optional<double> pointer = needle_direction(pictures, k, cx, cy);
        ASSERT_TRUE(pointer);
        // The nearest legend the pointer points toward (within 18 degrees):
        // a legend farther out that way belongs to another control.
        const Word* pointed = nullptr;
        std::string seen;
        for (const Word& w : legends) {
            const Polar at = polar(cx, cy, w.x, w.y);
            seen += " " + w.text + "@" + std::to_string(std::lround(at.degrees));
            if (std::abs(std::remainder(at.degrees - *pointer, 360.0)) < 18 &&
                (!pointed || at.radius < polar(cx, cy, pointed->x, pointed->y).radius))
                pointed = &w;
        }
        ASSERT_TRUE(pointed) << "no legend where the pointer points (" << *pointer << " degrees); read:" << seen;
        // A legend of two lines reads by either.
        std::vector<std::string> lines;
        std::stringstream        expected(c.reads[k]);
        for (std::string line; std::getline(expected, line, ' ');) lines.push_back(letters(line));
        EXPECT_THAT(lines, testing::Contains(letters(pointed->text))) << "read:" << seen;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Selectors, SelectorReadBack, testing::Values(
    // The autopilot's pitch selector starts in VERT SPEED; its left area steps
    // toward MACH HOLD, its right toward PITCH HOLD.
    SelectorCase{"AUTOPILOT1", 5, {{}, {{40, 40}}, {{40, 40}, {40, 40}}, {{90, 40}}}, {"V/S", "IAS", "MACH", "G/P"}},
    // Its NAV SELECTOR starts in TURN KNOB.
    SelectorCase{"AUTOPILOT1", 7, {{}, {{485, 50}}, {{485, 50}, {485, 50}}, {{530, 50}}}, {"TURN", "HDG", "EXT NAV", "LOC"}},
    // The flight director's mode selector starts at OFF.
    SelectorCase{"NAV_CONTROLLER", 21, {{}, {{300, 60}, {300, 60}}, {{300, 60}, {300, 60}, {300, 60}}, {{300, 60}, {300, 60}, {300, 60}, {300, 60}}},
                 {"OFF", "RADIO AUTO", "RADIO MAN", "G/A"}}),
    [](const testing::TestParamInfo<SelectorCase>& info) {
        return std::string(info.param.gauge) + "_" + std::to_string(info.param.element);
    });
// clang-format on

// ---------------------------------------------------------------- placards

// The default cockpit dark: each placard on its windows' backgrounds reads
// its text beside its gauge.
TEST(PlacardReadBack, EachPlacardOfTheDefaultCockpitReadsItsTextBesideItsGauge) {
    Panel panel;
    config::place(panel, config::read_panel_config(VORLAN_PANELS_DIR "/cockpit.cfg", config::gauge_names(panel.module())));
    panel.start();
    panel.frame(3);
    const Image whole = render::render_panel(panel);

    // The reader is shown only the strips beside the gauges with placards,
    // and nothing of any gauge.
    std::vector<PixelBox> gauges;
    for (const PlacementView& view : panel.placements()) gauges.push_back(gauge_box(panel, view));
    Image strips{whole.width, whole.height, std::vector<uint32_t>(whole.pixels.size(), 0)};
    struct Placard {
        std::string             gauge, text;
        std::array<PixelBox, 2> bands;
    };
    std::vector<Placard> placards;
    const std::vector<PlacementView> views = panel.placements();
    for (size_t g = 0; g < views.size(); ++g) {
        const char* text = art::placard_of(views[g].name);
        if (!text) continue;
        placards.push_back({views[g].label, text, placard_bands(gauges[g])});
        for (const PixelBox& band : placards.back().bands)
            for (int32_t y = std::max(band.y0, 0); y < std::min(band.y1, whole.height); ++y)
                for (int32_t x = std::max(band.x0, 0); x < std::min(band.x1, whole.width); ++x)
                    if (std::none_of(gauges.begin(), gauges.end(), [&](const PixelBox& b) { return b.holds(x, y); }))
                        strips.pixels[size_t(y) * size_t(whole.width) + size_t(x)] = whole.at(x, y);
    }
    ASSERT_FALSE(placards.empty());
    const std::vector<Word> words = read_words(strips, {.characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/", .solid_letters = true});
    for (const Placard& p : placards) {
        std::vector<const Word*> beside;
        for (const Word& w : words)
            if (std::any_of(p.bands.begin(), p.bands.end(), [&](const PixelBox& b) { return b.holds(int32_t(w.x), int32_t(w.y)); }))
                beside.push_back(&w);
        std::sort(beside.begin(), beside.end(), [](const Word* a, const Word* b) { return std::tie(a->y, a->x) < std::tie(b->y, b->x); });
        std::string read, expected;
        for (const Word* w : beside) read += w->text;
        for (const char c : p.text) if (c != ' ' && c != '\n') expected += c;
        EXPECT_EQ(read, expected) << p.gauge;
    }
}

#else

TEST(ReadBack, NeedsTheNativeBuild) { GTEST_SKIP() << "the renderer is Cairo's, in the native build only"; }

#endif

}  // namespace
}  // namespace vorlan
