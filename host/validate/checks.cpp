#include "host/validate/checks.h"

#include <cstring>
#include <map>
#include <set>

#include "host/panel/gauge_records.h"
#include "host/text/format.h"

namespace vorlan::checks {
namespace {


constexpr uint32_t LINK_VERSION    = 0x800;
constexpr uint32_t RECORD_VERSION  = 800;
constexpr size_t   MAX_NAME        = 64;
constexpr size_t   MAX_FAILURES    = 64;
constexpr uint32_t FIRST_KEY_EVENT = 0x10000;

// A name as far as it can be told: printable, within reason.
std::string name_text(const char* name) {
    if (!name) return "(no name)";
    std::string text;
    for (size_t i = 0; i < MAX_NAME + 1 && name[i]; ++i) text += name[i];
    return text;
}

bool is_name(const char* name) {
    if (!name || !name[0]) return false;
    size_t length = 0;
    for (; length <= MAX_NAME && name[length]; ++length)
        if (name[length] < 0x21 || name[length] > 0x7E) return false;
    return length <= MAX_NAME;
}

bool known_kind(uint32_t kind) {
    switch (kind) {
        case KIND_STATIC_IMAGE:
        case KIND_NEEDLE:
        case KIND_SLIDER:
        case KIND_ICON:
        case KIND_MOVING_IMAGE:
        case KIND_SPRITE: return true;
        default: return false;
    }
}

bool known_cursor(int32_t cursor) { return cursor == CURSOR_NONE || (cursor >= CURSOR_UP && cursor <= CURSOR_HAND); }

// Walks the element tree without trusting it: each element and each child
// array is taken once; what is reached again is told, not walked again.
struct TreeCheck {
    const GaugeHeader&                    gauge;
    std::vector<std::string>&             problems;
    std::map<const Element*, int>         numbers;  // in tree order, from 1
    std::map<Element* const*, int>        arrays;   // the element whose children they are
    std::vector<std::pair<Element*, int>> pending;  // element and its parent's number

    void walk(Element* root) {
        pending.push_back({root, 0});
        while (!pending.empty()) {
            const auto [element, parent] = pending.back();
            pending.pop_back();
            if (!take(element, parent)) return;
        }
    }

    bool take(Element* element, int parent) {
        if (numbers.count(element)) {
            problems.push_back(format("element %d is reached again as a child of element %d: the tree is not strict",
                                      numbers[element], parent));
            return true;
        }
        if (numbers.size() >= MAX_RECORD_ROWS) {
            problems.push_back(format("the element tree has more than %zu elements; it does not end", MAX_RECORD_ROWS));
            return false;
        }
        const int number  = static_cast<int>(numbers.size()) + 1;
        numbers[element] = number;
        check(*element, number);
        if (!element->children) return true;
        if (arrays.count(element->children)) {
            problems.push_back(format("element %d shares its child array with element %d: the tree is not strict",
                                      number, arrays[element->children]));
            return true;
        }
        arrays[element->children] = number;
        size_t count = 0;
        while (count < MAX_RECORD_ROWS && element->children[count]) ++count;
        if (count == MAX_RECORD_ROWS) {
            problems.push_back(format("the child array of element %d does not end within %zu elements", number,
                                      MAX_RECORD_ROWS));
            return true;
        }
        // Children in array order, each before the next's: pushed last first.
        for (size_t i = count; i-- > 0;) pending.push_back({element->children[i], number});
        return true;
    }

    void check(const Element& element, int number) {
        const auto problem = [&](const std::string& text) {
            problems.push_back(format("element %d ", number) + text);
        };
        if (!known_kind(element.kind)) {
            problem(format("is of kind %u, which no host draws", element.kind));
            return;
        }
        if (number == 1 && element.kind != KIND_STATIC_IMAGE) problem("(the root) is not a static image");
        if (element.gauge != &gauge) problem("names another gauge's header as its own");
        if (element.failures) {
            size_t rows = 0;
            while (rows < MAX_FAILURES && element.failures[rows].key != 0) ++rows;
            if (rows == MAX_FAILURES) problem(format("has a failure list that does not end within %zu rows", MAX_FAILURES));
        }
        if (element.kind == KIND_NEEDLE) {
            const auto& needle = reinterpret_cast<const Needle&>(element);
            if (!needle.table && needle.table_rows != 0)
                problem(format("counts %u calibration rows but has no table", needle.table_rows));
            if (needle.table && needle.table_rows == 0) problem("has a calibration table of no rows");
            if (needle.table && needle.table_rows > MAX_RECORD_ROWS)
                problem(format("counts %u calibration rows; no dial has more than %zu", needle.table_rows,
                               MAX_RECORD_ROWS));
            if (needle.max_degrees_per_tick < 0)
                problem(format("has a negative turn limit (%d degrees a tick)", needle.max_degrees_per_tick));
        }
        if (element.kind == KIND_ICON && reinterpret_cast<const Icon&>(element).image_count == 0)
            problem("is an icon of no images");
    }
};

void check_mouse(const MouseArea* rows, std::vector<std::string>& problems) {
    int depth = 0;
    for (size_t i = 0;; ++i) {
        if (i == MAX_RECORD_ROWS) {
            problems.push_back(format("the mouse list does not end within %zu rows", MAX_RECORD_ROWS));
            return;
        }
        const MouseArea& row     = rows[i];
        const auto       problem = [&](const std::string& text) {
            problems.push_back(format("mouse row %zu ", i + 1) + text);
        };
        switch (row.kind) {
            case MOUSE_END:
                if (depth != 0) problem("ends the list inside a parent row that is not closed");
                return;
            case MOUSE_PARENT: ++depth; break;
            case MOUSE_END_PARENT:
                if (depth == 0) problem("closes a parent row that was not opened");
                else --depth;
                break;
            case MOUSE_CHILD:
                if (depth == 0) problem("is a clickable row outside any parent row");
                if (row.width < 0 || row.height < 0) problem(format("has a box of negative size, %d x %d", row.width, row.height));
                if (row.key_event && row.action) problem("names both a key event and a function");
                if (!row.key_event && !row.action) problem("names neither a key event nor a function: a click on it does nothing");
                if (row.key_event && row.key_event < FIRST_KEY_EVENT)
                    problem(format("names key event 0x%X; key events are 0x10000 and above", row.key_event));
                if (!known_cursor(row.cursor)) problem(format("has cursor %d, which no host shows", row.cursor));
                break;
            default: problem(format("is of kind %u, which no host knows", row.kind)); break;
        }
    }
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first difference between two readings of one gauge's records, or "".
std::string difference(const GaugeRecords& was, const GaugeRecords& now) {
    if (was.name != now.name) return "its name changed from '" + was.name + "' to '" + now.name + "'";
    if (was.version != now.version || was.size_x_mm != now.size_x_mm || was.user_data != now.user_data ||
        was.has_service != now.has_service)
        return "its header changed";
    if (was.elements.size() != now.elements.size())
        return format("its tree went from %zu to %zu elements", was.elements.size(), now.elements.size());
    for (size_t i = 0; i < was.elements.size(); ++i) {
        const ElementRecord& a = was.elements[i];
        const ElementRecord& b = now.elements[i];
        const auto changed = [&](const char* what) { return format("element %d's %s changed", a.number, what); };
        if (a.parent != b.parent) return changed("place in the tree");
        if (a.kind != b.kind) return changed("kind");
        if (a.bitmap_id != b.bitmap_id || a.bitmap_count != b.bitmap_count) return changed("bitmap");
        if (a.x != b.x || a.y != b.y || a.pivot_x != b.pivot_x || a.pivot_y != b.pivot_y) return changed("position");
        if ((a.image_flags & ~ELEMENT_HIDDEN) != (b.image_flags & ~ELEMENT_HIDDEN))
            return format("element %d's image flags changed from 0x%X to 0x%X beyond the hidden bit", a.number,
                          a.image_flags, b.image_flags);
        if (a.extra_flags != b.extra_flags) return changed("extra flags");
        if (a.sources.size() != b.sources.size()) return changed("sources");
        for (size_t s = 0; s < a.sources.size(); ++s) {
            const SourceRecord& p = a.sources[s];
            const SourceRecord& q = b.sources[s];
            if (p.sim_var != q.sim_var) return changed("source variable");
            if (p.has_update != q.has_update) return changed("update function");
            if (!same(p.scale, q.scale) || !same(p.min, q.min) || !same(p.max, q.max)) return changed("mapping");
        }
        if (a.table.size() != b.table.size()) return changed("calibration table");
        for (size_t r = 0; r < a.table.size(); ++r)
            if (a.table[r].x != b.table[r].x || a.table[r].y != b.table[r].y || !same(a.table[r].value, b.table[r].value))
                return format("element %d's calibration row %zu changed", a.number, r + 1);
        if (a.max_degrees_per_tick != b.max_degrees_per_tick) return changed("turn limit");
        if (a.select_mode != b.select_mode || a.icon_offset != b.icon_offset) return changed("icon fields");
        if (!same(a.texture_scale_x, b.texture_scale_x) || !same(a.texture_scale_y, b.texture_scale_y))
            return changed("texture scale");
        if (a.failures.size() != b.failures.size()) return changed("failure list");
        for (size_t f = 0; f < a.failures.size(); ++f)
            if (a.failures[f].key != b.failures[f].key || a.failures[f].action != b.failures[f].action)
                return changed("failure list");
    }
    if (was.mouse.size() != now.mouse.size())
        return format("its mouse list went from %zu to %zu rows", was.mouse.size(), now.mouse.size());
    for (size_t i = 0; i < was.mouse.size(); ++i) {
        const MouseRecord& a = was.mouse[i];
        const MouseRecord& b = now.mouse[i];
        if (a.kind != b.kind || a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height ||
            a.cursor != b.cursor || a.help_id != b.help_id || a.mouse_flags != b.mouse_flags ||
            a.key_event != b.key_event || a.has_action != b.has_action || a.extra != b.extra)
            return format("mouse row %zu changed", i + 1);
    }
    return "";
}

}  // namespace

std::vector<std::string> module_problems(const Module& module) {
    std::vector<std::string> problems;
    const ModuleLinkage&     linkage = module.linkage();
    if (linkage.link_version != LINK_VERSION)
        problems.push_back(format("Linkage: link version 0x%X; the host takes 0x%X", linkage.link_version, LINK_VERSION));

    GaugeHeader* const* entries = linkage.gauges;
    size_t              count   = 0;
    while (count < MAX_GAUGES && entries[count]) ++count;
    if (count == MAX_GAUGES) {
        problems.push_back(format("Linkage: the gauge list does not end within %zu gauges", MAX_GAUGES));
        return problems;
    }
    if (count == 0) problems.push_back("Linkage: the gauge list is empty");
    std::map<const GaugeHeader*, size_t> headers;
    std::map<std::string, size_t>        names;
    for (size_t i = 0; i < count; ++i) {
        const GaugeHeader* gauge = entries[i];
        if (headers.count(gauge)) {
            problems.push_back(format("Linkage: gauges %zu and %zu are the same header", headers[gauge] + 1, i + 1));
            continue;
        }
        headers[gauge] = i;
        if (!is_name(gauge->name)) {
            problems.push_back(format("Linkage: gauge %zu is registered as '%s', which is no name (1 to %zu "
                                      "printable characters, no spaces)",
                                      i + 1, name_text(gauge->name).c_str(), MAX_NAME));
            continue;
        }
        if (names.count(gauge->name))
            problems.push_back(format("Linkage: gauges %zu and %zu are both registered as '%s'", names[gauge->name] + 1,
                                      i + 1, gauge->name));
        else
            names[gauge->name] = i;
    }

    bool         services = false;
    ImportEntry* entry    = &module.imports().host;
    for (size_t i = 0; i < MAX_IMPORT_ENTRIES && entry[i].id != 0; ++i)
        services = services || entry[i].id == IMPORT_HOST_SERVICES;
    if (!services) problems.push_back("ImportTable: no entry 0x0F for the host's service table");
    return problems;
}

std::vector<std::string> gauge_problems(const GaugeHeader& gauge) {
    std::vector<std::string> problems;
    if (gauge.version != RECORD_VERSION)
        problems.push_back(format("header: record version %u; the host takes %u", gauge.version, RECORD_VERSION));
    if (gauge.size_x_mm == 0) problems.push_back("header: 0 mm wide");
    if (!gauge.root || !*gauge.root) {
        problems.push_back("header: no root element");
    } else {
        TreeCheck{.gauge = gauge, .problems = problems}.walk(*gauge.root);
    }
    if (gauge.mouse_areas) check_mouse(gauge.mouse_areas, problems);
    return problems;
}

std::vector<std::string> Watch::calls() {
    std::vector<std::string> problems;
    std::set<uint32_t>       told;
    for (const Key& key : panel_.sim().take_keys())
        if (key.event < FIRST_KEY_EVENT && told.insert(key.event).second)
            problems.push_back(format("sent key event 0x%X (value %d); key events are 0x10000 and above", key.event,
                                      key.value));
    for (const SoundCall& call : panel_.take_sound_calls())
        if (call.op == SOUND_LOAD && call.path.empty()) {
            problems.push_back("loaded a sound without naming a file");
            break;
        }
    return problems;
}

std::vector<std::string> Watch::records() const {
    std::vector<std::string> problems;
    for (const PlacementView& placement : panel_.placements()) {
        const std::string changed = difference(panel_.records(placement.id), read_records(panel_.header(placement.id)));
        if (!changed.empty())
            problems.push_back(placement.label + ": " + changed + " since the host read the records");
    }
    return problems;
}

}  // namespace vorlan::checks
