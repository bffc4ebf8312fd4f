#include "host/render/render.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#include <tuple>

#include "host/panel/bitmaps.h"
#include "host/panel/limits.h"

namespace vorlan::render {
namespace {

constexpr double PI = std::numbers::pi;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A picture of w x h pixels, no larger than a panel's picture may be: Cairo
// makes none over 32767 pixels a side, and an error surface has no pixels.
Surface make_surface(int32_t w, int32_t h) {
    w = std::clamp(w, 1, PANEL_EXTENT);
    h = std::clamp(h, 1, int32_t(std::min<int64_t>(PANEL_EXTENT, PICTURE_PIXELS / w)));
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw RenderError("cannot make a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels: " +
                          cairo_status_to_string(cairo_surface_status(surface.get())));
    return surface;
}

// Whether a gauge's box lies where a panel can hold it (readers refuse
// others): one that does not is not drawn, so that no coordinate Cairo
// is given overflows its fixed point.
bool drawable(int64_t x, int64_t y, int64_t w, int64_t h) {
    return x >= -PANEL_EXTENT && x <= PANEL_EXTENT && y >= -PANEL_EXTENT && y <= PANEL_EXTENT && w <= PANEL_EXTENT &&
           h <= PANEL_EXTENT;
}
Context make_context(cairo_surface_t* s) { return {cairo_create(s), cairo_destroy}; }

// The pixels of one bitmap as Cairo draws them: premultiplied ARGB32, the
// key colour clear.
struct Pixels {
    int32_t                    width  = 0;
    int32_t                    height = 0;
    int32_t                    stride = 0;
    std::vector<unsigned char> data;
};

// The surface borrows the pixels without a copy, so they must stay in place for as long as it is
// used. PixelStore::scaled also draws into such a surface, which the cast allows because its
// Pixels were not created const.
Surface surface_over(const Pixels& pixels) {
    // Cairo only reads a source surface's pixels.
    return {cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels.data.data()), CAIRO_FORMAT_ARGB32,
                                                pixels.width, pixels.height, pixels.stride),
            cairo_surface_destroy};
}

Pixels pixels_of(const Bitmap& bitmap) {
    Pixels pixels;
    pixels.width  = bitmap.width;
    pixels.height = bitmap.height;
    pixels.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width);
    pixels.data.assign(size_t(pixels.stride) * size_t(bitmap.height), 0);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels.data.data() + size_t(y) * size_t(pixels.stride));
        for (int32_t x = 0; x < bitmap.width; ++x) {
            const uint32_t rgb = bitmap.at(x, y);
            row[x]             = rgb == KEY_COLOUR ? 0u : 0xFF000000u | rgb;
        }
    }
    return pixels;
}

// A panel's backdrop at its box's size, stretched with Cairo's good filter
// when its bitmap's size differs.
Pixels backdrop_pixels(const Panel::Backdrop& backdrop) {
    Pixels own = pixels_of(*backdrop.bitmap);
    if (own.width == backdrop.width && own.height == backdrop.height) return own;
    Pixels stretched;
    stretched.width  = std::clamp(backdrop.width, 1, PANEL_EXTENT);
    stretched.height = std::clamp(backdrop.height, 1, int32_t(std::min<int64_t>(PANEL_EXTENT, PICTURE_PIXELS / stretched.width)));
    stretched.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, stretched.width);
    stretched.data.assign(size_t(stretched.stride) * size_t(stretched.height), 0);
    Surface source = surface_over(own);
    Surface target = surface_over(stretched);
    Context cr     = make_context(target.get());
    cairo_scale(cr.get(), double(backdrop.width) / own.width, double(backdrop.height) / own.height);
    cairo_set_source_surface(cr.get(), source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cr.get());
    cairo_surface_flush(target.get());
    return stretched;
}

// The bitmaps of one art folder, read and decoded once each and kept; any
// thread may ask for them.
class PixelStore {
  public:
    explicit PixelStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Null when the folder has no such bitmap: the element is not drawn.
    const Pixels* get(uint32_t id) {
        // Held while the file is read too, so two threads that want the same bitmap decode it
        // once. The pointer stays good after the lock is released: entries are not removed while
        // the store lives.
        std::lock_guard<std::mutex> held(lock_);
        return load(id);
    }

    // The bitmap scaled, once, with Cairo's good filter, for drawing at that
    // scale again and again (a sprite's texture); null as get() is.
    const Pixels* scaled(uint32_t id, double scale_x, double scale_y) {
        std::lock_guard<std::mutex> held(lock_);
        if (scale_x == 1.0 && scale_y == 1.0) return load(id);
        const auto key   = std::make_tuple(id, scale_x, scale_y);
        auto       found = scaled_.find(key);
        if (found != scaled_.end()) return found->second.get();
        const Pixels* bitmap = load(id);
        if (!bitmap) return scaled_.emplace(key, nullptr).first->second.get();
        // A texture no larger than a panel's picture, or none.
        const double width = std::ceil(bitmap->width * scale_x), height = std::ceil(bitmap->height * scale_y);
        if (!(width <= PANEL_EXTENT && height <= PANEL_EXTENT && width * height <= double(PICTURE_PIXELS)))
            return scaled_.emplace(key, nullptr).first->second.get();
        auto scaled    = std::make_unique<Pixels>();
        scaled->width  = std::max(1, int32_t(width));
        scaled->height = std::max(1, int32_t(height));
        scaled->stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, scaled->width);
        scaled->data.assign(size_t(scaled->stride) * size_t(scaled->height), 0);
        {
            Surface source = surface_over(*bitmap);
            Surface target = surface_over(*scaled);
            Context cr     = make_context(target.get());
            cairo_scale(cr.get(), scale_x, scale_y);
            cairo_set_source_surface(cr.get(), source.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
            cairo_paint(cr.get());
            cairo_surface_flush(target.get());
        }
        return scaled_.emplace(key, std::move(scaled)).first->second.get();
    }

  private:
    const Pixels* load(uint32_t id) {
        auto found = loaded_.find(id);
        if (found != loaded_.end()) return found->second.get();
        const std::filesystem::path file = bitmap_file(folder_, id);
        std::error_code             ec;
        if (!std::filesystem::exists(file, ec)) return loaded_.emplace(id, nullptr).first->second.get();
        Bitmap bitmap;
        try {
            bitmap = read_bitmap(file);
        } catch (const BitmapError& error) {
            throw RenderError(error.what());
        }
        return loaded_.emplace(id, std::make_unique<Pixels>(pixels_of(bitmap))).first->second.get();
    }

    std::mutex                                                       lock_;
    std::filesystem::path                                            folder_;
    std::map<uint32_t, std::unique_ptr<Pixels>>                      loaded_;
    std::map<std::tuple<uint32_t, double, double>, std::unique_ptr<Pixels>> scaled_;
};

// One drawing thread's Cairo surfaces over the store's pixels. (Cairo sets
// a source surface's filter and transform as it draws from it, so threads
// that draw at once must not share surfaces; they share the pixels.)
class Bitmaps {
  public:
    // The store must outlive this object, whose surfaces point into the store's pixels.
    explicit Bitmaps(PixelStore& store) : store_(store) {}

    cairo_surface_t* get(uint32_t id) { return surface(surfaces_, id, store_.get(id)); }
    cairo_surface_t* scaled(uint32_t id, double scale_x, double scale_y) {
        return surface(scaled_, std::make_tuple(id, scale_x, scale_y), store_.scaled(id, scale_x, scale_y));
    }

  private:
    // A missing bitmap is kept as an empty surface, so callers get null for it and skip the
    // drawing.
    template <typename Map, typename Key>
    static cairo_surface_t* surface(Map& surfaces, const Key& key, const Pixels* pixels) {
        auto found = surfaces.find(key);
        if (found != surfaces.end()) return found->second.get();
        // The deleter is a function pointer, so even the empty surface has to be given one.
        Surface made = pixels ? surface_over(*pixels) : Surface{nullptr, cairo_surface_destroy};
        return surfaces.emplace(key, std::move(made)).first->second.get();
    }

    PixelStore&                                             store_;
    std::map<uint32_t, Surface>                             surfaces_;
    std::map<std::tuple<uint32_t, double, double>, Surface> scaled_;
};

// The filter for a bitmap drawn turned or scaled: bilinear, unless the
// drawing shrinks it below three quarters, where Cairo's good filter
// averages the pixels it leaves out. (Cairo's good filter at every scale
// would take a convolution for a texture shrunk by a few percent and turned,
// several times slower for nothing to see.)
cairo_filter_t filter_for(cairo_t* cr) {
    // Reads the transform cr has now, so the call belongs after the turn and the scale are set.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The lengths of the matrix's columns are the scales along the bitmap's axes, whatever the
    // turn. At half size turned 30 degrees, xx is 0.433 and yx 0.25, which gives 0.5 and so the
    // good filter.
    const double scale_x = std::hypot(m.xx, m.yx), scale_y = std::hypot(m.xy, m.yy);
    return scale_x < 0.75 || scale_y < 0.75 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

int32_t width_of(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int32_t height_of(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// Null when the element has no such axis; callers then leave that axis at rest. The pointer leads
// into e.sources and is good only as long as that is.
const SourceRecord* source(const ElementRecord& e, const char* axis) {
    for (const SourceRecord& s : e.sources)
        if (std::string(s.axis) == axis) return &s;
    return nullptr;
}

// How far a moving image's strip has moved along one axis, in pixels.
double travel(const SourceRecord* range, double value, int32_t strip, int32_t window) {
    // An empty range would divide by zero below. It, a missing axis and a value that is not finite
    // leave the strip at its start.
    if (!range || range->max == range->min || !std::isfinite(value)) return 0;
    // The clamp needs its bounds in order, while the fraction keeps the range's own direction. For
    // a value of 25, a strip of 300 and a window of 100, a range from 0 to 100 gives 0.25 and 50
    // pixels; a range from 100 to 0 gives 0.75 and 150.
    const double lo = std::min(range->min, range->max), hi = std::max(range->min, range->max);
    const double t  = (std::clamp(value, lo, hi) - range->min) / (range->max - range->min);
    return t * (strip - window);
}

// Draws what lies in a window: paint() draws on a surface of the window's
// size, and the window's opaque pixels let it through.
template <typename Paint>
void through_window(cairo_t* cr, cairo_surface_t* window, double x, double y, Paint paint) {
    // paint() works in the window's pixels, with 0, 0 at the window's top left corner; what it
    // draws outside is cut off by the surface's edge.
    Surface inner = make_surface(width_of(window), height_of(window));
    {
        Context c = make_context(inner.get());
        paint(c.get());
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, inner.get(), x, y);
    // The window's alpha decides what gets through: where its bitmap has the key colour, nothing
    // reaches cr.
    cairo_mask_surface(cr, window, x, y);
    cairo_restore(cr);
}

void draw_element(cairo_t* cr, Bitmaps& bitmaps, const ElementRecord& e, const ElementView& view) {
    // Skips this element's own drawing only. Its children are entries of their own in the records,
    // and their own views decide.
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
            // The bitmap is taken to point right when unturned, while degrees along a dial count
            // from straight up: 90 needs no turn, and 0 turns it back a quarter to point up.
            // Without a table the value is the turn itself.
            const double turn = e.table.empty() ? view.degrees : view.degrees - 90.0;
            cairo_save(cr);
            cairo_translate(cr, e.x, e.y);
            cairo_rotate(cr, turn * PI / 180.0);
            // A needle's pivot is in its bitmap's pixels. The offset lays it on the origin, now at
            // e.x, e.y, so the needle turns about it.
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
            // The scale is pixels per unit: a value of 50 at 0.8 moves the slider 40 pixels. An
            // axis without a source, or with a value that is not finite, stays at the element's
            // position.
            const double        dx = sx && std::isfinite(view.x) ? view.x * sx->scale : 0;
            const double        dy = sy && std::isfinite(view.y) ? view.y * sy->scale : 0;
            cairo_set_source_surface(cr, b, e.x + dx, e.y + dy);
            cairo_paint(cr);
            break;
        }
        case KIND_ICON:
            // image is already a bitmap id, not an index among the icon's images.
            if (view.image >= 0)
                if (cairo_surface_t* b = bitmaps.get(uint32_t(view.image))) {
                    cairo_set_source_surface(cr, b, e.x, e.y);
                    cairo_paint(cr);
                }
            break;
        case KIND_MOVING_IMAGE: {
            cairo_surface_t* strip  = bitmaps.get(e.bitmap_id);
            // The window is the bitmap with the next id after the strip's; without both nothing is
            // drawn.
            cairo_surface_t* window = bitmaps.get(e.bitmap_id + 1);
            if (!strip || !window) break;
            const double ox = travel(source(e, "x"), view.x, width_of(strip), width_of(window));
            const double oy = travel(source(e, "y"), view.y, height_of(strip), height_of(window));
            through_window(cr, window, e.x, e.y, [&](cairo_t* c) {
                // The strip goes left and up, so that its pixel at ox, oy lands in the window's
                // corner. At the end of its range a strip of 300 in a window of 100 stands at
                // -200, its last pixel at the window's edge.
                cairo_set_source_surface(c, strip, -ox, -oy);
                cairo_paint(c);
            });
            break;
        }
        case KIND_SPRITE: {
            // A scale of 0 or less counts as 1, the bitmap's own size.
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
                // Cairo applies the last transform first: the texture is shifted by dx, dy, then
                // turned about the pivot, so the shift follows the turned axes. A sprite's pivot
                // is in gauge pixels, unlike a needle's: at 120, with the element at 100, it lies
                // 20 pixels into the window.
                cairo_translate(c, e.pivot_x - e.x, e.pivot_y - e.y);
                cairo_rotate(c, -a * PI / 180.0);  // counter-clockwise
                cairo_translate(c, dx, dy);
                // Half the exact scaled size, not half the texture's rounded one: 101 pixels at
                // 0.5 give 25.25, where the 51 pixel texture would give 25.5. bitmap is not null
                // here, since the texture came from it.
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
    // Later elements cover earlier ones. Before the first frame the panel gives a default view,
    // with which icons show nothing and the other kinds stand at 0.
    for (const ElementRecord& e : records.elements) draw_element(cr, bitmaps, e, panel.element(id, e.number));
    cairo_restore(cr);
}

struct Placing {
    double  scale_x = 1, scale_y = 1;
    int32_t width = 1, height = 1;  // the picture of the gauge: its background from the gauge's origin
};

Placing placing_of(const Panel& panel, const PlacementView& view) {
    const GaugeExtent extent = gauge_extent(panel, view);
    return {.scale_x = extent.scale_x,
            .scale_y = extent.scale_y,
            .width   = int32_t(std::clamp(std::round(extent.width * extent.scale_x), 1.0, double(INT32_MAX))),
            .height  = int32_t(std::clamp(std::round(extent.height * extent.scale_y), 1.0, double(INT32_MAX)))};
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
            // Divides by alpha with rounding: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
            // A clear pixel gives 0 without a division, and the min holds a colour greater than
            // its alpha at 255.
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
    // Cairo wants a flush before its pixels are written directly and a mark_dirty afterwards, or
    // it may go by an older state of them.
    cairo_surface_flush(surface.get());
    for (int32_t y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t p = image.at(x, y), a = p >> 24;
            // Rounded as well: 128 at alpha 128 becomes (16384 + 127) / 255 = 64, which image_of
            // turns back into 128. A fully clear pixel loses its colour.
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
        // Cairo's font uses face_ without owning it, so face_ has to stay open while font_ is in
        // use.
        font_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    }
    ~LabelFont() {
        // Released in the reverse order of making, as each rests on the one made before it.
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

// Width and height are in gauge pixels, unscaled, and include the background's offset from the
// gauge's origin. A background 200 wide at x = 10, placed 300 wide, gives scale_x 1.5 and width
// 210.
GaugeExtent gauge_extent(const Panel& panel, const PlacementView& view) {
    const GaugeRecords& records = panel.records(view.id);
    GaugeExtent         extent;
    if (records.elements.empty()) return extent;
    const ElementRecord& root = records.elements.front();
    const BitmapSize     bg   = bitmap_size(panel.art_folder(), root.bitmap_id);
    // An axis with no size on either side keeps its default scale, which also avoids dividing by
    // zero.
    if (bg.width > 0 && view.width > 0) extent.scale_x = double(view.width) / bg.width;
    if (bg.height > 0 && view.height > 0) extent.scale_y = double(view.height) / bg.height;
    extent.width  = root.x + std::max(bg.width, 1);
    extent.height = root.y + std::max(bg.height, 1);
    return extent;
}

Image render_gauge(const Panel& panel, PlacementId placement) {
    PixelStore store(panel.art_folder());
    Bitmaps    bitmaps(store);
    for (const PlacementView& view : panel.placements()) {
        if (!(view.id == placement)) continue;
        const Placing p       = placing_of(panel, view);
        Surface       surface = make_surface(p.width, p.height);
        Context       cr      = make_context(surface.get());
        // Larger than a panel holds: the picture is cut, and nothing drawn.
        if (drawable(0, 0, p.width, p.height)) draw_gauge(cr.get(), panel, bitmaps, view.id, p.scale_x, p.scale_y);
        return image_of(surface.get());
    }
    throw PanelError("there is no placement " + std::to_string(placement.index) + " on the panel");
}

namespace {

// What a placement showed when it was last drawn: per element, what its
// drawing depends on, to the bit.
struct Shown {
    // The doubles are held as bits so that an unchanged NaN compares equal and does not force a
    // redraw in every frame. Whatever draw_element reads of a view must be here, in shown_by and
    // in same_as_shown, or its changes would go undrawn; a view's value is not read there and is
    // left out.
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
    // Compares in place and stops at the first difference, so an unchanged placement needs no new
    // list.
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

// The picture is drawn by THREADS threads at once, each on parts of the
// picture's memory of its own: the ground in slices of rows, then the
// placements in regions, a region being the box of placements that overlap
// one another (most placements are a region of their own). A region drawn
// again is drawn the same way, so that its pixels are what a full drawing
// gives.
constexpr int THREADS = 8;

struct PanelPicture::State {
    struct Gauge {
        PlacementView      view;
        Placing            placing;
        std::vector<Shown> shown;
        size_t             region = 0;  // NO_REGION: it lies outside the picture
    };
    static constexpr size_t NO_REGION = SIZE_MAX;
    struct Region {
        int32_t             x, y, width, height;  // picture pixels
        std::vector<size_t> gauges;               // placement order
        Surface             surface{nullptr, cairo_surface_destroy};  // over the region's pixels
    };

    // The panel is kept by reference and must outlive the picture.
    explicit State(const Panel& panel) : panel(panel), store(panel.art_folder()) {
        for (int t = 0; t < THREADS; ++t) bitmaps.push_back(std::make_unique<Bitmaps>(store));
    }

    // The panel's backdrops, each at its box's size, and each thread's
    // surfaces over them.
    std::vector<Pixels>               backdrops;
    std::vector<std::vector<Surface>> backdrop_surfaces;  // a thread's own

    void take_backdrops() {
        if (backdrops.size() == panel.backdrops().size()) return;
        backdrops.clear();
        backdrop_surfaces.clear();
        backdrop_surfaces.resize(THREADS);
        for (const Panel::Backdrop& backdrop : panel.backdrops()) backdrops.push_back(backdrop_pixels(backdrop));
        for (std::vector<Surface>& own : backdrop_surfaces)
            for (const Pixels& pixels : backdrops) own.push_back(surface_over(pixels));
    }

    const Panel&                          panel;
    PixelStore                            store;
    std::vector<std::unique_ptr<Bitmaps>> bitmaps;  // a thread's own
    std::vector<Gauge>                    gauges;
    std::vector<Region>                   regions;
    int32_t                               width = 0, height = 0;
    std::vector<uint32_t>                 pixels;  // premultiplied ARGB32, row by row from the top
    bool                                  drawn = false;

    // Covers the box in place, stepping by the whole picture's row of width * 4 bytes. The surface
    // goes stale when pixels is reallocated or the width changes, which is why make_regions runs
    // after both.
    Surface surface_over_box(int32_t x, int32_t y, int32_t w, int32_t h) {
        auto* first = reinterpret_cast<unsigned char*>(pixels.data() + size_t(y) * size_t(width) + size_t(x));
        return {cairo_image_surface_create_for_data(first, CAIRO_FORMAT_ARGB32, w, h, width * 4), cairo_surface_destroy};
    }

    // The panel's ground and its backdrops over it, on a context whose
    // origin is the picture's.
    void paint_ground(cairo_t* cr, int thread) const {
        cairo_set_source_rgb(cr, ((PANEL_GROUND >> 16) & 0xFF) / 255.0, ((PANEL_GROUND >> 8) & 0xFF) / 255.0,
                             (PANEL_GROUND & 0xFF) / 255.0);
        cairo_paint(cr);
        const std::vector<Panel::Backdrop>& boxes = panel.backdrops();
        for (size_t b = 0; b < backdrops.size() && b < boxes.size(); ++b) {
            if (!drawable(boxes[b].x, boxes[b].y, backdrops[b].width, backdrops[b].height)) continue;
            cairo_set_source_surface(cr, backdrop_surfaces[size_t(thread)][b].get(), boxes[b].x, boxes[b].y);
            cairo_rectangle(cr, boxes[b].x, boxes[b].y, backdrops[b].width, backdrops[b].height);
            cairo_fill(cr);
        }
    }

    void draw_region(const Region& region, Bitmaps& own, int thread, bool ground) {
        Context cr = make_context(region.surface.get());
        cairo_translate(cr.get(), -region.x, -region.y);
        if (ground) paint_ground(cr.get(), thread);
        for (size_t index : region.gauges) {
            const Gauge& gauge = gauges[index];
            cairo_save(cr.get());  // Cairo clips what lies outside the region
            cairo_translate(cr.get(), gauge.view.x, gauge.view.y);
            draw_gauge(cr.get(), panel, own, gauge.view.id, gauge.placing.scale_x, gauge.placing.scale_y);
            cairo_restore(cr.get());
        }
    }

    // Placements whose boxes overlap share a region, and so do regions that
    // overlap one another.
    // Each region is clipped to the picture; a gauge that lies wholly
    // outside it has none, and is not drawn.
    void make_regions() {
        regions.clear();
        for (size_t i = 0; i < gauges.size(); ++i) {
            Gauge& g = gauges[i];
            g.region = NO_REGION;
            if (!drawable(g.view.x, g.view.y, g.placing.width, g.placing.height)) continue;
            const int64_t x0 = std::max<int64_t>(g.view.x, 0), y0 = std::max<int64_t>(g.view.y, 0);
            const int64_t x1 = std::min<int64_t>(int64_t(g.view.x) + g.placing.width, width);
            const int64_t y1 = std::min<int64_t>(int64_t(g.view.y) + g.placing.height, height);
            if (x1 <= x0 || y1 <= y0) continue;
            regions.push_back({.x = int32_t(x0), .y = int32_t(y0), .width = int32_t(x1 - x0), .height = int32_t(y1 - y0),
                               .gauges = {i}});
        }
        const auto overlap = [](const Region& a, const Region& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t a = 0; a < regions.size() && !merged; ++a)
                for (size_t b = a + 1; b < regions.size() && !merged; ++b) {
                    if (!overlap(regions[a], regions[b])) continue;
                    Region&       into = regions[a];
                    const Region& from = regions[b];
                    const int32_t x0 = std::min(into.x, from.x), y0 = std::min(into.y, from.y);
                    const int32_t x1 = std::max(into.x + into.width, from.x + from.width);
                    const int32_t y1 = std::max(into.y + into.height, from.y + from.height);
                    into.x = x0, into.y = y0, into.width = x1 - x0, into.height = y1 - y0;
                    into.gauges.insert(into.gauges.end(), from.gauges.begin(), from.gauges.end());
                    std::sort(into.gauges.begin(), into.gauges.end());
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
        }
        for (size_t r = 0; r < regions.size(); ++r) {
            Region& region = regions[r];
            region.surface = surface_over_box(region.x, region.y, region.width, region.height);
            for (size_t index : region.gauges) gauges[index].region = r;
        }
        // The regions with the most to draw first, so that the threads end together.
        std::vector<size_t> order(regions.size());
        for (size_t r = 0; r < order.size(); ++r) order[r] = r;
        const auto work = [&](size_t r) {
            size_t elements = 0;
            for (size_t index : regions[r].gauges) elements += size_t(panel.element_count(gauges[index].view.id));
            return int64_t(regions[r].width) * regions[r].height + int64_t(elements) * 4096;
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return work(a) > work(b); });
        busiest_first = order;
    }

    // Indices into regions, which keeps its own order so that Gauge::region stays right.
    std::vector<size_t> busiest_first;

    // Runs work(thread, n) for n from 0 to count - 1 on the threads, each n once.
    template <typename Work>
    static void in_threads(size_t count, Work work) {
        // Taking a number and stepping on is one atomic action, so no two threads get the same n,
        // and a thread that ends early takes the next.
        std::atomic<size_t>             next{0};
        std::vector<std::exception_ptr> failures(THREADS);
        const auto                      run = [&](int thread) {
            try {
                for (size_t n = next++; n < count; n = next++) work(thread, n);
            } catch (...) {
                // An exception that left a std::thread would end the program, so it is kept in the
                // thread's own slot. That thread takes no more work; the others carry on.
                failures[size_t(thread)] = std::current_exception();
            }
        };
        std::vector<std::thread> threads;
        for (int t = 1; t < THREADS; ++t) threads.emplace_back(run, t);
        // The caller works too, as thread 0, beside the THREADS - 1 started above.
        run(0);
        // All are joined before anything is rethrown, since they use this call's locals. Of
        // several failures, the one from the lowest thread number is thrown.
        for (std::thread& thread : threads) thread.join();
        for (const std::exception_ptr& failure : failures)
            if (failure) std::rethrow_exception(failure);
    }

    void draw_everything() {
        const std::vector<PlacementView> views = panel.placements();
        gauges.clear();
        // From the panel's origin to the right and bottom edges of its
        // gauges, no larger than a panel's picture may be: what lies beyond
        // (or before the origin) is clipped.
        int64_t w = 1, h = 1;
        take_backdrops();
        for (const Panel::Backdrop& backdrop : panel.backdrops()) {
            if (!drawable(backdrop.x, backdrop.y, backdrop.width, backdrop.height)) continue;
            w = std::max(w, int64_t(backdrop.x) + backdrop.width);
            h = std::max(h, int64_t(backdrop.y) + backdrop.height);
        }
        for (const PlacementView& view : views) {
            gauges.push_back({.view = view, .placing = placing_of(panel, view), .shown = shown_by(panel, view.id)});
            const Placing& placing = gauges.back().placing;
            if (!drawable(view.x, view.y, placing.width, placing.height)) continue;
            w = std::max(w, int64_t(view.x) + placing.width);
            h = std::max(h, int64_t(view.y) + placing.height);
        }
        w = std::min<int64_t>(w, PANEL_EXTENT);
        h = std::min<int64_t>({h, PANEL_EXTENT, PICTURE_PIXELS / w});
        // The picture's memory is kept while its size stays.
        if (w != width || h != height) {
            width = w, height = h;
            pixels.assign(size_t(w) * size_t(h), 0);
        }
        make_regions();
        const int32_t rows = (height + THREADS - 1) / THREADS;
        in_threads(THREADS, [&](int thread, size_t slice) {
            const int32_t y = int32_t(slice) * rows;
            if (y >= height) return;
            const Surface part = surface_over_box(0, y, width, std::min(rows, height - y));
            const Context cr   = make_context(part.get());
            cairo_translate(cr.get(), 0, -y);
            paint_ground(cr.get(), thread);
        });
        in_threads(regions.size(), [&](int thread, size_t n) {
            draw_region(regions[busiest_first[n]], *bitmaps[size_t(thread)], thread, false);
        });
        drawn = true;
    }

    // The picture, its pixels no longer premultiplied.
    Image image() const {
        Image image{.width = width, .height = height};
        image.pixels.resize(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) {
            const uint32_t p = pixels[i], a = p >> 24;
            const auto     un = [&](int shift) { return a ? std::min(255u, (((p >> shift) & 0xFF) * 255 + a / 2) / a) : 0u; };
            image.pixels[i]   = a << 24 | un(16) << 16 | un(8) << 8 | un(0);
        }
        return image;
    }
};

PanelPicture::PanelPicture(const Panel& panel) : state_(std::make_unique<State>(panel)) {}
PanelPicture::~PanelPicture() = default;

int PanelPicture::redraw(Redraw what) {
    State& s = *state_;
    if (what == Redraw::everything || !s.drawn || s.gauges.size() != s.panel.placements().size() ||
        s.backdrops.size() != s.panel.backdrops().size()) {
        s.draw_everything();
        return static_cast<int>(s.gauges.size());
    }
    int               drawn = 0;
    std::vector<bool> again(s.regions.size(), false);
    for (State::Gauge& gauge : s.gauges) {
        if (gauge.region == State::NO_REGION || same_as_shown(s.panel, gauge.view.id, gauge.shown)) continue;
        again[gauge.region] = true;
        ++drawn;
    }
    for (size_t r = 0; r < s.regions.size(); ++r)
        if (again[r]) s.draw_region(s.regions[r], *s.bitmaps[0], 0, true);
    return drawn;
}

Image PanelPicture::image() const { return state_->drawn ? state_->image() : Image{}; }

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
    cairo_set_source_rgb(cr.get(), ((PANEL_GROUND >> 16) & 0xFF) / 255.0, ((PANEL_GROUND >> 8) & 0xFF) / 255.0,
                         (PANEL_GROUND & 0xFF) / 255.0);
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

std::string png_data(const Image& image) {
    Surface     surface = surface_of(image);
    std::string data;
    // Captures nothing, so that it converts to the C callback Cairo takes; the string comes in as
    // closure. Cairo may deliver the PNG in many pieces, so they are appended.
    const auto  append  = [](void* closure, const unsigned char* bytes, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &data) != CAIRO_STATUS_SUCCESS)
        throw RenderError("cannot encode the picture as PNG");
    return data;
}

}  // namespace vorlan::render
