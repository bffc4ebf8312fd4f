#include "records/second_entry.h"

#include <cstdio>
#include <sstream>

#include "host/panel/gauge_records.h"

namespace vorlan::second_entry {

Entry image(int n, int parent, uint32_t bitmap, Pt at, uint32_t flags) {
    return {.number = n, .parent = parent, .kind = KIND_STATIC_IMAGE, .bitmap = bitmap, .at = at, .flags = flags};
}

Entry needle(int n, int parent, uint32_t bitmap, Pt at, Pt pivot, Axis value, Table table, int32_t turn,
             uint32_t flags) {
    return {.number = n,
            .parent = parent,
            .kind   = KIND_NEEDLE,
            .bitmap = bitmap,
            .at     = at,
            .pivot  = pivot,
            .axes   = {value},
            .table  = std::move(table),
            .turn   = turn,
            .flags  = flags};
}

Entry icon(int n, int parent, uint32_t bitmap, uint32_t images, Pt at, Axis value, uint32_t flags,
           uint32_t select_mode) {
    return {.number      = n,
            .parent      = parent,
            .kind        = KIND_ICON,
            .bitmap      = bitmap,
            .images      = images,
            .at          = at,
            .axes        = {value},
            .flags       = flags,
            .select_mode = select_mode};
}

Entry moving(int n, int parent, uint32_t bitmap, Pt at, Axis x, Axis y, uint32_t flags) {
    return {.number = n,
            .parent = parent,
            .kind   = KIND_MOVING_IMAGE,
            .bitmap = bitmap,
            .images = 2,
            .at     = at,
            .axes   = {x, y},
            .flags  = flags};
}

Entry slider(int n, int parent, uint32_t bitmap, Pt at, Axis x, Axis y, uint32_t flags) {
    return {.number = n, .parent = parent, .kind = KIND_SLIDER, .bitmap = bitmap, .at = at, .axes = {x, y},
            .flags = flags};
}

Entry sprite(int n, int parent, uint32_t bitmap, Pt at, Pt centre, Axis x, Axis y, Axis angle, float texture_x,
             float texture_y, uint32_t flags) {
    return {.number    = n,
            .parent    = parent,
            .kind      = KIND_SPRITE,
            .bitmap    = bitmap,
            .images    = 2,
            .at        = at,
            .pivot     = centre,
            .axes      = {x, y, angle},
            .flags     = flags,
            .texture_x = texture_x,
            .texture_y = texture_y};
}

Gauge same_as(const Gauge& first, const std::string& name, std::vector<Entry> replaced) {
    Gauge gauge = first;
    gauge.name  = name;
    for (Entry& e : replaced) gauge.elements.at(static_cast<size_t>(e.number - 1)) = std::move(e);
    return gauge;
}

std::vector<Gauge> all_gauges() {
    std::vector<Gauge> all;
    for (auto family : {power_gauges, lighting_gauges, engine_gauges, flight_gauges, autopilot_gauges, radio_gauges,
                        warning_gauges, airframe_gauges})
        for (Gauge& g : family()) all.push_back(std::move(g));
    return all;
}

// ---------------------------------------------------------------- comparison

namespace {

std::string text(double v) {
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
}
std::string text(int32_t v) { return std::to_string(v); }
std::string text(uint32_t v) { return std::to_string(v); }
std::string text(bool v) { return v ? "yes" : "no"; }
std::string text(const std::string& v) { return v; }

// Flags, key events and help ids read best in hexadecimal.
struct Hex {
    uint32_t v;
    friend bool operator==(Hex, Hex) = default;
};
std::string text(Hex h) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", h.v);
    return buffer;
}

// Collects the differences under one heading ("EPR1 element 6 (needle)").
struct Report {
    std::vector<std::string>& lines;
    std::string               where;

    template <typename T>
    void field(const std::string& name, const T& expected, const T& found) {
        if (!(expected == found))
            lines.push_back(where + " " + name + ": expected " + text(expected) + ", found " + text(found));
    }
    void count(const std::string& name, size_t expected, size_t found) {
        if (expected != found)
            lines.push_back(where + " " + name + ": expected " + std::to_string(expected) + ", found " +
                            std::to_string(found));
    }
};

void compare_element(const std::string& gauge, const Entry& e, const ElementRecord& r,
                     std::vector<std::string>& lines) {
    Report report{lines, gauge + " element " + std::to_string(e.number) + " (" + kind_name(e.kind) + ")"};
    report.field("kind", e.kind, r.kind);
    if (e.kind != r.kind) return;  // nothing further lines up
    if (e.parent != PARENT_UNSTATED) report.field("parent", e.parent, r.parent);
    report.field("bitmap", e.bitmap, r.bitmap_id);
    report.field("images", e.images, r.bitmap_count);
    report.field("x", e.at.x, r.x);
    report.field("y", e.at.y, r.y);
    report.field(e.kind == KIND_SPRITE ? "centre x" : "pivot x", e.pivot.x, r.pivot_x);
    report.field(e.kind == KIND_SPRITE ? "centre y" : "pivot y", e.pivot.y, r.pivot_y);
    if (e.flags != UNSTATED) report.field("image flags", Hex{e.flags}, Hex{r.image_flags});
    report.field("extra flags", Hex{0}, Hex{r.extra_flags});
    if (e.turn != TURN_UNSTATED) report.field("turn limit", e.turn, r.max_degrees_per_tick);
    report.field("select mode", e.select_mode, r.select_mode);
    report.field("icon offset", int32_t{0}, r.icon_offset);
    report.field("texture scale x", static_cast<double>(e.texture_x), static_cast<double>(r.texture_scale_x));
    report.field("texture scale y", static_cast<double>(e.texture_y), static_cast<double>(r.texture_scale_y));

    report.count("sources", e.axes.size(), r.sources.size());
    for (size_t i = 0; i < e.axes.size() && i < r.sources.size(); ++i) {
        const Axis&         a    = e.axes[i];
        const SourceRecord& s    = r.sources[i];
        const std::string   axis = std::string(s.axis) + " ";
        if (a.var != UNSTATED) report.field(axis + "variable", Hex{a.var}, Hex{s.sim_var});
        if (a.fn >= 0) report.field(axis + "function", a.fn == 1, s.has_update);
        report.field(axis + "scale", a.scale, s.scale);
        report.field(axis + "min", a.min, s.min);
        report.field(axis + "max", a.max, s.max);
    }

    report.count("table rows", e.table.size(), r.table.size());
    for (size_t i = 0; i < e.table.size() && i < r.table.size(); ++i) {
        const std::string row = "table row " + std::to_string(i + 1) + " ";
        report.field(row + "x", e.table[i].x, r.table[i].x);
        report.field(row + "y", e.table[i].y, r.table[i].y);
        report.field(row + "value", e.table[i].value, r.table[i].value);
    }

    report.count("failure rows", e.failures.size(), r.failures.size());
    for (size_t i = 0; i < e.failures.size() && i < r.failures.size(); ++i) {
        const std::string row = "failure row " + std::to_string(i + 1) + " ";
        report.field(row + "key", Hex{e.failures[i].key}, Hex{r.failures[i].key});
        report.field(row + "action", e.failures[i].action, r.failures[i].action);
    }
}

MouseRecord plain_row(uint32_t kind, uint32_t help_id = 0) { return {.kind = kind, .help_id = help_id}; }

const char* mouse_kind(uint32_t kind) {
    switch (kind) {
        case MOUSE_PARENT: return "parent";
        case MOUSE_CHILD: return "child";
        case MOUSE_END_PARENT: return "end of parent";
        case MOUSE_END: return "end";
        default: return "unknown";
    }
}

void compare_mouse(const std::string& gauge, size_t number, const MouseRecord& e, const MouseRecord& r,
                   std::vector<std::string>& lines) {
    Report report{lines, gauge + " mouse row " + std::to_string(number) + " (" + mouse_kind(e.kind) + ")"};
    report.field("kind", e.kind, r.kind);
    report.field("box x", e.x, r.x);
    report.field("box y", e.y, r.y);
    report.field("box width", e.width, r.width);
    report.field("box height", e.height, r.height);
    report.field("cursor", e.cursor, r.cursor);
    report.field("help id", Hex{e.help_id}, Hex{r.help_id});
    report.field("mouse flags", Hex{e.mouse_flags}, Hex{r.mouse_flags});
    report.field("key event", Hex{e.key_event}, Hex{r.key_event});
    report.field("function", e.has_action, r.has_action);
    report.field("extra", Hex{0}, Hex{r.extra});
}

}  // namespace

std::vector<std::string> differences(const Gauge& expected, const GaugeRecords& found) {
    std::vector<std::string> lines;
    Report gauge{lines, expected.name};
    gauge.field("name", expected.name, found.name);
    gauge.field("record version", 800u, found.version);
    gauge.field("size in mm", 100u, found.size_x_mm);
    gauge.field("user data", 0u, found.user_data);
    if (expected.service >= 0) gauge.field("service function", expected.service == 1, found.has_service);

    gauge.count("elements", expected.elements.size(), found.elements.size());
    for (size_t i = 0; i < expected.elements.size(); ++i) {
        const Entry& e = expected.elements[i];
        if (e.number != static_cast<int>(i + 1))
            lines.push_back(expected.name + " entry " + std::to_string(i + 1) + " is numbered " +
                            std::to_string(e.number));
        if (i < found.elements.size()) compare_element(expected.name, e, found.elements[i], lines);
    }

    std::vector<MouseRecord> rows;
    if (expected.help) {
        rows.push_back(plain_row(MOUSE_PARENT, *expected.help));
        for (const Click& c : expected.clicks)
            rows.push_back({.kind        = MOUSE_CHILD,
                            .x           = c.x,
                            .y           = c.y,
                            .width       = c.w,
                            .height      = c.h,
                            .cursor      = c.cursor,
                            .mouse_flags = c.flags,
                            .key_event   = c.key_event,
                            .has_action  = c.key_event == 0});
        rows.push_back(plain_row(MOUSE_END_PARENT));
        rows.push_back(plain_row(MOUSE_END));
    }
    if (expected.mouse_unstated) return lines;
    gauge.count("mouse rows", rows.size(), found.mouse.size());
    for (size_t i = 0; i < rows.size() && i < found.mouse.size(); ++i)
        compare_mouse(expected.name, i + 1, rows[i], found.mouse[i], lines);
    return lines;
}

}  // namespace vorlan::second_entry
