#include "host/panel/gauge_records.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "host/loader/image.h"
#include "host/panel/needle.h"

namespace vorlan {
namespace {

// The longest gauge name read.
constexpr size_t LONGEST_NAME = 256;

// Before a pointer of a module's records is followed, it is checked to lie
// within the module's image, with room for what is read there: a damaged
// module's pointer is named, not followed. Records that lie in no module
// (a program's own) are read as they are.
class Checked {
  public:
    explicit Checked(const GaugeHeader& gauge) : image_(image_holding(&gauge)), gauge_(gauge) {
        check(&gauge, sizeof gauge, "its header");
        if (gauge.name && image_ && !image_->holds_text(gauge.name, LONGEST_NAME))
            fail("its name", gauge.name);
    }
    std::string name() const { return gauge_.name ? gauge_.name : "(unnamed)"; }
    void        check(const void* at, size_t bytes, const std::string& what) const {
        if (at && image_ && !image_->holds(at, bytes)) fail(what, at);
    }
    template <typename Function>
    void check_function(Function function, const std::string& what) const {
        if (function) check(reinterpret_cast<const void*>(function), 1, what);
    }

  private:
    [[noreturn]] void fail(const std::string& what, const void* at) const {
        char address[32];
        std::snprintf(address, sizeof address, "%p", at);
        const bool named = what != "its header" && what != "its name";
        throw PanelError("gauge " + (named ? "'" + name() + "'" : std::string("record")) + ": " + what + " (" + address +
                         ") lies outside the module: the module is damaged");
    }
    std::optional<Image> image_;
    const GaugeHeader&   gauge_;
};

// How many bytes an element of a kind holds.
size_t size_of_kind(uint32_t kind) {
    switch (kind) {
        case KIND_STATIC_IMAGE: return sizeof(StaticImage);
        case KIND_NEEDLE: return sizeof(Needle);
        case KIND_SLIDER: return sizeof(Slider);
        case KIND_ICON: return sizeof(Icon);
        case KIND_MOVING_IMAGE: return sizeof(MovingImage);
        case KIND_SPRITE: return sizeof(Sprite);
        default: return sizeof(Element);
    }
}

struct TreeWalk {
    const Checked&         checked;
    std::vector<Element*>& out;
    std::vector<int>*      parents;  // the parent's number of each, when wanted

    void visit(Element* element, int parent) {
        if (!element) return;
        if (out.size() >= MAX_RECORD_ROWS)
            throw PanelError("gauge '" + checked.name() + "': its element tree has more than " +
                             std::to_string(MAX_RECORD_ROWS) + " elements; it does not end");
        const std::string what = "element " + std::to_string(out.size() + 1);
        checked.check(element, sizeof(Element), what);
        checked.check(element, size_of_kind(element->kind), what);
        out.push_back(element);
        if (parents) parents->push_back(parent);
        const int number = static_cast<int>(out.size());
        if (!element->children) return;
        for (Element** child = element->children;; ++child) {
            checked.check(child, sizeof *child, what + "'s children");
            if (!*child) break;
            visit(*child, number);
        }
    }

    void walk(const GaugeHeader& gauge) {
        if (!gauge.root) return;
        checked.check(gauge.root, sizeof *gauge.root, "its root");
        visit(*gauge.root, 0);
    }
};

// Keeps the variable's id and whether there is an update function, not the pointers themselves.
// Scale and range are left for read_kind to fill in where the kind has them.
SourceRecord source(const char* axis, const SimVar& var, UpdateFn update) {
    return {.axis = axis, .sim_var = var.id, .has_update = update != nullptr};
}

void read_kind(const Checked& checked, Element* element, ElementRecord& record) {
    const std::string what = "element " + std::to_string(record.number);
    switch (element->kind) {
        case KIND_NEEDLE: {
            const auto* needle = reinterpret_cast<const Needle*>(element);
            if (needle->table && needle->table_rows > MAX_RECORD_ROWS)
                throw PanelError("gauge '" + checked.name() + "': element " + std::to_string(record.number) +
                                 " names a table of " + std::to_string(needle->table_rows) +
                                 " rows; no dial has more than " + std::to_string(MAX_RECORD_ROWS));
            checked.check(needle->table, needle->table_rows * sizeof(NonlinearityPoint), what + "'s table");
            checked.check_function(needle->update, what + "'s update function");
            record.sources              = {source("value", needle->source, needle->update)};
            record.table                = calibrate(*needle);
            record.max_degrees_per_tick = needle->max_degrees_per_tick;
            break;
        }
        case KIND_SLIDER: {
            const auto* slider = reinterpret_cast<const Slider*>(element);
            checked.check_function(slider->update_x, what + "'s update function");
            checked.check_function(slider->update_y, what + "'s update function");
            SourceRecord x = source("x", slider->source_x, slider->update_x);
            SourceRecord y = source("y", slider->source_y, slider->update_y);
            x.scale        = slider->scale_x;
            y.scale        = slider->scale_y;
            record.sources = {x, y};
            break;
        }
        case KIND_ICON: {
            const auto*  icon  = reinterpret_cast<const Icon*>(element);
            checked.check_function(icon->update, what + "'s update function");
            SourceRecord value = source("value", icon->source, icon->update);
            value.scale         = icon->scale;
            record.sources      = {value};
            record.bitmap_count = icon->image_count;
            record.select_mode  = icon->select_mode;
            record.icon_offset  = icon->offset;
            break;
        }
        case KIND_MOVING_IMAGE: {
            const auto*  image = reinterpret_cast<const MovingImage*>(element);
            checked.check_function(image->update_x, what + "'s update function");
            checked.check_function(image->update_y, what + "'s update function");
            SourceRecord x     = source("x", image->source_x, image->update_x);
            SourceRecord y     = source("y", image->source_y, image->update_y);
            x.min = image->min_x, x.max = image->max_x;
            y.min = image->min_y, y.max = image->max_y;
            record.sources      = {x, y};
            record.bitmap_count = 2;
            break;
        }
        case KIND_SPRITE: {
            const auto*  sprite = reinterpret_cast<const Sprite*>(element);
            checked.check_function(sprite->update_x, what + "'s update function");
            checked.check_function(sprite->update_y, what + "'s update function");
            checked.check_function(sprite->update_angle, what + "'s update function");
            SourceRecord x      = source("x", sprite->source_x, sprite->update_x);
            SourceRecord y      = source("y", sprite->source_y, sprite->update_y);
            SourceRecord angle  = source("angle", sprite->source_angle, sprite->update_angle);
            x.scale = sprite->scale_x, y.scale = sprite->scale_y, angle.scale = sprite->scale_angle;
            record.sources         = {x, y, angle};
            record.bitmap_count    = 2;
            record.texture_scale_x = sprite->texture_scale_x;
            record.texture_scale_y = sprite->texture_scale_y;
            break;
        }
        default:
            break;
    }
}

}  // namespace

std::vector<Element*> elements_in_tree_order(const GaugeHeader& gauge) {
    const Checked         checked(gauge);
    std::vector<Element*> elements;
    TreeWalk{checked, elements, nullptr}.walk(gauge);
    return elements;
}

GaugeRecords read_records(const GaugeHeader& gauge) {
    const Checked checked(gauge);
    checked.check_function(gauge.service, "its service function");
    GaugeRecords records{.name        = checked.name(),
                         .version     = gauge.version,
                         .size_x_mm   = gauge.size_x_mm,
                         .user_data   = gauge.user_data,
                         .has_service = gauge.service != nullptr};

    std::vector<Element*> elements;
    std::vector<int>      parents;
    TreeWalk{checked, elements, &parents}.walk(gauge);
    std::map<const Element*, int>  first_reached;  // element, its number
    std::map<Element* const*, int> first_holder;   // child array, the number of its element
    for (size_t i = 0; i < elements.size(); ++i) {
        Element*      element = elements[i];
        const int     number  = static_cast<int>(i + 1);
        ElementRecord record{.number      = number,
                             .parent      = parents[i],
                             .kind        = element->kind,
                             .bitmap_id   = element->bitmap_id,
                             .x           = element->x,
                             .y           = element->y,
                             .pivot_x     = element->pivot_x,
                             .pivot_y     = element->pivot_y,
                             .image_flags = element->image_flags,
                             .hidden      = (element->image_flags & ELEMENT_HIDDEN) != 0,
                             .extra_flags = element->extra_flags,
                             .own_gauge   = element->gauge == &gauge};
        if (const auto [first, added] = first_reached.try_emplace(element, number); !added)
            record.same_element_as = first->second;
        if (element->children) {
            const auto [first, added] = first_holder.try_emplace(element->children, number);
            // An element reached again holds its own child array again: that is
            // the second parent, not a shared array.
            if (!added && !record.same_element_as) record.same_children_as = first->second;
        }
        for (const FailureRecord* failure = element->failures; failure; ++failure) {
            checked.check(failure, sizeof *failure, "element " + std::to_string(number) + "'s failure list");
            if (failure->key == 0) break;
            if (record.failures.size() >= MAX_RECORD_ROWS)
                throw PanelError("gauge '" + records.name + "': a failure list does not end");
            record.failures.push_back(*failure);
        }
        read_kind(checked, element, record);
        records.elements.push_back(std::move(record));
    }

    for (const MouseArea* row = gauge.mouse_areas; row; ++row) {
        if (records.mouse.size() >= MAX_RECORD_ROWS)
            throw PanelError("gauge '" + records.name + "': its mouse list does not end");
        const std::string what = "mouse row " + std::to_string(records.mouse.size() + 1);
        checked.check(row, sizeof *row, what);
        checked.check_function(row->action, what + "'s function");
        records.mouse.push_back({.kind        = row->kind,
                                 .x           = row->x,
                                 .y           = row->y,
                                 .width       = row->width,
                                 .height      = row->height,
                                 .cursor      = row->cursor,
                                 .help_id     = row->help_id,
                                 .mouse_flags = row->mouse_flags,
                                 .key_event   = row->key_event,
                                 .has_action  = row->action != nullptr,
                                 .extra       = row->extra});
        if (row->kind == MOUSE_END) break;
    }
    return records;
}

// Returns string literals, so the caller need not free or copy them, and the result is not null
// even for an unknown kind.
const char* kind_name(uint32_t kind) {
    switch (kind) {
        case KIND_STATIC_IMAGE: return "image";
        case KIND_NEEDLE: return "needle";
        case KIND_SLIDER: return "slider";
        case KIND_ICON: return "icon";
        case KIND_MOVING_IMAGE: return "moving";
        case KIND_SPRITE: return "sprite";
        default: return "?";
    }
}

}  // namespace vorlan
