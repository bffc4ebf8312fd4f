#include "tools/art/plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "frame/records.h"

namespace vorlan::art {
namespace {

// Edges, not a width and height, in the same coordinates as the elements. A zero Rect already
// contains the origin, so start it from a real place before calling grow.
struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Rounds up, but first takes off a hair so that floating-point noise does not cost a pixel:
// 12.0000000001 gives 12, while 12.01 gives 13.
int32_t ceil_px(double v) { return static_cast<int32_t>(std::ceil(v - 1e-9)); }

// Takes each side separately, so the result may equal neither input: 20x28 and 30x10 give 30x28.
BitmapSize at_least(BitmapSize a, BitmapSize b) { return {std::max(a.width, b.width), std::max(a.height, b.height)}; }

bool has_explicit_size(const Face& face) { return face.width > 0 && face.height > 0; }

// The gauge must have at least one element, as front() on an empty vector is undefined. make_plan
// skips empty gauges before calling this.
const ElementRecord& root_of(const GaugeRecords& gauge) { return gauge.elements.front(); }

bool at_root_position(const GaugeRecords& gauge, const ElementRecord& element) {
    return element.x == root_of(gauge).x && element.y == root_of(gauge).y;
}

// The clickable rows of a gauge.
std::vector<MouseRecord> clickable(const GaugeRecords& gauge) {
    std::vector<MouseRecord> rows;
    for (const MouseRecord& row : gauge.mouse)
        if (row.kind == MOUSE_CHILD) rows.push_back(row);
    return rows;
}

// The mouse box an icon stands on, with the boxes stacked on it (the same
// x and width: an up and a down area of one switch).
std::optional<BitmapSize> icon_box(const GaugeRecords& gauge, const ElementRecord& icon) {
    // The test point lies one pixel inside the icon's corner, so an icon that starts one pixel
    // left of or above its box still matches. The first matching box wins.
    const std::vector<MouseRecord> rows = clickable(gauge);
    for (const MouseRecord& box : rows) {
        if (!(box.x <= icon.x + 1 && icon.x + 1 < box.x + box.width && box.y <= icon.y + 1 &&
              icon.y + 1 < box.y + box.height))
            continue;
        // The size runs from the icon's corner to the far edges of the boxes. With boxes at
        // (10,10) and (10,25), each 20x15, an icon at (12,12) gets a bottom of 40 and so a size of
        // 18x28.
        int32_t bottom = box.y + box.height;
        for (const MouseRecord& other : rows)
            if (other.x == box.x && other.width == box.width) bottom = std::max(bottom, other.y + other.height);
        return BitmapSize{box.x + box.width - icon.x, bottom - icon.y};
    }
    return std::nullopt;
}

Face automatic_face(uint32_t id, Role role) {
    Face face{.id = id, .look = Look::Automatic};
    switch (role) {
        case Role::Background: face.look = Look::Plate; break;
        case Role::Image: face.look = Look::Text; break;
        case Role::Needle: face.look = Look::Pointer; break;
        case Role::Slider: face.look = Look::Triangle; break;
        case Role::IconImage: face.look = Look::Lamp; break;
        case Role::Strip: face.look = Look::Digits; break;
        case Role::StripWindow: face.look = Look::Window; break;
        case Role::Texture: face.look = Look::Card; break;
        case Role::SpriteWindow: face.look = Look::Window; break;
    }
    return face;
}

// The catalogue's row that draws this use: the row of the element's own
// bitmap (an icon's images), or none.
std::optional<Face> catalogued(const Use& use) {
    if (const Face* face = face_of_element(*use.element)) return *face;
    return std::nullopt;
}

// The result is used as a divisor, so a zero or negative scale must become 1.
double sprite_scale(float scale) { return scale > 0 ? double(scale) : 1.0; }

// The pivot is the middle of the window, so each side is twice its distance from the corner: x 10
// and pivot_x 60 give a width of 100. The floor of 8 also catches a pivot left of or above the
// corner.
BitmapSize sprite_window(const ElementRecord& sprite) {
    return {std::max(8, 2 * (sprite.pivot_x - sprite.x)), std::max(8, 2 * (sprite.pivot_y - sprite.y))};
}

// The first source on the axis counts. Without one the result is 0, which adds no extra height to
// a Sphere texture in own_size.
double source_scale(const ElementRecord& element, const char* axis) {
    for (const SourceRecord& source : element.sources)
        if (std::string(source.axis) == axis) return source.scale;
    return 0;
}

BitmapSize needle_size(const Face& face, const ElementRecord& needle) {
    const int32_t px = needle.pivot_x, py = needle.pivot_y;
    if (needle.table.empty()) {
        if (py > px) return {std::max(3, 2 * px + 1), py + std::clamp(py / 6, 3, 10)};  // points up
        return {std::max(3, 2 * px + 1), std::max(3, 2 * py + 1)};                    // points right, both ends
    }
    const double reach = needle_reach(needle);
    const int32_t height = std::max(3, 2 * py + 1);
    if (face.width > 0) return {face.width, height};  // one bitmap for needles of several reaches
    switch (face.look) {
        case Look::Bug:
            if (px < 0) return {std::max(10, ceil_px(reach + px + 10)), height};
            return {ceil_px(px + reach + 10), height};
        case Look::Hand: return {ceil_px(px + reach * face.reach + 2), height};
        case Look::KnobPointer: return {ceil_px(px + reach + 4), height};
        default:
            if (px < 0) return {std::max(8, ceil_px(reach + px + 2)), height};
            return {ceil_px(px + reach + 2), height};
    }
}

// The size of one element's own bitmap, where the element alone tells it.
std::optional<BitmapSize> own_size(const Face& art, const Use& use) {
    const ElementRecord& e = *use.element;
    switch (use.role) {
        case Role::Needle: return has_explicit_size(art) ? BitmapSize{art.width, art.height} : needle_size(art, e);
        case Role::Slider: return has_explicit_size(art) ? BitmapSize{art.width, art.height} : BitmapSize{14, 14};
        case Role::Strip: {
            const StripCells cells = strip_cells(art, e);
            if (art.look == Look::Wheel && has_explicit_size(art)) return BitmapSize{art.width, art.height};
            return BitmapSize{cells.window.width,
                              cells.window.height + ceil_px(cells.pitch * strip_travel_range(e) / cells.step - 0.5)};
        }
        case Role::StripWindow: return strip_cells(art, e).window;
        case Role::SpriteWindow: return sprite_window(e);
        case Role::Texture: {
            const BitmapSize window = sprite_window(e);
            double           w      = window.width / sprite_scale(e.texture_scale_x);
            double           h      = window.height / sprite_scale(e.texture_scale_y);
            if (art.look == Look::Sphere) h += 2 * 90 * std::abs(source_scale(e, "y")) / sprite_scale(e.texture_scale_y);
            return BitmapSize{ceil_px(w), ceil_px(h)};
        }
        case Role::IconImage:
            if (has_explicit_size(art)) return BitmapSize{art.width, art.height};
            if (auto box = icon_box(*use.gauge, e)) return box;
            if (at_root_position(*use.gauge, e)) return std::nullopt;  // the gauge's size
            return BitmapSize{30, 30};
        case Role::Image:
            if (has_explicit_size(art)) return BitmapSize{art.width, art.height};
            return std::nullopt;  // the gauge's size, from where it stands
        case Role::Background:
            if (has_explicit_size(art)) return BitmapSize{art.width, art.height};
            return std::nullopt;
    }
    return std::nullopt;
}

// Corners must come in order, lower first; the rectangle never shrinks.
void grow(Rect& r, double x0, double y0, double x1, double y1) {
    r.x0 = std::min(r.x0, x0), r.y0 = std::min(r.y0, y0);
    r.x1 = std::max(r.x1, x1), r.y1 = std::max(r.y1, y1);
}

}  // namespace

// Degrees clockwise from straight up, between -180 and 180. The y difference is negated because y
// grows downwards: a point to the right gives 90, one to the left -90.
double bearing(Point2 from, Point2 to) {
    return std::atan2(to.x - from.x, -(to.y - from.y)) * 180.0 / std::numbers::pi;
}

// Uses the median distance from the needle's position to its calibration rows, so one stray row
// does not stretch the needle. An even count takes the upper middle: 40, 50, 60 and 200 give 60.
double needle_reach(const ElementRecord& needle) {
    if (needle.table.empty()) return 0;
    std::vector<double> reach;
    for (const CalibrationRow& row : needle.table) reach.push_back(std::hypot(row.x - needle.x, row.y - needle.y));
    std::sort(reach.begin(), reach.end());
    return reach[reach.size() / 2];
}

// The absolute value allows a source whose limits run backwards. A strip with no y source has a
// range of 0, which strip_cells must guard against.
double strip_travel_range(const ElementRecord& strip) {
    for (const SourceRecord& source : strip.sources)
        if (std::string(source.axis) == "y") return std::abs(source.max - source.min);
    return 0;
}

StripCells strip_cells(const Face& art, const ElementRecord& strip) {
    StripCells cells;
    cells.window = has_explicit_size(art) ? BitmapSize{art.width, art.height} : BitmapSize{20, 28};
    const double range = strip_travel_range(strip);
    switch (art.look) {
        case Look::Tape:
            cells.step  = 1000;
            cells.pitch = cells.window.height / 2.0;
            break;
        case Look::Wheel: {
            cells.window.height = std::max(8, cells.window.height / 3);
            const int32_t strip_height = has_explicit_size(art) ? art.height : cells.window.height * 3;
            cells.step  = range > 0 ? range : 1;
            cells.pitch = strip_height - cells.window.height;
            break;
        }
        default:
            cells.step  = range > 0 ? std::pow(10.0, std::round(std::log10(range / 10.0))) : 1;
            cells.pitch = cells.window.height;
            break;
    }
    return cells;
}

// Matches an element's first bitmap only, so an icon's later images and the window beside a strip
// are not found. The pointer leads into the gauge's own elements.
const ElementRecord* element_with_bitmap(const GaugeRecords& gauge, uint32_t bitmap_id) {
    for (const ElementRecord& element : gauge.elements)
        if (element.bitmap_id == bitmap_id) return &element;
    return nullptr;
}

const Face* face_of_element(const ElementRecord& element) {
    if (element.kind == KIND_ICON) return faces::icon_face(element.bitmap_id).face;
    return faces::face_of(element.bitmap_id);
}

// Named pictures carry id 0, so 0 must never match. The pointer leads into pictures and may dangle
// once another picture is added.
const Picture* Plan::find(uint32_t id) const {
    for (const Picture& picture : pictures)
        if (picture.id == id && id != 0) return &picture;
    return nullptr;
}

Plan make_plan(std::vector<GaugeRecords> gauges) {
    Plan plan;
    plan.gauges = std::move(gauges);

    // Every use of every bitmap, in gauge-table order.
    std::map<uint32_t, std::vector<Use>> uses;
    for (const GaugeRecords& gauge : plan.gauges) {
        for (const ElementRecord& e : gauge.elements) {
            const bool root = e.number == 1;
            switch (e.kind) {
                case KIND_STATIC_IMAGE:
                    uses[e.bitmap_id].push_back({&gauge, &e, root ? Role::Background : Role::Image});
                    break;
                case KIND_NEEDLE: uses[e.bitmap_id].push_back({&gauge, &e, Role::Needle}); break;
                case KIND_SLIDER: uses[e.bitmap_id].push_back({&gauge, &e, Role::Slider}); break;
                case KIND_ICON:
                    for (uint32_t k = 0; k < e.bitmap_count; ++k)
                        uses[e.bitmap_id + k].push_back({&gauge, &e, Role::IconImage, k});
                    break;
                case KIND_MOVING_IMAGE:
                    uses[e.bitmap_id].push_back({&gauge, &e, Role::Strip});
                    uses[e.bitmap_id + 1].push_back({&gauge, &e, Role::StripWindow});
                    break;
                case KIND_SPRITE:
                    uses[e.bitmap_id].push_back({&gauge, &e, Role::Texture});
                    uses[e.bitmap_id + 1].push_back({&gauge, &e, Role::SpriteWindow});
                    break;
                default: break;
            }
        }
    }

    for (auto& [id, list] : uses) {
        Picture picture{.id = id, .name = std::to_string(id), .uses = list, .primary = list.front()};
        // A use that the catalogue describes is the one drawn.
        for (const Use& use : list)
            if (catalogued(use)) {
                picture.primary = use;
                break;
            }
        const bool second = picture.primary.role == Role::StripWindow || picture.primary.role == Role::SpriteWindow;
        if (second) {
            picture.face = automatic_face(id, picture.primary.role);
        } else {
            picture.face = catalogued(picture.primary).value_or(automatic_face(id, picture.primary.role));
        }
        if (picture.primary.role == Role::IconImage)
            picture.image = faces::icon_face(picture.primary.element->bitmap_id).first + picture.primary.image;
        const ElementRecord& e = *picture.primary.element;
        picture.one_bit = e.kind == KIND_STATIC_IMAGE && e.hidden;
        plan.pictures.push_back(std::move(picture));
    }

    // Sizes: first what each element tells of its own bitmap; an icon's
    // images share one size, as a switch's positions do.
    std::map<uint32_t, BitmapSize> sized;
    // (A window is sized by its strip's entry.)
    for (const Picture& picture : plan.pictures)
        for (const Use& use : picture.uses) {
            const Role kind_of_art = use.role == Role::StripWindow ? Role::Strip : use.role;
            const Face art         = catalogued(use).value_or(automatic_face(use.element->bitmap_id, kind_of_art));
            if (auto size = own_size(art, use)) sized[picture.id] = at_least(sized[picture.id], *size);
        }
    for (const Picture& picture : plan.pictures)  // an icon's images alike
        for (const Use& use : picture.uses)
            if (use.role == Role::IconImage && sized.count(picture.id))
                for (uint32_t k = 0; k < use.element->bitmap_count; ++k)
                    sized[use.element->bitmap_id + k] = at_least(sized[use.element->bitmap_id + k], sized[picture.id]);

    // Then each gauge's background covers what stands on it and where it
    // is clicked; an image at its place, without a size of its own, takes
    // its size.
    const auto size_known = [&](uint32_t id) { return sized.count(id) != 0; };
    for (const GaugeRecords& gauge : plan.gauges) {
        if (gauge.elements.empty()) continue;
        const ElementRecord& root = root_of(gauge);
        if (const Face* face = faces::face_of(root.bitmap_id); face && has_explicit_size(*face)) continue;  // the catalogue's size
        Rect extent{double(root.x), double(root.y), double(root.x) + 8, double(root.y) + 8};
        for (const ElementRecord& e : gauge.elements) {
            if (e.number == 1) continue;
            switch (e.kind) {
                case KIND_NEEDLE:
                    if (!e.table.empty()) {
                        double outer = 0;
                        for (const CalibrationRow& row : e.table) outer = std::max(outer, std::hypot(row.x - e.x, row.y - e.y));
                        grow(extent, e.x - outer - 18, e.y - outer - 18, e.x + outer + 18, e.y + outer + 18);
                    } else if (size_known(e.bitmap_id)) {
                        const BitmapSize s = sized[e.bitmap_id];
                        const double     r = std::max(s.width, s.height);
                        grow(extent, e.x - r, e.y - r, e.x + r, e.y + r);
                    }
                    break;
                case KIND_SPRITE: {
                    const BitmapSize w = sprite_window(e);
                    grow(extent, e.x, e.y, e.x + w.width, e.y + w.height);
                    break;
                }
                case KIND_MOVING_IMAGE: {
                    const BitmapSize w = size_known(e.bitmap_id + 1) ? sized[e.bitmap_id + 1] : BitmapSize{20, 28};
                    grow(extent, e.x, e.y, e.x + w.width, e.y + w.height);
                    break;
                }
                default:
                    if (size_known(e.bitmap_id)) {
                        const BitmapSize s = sized[e.bitmap_id];
                        grow(extent, e.x, e.y, e.x + s.width, e.y + s.height);
                    }
                    break;
            }
        }
        for (const MouseRecord& box : clickable(gauge))
            if (box.x + box.width > 0 && box.y + box.height > 0)
                grow(extent, std::max(0, box.x), std::max(0, box.y), box.x + box.width, box.y + box.height);
        const BitmapSize size{ceil_px(extent.x1 - root.x), ceil_px(extent.y1 - root.y)};
        sized[root.bitmap_id] = at_least(sized[root.bitmap_id], size);
    }
    for (const GaugeRecords& gauge : plan.gauges) {
        if (gauge.elements.empty()) continue;
        const ElementRecord& root  = root_of(gauge);
        const BitmapSize     whole = sized[root.bitmap_id];
        for (const ElementRecord& e : gauge.elements) {
            if (e.number == 1) continue;
            const Face* art = face_of_element(e);
            const bool takes_gauge_size =
                (e.kind == KIND_STATIC_IMAGE && !(art && has_explicit_size(*art))) ||
                (e.kind == KIND_ICON && at_root_position(gauge, e) && !size_known(e.bitmap_id));
            if (!takes_gauge_size) continue;
            const BitmapSize rest{std::max(1, whole.width - (e.x - root.x)), std::max(1, whole.height - (e.y - root.y))};
            const uint32_t   count = e.kind == KIND_ICON ? e.bitmap_count : 1;
            for (uint32_t k = 0; k < count; ++k) sized[e.bitmap_id + k] = at_least(sized[e.bitmap_id + k], rest);
        }
    }

    for (Picture& picture : plan.pictures) {
        picture.size = sized.count(picture.id) ? sized[picture.id] : BitmapSize{8, 8};
        if (picture.size.width < 1) picture.size.width = 1;
        if (picture.size.height < 1) picture.size.height = 1;
    }

    // The bitmaps no record names.
    for (const faces::Spare& spare : faces::spares()) {
        if (spare.id && plan.find(spare.id)) continue;  // a record names it now
        Picture picture{.id = spare.id, .name = spare.id ? std::to_string(spare.id) : spare.name, .face = spare.face};
        if (spare.face.like)
            for (const Picture& like : plan.pictures)
                if (like.id == spare.face.like && like.name == std::to_string(like.id)) {
                    picture.uses    = like.uses;
                    picture.primary = like.primary;
                    picture.size    = like.size;
                    picture.image   = like.image;
                }
        if (!picture.primary.element) picture.size = {spare.face.width > 0 ? spare.face.width : 24, spare.face.height > 0 ? spare.face.height : 24};
        plan.pictures.push_back(std::move(picture));
    }
    return plan;
}

}  // namespace vorlan::art
