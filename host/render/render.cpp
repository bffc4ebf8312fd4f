#include "host/render/render.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

#include "host/panel/bitmaps.h"

namespace vorlan::render {
namespace {

constexpr double PI = std::numbers::pi;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface make_surface(int32_t w, int32_t h) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h)), cairo_surface_destroy};
}
Context make_context(cairo_surface_t* s) { return {cairo_create(s), cairo_destroy}; }

// The bitmaps of one art folder as Cairo surfaces, the key colour clear.
class Bitmaps {
  public:
    explicit Bitmaps(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Null when the folder has no such bitmap: the element is not drawn.
    cairo_surface_t* get(uint32_t id) {
        auto found = loaded_.find(id);
        if (found != loaded_.end()) return found->second.get();
        const std::filesystem::path file = bitmap_file(folder_, id);
        std::error_code             ec;
        if (!std::filesystem::exists(file, ec)) return loaded_.emplace(id, Surface{nullptr, cairo_surface_destroy}).first->second.get();
        Bitmap bitmap;
        try {
            bitmap = read_bitmap(file);
        } catch (const BitmapError& error) {
            throw RenderError(error.what());
        }
        Surface surface = make_surface(bitmap.width, bitmap.height);
        cairo_surface_flush(surface.get());
        unsigned char* data   = cairo_image_surface_get_data(surface.get());
        const int      stride = cairo_image_surface_get_stride(surface.get());
        for (int32_t y = 0; y < bitmap.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
            for (int32_t x = 0; x < bitmap.width; ++x) {
                const uint32_t rgb = bitmap.at(x, y);
                row[x]             = rgb == KEY_COLOUR ? 0u : 0xFF000000u | rgb;
            }
        }
        cairo_surface_mark_dirty(surface.get());
        return loaded_.emplace(id, std::move(surface)).first->second.get();
    }

    // The bitmap scaled once, with Cairo's good filter, for drawing at that
    // scale again and again (a sprite's texture); null as get() is.
    cairo_surface_t* scaled(uint32_t id, double scale_x, double scale_y) {
        if (scale_x == 1.0 && scale_y == 1.0) return get(id);
        const auto key   = std::make_tuple(id, scale_x, scale_y);
        auto       found = scaled_.find(key);
        if (found != scaled_.end()) return found->second.get();
        cairo_surface_t* bitmap = get(id);
        if (!bitmap) return scaled_.emplace(key, Surface{nullptr, cairo_surface_destroy}).first->second.get();
        Surface surface = make_surface(int32_t(std::ceil(cairo_image_surface_get_width(bitmap) * scale_x)),
                                       int32_t(std::ceil(cairo_image_surface_get_height(bitmap) * scale_y)));
        Context cr      = make_context(surface.get());
        cairo_scale(cr.get(), scale_x, scale_y);
        cairo_set_source_surface(cr.get(), bitmap, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        return scaled_.emplace(key, std::move(surface)).first->second.get();
    }

  private:
    std::filesystem::path                                          folder_;
    std::map<uint32_t, Surface>                                    loaded_;
    std::map<std::tuple<uint32_t, double, double>, Surface>        scaled_;
};

// The filter for a bitmap drawn turned or scaled: bilinear, unless the
// drawing shrinks it below three quarters, where Cairo's good filter
// averages the pixels it leaves out. (Cairo's good filter at every scale
// would take a convolution for a texture shrunk by a few percent and turned,
// several times slower for nothing to see.)
cairo_filter_t filter_for(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale_x = std::hypot(m.xx, m.yx), scale_y = std::hypot(m.xy, m.yy);
    return scale_x < 0.75 || scale_y < 0.75 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

int32_t width_of(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int32_t height_of(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

const SourceRecord* source(const ElementRecord& e, const char* axis) {
    for (const SourceRecord& s : e.sources)
        if (std::string(s.axis) == axis) return &s;
    return nullptr;
}

// How far a moving image's strip has moved along one axis, in pixels.
double travel(const SourceRecord* range, double value, int32_t strip, int32_t window) {
    if (!range || range->max == range->min || !std::isfinite(value)) return 0;
    const double lo = std::min(range->min, range->max), hi = std::max(range->min, range->max);
    const double t  = (std::clamp(value, lo, hi) - range->min) / (range->max - range->min);
    return t * (strip - window);
}

// Draws what lies in a window: paint() draws on a surface of the window's
// size, and the window's opaque pixels let it through.
template <typename Paint>
void through_window(cairo_t* cr, cairo_surface_t* window, double x, double y, Paint paint) {
    Surface inner = make_surface(width_of(window), height_of(window));
    {
        Context c = make_context(inner.get());
        paint(c.get());
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, inner.get(), x, y);
    cairo_mask_surface(cr, window, x, y);
    cairo_restore(cr);
}

void draw_element(cairo_t* cr, Bitmaps& bitmaps, const ElementRecord& e, const ElementView& view) {
    if (view.hidden) return;
    switch (e.kind) {
        case KIND_STATIC_IMAGE:
            if (cairo_surface_t* b = bitmaps.get(e.bitmap_id)) {
                cairo_set_source_surface(cr, b, e.x, e.y);
                cairo_paint(cr);
            }
            break;
        case KIND_NEEDLE: {
            cairo_surface_t* b = bitmaps.get(e.bitmap_id);
            if (!b || !std::isfinite(view.degrees)) break;
            const double turn = e.table.empty() ? view.degrees : view.degrees - 90.0;
            cairo_save(cr);
            cairo_translate(cr, e.x, e.y);
            cairo_rotate(cr, turn * PI / 180.0);
            cairo_set_source_surface(cr, b, -e.pivot_x, -e.pivot_y);
            cairo_pattern_set_filter(cairo_get_source(cr), filter_for(cr));
            cairo_paint(cr);
            cairo_restore(cr);
            break;
        }
        case KIND_SLIDER: {
            cairo_surface_t* b = bitmaps.get(e.bitmap_id);
            if (!b) break;
            const SourceRecord* sx = source(e, "x");
            const SourceRecord* sy = source(e, "y");
            const double        dx = sx && std::isfinite(view.x) ? view.x * sx->scale : 0;
            const double        dy = sy && std::isfinite(view.y) ? view.y * sy->scale : 0;
            cairo_set_source_surface(cr, b, e.x + dx, e.y + dy);
            cairo_paint(cr);
            break;
        }
        case KIND_ICON:
            if (view.image >= 0)
                if (cairo_surface_t* b = bitmaps.get(uint32_t(view.image))) {
                    cairo_set_source_surface(cr, b, e.x, e.y);
                    cairo_paint(cr);
                }
            break;
        case KIND_MOVING_IMAGE: {
            cairo_surface_t* strip  = bitmaps.get(e.bitmap_id);
            cairo_surface_t* window = bitmaps.get(e.bitmap_id + 1);
            if (!strip || !window) break;
            const double ox = travel(source(e, "x"), view.x, width_of(strip), width_of(window));
            const double oy = travel(source(e, "y"), view.y, height_of(strip), height_of(window));
            through_window(cr, window, e.x, e.y, [&](cairo_t* c) {
                cairo_set_source_surface(c, strip, -ox, -oy);
                cairo_paint(c);
            });
            break;
        }
        case KIND_SPRITE: {
            const double     tx      = e.texture_scale_x > 0 ? e.texture_scale_x : 1;
            const double     ty      = e.texture_scale_y > 0 ? e.texture_scale_y : 1;
            cairo_surface_t* texture = bitmaps.scaled(e.bitmap_id, tx, ty);
            cairo_surface_t* window  = bitmaps.get(e.bitmap_id + 1);
            if (!texture || !window) break;
            const SourceRecord* sx = source(e, "x");
            const SourceRecord* sy = source(e, "y");
            const SourceRecord* sa = source(e, "angle");
            const double dx = sx && std::isfinite(view.x) ? view.x * sx->scale : 0;
            const double dy = sy && std::isfinite(view.y) ? view.y * sy->scale : 0;
            const double a  = sa && std::isfinite(view.angle) ? view.angle * sa->scale : 0;
            // The texture comes scaled: its middle is half the scaled
            // bitmap's size in.
            cairo_surface_t* bitmap = bitmaps.get(e.bitmap_id);
            through_window(cr, window, e.x, e.y, [&](cairo_t* c) {
                cairo_translate(c, e.pivot_x - e.x, e.pivot_y - e.y);
                cairo_rotate(c, -a * PI / 180.0);  // counter-clockwise
                cairo_translate(c, dx, dy);
                cairo_set_source_surface(c, texture, -width_of(bitmap) * tx / 2.0, -height_of(bitmap) * ty / 2.0);
                cairo_pattern_set_filter(cairo_get_source(c), filter_for(c));
                cairo_paint(c);
            });
            break;
        }
        default: break;
    }
}

// The gauge's drawing, in its own pixels from its origin, scaled to the placement.
void draw_gauge(cairo_t* cr, const Panel& panel, Bitmaps& bitmaps, PlacementId id, double scale_x, double scale_y) {
    const GaugeRecords& records = panel.records(id);
    cairo_save(cr);
    cairo_scale(cr, scale_x, scale_y);
    for (const ElementRecord& e : records.elements) draw_element(cr, bitmaps, e, panel.element(id, e.number));
    cairo_restore(cr);
}

struct Placing {
    double  scale_x = 1, scale_y = 1;
    int32_t width = 1, height = 1;  // the picture of the gauge: its background from the gauge's origin
};

Placing placing_of(const Panel& panel, const PlacementView& view) {
    const GaugeRecords& records = panel.records(view.id);
    Placing             p;
    if (records.elements.empty()) return p;
    const ElementRecord& root = records.elements.front();
    const BitmapSize     bg   = bitmap_size(panel.art_folder(), root.bitmap_id);
    if (bg.width > 0 && view.width > 0) p.scale_x = double(view.width) / bg.width;
    if (bg.height > 0 && view.height > 0) p.scale_y = double(view.height) / bg.height;
    p.width  = std::max(1, int32_t(std::lround((root.x + std::max(bg.width, 1)) * p.scale_x)));
    p.height = std::max(1, int32_t(std::lround((root.y + std::max(bg.height, 1)) * p.scale_y)));
    return p;
}

Image image_of(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image{.width = width_of(surface), .height = height_of(surface)};
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    const unsigned char* data   = cairo_image_surface_get_data(surface);
    const int            stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            const auto     un = [&](int shift) { return a ? std::min(255u, (((p >> shift) & 0xFF) * 255 + a / 2) / a) : 0u; };
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = a << 24 | un(16) << 16 | un(8) << 8 | un(0);
        }
    }
    return image;
}

Surface surface_of(const Image& image) {
    Surface        surface = make_surface(image.width, image.height);
    unsigned char* data    = cairo_image_surface_get_data(surface.get());
    const int      stride  = cairo_image_surface_get_stride(surface.get());
    cairo_surface_flush(surface.get());
    for (int32_t y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t p = image.at(x, y), a = p >> 24;
            const auto     pre = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
            row[x]             = a << 24 | pre(16) << 16 | pre(8) << 8 | pre(0);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The sheet's lettering, in DejaVu Sans (Debian's fonts-dejavu-core).
class LabelFont {
  public:
    LabelFont() {
        if (FT_Init_FreeType(&library_)) throw RenderError("FreeType could not start");
        if (FT_New_Face(library_, FILE, 0, &face_))
            throw RenderError(std::string(FILE) + ": cannot load the font (Debian's fonts-dejavu-core has it)");
        font_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    }
    ~LabelFont() {
        cairo_font_face_destroy(font_);
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    cairo_font_face_t* get() const { return font_; }

  private:
    static constexpr const char* FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    FT_Library         library_ = nullptr;
    FT_Face            face_    = nullptr;
    cairo_font_face_t* font_    = nullptr;
};

}  // namespace

Image render_gauge(const Panel& panel, PlacementId placement) {
    Bitmaps bitmaps(panel.art_folder());
    for (const PlacementView& view : panel.placements()) {
        if (!(view.id == placement)) continue;
        const Placing p       = placing_of(panel, view);
        Surface       surface = make_surface(p.width, p.height);
        Context       cr      = make_context(surface.get());
        draw_gauge(cr.get(), panel, bitmaps, view.id, p.scale_x, p.scale_y);
        return image_of(surface.get());
    }
    throw PanelError("there is no placement " + std::to_string(placement.index) + " on the panel");
}

namespace {

// What a placement showed when it was last drawn: per element, what its
// drawing depends on, to the bit.
struct Shown {
    uint32_t kind, bitmap_id;
    uint64_t x, y, angle, degrees;
    int64_t  image;
    bool     hidden;
    friend bool operator==(const Shown&, const Shown&) = default;
};

std::vector<Shown> shown_by(const Panel& panel, PlacementId id) {
    std::vector<Shown> shown;
    const int          count = panel.element_count(id);
    shown.reserve(size_t(count));
    for (int n = 1; n <= count; ++n) {
        const ElementView v = panel.element(id, n);
        shown.push_back({.kind      = v.kind,
                         .bitmap_id = v.bitmap_id,
                         .x         = std::bit_cast<uint64_t>(v.x),
                         .y         = std::bit_cast<uint64_t>(v.y),
                         .angle     = std::bit_cast<uint64_t>(v.angle),
                         .degrees   = std::bit_cast<uint64_t>(v.degrees),
                         .image     = v.image,
                         .hidden    = v.hidden});
    }
    return shown;
}

// Whether what the placement shows is still what it showed, and if not, the
// new one in its place.
bool same_as_shown(const Panel& panel, PlacementId id, std::vector<Shown>& shown) {
    const int count = panel.element_count(id);
    bool      same  = shown.size() == size_t(count);
    for (int n = 1; same && n <= count; ++n) {
        const ElementView v = panel.element(id, n);
        const Shown&      s = shown[size_t(n - 1)];
        same = s.kind == v.kind && s.bitmap_id == v.bitmap_id && s.x == std::bit_cast<uint64_t>(v.x) &&
               s.y == std::bit_cast<uint64_t>(v.y) && s.angle == std::bit_cast<uint64_t>(v.angle) &&
               s.degrees == std::bit_cast<uint64_t>(v.degrees) && s.image == v.image && s.hidden == v.hidden;
    }
    if (!same) shown = shown_by(panel, id);
    return same;
}

}  // namespace

struct PanelPicture::State {
    struct Gauge {
        PlacementView      view;
        Placing            placing;
        std::vector<Shown> shown;
    };

    explicit State(const Panel& panel) : panel(panel), bitmaps(panel.art_folder()) {}

    const Panel&       panel;
    Bitmaps            bitmaps;
    std::vector<Gauge> gauges;
    Surface            surface{nullptr, cairo_surface_destroy};

    // The ground, and over it every placement that overlaps the box, within it.
    void draw_box(cairo_t* cr, int32_t x, int32_t y, int32_t w, int32_t h) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.17, 0.18, 0.19);
        cairo_paint(cr);
        for (const Gauge& gauge : gauges) {
            const PlacementView& v = gauge.view;
            if (v.x >= x + w || v.y >= y + h || v.x + gauge.placing.width <= x || v.y + gauge.placing.height <= y)
                continue;
            cairo_save(cr);
            cairo_translate(cr, v.x, v.y);
            draw_gauge(cr, panel, bitmaps, v.id, gauge.placing.scale_x, gauge.placing.scale_y);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }

    void draw_everything() {
        const std::vector<PlacementView> views = panel.placements();
        gauges.clear();
        int32_t w = 1, h = 1;
        for (const PlacementView& view : views) {
            gauges.push_back({.view = view, .placing = placing_of(panel, view), .shown = shown_by(panel, view.id)});
            w = std::max(w, view.x + gauges.back().placing.width);
            h = std::max(h, view.y + gauges.back().placing.height);
        }
        // The picture's memory is kept while its size stays.
        if (!surface || cairo_image_surface_get_width(surface.get()) != w ||
            cairo_image_surface_get_height(surface.get()) != h)
            surface = make_surface(w, h);
        Context cr = make_context(surface.get());
        cairo_set_source_rgb(cr.get(), 0.17, 0.18, 0.19);
        cairo_paint(cr.get());
        for (const Gauge& gauge : gauges) {
            cairo_save(cr.get());
            cairo_translate(cr.get(), gauge.view.x, gauge.view.y);
            draw_gauge(cr.get(), panel, bitmaps, gauge.view.id, gauge.placing.scale_x, gauge.placing.scale_y);
            cairo_restore(cr.get());
        }
    }
};

PanelPicture::PanelPicture(const Panel& panel) : state_(std::make_unique<State>(panel)) {}
PanelPicture::~PanelPicture() = default;

int PanelPicture::redraw(Redraw what) {
    State& s = *state_;
    if (what == Redraw::everything || !s.surface || s.gauges.size() != s.panel.placements().size()) {
        s.draw_everything();
        return static_cast<int>(s.gauges.size());
    }
    int     drawn = 0;
    Context cr    = make_context(s.surface.get());
    for (State::Gauge& gauge : s.gauges) {
        if (same_as_shown(s.panel, gauge.view.id, gauge.shown)) continue;
        s.draw_box(cr.get(), gauge.view.x, gauge.view.y, gauge.placing.width, gauge.placing.height);
        ++drawn;
    }
    return drawn;
}

Image PanelPicture::image() const { return state_->surface ? image_of(state_->surface.get()) : Image{}; }

Image render_panel(const Panel& panel) {
    PanelPicture picture(panel);
    picture.redraw();
    return picture.image();
}

Image contact_sheet(const std::vector<Labelled>& pictures, int32_t width) {
    constexpr int32_t GAP = 16, LABEL = 20;
    // Lay the pictures out in rows, then draw.
    struct Place {
        int32_t x, y;
    };
    const LabelFont font;
    std::vector<double> cells;
    {
        Surface probe = make_surface(1, 1);
        Context c     = make_context(probe.get());
        cairo_set_font_face(c.get(), font.get());
        cairo_set_font_size(c.get(), 12);
        for (const Labelled& p : pictures) {
            cairo_text_extents_t e;
            cairo_text_extents(c.get(), p.label.c_str(), &e);
            cells.push_back(std::max(double(p.image.width), e.x_advance + 8));
        }
    }
    std::vector<Place> places;
    int32_t            x = GAP, y = GAP, row_height = 0, sheet_width = 1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Labelled& p    = pictures[i];
        const int32_t   cell = int32_t(std::ceil(cells[i]));
        if (x > GAP && x + cell > width) x = GAP, y += row_height + LABEL + GAP, row_height = 0;
        places.push_back({x, y});
        sheet_width = std::max(sheet_width, x + cell + GAP);
        x += cell + GAP;
        row_height = std::max(row_height, p.image.height);
    }
    const int32_t sheet_height = y + row_height + LABEL + GAP;
    Surface       surface      = make_surface(sheet_width, sheet_height);
    Context       cr           = make_context(surface.get());
    cairo_set_source_rgb(cr.get(), 0.17, 0.18, 0.19);
    cairo_paint(cr.get());
    cairo_set_font_face(cr.get(), font.get());
    cairo_set_font_size(cr.get(), 12);
    for (size_t i = 0; i < pictures.size(); ++i) {
        Surface picture = surface_of(pictures[i].image);
        cairo_text_extents_t e;
        cairo_text_extents(cr.get(), pictures[i].label.c_str(), &e);
        cairo_set_source_surface(cr.get(), picture.get(), places[i].x + (cells[i] - pictures[i].image.width) / 2, places[i].y);
        cairo_paint(cr.get());
        cairo_move_to(cr.get(), places[i].x + (cells[i] - e.x_advance) / 2, places[i].y + pictures[i].image.height + 15);
        cairo_set_source_rgb(cr.get(), 0.92, 0.92, 0.88);
        cairo_show_text(cr.get(), pictures[i].label.c_str());
    }
    return image_of(surface.get());
}

void write_png(const Image& image, const std::filesystem::path& file) {
    Surface surface = surface_of(image);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw RenderError(file.string() + ": cannot write the picture there");
}

}  // namespace vorlan::render
