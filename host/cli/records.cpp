// list and dump: the module's gauges and their records, read without
// running anything.
#include "host/cli/commands.h"
#include "host/loader/module.h"
#include "host/names/names.h"
#include "host/panel/bitmaps.h"
#include "host/panel/gauge_records.h"

namespace vorlan::cli {
namespace {

// A value outside the known cursors prints as "?" so that a dump still goes through.
const char* cursor_name(int32_t cursor) {
    switch (cursor) {
        case CURSOR_NONE: return "none";
        case CURSOR_UP: return "up";
        case CURSOR_DOWN: return "down";
        case CURSOR_LEFT: return "left";
        case CURSOR_RIGHT: return "right";
        case CURSOR_HAND: return "hand";
        default: return "?";
    }
}

// The longest name, "end-parent", has ten characters and sets the column width in dump_mouse.
const char* mouse_kind_name(uint32_t kind) {
    switch (kind) {
        case MOUSE_PARENT: return "parent";
        case MOUSE_CHILD: return "child";
        case MOUSE_END_PARENT: return "end-parent";
        case MOUSE_END: return "end";
        default: return "?";
    }
}

// Joins the element's sources with "; ", each led by its axis. A source with both a variable and
// an update function reads "sim ..., then function", as the variable comes first; on a slider with
// scale 2, " x 2" follows.
std::string sources_text(const ElementRecord& element) {
    std::string text;
    for (const SourceRecord& source : element.sources) {
        if (!text.empty()) text += "; ";
        text += std::string(source.axis) + ": ";
        if (source.sim_var) text += "sim " + names::variable_text(source.sim_var);
        if (source.sim_var && source.has_update) text += ", then ";
        if (source.has_update) text += "function";
        // Neither input: the scale or range would mean nothing here, so the rest of this source is
        // skipped.
        if (!source.sim_var && !source.has_update) {
            text += "none";
            continue;
        }
        // What is added depends on the kind: sliders and sprites always show their factor, icons
        // only one that is not zero, moving images the range from min to max.
        if (element.kind == KIND_SLIDER || element.kind == KIND_SPRITE) text += format(" x %g", source.scale);
        if (element.kind == KIND_ICON && source.scale != 0) text += format(", scale %g", source.scale);
        if (element.kind == KIND_MOVING_IMAGE) text += format(" over %g..%g", source.min, source.max);
    }
    return text;
}

// Writes one line for the element, then one for each calibration row. Fields such as parent,
// pivot, extra flags and hidden appear just when they are set, so whatever is not mentioned is
// zero or absent; position and image flags are always given.
void dump_element(const std::string& gauge, const ElementRecord& element, std::ostream& out) {
    out << format("  %3d %-6s", element.number, kind_name(element.kind));
    if (const std::string name = names::element_name(gauge, element.number); !name.empty()) out << " \"" << name << "\"";
    // Zero stands for no parent.
    if (element.parent) out << format(" in %d,", element.parent);
    out << format(" bitmap %u", element.bitmap_id);
    if (element.bitmap_count > 1) out << format(" (%u bitmaps)", element.bitmap_count);
    out << format(" at %d,%d", element.x, element.y);
    if (element.pivot_x || element.pivot_y) out << format(" pivot %d,%d", element.pivot_x, element.pivot_y);
    out << format(" flags 0x%X", element.image_flags);
    if (element.hidden) out << " (hidden)";
    if (element.extra_flags) out << format(" extra 0x%X", element.extra_flags);
    if (!element.sources.empty()) out << "; " << sources_text(element);
    if (element.kind == KIND_ICON && (element.select_mode || element.icon_offset))
        out << format("; select mode %u, offset %d", element.select_mode, element.icon_offset);
    if (element.kind == KIND_SPRITE)
        out << format("; texture scale %g x %g", element.texture_scale_x, element.texture_scale_y);
    if (element.kind == KIND_NEEDLE) {
        // Without a table the value is used directly as the angle; with one, the rows are listed
        // below the element's line.
        if (element.table.empty())
            out << "; no table: the value is the turn";
        else
            out << format("; table of %zu rows", element.table.size());
        // Zero means the needle may turn any amount in a tick.
        if (element.max_degrees_per_tick)
            out << format("; at most %d degrees a tick", element.max_degrees_per_tick);
        else
            out << "; no turn limit";
    }
    for (const FailureRecord& failure : element.failures)
        out << format("; failure key 0x%X action %u", failure.key, failure.action);
    out << "\n";
    // Rows are numbered from 1 in the text but from 0 in the table. For other kinds the table is
    // expected to be empty, and an empty one prints nothing.
    for (size_t row = 0; row < element.table.size(); ++row) {
        const CalibrationRow& point = element.table[row];
        out << format("        row %2zu: %g at %d,%d, %.1f degrees\n", row + 1, point.value, point.x, point.y,
                      point.degrees);
    }
}

// The caller passes the number, counted from 1 over rows of every kind, so parent and end rows
// keep their place in the list. Flags are padded to eight digits: 0x20 prints as 0x00000020.
void dump_mouse(const MouseRecord& row, size_t number, std::ostream& out) {
    out << format("  %3zu %-10s box %d,%d %dx%d cursor %s help 0x%X flags 0x%08X", number, mouse_kind_name(row.kind),
                  row.x, row.y, row.width, row.height, cursor_name(row.cursor), row.help_id, row.mouse_flags);
    if (row.key_event) out << " key event " << names::event_text(row.key_event);
    if (row.has_action) out << " function";
    if (row.extra) out << format(" extra 0x%X", row.extra);
    out << "\n";
}

}  // namespace

// Works on the copy that read_records makes of each gauge, whose elements are already one flat
// list, so their count is simply its size.
int list(const Options& options, std::ostream& out) {
    Module module(options.module);
    out << format("%-5s %-18s %-7s %8s %6s %5s %5s\n", "index", "gauge", "service", "elements", "mouse", "keys",
                  "calls");
    int index = 0;
    for (GaugeHeader* gauge : module.gauges()) {
        const GaugeRecords records = read_records(*gauge);
        int                rows = 0, keys = 0, calls = 0;
        for (const MouseRecord& row : records.mouse) {
            if (row.kind != MOUSE_CHILD) continue;
            ++rows;
            // Both lines add a truth value, 1 or 0, so one row can count as a key and as a call.
            keys += row.key_event != 0;
            calls += row.has_action;
        }
        out << format("%-5d %-18s %-7s %8zu %6d %5d %5d\n", ++index, records.name.c_str(),
                      records.has_service ? "yes" : "no", records.elements.size(), rows, keys, calls);
    }
    return 0;
}

// Prints the full records of each named gauge, in the order given; a name given twice is printed
// twice.
int dump(const Options& options, std::ostream& out) {
    Module module(options.module);
    // All names are checked before anything is printed, so a misspelt one gives an error instead
    // of half a dump. It also means that find cannot come back empty in the second loop.
    for (const std::string& name : options.gauges)
        if (!module.find(name))
            throw PanelError("no gauge named '" + name + "' in " + options.module.string() +
                             " (panelhost list shows them)");
    for (const std::string& name : options.gauges) {
        const GaugeRecords records = read_records(*module.find(name));
        // The background size is that of the first element's bitmap. A gauge without elements has
        // no first one, hence the test before the index.
        const BitmapSize   size    = records.elements.empty() ? BitmapSize{} : bitmap_size(art_folder_of(options.module), records.elements[0].bitmap_id);
        out << format("%s: record version %u, %u mm wide, user data %u, %s service function", records.name.c_str(),
                      records.version, records.size_x_mm, records.user_data, records.has_service ? "a" : "no");
        // A size of zero both ways is left out rather than printed as a background.
        if (size.width || size.height) out << format(", background %d x %d pixels", size.width, size.height);
        out << "\n";
        out << format("elements (%zu, in tree order):\n", records.elements.size());
        for (const ElementRecord& element : records.elements) dump_element(records.name, element, out);
        if (records.mouse.empty()) {
            out << "mouse rows: none\n";
        } else {
            out << format("mouse rows (%zu, in list order):\n", records.mouse.size());
            for (size_t i = 0; i < records.mouse.size(); ++i) dump_mouse(records.mouse[i], i + 1, out);
        }
    }
    return 0;
}

}  // namespace vorlan::cli
