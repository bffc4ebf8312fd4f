// The art as a pilot's eye checks it, over every bitmap of the module: the
// images of an icon tell its states apart (a lamp lit from dark, each
// position of a switch from the others); every legend lies inside its
// bitmap, clear of the other legends and of what is drawn over it (a knob,
// a drum window, a needle's hub or the sweep of a bug at the rim); every
// numeral of a dial stands where its needle points for its value, in the
// order of the dial; and nothing of a gauge is cut by its edge. The art
// generator tells where it put its lettering (layout.tsv beside the
// bitmaps); the pixels are the bitmaps'. Each rule is shown failing on a
// small gauge of the test's own that breaks it.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "host/cli/commands.h"
#include "host/faces/faces.h"
#include "host/loader/module.h"
#include "host/panel/bitmaps.h"
#include "host/panel/gauge_records.h"
#include "host/panel/needle.h"
#include "render/art_layout.h"
#include "support.h"

namespace vorlan {
namespace {

using cli::format;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// ---------------------------------------------------------------- what the checks read

// The bitmaps by id, as the checks see them: the art folder's, or a
// fixture's own.
using Bitmaps = std::function<const Bitmap*(uint32_t id)>;

bool opaque(const Bitmap& b, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < b.width && y < b.height && b.at(x, y) != KEY_COLOUR;
}

// A gauge's pixels, each marked or not.
struct Mask {
    int32_t           width = 0, height = 0;
    std::vector<bool> set;
    Mask(int32_t w, int32_t h) : width(w), height(h), set(size_t(std::max(0, w * h)), false) {}
    void mark(int32_t x, int32_t y) {
        if (x >= 0 && y >= 0 && x < width && y < height) set[size_t(y) * size_t(width) + size_t(x)] = true;
    }
    bool at(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height && set[size_t(y) * size_t(width) + size_t(x)]; }
    int  count_in(const Box& b) const {
        int n = 0;
        for (int32_t y = int32_t(std::ceil(b.y0)); y < int32_t(b.y1); ++y)
            for (int32_t x = int32_t(std::ceil(b.x0)); x < int32_t(b.x1); ++x) n += at(x, y);
        return n;
    }
};

double bearing(double from_x, double from_y, double x, double y) {
    return std::atan2(x - from_x, -(y - from_y)) * 180.0 / std::numbers::pi;
}

// The bitmaps an element draws: its own, an icon's every image.
std::vector<uint32_t> drawn_bitmaps(const ElementRecord& e) {
    std::vector<uint32_t> ids;
    const uint32_t        count = e.kind == KIND_ICON ? e.bitmap_count : 1;
    for (uint32_t k = 0; k < count; ++k) ids.push_back(e.bitmap_id + k);
    return ids;
}

// ---------------------------------------------------------------- icons

// An icon whose images look alike shows a pilot nothing of its state: each
// image must differ from the others, and a lamp of one image, lit, from the
// gauge beneath it dark.
std::vector<std::string> icon_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps) {
    std::vector<std::string> faults;
    for (const ElementRecord& e : gauge.elements) {
        if (e.kind != KIND_ICON) continue;
        for (uint32_t a = 0; a < e.bitmap_count; ++a)
            for (uint32_t b = a + 1; b < e.bitmap_count; ++b) {
                const Bitmap *first = bitmaps(e.bitmap_id + a), *second = bitmaps(e.bitmap_id + b);
                if (first && second && first->width == second->width && first->height == second->height &&
                    first->pixels == second->pixels)
                    faults.push_back(format("element %d: images %u and %u are the same picture", e.number, e.bitmap_id + a,
                                            e.bitmap_id + b));
            }
        const faces::IconFace icon = faces::icon_face(e.bitmap_id);
        const Bitmap*         root = bitmaps(gauge.elements.front().bitmap_id);
        if (e.bitmap_count != 1 || !faces::is_lamp(icon, 1) || !root) continue;
        const Bitmap* lit = bitmaps(e.bitmap_id);
        if (!lit) continue;
        int differ = 0, shown = 0;
        for (int32_t y = 0; y < lit->height; ++y)
            for (int32_t x = 0; x < lit->width; ++x) {
                if (!opaque(*lit, x, y)) continue;
                ++shown;
                const int32_t rx = e.x - gauge.elements.front().x + x, ry = e.y - gauge.elements.front().y + y;
                differ += !opaque(*root, rx, ry) || root->at(rx, ry) != lit->at(x, y);
            }
        if (shown == 0 || differ * 10 < shown)
            faults.push_back(format("element %d: the lamp %u lit looks as the gauge does dark", e.number, e.bitmap_id));
    }
    return faults;
}

// ---------------------------------------------------------------- legends

// Where an element's drawn pixels could lie over those drawn before it:
// a fixed image's or an icon's opaque pixels, a drum's window, a sprite's
// texture where its window lets it through, a needle's hub and the sweep of
// a bug that stands away from its pivot.
Mask cover_of(const GaugeRecords& gauge, const ElementRecord& e, const Bitmaps& bitmaps, int32_t width, int32_t height) {
    Mask          cover(width, height);
    const int32_t ox = gauge.elements.front().x, oy = gauge.elements.front().y;
    const auto    stamp = [&](const Bitmap& b, int32_t at_x, int32_t at_y) {
        for (int32_t y = 0; y < b.height; ++y)
            for (int32_t x = 0; x < b.width; ++x)
                if (opaque(b, x, y)) cover.mark(at_x - ox + x, at_y - oy + y);
    };
    switch (e.kind) {
        case KIND_STATIC_IMAGE:
        case KIND_ICON:
            for (uint32_t id : drawn_bitmaps(e))
                if (const Bitmap* b = bitmaps(id)) stamp(*b, e.x, e.y);
            break;
        case KIND_MOVING_IMAGE:
            if (const Bitmap* window = bitmaps(e.bitmap_id + 1)) stamp(*window, e.x, e.y);
            break;
        case KIND_SPRITE: {
            const Bitmap* window  = bitmaps(e.bitmap_id + 1);
            const Bitmap* texture = bitmaps(e.bitmap_id);
            if (!window || !texture) break;
            // The texture's opaque ring about its middle, at its scale.
            const double scale = e.texture_scale_x > 0 ? e.texture_scale_x : 1;
            double       near = 1e9, far = 0;
            for (int32_t y = 0; y < texture->height; ++y)
                for (int32_t x = 0; x < texture->width; ++x)
                    if (opaque(*texture, x, y)) {
                        const double r = std::hypot(x + 0.5 - texture->width / 2.0, y + 0.5 - texture->height / 2.0) * scale;
                        near = std::min(near, r), far = std::max(far, r);
                    }
            for (int32_t y = 0; y < window->height; ++y)
                for (int32_t x = 0; x < window->width; ++x) {
                    const double r = std::hypot(e.x + x + 0.5 - e.pivot_x, e.y + y + 0.5 - e.pivot_y);
                    if (opaque(*window, x, y) && r >= near - 1 && r <= far + 1) cover.mark(e.x - ox + x, e.y - oy + y);
                }
            break;
        }
        case KIND_NEEDLE: {
            const Bitmap* b = bitmaps(e.bitmap_id);
            if (!b) break;
            // The hub: the disc about the pivot the needle covers at every turn.
            double hub = 0;
            while (hub < 30) {
                bool full = true;
                for (int k = 0; k < 16 && full; ++k) {
                    const double a = k * std::numbers::pi / 8;
                    full = opaque(*b, int32_t(std::floor(e.pivot_x + 0.5 + std::cos(a) * (hub + 1))),
                                  int32_t(std::floor(e.pivot_y + 0.5 + std::sin(a) * (hub + 1))));
                }
                if (!full) break;
                hub += 1;
            }
            for (int32_t y = -int32_t(hub); y <= int32_t(hub); ++y)
                for (int32_t x = -int32_t(hub); x <= int32_t(hub); ++x)
                    if (hub > 0 && std::hypot(x, y) <= hub) cover.mark(e.x - ox + x, e.y - oy + y);
            // A bug at the rim, drawn only far out from its pivot, sweeps a
            // ring between its ends over its dial.
            double from = 1e9, to = 0;
            for (int32_t y = 0; y < b->height; ++y)
                for (int32_t x = 0; x < b->width; ++x)
                    if (opaque(*b, x, y)) {
                        const double r = std::hypot(x + 0.5 - e.pivot_x, y + 0.5 - e.pivot_y);
                        from = std::min(from, r), to = std::max(to, r);
                    }
            if (!e.table.empty() && to > 0 && from > 0.6 * to) {
                const double first = e.table.front().dial_degrees, last = e.table.back().dial_degrees;
                for (int32_t y = 0; y < height; ++y)
                    for (int32_t x = 0; x < width; ++x) {
                        const double r = std::hypot(x + ox + 0.5 - e.x, y + oy + 0.5 - e.y);
                        if (r < from || r > to) continue;
                        const double along = std::fmod(bearing(e.x, e.y, x + ox + 0.5, y + oy + 0.5) - first + 720.0, 360.0);
                        if (along <= last - first + 1) cover.mark(x, y);
                    }
            }
            break;
        }
        case KIND_SLIDER: {
            // Over the range of its variable, where the catalogue tells it.
            const Bitmap*      b    = bitmaps(e.bitmap_id);
            const faces::Face* face = faces::face_of(e.bitmap_id);
            if (!b || !face || face->travel_from == face->travel_to) break;
            double scale_x = 0, scale_y = 0;
            for (const SourceRecord& s : e.sources) (std::string(s.axis) == "x" ? scale_x : scale_y) = s.scale;
            for (double t = 0; t <= 1.0001; t += 1.0 / 64) {
                const double v = face->travel_from + t * (face->travel_to - face->travel_from);
                stamp(*b, e.x + int32_t(std::lround(v * scale_x)), e.y + int32_t(std::lround(v * scale_y)));
            }
            break;
        }
        default: break;
    }
    return cover;
}

struct Placed {
    const ElementRecord* element;
    uint32_t             bitmap;
    Lettering            lettering;
    Box                  box;  // gauge pixels from the root's position
    bool                 texture = false;  // on a sprite's texture: its own pixels, which turn and move
};

// Lettering a pilot can read at the bitmap's own size: capitals at least
// five pixels high. A box of n lines is n capitals and n - 1 line gaps,
// the lines set at least their size apart.
std::vector<std::string> small_lettering_faults(const std::multimap<std::string, Lettering>& layout) {
    constexpr double least = 5, cap_of_size = 0.73;
    std::vector<std::string> faults;
    for (const auto& [name, l] : layout) {
        if (l.kind == "dial" || l.text.empty()) continue;
        const double lines = double(std::count(l.text.begin(), l.text.end(), '\n') + 1);
        const double cap   = l.box.height() / (1 + (lines - 1) / cap_of_size);
        if (cap < least - 0.05) faults.push_back(format("\"%s\" on %s: capitals %.1f pixels high", l.text.c_str(), name.c_str(), cap));
    }
    return faults;
}

// The faults of a gauge's legends: each inside its bitmap, apart from the
// others and not under what is drawn later.
std::vector<std::string> legend_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps,
                                       const std::multimap<std::string, Lettering>& layout) {
    std::vector<std::string> faults;
    const ElementRecord&     root = gauge.elements.front();
    const Bitmap*            root_bitmap = bitmaps(root.bitmap_id);
    if (!root_bitmap) return {"no background bitmap"};
    std::vector<Placed> placed;
    for (const ElementRecord& e : gauge.elements)
        for (uint32_t id : drawn_bitmaps(e)) {
            const auto [from, to] = layout.equal_range(std::to_string(id));
            const Bitmap* b       = bitmaps(id);
            for (auto it = from; it != to; ++it) {
                const Lettering& l = it->second;
                if (l.kind == "dial") continue;
                if (b && (l.box.x0 < -0.5 || l.box.y0 < -0.5 || l.box.x1 > b->width + 0.5 || l.box.y1 > b->height + 0.5))
                    faults.push_back(format("\"%s\" on %u lies outside its bitmap (%.0f,%.0f to %.0f,%.0f of %dx%d)", l.text.c_str(), id,
                                            l.box.x0, l.box.y0, l.box.x1, l.box.y1, b->width, b->height));
                placed.push_back({&e, id, l, l.box.moved(e.x - root.x, e.y - root.y), e.kind == KIND_SPRITE});
            }
        }
    // Two legends the pilot would read one over the other: not two images
    // of one icon (never shown together), nor a lamp's dark legend and the
    // lamp lit over it, nor a lit lettering and the plate it lights; a
    // texture's only among its own.
    const auto alternatives = [](const Placed& a, const Placed& b) {
        if (a.element == b.element && a.bitmap != b.bitmap) return true;
        if (a.lettering.under == b.bitmap || b.lettering.under == a.bitmap) return true;
        if (a.texture != b.texture || (a.texture && a.bitmap != b.bitmap)) return true;
        const faces::Face* fa = faces::face_of(a.bitmap);
        const faces::Face* fb = faces::face_of(b.bitmap);
        return (fa && fa->like == b.bitmap) || (fb && fb->like == a.bitmap);
    };
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (alternatives(a, b)) continue;
            const Box inner{a.box.x0 + 0.5, a.box.y0 + 0.5, a.box.x1 - 0.5, a.box.y1 - 0.5};
            if (overlap(inner, b.box))
                faults.push_back(format("\"%s\" on %u and \"%s\" on %u overlap", a.lettering.text.c_str(), a.bitmap,
                                        b.lettering.text.c_str(), b.bitmap));
        }
    // Nothing drawn later covers a legend, but a lamp over its own dark
    // legend.
    for (const ElementRecord& later : gauge.elements) {
        bool any = false;
        for (const Placed& p : placed) any |= p.element->number < later.number;
        if (!any) continue;
        const Mask cover = cover_of(gauge, later, bitmaps, root_bitmap->width, root_bitmap->height);
        const faces::Face* lit = faces::face_of(later.bitmap_id);
        for (const Placed& p : placed) {
            const std::vector<uint32_t> later_bitmaps = drawn_bitmaps(later);
            const bool under_its_lamp = std::find(later_bitmaps.begin(), later_bitmaps.end(), p.lettering.under) != later_bitmaps.end();
            if (p.element->number >= later.number || under_its_lamp || p.texture) continue;
            if (lit && lit->like == p.bitmap) continue;  // the same lettering, lit
            const Box   inner{p.box.x0 + 1, p.box.y0 + 1, p.box.x1 - 1, p.box.y1 - 1};
            const int   hidden = cover.count_in(inner);
            const double area  = std::max(1.0, inner.width() * inner.height());
            if (hidden >= 3 && hidden > 0.02 * area)
                faults.push_back(format("\"%s\" on %u lies under element %d (%u): %d pixels of it", p.lettering.text.c_str(), p.bitmap,
                                        later.number, later.bitmap_id, hidden));
        }
    }
    return faults;
}

// A counter's figures must not lie under a needle's hub: the needle turns,
// the hub stays.
std::vector<std::string> drum_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps) {
    std::vector<std::string> faults;
    const ElementRecord&     root = gauge.elements.front();
    const Bitmap*            back = bitmaps(root.bitmap_id);
    if (!back) return {"no background bitmap"};
    for (const ElementRecord& needle : gauge.elements) {
        if (needle.kind != KIND_NEEDLE) continue;
        const Mask cover = cover_of(gauge, needle, bitmaps, back->width, back->height);
        for (const ElementRecord& drum : gauge.elements) {
            const Bitmap* window = bitmaps(drum.bitmap_id + 1);
            if (drum.kind != KIND_MOVING_IMAGE || drum.number > needle.number || !window) continue;
            int hidden = 0;
            for (int32_t y = 0; y < window->height; ++y)
                for (int32_t x = 0; x < window->width; ++x)
                    hidden += opaque(*window, x, y) && cover.at(drum.x - root.x + x, drum.y - root.y + y);
            if (hidden >= 3)
                faults.push_back(format("drum %d lies under the hub of needle %d: %d pixels of its window", drum.number, needle.number, hidden));
        }
    }
    return faults;
}

// A needle turns about its pivot, its hub there with it: where a needle
// is wider than its shaft, short of its head, is its hub, centred on the
// pivot, or a counterweight behind that hub. A disc drawn about another
// gauge's pivot, on a needle two gauges share, is neither. Behind the pivot
// a needle reaches a short tail at most.
std::vector<std::string> needle_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps) {
    std::vector<std::string> faults;
    for (const ElementRecord& e : gauge.elements) {
        const Bitmap* b = bitmaps(e.bitmap_id);
        if (e.kind != KIND_NEEDLE || e.table.empty() || !b || e.pivot_x < 0 || e.pivot_x >= b->width) continue;
        std::vector<int> across(size_t(b->width), 0);  // how wide the needle is at each column
        for (int32_t x = 0; x < b->width; ++x)
            for (int32_t y = 0; y < b->height; ++y) across[size_t(x)] += opaque(*b, x, y);
        std::vector<int> drawn;
        for (int n : across)
            if (n > 0) drawn.push_back(n);
        if (drawn.empty()) continue;
        std::nth_element(drawn.begin(), drawn.begin() + ptrdiff_t(drawn.size() / 2), drawn.end());
        const int shaft = drawn[drawn.size() / 2];
        int32_t   tip   = b->width - 1;
        while (tip > 0 && across[size_t(tip)] == 0) --tip;
        struct Run {
            int32_t from, to;
        };
        std::vector<Run> wide;  // the runs of columns wider than the shaft, short of the head
        for (int32_t x = 0; x < tip - 24; ++x)
            if (across[size_t(x)] > shaft + 2) {
                if (wide.empty() || wide.back().to != x - 1) wide.push_back({x, x});
                else wide.back().to = x;
            }
        const auto hub = std::find_if(wide.begin(), wide.end(), [&](const Run& r) { return r.from <= e.pivot_x && e.pivot_x <= r.to; });
        // Behind the hub (a knob's body is one) no more than a short tail,
        // lest a pilot read its end.
        int32_t back = 0;
        while (back < e.pivot_x && across[size_t(back)] == 0) ++back;
        const int32_t tail  = (hub != wide.end() ? hub->from : e.pivot_x) - back;
        const bool    round = across[size_t(e.pivot_x)] >= 2 * (e.pivot_x - back) - 3;  // all behind is a disc about the pivot
        if (!round && tail > std::max(12.0, 0.27 * (tip - e.pivot_x)))
            faults.push_back(format("needle %d (%u) reaches %d pixels behind its pivot, %d ahead", e.number, e.bitmap_id, e.pivot_x - back, tip - e.pivot_x));
        if (hub != wide.end() && std::abs((hub->from + hub->to) / 2.0 - e.pivot_x) > 2)
            faults.push_back(format("needle %d (%u) has its hub off its pivot: %d to %d about %d", e.number, e.bitmap_id, hub->from, hub->to, e.pivot_x));
        for (const Run& r : wide)
            if (!(r.from <= e.pivot_x && e.pivot_x <= r.to) && !(hub != wide.end() && r.to < e.pivot_x))
                faults.push_back(format("needle %d (%u) widens %d pixels from its pivot, past its hub", e.number, e.bitmap_id, r.from - e.pivot_x));
    }
    return faults;
}

// A counter's figures fit the window the record opens on them: none is
// taller or wider than the window, so none shows cut.
std::vector<std::string> figure_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps) {
    std::vector<std::string> faults;
    for (const ElementRecord& drum : gauge.elements) {
        const Bitmap* strip  = bitmaps(drum.bitmap_id);
        const Bitmap* window = bitmaps(drum.bitmap_id + 1);
        if (drum.kind != KIND_MOVING_IMAGE || !strip || !window) continue;
        int32_t x0 = window->width, x1 = -1, y0 = window->height, y1 = -1;
        for (int32_t y = 0; y < window->height; ++y)
            for (int32_t x = 0; x < window->width; ++x)
                if (opaque(*window, x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        const int32_t width = x1 - x0 + 1, height = y1 - y0 + 1;
        const auto light = [&](int32_t x, int32_t y) {
            const uint32_t p = strip->at(x, y);
            return opaque(*strip, x, y) && ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) > 3 * 160;
        };
        // Each figure: a run of rows with light in them.
        for (int32_t y = 0; y < strip->height;) {
            int32_t left = strip->width, right = -1, top = y;
            for (; y < strip->height; ++y) {
                bool any = false;
                for (int32_t x = 0; x < strip->width; ++x)
                    if (light(x, y)) any = true, left = std::min(left, x), right = std::max(right, x);
                if (!any) break;
            }
            if (right >= 0 && (y - top > height || right - left + 1 > width)) {
                faults.push_back(format("drum %d: a figure %d by %d at %d on %u, its window %d by %d", drum.number, right - left + 1, y - top,
                                        top, drum.bitmap_id, width, height));
                break;
            }
            ++y;
        }
    }
    return faults;
}

// A lamp dark shows its legend dim: the background it is lit over (a lamp's
// housing, a panel's plate) carries the lamp's legend beneath it, unless
// the background is the dark face of lamps of other legends too (one bitmap
// cannot say two legends).
std::vector<std::string> dark_lamp_faults(const std::vector<GaugeRecords>& gauges, const std::multimap<std::string, Lettering>& layout) {
    std::map<uint32_t, std::set<std::string>> legends_over;  // housing: the legends of the lamps lit over it
    struct Lamp {
        std::string gauge;
        uint32_t    housing, lamp;
        std::string legend;
    };
    std::vector<Lamp> lamps;
    for (const GaugeRecords& gauge : gauges) {
        const ElementRecord& root = gauge.elements.front();
        for (const ElementRecord& e : gauge.elements) {
            const faces::IconFace icon = faces::icon_face(e.bitmap_id);
            if (e.kind != KIND_ICON || e.bitmap_count != 1 || !faces::is_lamp(icon, 1)) continue;
            legends_over[root.bitmap_id].insert(icon.face->text);
            lamps.push_back({gauge.name, root.bitmap_id, e.bitmap_id, icon.face->text});
        }
    }
    std::vector<std::string> faults;
    for (const Lamp& l : lamps) {
        if (legends_over[l.housing].size() > 1) continue;
        const auto [from, to] = layout.equal_range(std::to_string(l.housing));
        if (std::none_of(from, to, [&](const auto& row) { return row.second.text == l.legend && row.second.under == l.lamp; }))
            faults.push_back(format("%s: the lamp %u dark shows no \"%s\" on %u", l.gauge.c_str(), l.lamp, l.legend.c_str(), l.housing));
    }
    return faults;
}

// ---------------------------------------------------------------- dials

// The number a numeral prints, if it is one (a minus sign or a hyphen
// before it counts).
std::optional<double> printed(const std::string& text) {
    std::string t = text;
    bool        negative = false;
    for (const std::string minus : {"\u2212", "-"})
        if (t.rfind(minus, 0) == 0) negative = true, t = t.substr(minus.size());
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.')) return std::nullopt;
    size_t       used  = 0;
    const double value = std::stod(t, &used);
    if (used != t.size()) return std::nullopt;
    return negative ? -value : value;
}

// The faults of a gauge's dials: each numeral where its needle points for
// its value, the numerals' numbers in the dial's order, each face's circle
// inside its bitmap and under every point its needle's table names.
std::vector<std::string> dial_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps,
                                     const std::multimap<std::string, Lettering>& layout) {
    std::vector<std::string> faults;
    for (const ElementRecord& e : gauge.elements) {
        const auto [from, to] = layout.equal_range(std::to_string(e.bitmap_id));
        std::map<uint32_t, std::vector<std::pair<double, double>>> along;  // needle: (turn along the dial, printed number)
        for (auto it = from; it != to; ++it) {
            const Lettering& l = it->second;
            const ElementRecord* needle = nullptr;
            for (const ElementRecord& n : gauge.elements)
                if (n.kind == KIND_NEEDLE && n.bitmap_id == l.needle && !n.table.empty()) needle = &n;
            if (!needle || (l.kind != "numeral" && l.kind != "dial")) continue;
            const double cx = (l.box.x0 + l.box.x1) / 2 + e.x, cy = (l.box.y0 + l.box.y1) / 2 + e.y;
            if (l.kind == "dial") {
                const Bitmap* b = bitmaps(e.bitmap_id);
                if (b && (l.box.x0 < -0.5 || l.box.y0 < -0.5 || l.box.x1 > b->width + 0.5 || l.box.y1 > b->height + 0.5))
                    faults.push_back(format("the dial on %u is cut by its bitmap's edge", e.bitmap_id));
                const double radius = (l.box.x1 - l.box.x0) / 2;
                for (const CalibrationRow& row : needle->table)
                    if (std::hypot(row.x - cx, row.y - cy) > radius + 1.5)
                        faults.push_back(format("the dial on %u does not reach %g at %d,%d", e.bitmap_id, row.value, row.x, row.y));
                continue;
            }
            // Where the needle points for the numeral's value, and how far
            // the numeral's middle lies from that line.
            const double points = wrap_degrees(needle_degrees(needle->table, l.value));
            const double seen   = bearing(needle->x, needle->y, cx, cy);
            const double off    = std::hypot(cx - needle->x, cy - needle->y) * std::sin(std::abs(wrap_degrees(seen - points)) * std::numbers::pi / 180);
            if (off > 1.5)
                faults.push_back(format("\"%s\" on %u stands %.1f pixels off where the needle points for %g", l.text.c_str(), e.bitmap_id,
                                        off, l.value));
            if (const std::optional<double> number = printed(l.text))
                along[l.needle].push_back({std::fmod(seen - needle->table.front().degrees + 720.0 + 0.5, 360.0), *number});
        }
        for (auto& [needle_id, numbers] : along) {
            std::sort(numbers.begin(), numbers.end());
            const faces::Face* face = faces::face_of(e.bitmap_id);
            bool magnitudes = false, hours = face && face->labels == faces::Labels::Hours;
            if (face)
                for (const faces::Scale& s : face->scales) magnitudes |= s.magnitudes;
            std::vector<double> values;
            for (const auto& [turn, number] : numbers) values.push_back(hours ? std::fmod(number, 12) : number);
            // Rising or falling along the dial; printed magnitudes grow away
            // from the smallest both ways.
            const auto monotone = [](const std::vector<double>& v, double sign) {
                for (size_t i = 1; i < v.size(); ++i)
                    if (sign * (v[i] - v[i - 1]) <= 0) return false;
                return true;
            };
            bool ordered = monotone(values, 1) || monotone(values, -1);
            if (magnitudes && !ordered) {
                const size_t low = size_t(std::min_element(values.begin(), values.end()) - values.begin());
                ordered = monotone({values.begin(), values.begin() + long(low) + 1}, -1) &&
                          monotone({values.begin() + long(low), values.end()}, 1);
            }
            if (!ordered) {
                std::string seq;
                for (double v : values) seq += (seq.empty() ? "" : " ") + format("%g", v);
                faults.push_back(format("the numerals on %u for needle %u read %s along the dial", e.bitmap_id, needle_id, seq.c_str()));
            }
            // Numbered all along: no stretch of a dial without a numeral wider
            // than a quarter turn and a little.
            for (size_t i = 1; i < numbers.size(); ++i)
                if (numbers[i].first - numbers[i - 1].first > 100)
                    faults.push_back(format("the dial on %u has no numeral from %g to %g (%.0f degrees)", e.bitmap_id, numbers[i - 1].second,
                                            numbers[i].second, numbers[i].first - numbers[i - 1].first));
        }
    }
    return faults;
}

// ---------------------------------------------------------------- edges

// What a gauge draws beyond its background is cut off by the simulator: every
// image, window and needle lies inside it.
std::vector<std::string> edge_faults(const GaugeRecords& gauge, const Bitmaps& bitmaps) {
    std::vector<std::string> faults;
    const ElementRecord&     root = gauge.elements.front();
    const Bitmap*            back = bitmaps(root.bitmap_id);
    if (!back) return {"no background bitmap"};
    const Box  inside{double(root.x) - 0.5, double(root.y) - 0.5, root.x + back->width + 0.5, root.y + back->height + 0.5};
    const auto out = [&](const Box& b) { return b.x0 < inside.x0 || b.y0 < inside.y0 || b.x1 > inside.x1 || b.y1 > inside.y1; };
    for (const ElementRecord& e : gauge.elements) {
        if (e.number == 1 || e.kind == KIND_SLIDER) continue;
        if (e.kind == KIND_NEEDLE) {
            const Bitmap* b = bitmaps(e.bitmap_id);
            if (!b) continue;
            // Every opaque pixel, at every turn the needle takes.
            double first = -180, last = 180;
            if (!e.table.empty()) first = e.table.front().dial_degrees, last = e.table.back().dial_degrees;
            bool cut = false;
            for (double turn = first; turn <= last + 0.01 && !cut; turn += 3)
                for (int32_t y = 0; y < b->height && !cut; y += 2)
                    for (int32_t x = 0; x < b->width && !cut; x += 2) {
                        if (!opaque(*b, x, y)) continue;
                        // Unturned, a needle with a table points right; without, as drawn.
                        const double dx = x + 0.5 - e.pivot_x, dy = y + 0.5 - e.pivot_y;
                        const double a  = (turn - (e.table.empty() ? 0 : 90)) * std::numbers::pi / 180;
                        const double px = e.x + dx * std::cos(a) - dy * std::sin(a), py = e.y + dx * std::sin(a) + dy * std::cos(a);
                        cut = out({px, py, px, py});
                    }
            if (cut) faults.push_back(format("needle %d (%u) reaches beyond the gauge's edge", e.number, e.bitmap_id));
            continue;
        }
        const uint32_t shown = e.kind == KIND_MOVING_IMAGE || e.kind == KIND_SPRITE ? e.bitmap_id + 1 : e.bitmap_id;
        for (uint32_t id : e.kind == KIND_ICON ? drawn_bitmaps(e) : std::vector<uint32_t>{shown})
            if (const Bitmap* b = bitmaps(id); b && out({double(e.x), double(e.y), double(e.x + b->width), double(e.y + b->height)}))
                faults.push_back(format("element %d (%u, %dx%d at %d,%d) reaches beyond the gauge's edge", e.number, id, b->width,
                                        b->height, e.x, e.y));
    }
    return faults;
}

// ---------------------------------------------------------------- the module's art

struct Art {
    std::filesystem::path                          folder = art_folder_of(module_beside_program());
    std::map<uint32_t, Bitmap>                     loaded;
    std::multimap<std::string, Lettering>          layout;
    std::vector<GaugeRecords>                      gauges;
    Art() {
        for (const Lettering& l : read_layout(folder / "layout.tsv")) layout.emplace(l.name, l);
        const Module module(module_beside_program());
        for (GaugeHeader* gauge : module.gauges()) gauges.push_back(read_records(*gauge));
    }
    Bitmaps bitmaps() {
        return [this](uint32_t id) -> const Bitmap* {
            auto found = loaded.find(id);
            if (found == loaded.end()) {
                const std::filesystem::path file = bitmap_file(folder, id);
                if (!std::filesystem::exists(file)) return nullptr;
                found = loaded.emplace(id, read_bitmap(file)).first;
            }
            return &found->second;
        };
    }
};

// The checks below read what the generator told of each dial: without it
// they would pass on nothing.
TEST(Art, TheGeneratorToldWhereItLetteredEveryDial) {
    Art art;
    ASSERT_FALSE(art.layout.empty()) << (art.folder / "layout.tsv");
    for (const GaugeRecords& gauge : art.gauges)
        for (const ElementRecord& needle : gauge.elements) {
            if (needle.kind != KIND_NEEDLE || needle.table.empty()) continue;
            const faces::Face* face = faces::face_of(needle.bitmap_id);
            if (face && face->look == faces::Look::KnobPointer) continue;  // a knob turned by a table, not a dial
            double outer = 0;
            for (const CalibrationRow& row : needle.table) outer = std::max(outer, std::hypot(row.x - needle.x, row.y - needle.y));
            if (outer <= 45) continue;
            // Some needle at this centre has its dial and numerals told.
            bool dial = false, numerals = false;
            for (const ElementRecord& e : gauge.elements)
                for (const auto& [name, l] : art.layout)
                    if (name == std::to_string(e.bitmap_id))
                        for (const ElementRecord& n : gauge.elements)
                            if (n.kind == KIND_NEEDLE && n.bitmap_id == l.needle && n.x == needle.x && n.y == needle.y)
                                dial |= l.kind == "dial", numerals |= l.kind == "numeral";
            EXPECT_TRUE(dial && numerals) << gauge.name << " element " << needle.number;
        }
}

TEST(Art, EveryIconsImagesTellItsStatesApart) {
    Art art;
    for (const GaugeRecords& gauge : art.gauges) EXPECT_THAT(icon_faults(gauge, art.bitmaps()), IsEmpty()) << gauge.name;
}

// A title the art found no room for is a fault, not a silence: every one
// the faces give a dial stands on it.
std::vector<std::string> missing_titles(const std::multimap<std::string, Lettering>& layout) {
    std::vector<std::string> faults;
    for (uint32_t id = 0; id < 20000; ++id) {
        const faces::Face* face = faces::face_of(id);
        if (!face || face->look != faces::Look::Dial || !*face->text) continue;
        std::stringstream items(face->text);
        for (std::string item; std::getline(items, item, '|');) {
            const std::string title = item.substr(0, item.find('@'));
            const auto [from, to]   = layout.equal_range(std::to_string(id));
            if (std::none_of(from, to, [&](const auto& row) { return row.second.text == title; }))
                faults.push_back(format("dial %u has no \"%s\"", id, title.c_str()));
        }
    }
    return faults;
}

TEST(Art, EveryLegendLiesInItsBitmapClearOfTheOthersAndOfWhatIsDrawnOverIt) {
    Art art;
    for (const GaugeRecords& gauge : art.gauges)
        EXPECT_THAT(legend_faults(gauge, art.bitmaps(), art.layout), IsEmpty()) << gauge.name;
    EXPECT_THAT(missing_titles(art.layout), IsEmpty());
}

TEST(Art, EveryCounterFitsItsWindowClearOfTheHubsAndEveryLampDarkShowsItsLegend) {
    Art art;
    for (const GaugeRecords& gauge : art.gauges) {
        EXPECT_THAT(drum_faults(gauge, art.bitmaps()), IsEmpty()) << gauge.name;
        EXPECT_THAT(figure_faults(gauge, art.bitmaps()), IsEmpty()) << gauge.name;
    }
    EXPECT_THAT(dark_lamp_faults(art.gauges, art.layout), IsEmpty());
}

TEST(Art, EveryLegendAndNumeralIsLargeEnoughToRead) {
    Art art;
    EXPECT_THAT(small_lettering_faults(art.layout), IsEmpty());
}

TEST(Art, EveryNeedlesHubIsAtItsOwnPivotAndItsTailShort) {
    Art art;
    for (const GaugeRecords& gauge : art.gauges) EXPECT_THAT(needle_faults(gauge, art.bitmaps()), IsEmpty()) << gauge.name;
}

TEST(Art, EveryNumeralStandsWhereItsNeedlePointsForItInTheDialsOrder) {
    Art art;
    for (const GaugeRecords& gauge : art.gauges)
        EXPECT_THAT(dial_faults(gauge, art.bitmaps(), art.layout), IsEmpty()) << gauge.name;
}

TEST(Art, NothingOfAGaugeReachesBeyondItsEdge) {
    Art art;
    for (const GaugeRecords& gauge : art.gauges) EXPECT_THAT(edge_faults(gauge, art.bitmaps()), IsEmpty()) << gauge.name;
}

// ---------------------------------------------------------------- each rule broken on a fixture

// A gauge of the test's own, its bitmaps drawn by the test: a background
// and what each case puts on it.
struct Fixture {
    GaugeRecords               gauge{.name = "FIXTURE"};
    std::map<uint32_t, Bitmap> drawn;
    std::multimap<std::string, Lettering> layout;

    Fixture() {
        add_bitmap(1, 100, 100, 0x404040);
        gauge.elements.push_back({.number = 1, .kind = KIND_STATIC_IMAGE, .bitmap_id = 1});
    }
    void add_bitmap(uint32_t id, int32_t w, int32_t h, uint32_t rgb) {
        drawn[id] = Bitmap{w, h, std::vector<uint32_t>(size_t(w * h), rgb)};
    }
    ElementRecord& add(ElementRecord e) {
        e.number = int(gauge.elements.size()) + 1;
        gauge.elements.push_back(e);
        return gauge.elements.back();
    }
    void letter(uint32_t bitmap, Box box, const std::string& text, const char* kind = "legend", uint32_t needle = 0,
                double value = 0) {
        layout.emplace(std::to_string(bitmap), Lettering{std::to_string(bitmap), kind, box, needle, value, 0, text});
    }
    Bitmaps bitmaps() const {
        return [this](uint32_t id) -> const Bitmap* {
            auto found = drawn.find(id);
            return found == drawn.end() ? nullptr : &found->second;
        };
    }
};

TEST(ArtRules, TwoImagesOfAnIconThatAreOnePictureAreAFault) {
    Fixture f;
    f.add_bitmap(10, 20, 20, 0xFF0000), f.add_bitmap(11, 20, 20, 0x00FF00), f.add_bitmap(12, 20, 20, 0xFF0000);
    f.add({.kind = KIND_ICON, .bitmap_id = 10, .bitmap_count = 3, .x = 10, .y = 10});
    EXPECT_THAT(icon_faults(f.gauge, f.bitmaps()), ElementsAre(HasSubstr("images 10 and 12 are the same picture")));
    f.drawn[12].pixels[0] = 0x0000FF;
    EXPECT_THAT(icon_faults(f.gauge, f.bitmaps()), IsEmpty());
}

TEST(ArtRules, ALampLitThatLooksAsItsGaugeDarkIsAFault) {
    // Bitmap 17251 is a lamp of one image, lit; here it is the background's
    // own grey at the lamp's place.
    Fixture f;
    f.add_bitmap(17251, 30, 30, 0x404040);
    f.add({.kind = KIND_ICON, .bitmap_id = 17251, .x = 0, .y = 0});
    EXPECT_THAT(icon_faults(f.gauge, f.bitmaps()), ElementsAre(HasSubstr("lit looks as the gauge does dark")));
    f.add_bitmap(17251, 30, 30, 0x4090FF);
    EXPECT_THAT(icon_faults(f.gauge, f.bitmaps()), IsEmpty());
}

TEST(ArtRules, LegendsOutsideTheirBitmapOrOverlappingAreFaults) {
    Fixture f;
    f.letter(1, {10, 10, 40, 20}, "FLOOD");
    f.letter(1, {60, 10, 90, 20}, "OFF");
    EXPECT_THAT(legend_faults(f.gauge, f.bitmaps(), f.layout), IsEmpty());
    f.letter(1, {35, 15, 62, 25}, "ON");
    f.letter(1, {80, 90, 110, 98}, "CUT");
    EXPECT_THAT(legend_faults(f.gauge, f.bitmaps(), f.layout),
                testing::UnorderedElementsAre(HasSubstr("\"CUT\" on 1 lies outside its bitmap"),
                                              HasSubstr("\"FLOOD\" on 1 and \"ON\" on 1 overlap"),
                                              HasSubstr("\"OFF\" on 1 and \"ON\" on 1 overlap")));
}

TEST(ArtRules, ALegendUnderAKnobADrumWindowOrAHubIsAFault) {
    struct Case {
        const char*   what;
        ElementRecord over;
        const char*   says;
    };
    ElementRecord needle{.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = 8, .pivot_y = 8};
    needle.table = {{.x = 90, .y = 50, .value = 0, .degrees = 90, .dial_degrees = 90}};
    const Case cases[] = {
        {"a knob's image", {.kind = KIND_ICON, .bitmap_id = 10, .bitmap_count = 2, .x = 40, .y = 40}, "under element 2 (10)"},
        {"a drum's window", {.kind = KIND_MOVING_IMAGE, .bitmap_id = 20, .bitmap_count = 2, .x = 45, .y = 40}, "under element 2 (20)"},
        {"a needle's hub", needle, "under element 2 (30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.add_bitmap(10, 20, 20, 0x202020), f.add_bitmap(11, 20, 20, 0x303030);
        f.add_bitmap(20, 20, 200, 0x101010), f.add_bitmap(21, 20, 30, 0xFFFFFF);
        f.add_bitmap(30, 60, 17, KEY_COLOUR);
        for (int32_t y = 0; y < 17; ++y)
            for (int32_t x = 0; x < 17; ++x)
                if (std::hypot(x - 8, y - 8) <= 7) f.drawn[30].pixels[size_t(y * 60 + x)] = 0xFFFFFF;
        f.letter(1, {42, 44, 58, 56}, "TITLE");
        f.add(c.over);
        EXPECT_THAT(legend_faults(f.gauge, f.bitmaps(), f.layout), ElementsAre(HasSubstr(c.says)));
        f.layout.clear();
        f.letter(1, {5, 5, 25, 15}, "TITLE");  // elsewhere on the plate
        EXPECT_THAT(legend_faults(f.gauge, f.bitmaps(), f.layout), IsEmpty());
    }
}

TEST(ArtRules, ACounterUnderAHubOrTooBigForItsWindowAndALampDarkWithoutItsLegendAreFaults) {
    Fixture f;
    f.add_bitmap(20, 20, 200, 0x101010), f.add_bitmap(21, 20, 30, 0xFFFFFF);
    f.add_bitmap(30, 60, 17, KEY_COLOUR);
    for (int32_t y = 0; y < 17; ++y)
        for (int32_t x = 0; x < 17; ++x)
            if (std::hypot(x - 8, y - 8) <= 7) f.drawn[30].pixels[size_t(y * 60 + x)] = 0xFFFFFF;
    f.add({.kind = KIND_MOVING_IMAGE, .bitmap_id = 20, .bitmap_count = 2, .x = 45, .y = 40});
    f.add({.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = 8, .pivot_y = 8});
    EXPECT_THAT(drum_faults(f.gauge, f.bitmaps()), ElementsAre(HasSubstr("drum 2 lies under the hub of needle 3")));
    f.gauge.elements[2].x = 90;  // the needle turns clear of the drum
    EXPECT_THAT(drum_faults(f.gauge, f.bitmaps()), IsEmpty());

    // The strip's figure, white on black, 14 by 24 in a window 20 by 30;
    // then taller than the window.
    for (int32_t y = 40; y < 64; ++y)
        for (int32_t x = 3; x < 17; ++x) f.drawn[20].pixels[size_t(y * 20 + x)] = 0xFFFFFF;
    EXPECT_THAT(figure_faults(f.gauge, f.bitmaps()), IsEmpty());
    for (int32_t y = 64; y < 72; ++y)
        for (int32_t x = 3; x < 17; ++x) f.drawn[20].pixels[size_t(y * 20 + x)] = 0xFFFFFF;
    EXPECT_THAT(figure_faults(f.gauge, f.bitmaps()), ElementsAre(HasSubstr("drum 2: a figure 14 by 32 at 40 on 20, its window 20 by 30")));

    // Bitmap 17251 is the ground power lamp, lettered EXT PWR AVAIL; its
    // background here is a housing of its own.
    GaugeRecords lamp{.name = "LAMP", .elements = {{.number = 1, .kind = KIND_STATIC_IMAGE, .bitmap_id = 1},
                                                   {.number = 2, .kind = KIND_ICON, .bitmap_id = 17251}}};
    std::multimap<std::string, Lettering> layout;
    EXPECT_THAT(dark_lamp_faults({lamp}, layout), ElementsAre(HasSubstr("the lamp 17251 dark shows no \"EXT PWR\nAVAIL\" on 1")));
    layout.emplace("1", Lettering{"1", "legend", {2, 2, 30, 20}, 0, 0, 17251, "EXT PWR\nAVAIL"});
    EXPECT_THAT(dark_lamp_faults({lamp}, layout), IsEmpty());
}

TEST(ArtRules, LetteringTooSmallToReadIsAFault) {
    Fixture f;
    f.letter(1, {10, 10, 40, 16}, "START");                        // capitals 6 high
    f.letter(1, {10, 20, 40, 42}, "DOORS\nUNSAFE\nGEAR\nUNSAFE");  // 4 lines in 22: capitals 4.3
    f.letter(1, {50, 10, 70, 14}, "TEST");
    EXPECT_THAT(small_lettering_faults(f.layout),
                testing::UnorderedElementsAre(HasSubstr("\"TEST\" on 1: capitals 4.0"), HasSubstr("\"DOORS\nUNSAFE\nGEAR\nUNSAFE\" on 1: capitals 4.3")));
}

TEST(ArtRules, AHubOffTheNeedlesPivotOrALongTailIsAFault) {
    // A shaft three pixels wide across the bitmap, and a disc.
    struct Case {
        int32_t     pivot, disc;
        const char* says;  // nothing: no fault
    };
    const Case cases[] = {
        {16, 16, nullptr},                                         // the hub at the pivot, a tail of 16
        {16, 0, "widens -16 pixels from its pivot, past its hub"},  // about another gauge's pivot, behind
        {16, 40, "widens 19 pixels from its pivot, past its hub"},  // ahead, on the shaft
        {16, 20, "has its hub off its pivot"},
        {40, 40, "reaches 40 pixels behind its pivot, 59 ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disc);
        Fixture f;
        f.add_bitmap(30, 100, 17, KEY_COLOUR);
        for (int32_t y = 0; y < 17; ++y)
            for (int32_t x = 0; x < 100; ++x)
                if ((y >= 7 && y <= 9) || std::hypot(x - c.disc, y - 8) <= 6) f.drawn[30].pixels[size_t(y * 100 + x)] = 0xFFFFFF;
        ElementRecord needle{.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = c.pivot, .pivot_y = 8};
        needle.table = {{.x = 90, .y = 50, .value = 0, .degrees = 90, .dial_degrees = 90}};
        f.add(needle);
        if (c.says) EXPECT_THAT(needle_faults(f.gauge, f.bitmaps()), ElementsAre(HasSubstr(c.says)));
        else EXPECT_THAT(needle_faults(f.gauge, f.bitmaps()), IsEmpty());
    }
}

TEST(ArtRules, ALegendInTheSweepOfABugAtTheRimIsAFault) {
    Fixture f;
    f.add_bitmap(30, 10, 9, 0xFF8000);  // a bug 40 to 50 pixels out
    ElementRecord bug{.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = -40, .pivot_y = 4};
    bug.table = {{.x = 50, .y = 5, .value = 0, .degrees = 0, .dial_degrees = 0}, {.x = 95, .y = 50, .value = 1, .degrees = 90, .dial_degrees = 90}};
    f.add(bug);
    f.letter(1, {70, 15, 85, 25}, "1.8");  // between 0 and 90 degrees, 40 to 50 out
    f.letter(1, {15, 70, 30, 80}, "1.0");  // out there too, but where the bug never goes
    EXPECT_THAT(legend_faults(f.gauge, f.bitmaps(), f.layout), ElementsAre(HasSubstr("\"1.8\" on 1 lies under element 2")));
}

TEST(ArtRules, NumeralsOffTheirNeedlesPointsOrOutOfOrderAreFaults) {
    // A needle at 50,50 over a dial from 0 at the top to 30 at the right;
    // its numerals on the face, bitmap 2.
    Fixture f;
    f.add_bitmap(2, 100, 100, KEY_COLOUR);
    f.add({.kind = KIND_STATIC_IMAGE, .bitmap_id = 2});
    ElementRecord needle{.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = 0, .pivot_y = 2};
    needle.table = {{.x = 50, .y = 10, .value = 0, .degrees = 0, .dial_degrees = 0}, {.x = 90, .y = 50, .value = 30, .degrees = 90, .dial_degrees = 90}};
    f.add(needle);
    const auto numeral = [&](double value, const std::string& text, double nudge = 0) {
        const double a = needle_degrees(needle.table, value) * std::numbers::pi / 180 + nudge;
        const double x = 50 + std::sin(a) * 30, y = 50 - std::cos(a) * 30;
        f.letter(2, {x - 4, y - 3, x + 4, y + 3}, text, "numeral", 30, value);
    };
    numeral(0, "0"), numeral(10, "10"), numeral(20, "20"), numeral(30, "30");
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), IsEmpty());

    f.layout.clear();
    numeral(0, "0"), numeral(10, "10", 0.2), numeral(20, "20"), numeral(30, "30");  // 10 stands 6 pixels round
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), ElementsAre(HasSubstr("\"10\" on 2 stands 6.0 pixels off")));

    f.layout.clear();
    numeral(0, "10"), numeral(10, "10"), numeral(20, "30"), numeral(30, "50");  // a minus sign lost
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), ElementsAre(HasSubstr("read 10 10 30 50 along the dial")));

    f.layout.clear();
    numeral(0, "\u221210"), numeral(10, "10"), numeral(20, "30"), numeral(30, "50");
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), IsEmpty());

    // On a dial of three quarters of a turn, numerals at its ends alone.
    f.gauge.elements[2].table = {{.x = 50, .y = 10, .value = 0, .degrees = 0, .dial_degrees = 0},
                                 {.x = 10, .y = 50, .value = 30, .degrees = -90, .dial_degrees = 270}};
    needle.table = f.gauge.elements[2].table;
    f.layout.clear();
    numeral(0, "0"), numeral(30, "30");
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), ElementsAre(HasSubstr("has no numeral from 0 to 30 (270 degrees)")));
    numeral(10, "10"), numeral(20, "20");
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), IsEmpty());
}

TEST(ArtRules, ADialCutByItsBitmapOrShortOfItsTableIsAFault) {
    Fixture f;
    f.add_bitmap(2, 100, 100, KEY_COLOUR);
    f.add({.kind = KIND_STATIC_IMAGE, .bitmap_id = 2});
    ElementRecord needle{.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = 0, .pivot_y = 2};
    needle.table = {{.x = 50, .y = 10, .value = 0, .degrees = 0, .dial_degrees = 0}, {.x = 90, .y = 50, .value = 30, .degrees = 90, .dial_degrees = 90}};
    f.add(needle);
    f.letter(2, {5, 5, 95, 95}, "", "dial", 30);
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), IsEmpty());
    f.layout.clear();
    f.letter(2, {-5, -5, 105, 105}, "", "dial", 30);
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout), ElementsAre(HasSubstr("the dial on 2 is cut by its bitmap's edge")));
    f.layout.clear();
    f.letter(2, {15, 15, 85, 85}, "", "dial", 30);
    EXPECT_THAT(dial_faults(f.gauge, f.bitmaps(), f.layout),
                ElementsAre(HasSubstr("does not reach 0 at 50,10"), HasSubstr("does not reach 30 at 90,50")));
}

TEST(ArtRules, AnImageOrANeedleBeyondTheGaugesEdgeIsAFault) {
    Fixture f;
    f.add_bitmap(10, 30, 30, 0xFFFFFF);
    f.add_bitmap(30, 40, 5, 0xFFFFFF);  // a needle 40 pixels long
    f.add({.kind = KIND_ICON, .bitmap_id = 10, .x = 60, .y = 60});
    ElementRecord needle{.kind = KIND_NEEDLE, .bitmap_id = 30, .x = 50, .y = 50, .pivot_x = 0, .pivot_y = 2};
    needle.table = {{.x = 50, .y = 20, .value = 0, .degrees = 0, .dial_degrees = 0}, {.x = 80, .y = 50, .value = 1, .degrees = 90, .dial_degrees = 90}};
    f.add(needle);
    EXPECT_THAT(edge_faults(f.gauge, f.bitmaps()), IsEmpty());
    f.gauge.elements[1].x = 75;            // the image past the right edge
    f.gauge.elements[2].x = 70;            // the needle's tip past it at 90 degrees
    EXPECT_THAT(edge_faults(f.gauge, f.bitmaps()),
                ElementsAre(HasSubstr("element 2 (10, 30x30 at 75,60) reaches beyond"), HasSubstr("needle 3 (30) reaches beyond")));
}

}  // namespace
}  // namespace vorlan
